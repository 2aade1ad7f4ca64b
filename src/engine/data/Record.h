#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>

#include "engine/data/Json.h"

// Writes and reads records described with BOOST_DESCRIBE_STRUCT: members in declaration order, enumerations as ints.
// On reading, an absent or null record is a new one, a list empty, a scalar 0 and an optional nothing. These templates
// are slow to compile, so use them in one .cpp file for each document.
namespace Engine::Record {

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (List<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& element : value) array.Push(ToJson(element));
        return array;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Json object = Json::Object();
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) { object.Set(field.name, ToJson(value.*field.pointer)); });
        return object;
    } else {
        return Json(value);
    }
}

bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, int& value);
bool ReadScalar(const Json& json, std::int64_t& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, std::string& value);

// False if something has the wrong shape; `value` is then only partly read.
template <class T>
bool FromJson(const Json& json, T& value) {
    value = T{};
    if (json.IsNull()) return true;
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool read = ReadScalar(json, number);
        value = static_cast<T>(number);
        return read;
    } else if constexpr (Optional<T>) {
        return FromJson(json, value.emplace());
    } else if constexpr (List<T>) {
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            if (!FromJson(item, element)) return false;
            value.push_back(std::move(element));
        }
        return json.IsArray();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        bool read = json.IsObject();
        boost::mp11::mp_for_each<Fields<T>>(
            [&](auto field) { read = read && FromJson(json[field.name], value.*field.pointer); });
        return read;
    } else {
        return ReadScalar(json, value);
    }
}

template <class T>
std::string Write(const T& record) {
    return ToJson(record).Dump();
}

// Nothing unless the text is an object of the record's shape.
template <class T>
std::optional<T> Read(std::string_view text) {
    const auto json = Json::Parse(text);
    T record;
    if (!json || !json->IsObject() || !FromJson(*json, record)) return std::nullopt;
    return record;
}

}  // namespace Engine::Record
