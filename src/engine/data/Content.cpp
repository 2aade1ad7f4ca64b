/*
 * Walks parsed JSON files through light views, each a pointer into the kept tree and the path that
 * led there. Load supplies the root, indexing and List go down from it, and the typed readers
 * convert a scalar or end in Fail, which puts the path before the problem.
 */
#include "engine/data/Content.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/Resources.h"

namespace Engine {
namespace {

// Dereferencing needs no further check, as Fail throws and never returns.
template <class T>
T Require(const Content& content, std::optional<T> value, const char* problem) {
    if (!value) content.Fail(problem);
    return *value;
}

}  // namespace

// The views point into this map, whose entries are neither replaced nor removed. A file that fails
// to parse isn't stored, so the next call reads it again.
Content Content::Load(const std::string& resource) {
    static std::map<std::string, Json> files;
    if (!files.contains(resource)) {
        const auto text = Platform::Resources::ReadText(resource);
        if (!text) throw ContentError("Can't read " + Platform::Resources::Locate(resource));
        std::string fault;
        auto json = Json::Parse(*text, &fault);
        if (!json) throw ContentError(resource + ": " + fault);
        files[resource] = std::move(*json);
    }
    return {files[resource], resource + ":"};
}

Content Content::operator[](std::string_view key) const {
    const Json* member = mJson->Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return {*member, fmt::format("{}/{}", mWhere, key)};
}

std::vector<Content> Content::List() const {
    if (!mJson->IsArray() && !mJson->IsObject()) Fail("not a list");
    std::vector<Content> entries;
    entries.reserve(mJson->Size());
    for (const Json& item : mJson->Items()) {
        const std::size_t index = entries.size();
        // Paths come out like "content/enemies.json:/3/Id", with the index for an array and the
        // key for an object.
        entries.push_back({item, mWhere + "/" + (mJson->IsObject() ? mJson->Keys()[index] : std::to_string(index))});
    }
    return entries;
}

int Content::Int() const {
    return Require(*this, mJson->AsInt(), "not a whole number");
}
float Content::Float() const {
    return Require(*this, mJson->AsFloat(), "not a number");
}
double Content::Double() const {
    return Require(*this, mJson->AsDouble(), "not a number");
}
bool Content::Bool() const {
    return Require(*this, mJson->AsBool(), "neither true nor false");
}

const std::string& Content::Text() const {
    if (mJson->Kind() != Json::Type::String) Fail("not a text");
    return mJson->Text();
}

Vec2 Content::Point() const {
    const auto parts = List();
    if (parts.size() != 2) Fail("not a point");
    return {parts[0].Float(), parts[1].Float()};
}

Color Content::Colour() const {
    const std::string& text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The parse must reach the seventh character: "#12g456" stops at the g and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        Fail("not a colour");
    return Color::Hex(rgb);
}

void Content::Fail(const std::string& problem) const {
    throw ContentError(mWhere + ": " + problem);
}

}  // namespace Engine
