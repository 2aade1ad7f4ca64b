/*
 * Reads single JSON scalars into C++ values for the record templates, which call the overload that
 * fits a member's type. Store turns the optional results into a success flag.
 */
#include "engine/data/Record.h"

namespace Engine::Record {
namespace {

template <class T>
bool Store(std::optional<T> read, T& value) {
    // On failure the value stays as it was.
    if (read) value = *read;
    return read.has_value();
}

}  // namespace

bool ReadScalar(const Json& json, bool& value) {
    return Store(json.AsBool(), value);
}
bool ReadScalar(const Json& json, int& value) {
    return Store(json.AsInt(), value);
}
bool ReadScalar(const Json& json, std::int64_t& value) {
    return Store(json.AsLong(), value);
}
bool ReadScalar(const Json& json, float& value) {
    return Store(json.AsFloat(), value);
}
bool ReadScalar(const Json& json, double& value) {
    return Store(json.AsDouble(), value);
}

// Numbers and booleans are accepted too, as their text.
bool ReadScalar(const Json& json, std::string& value) {
    value = json.Text();
    return !json.IsArray() && !json.IsObject();
}

}  // namespace Engine::Record
