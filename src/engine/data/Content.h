#pragma once

#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"

namespace Engine {

// A shipped file is missing or wrong. The program prints the message and ends.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A checked view of a shipped JSON file: whatever is absent or of the wrong kind throws a ContentError that names the
// file and the entry.
//     for (const Content& entry : Content::Load("content/enemies.json").List()) entry["Id"].Int();
class Content {
public:
    // Each file is parsed once and then kept.
    static Content Load(const std::string& resource);

    Content operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return mJson->Find(key) != nullptr; }
    // An array's elements or an object's values.
    std::vector<Content> List() const;
    const Json& Raw() const { return *mJson; }

    int Int() const;
    float Float() const;
    double Double() const;
    bool Bool() const;
    const std::string& Text() const;
    // [x, y]
    Vec2 Point() const;
    // "#rrggbb"
    Color Colour() const;
    template <class E>
    E Enum() const {
        const auto value = EnumNamed<E>(Text());
        if (!value) Fail("unknown name " + Text());
        return *value;
    }

    // An optional member, or the fallback.
    int Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
    float Float(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }
    bool Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
    std::string Text(std::string_view key, const std::string& fallback) const {
        return Has(key) ? (*this)[key].Text() : fallback;
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Content(const Json& json, std::string where) : mJson(&json), mWhere(std::move(where)) {}

    const Json* mJson;
    std::string mWhere;
};

}  // namespace Engine
