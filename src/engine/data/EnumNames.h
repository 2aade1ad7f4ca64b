#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Names of enumerations that are declared with BOOST_DEFINE_ENUM_CLASS or described with BOOST_DESCRIBE_ENUM.
namespace Engine {

// The member's name, or the number of a value that is no member.
template <class Enum>
std::string NameOf(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

template <class Enum>
bool IsMember(Enum value) {
    return boost::describe::enum_to_string(value, nullptr) != nullptr;
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    Enum value{};
    return boost::describe::enum_from_string(std::string(name).c_str(), value) ? std::optional(value) : std::nullopt;
}

// In declaration order.
template <class Enum>
std::span<const Enum> MembersOf() {
    static const auto members = [] {
        std::vector<Enum> list;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto m) { list.push_back(m.value); });
        return list;
    }();
    return members;
}

}  // namespace Engine
