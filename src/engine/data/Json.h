#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A JSON tree that keeps the order of members and each scalar's text, so "12.0" is not an int.
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    // Written so that they read back the same; JSON has no infinity or NaN, which become null.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    static Json Array();
    static Json Object();

    // Nothing for a text that isn't exactly one JSON value; `fault` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* fault = nullptr);
    // Compact.
    std::string Dump() const;

    Type Kind() const { return mType; }
    bool IsNull() const { return mType == Type::Null; }
    bool IsArray() const { return mType == Type::Array; }
    bool IsObject() const { return mType == Type::Object; }

    // A string's content, or another scalar as it was written. Empty for null, arrays and objects.
    const std::string& Text() const { return mText; }
    // Each reads Text(), and gives nothing unless all of it is such a value.
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsLong() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<bool> AsBool() const;

    // An array's elements or an object's values, in order; Keys() runs beside an object's.
    std::span<const Json> Items() const { return mItems; }
    std::span<const std::string> Keys() const { return mKeys; }
    std::size_t Size() const { return mItems.size(); }
    // The object's member, or none.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // The object's member, or a null value.
    const Json& operator[](std::string_view key) const;

    // Both return this value, for chaining. Set replaces a member of the same name in its place.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);

private:
    class Parser;
    void DumpTo(std::string& out) const;

    Type mType = Type::Null;
    std::string mText;
    std::vector<std::string> mKeys;
    std::vector<Json> mItems;
};

}  // namespace Engine
