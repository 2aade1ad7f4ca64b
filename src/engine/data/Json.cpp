/*
 * Parses JSON text into a tree and writes it back. Parser goes down the text recursively with a
 * single position, and fills the nodes in place; numbers are checked for their grammar but kept as
 * text, and become numeric only when an As method is called. An object's keys and values lie in
 * two parallel vectors, which parsing and Set extend together and which Find and DumpTo match by
 * index.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// Reads a number only if it takes up the whole text: as an int, "12.0" stops at the dot and gives
// nothing. A value out of the type's range gives nothing either.
template <class Number>
std::optional<Number> ReadWhole(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts words such as "inf" and "nan", which JSON doesn't have.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Real>
std::string WriteReal(Real value) {
    std::string text = fmt::format("{}", value);
    // Keeps a whole real recognisable as one: 3 is written as "3.0", which AsInt refuses, while
    // 1e+20 stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

void WriteString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        // Bytes of UTF-8 sequences pass through unchanged. They may be negative as char, hence the
        // unsigned comparison below, without which they would be taken for control characters.
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}

// The first byte holds the length mark and the highest bits, and each further byte six more. For
// 0xe9 there is one further byte: 0xc0 | 3 gives 0xc3, then 0x80 | 0x29 gives 0xa9.
void AppendUtf8(std::uint32_t code, std::string& out) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr std::uint32_t leads[] = {0, 0xc0, 0xe0, 0xf0};
    out += static_cast<char>(leads[tail] | code >> 6 * tail);
    for (int left = tail - 1; left >= 0; --left) out += static_cast<char>(0x80 | (code >> 6 * left & 0x3f));
}

}  // namespace

// Each reading method returns false at the first fault and leaves mAt about there for Fault to
// report, so callers must give up at once and not try another reading.
class Json::Parser {
public:
    // Skips a UTF-8 byte order mark.
    explicit Parser(std::string_view text) : mText(text) { Take("\xef\xbb\xbf"); }

    // Anything but space after the value makes the text invalid.
    bool Document(Json& value) { return Value(value, 0) && mAt == mText.size(); }
    std::string Fault() const {
        const auto read = mText.substr(0, mAt);
        return fmt::format("not JSON at line {}, byte {}", std::ranges::count(read, '\n') + 1, mAt);
    }

private:
    // Deeper than any real document, and shallow enough for the stack.
    static constexpr int MaxDepth = 100;

    // The zero at the end of the text matches no expected character, so the loops that peek stop
    // there without a check of their own.
    char Peek() const { return mAt < mText.size() ? mText[mAt] : '\0'; }
    bool Take(std::string_view word) {
        if (!mText.substr(mAt).starts_with(word)) return false;
        mAt += word.size();
        return true;
    }
    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\n' || Peek() == '\t' || Peek() == '\r') ++mAt;
    }
    bool Digits() {
        const std::size_t start = mAt;
        while (Peek() >= '0' && Peek() <= '9') ++mAt;
        return mAt > start;
    }

    bool Value(Json& value, int depth) {
        SkipSpace();
        // The outermost value has depth 0, so a hundred levels are read and the next one is
        // refused before recursing.
        const bool read = depth < MaxDepth && BareValue(value, depth);
        SkipSpace();
        return read;
    }

    bool BareValue(Json& value, int depth) {
        // The assignment gives the node its type first, and Children then fills that same node.
        if (Take("{")) return Children(value = Object(), "}", depth);
        if (Take("[")) return Children(value = Array(), "]", depth);
        if (Peek() == '"') {
            value.mType = Type::String;
            return String(value.mText);
        }
        for (const bool truth : {true, false}) {
            if (!Take(truth ? "true" : "false")) continue;
            value = truth;
            return true;
        }
        // A null needs no assignment, as the node passed in is a new one and null already.
        return Take("null") || Number(value);
    }

    // A comma must be followed by another entry, so "[1,]" fails on the bracket. A repeated key is
    // kept with both of its values, and Find gives the first.
    bool Children(Json& parent, std::string_view close, int depth) {
        SkipSpace();
        if (Take(close)) return true;
        do {
            if (parent.IsObject() && !Key(parent.mKeys.emplace_back())) return false;
            // The reference to the new item holds during the recursion, because that adds to the
            // child's own vectors and not to the parent's.
            if (!Value(parent.mItems.emplace_back(), depth + 1)) return false;
        } while (Take(","));
        return Take(close);
    }

    bool Key(std::string& key) {
        SkipSpace();
        if (!String(key)) return false;
        SkipSpace();
        return Take(":");
    }

    bool Number(Json& value) {
        const std::size_t start = mAt;
        Take("-");
        // A leading zero stands alone: of "01" only the 0 is read, and the 1 left over makes the
        // caller fail.
        if (!Take("0") && !Digits()) return false;
        if (Take(".") && !Digits()) return false;
        if (Take("e") || Take("E")) {
            if (!Take("+")) Take("-");
            if (!Digits()) return false;
        }
        value.mType = Type::Number;
        value.mText = mText.substr(start, mAt - start);
        return true;
    }

    bool String(std::string& out) {
        if (!Take("\"")) return false;
        // Ends without success at a raw control character, which JSON wants escaped, and at the
        // end of the text.
        while (static_cast<unsigned char>(Peek()) >= ' ') {
            const char c = mText[mAt++];
            if (c == '"') return true;
            if (c != '\\')
                out += c;
            else if (!Escape(out))
                return false;
        }
        return false;
    }

    bool Escape(std::string& out) {
        // The two strings run in parallel: the letter at an index stands for the character at the
        // same index.
        constexpr std::string_view letters = "\"\\/bfnrt", meanings = "\"\\/\b\f\n\r\t";
        if (const std::size_t index = letters.find(Peek()); index != std::string_view::npos) {
            out += meanings[index];
            ++mAt;
            return true;
        }
        std::uint32_t code = 0, low = 0;
        if (!Take("u") || !Hex(code)) return false;
        // The first half of a surrogate pair must be followed by the second, and each gives ten
        // bits: d83d and de00 make 0x10000 + 0xf400 + 0x200 = 0x1f600.
        if (code >> 10 == 0xd800 >> 10) {
            if (!Take("\\u") || !Hex(low) || low >> 10 != 0xdc00 >> 10) return false;
            code = 0x10000 + ((code & 0x3ff) << 10 | (low & 0x3ff));
        }
        AppendUtf8(code, out);
        return true;
    }

    bool Hex(std::uint32_t& code) {
        const std::string_view digits = mText.substr(mAt, 4);
        mAt += digits.size();
        // Fewer than four characters before the end of the text, or one that isn't a hexadecimal
        // digit, leave the count below 4.
        return std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr - digits.data() == 4;
    }

    std::string_view mText;
    std::size_t mAt = 0;
};

Json::Json(bool value) : mType(Type::Bool), mText(value ? "true" : "false") {}
Json::Json(int value) : mType(Type::Number), mText(std::to_string(value)) {}
Json::Json(std::int64_t value) : mType(Type::Number), mText(std::to_string(value)) {}
Json::Json(std::string value) : mType(Type::String), mText(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(float value) {
    // Returning here leaves the value null.
    if (!std::isfinite(value)) return;
    mType = Type::Number;
    mText = WriteReal(value);
}

Json::Json(double value) {
    if (!std::isfinite(value)) return;
    mType = Type::Number;
    mText = WriteReal(value);
}

Json Json::Array() {
    Json array;
    array.mType = Type::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object.mType = Type::Object;
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* fault) {
    Parser parser(text);
    Json value;
    if (parser.Document(value)) return value;
    if (fault) *fault = parser.Fault();
    return std::nullopt;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// Numbers and booleans go out with the text they hold, so a parsed "1.50" isn't rewritten as 1.5.
void Json::DumpTo(std::string& out) const {
    if (mType == Type::String) {
        WriteString(mText, out);
    } else if (IsArray() || IsObject()) {
        out += IsArray() ? '[' : '{';
        for (std::size_t index = 0; index < mItems.size(); ++index) {
            if (index > 0) out += ',';
            if (IsObject()) {
                WriteString(mKeys[index], out);
                out += ':';
            }
            mItems[index].DumpTo(out);
        }
        out += IsArray() ? ']' : '}';
    } else {
        out += IsNull() ? "null" : mText;
    }
}

// The As methods look at the text and not at the type, so the string "12" gives 12 too.
std::optional<int> Json::AsInt() const {
    return ReadWhole<int>(mText);
}
std::optional<std::int64_t> Json::AsLong() const {
    return ReadWhole<std::int64_t>(mText);
}
std::optional<float> Json::AsFloat() const {
    return ReadWhole<float>(mText);
}
std::optional<double> Json::AsDouble() const {
    return ReadWhole<double>(mText);
}

std::optional<bool> Json::AsBool() const {
    if (mText != "true" && mText != "false") return std::nullopt;
    return mText == "true";
}

// Searches linearly in the order of the keys. An array has no keys and so finds nothing. The
// pointer holds until a member is added, which may move the items.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(mKeys, key);
    return found == mKeys.end() ? nullptr : &mItems[found - mKeys.begin()];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One null shared by all failed lookups, so that lookups can be chained through absent
    // members.
    static const Json absent;
    const Json* member = Find(key);
    return member ? *member : absent;
}

// Anything that isn't an object is replaced by an empty one first, which drops its content; Push
// does likewise for arrays.
Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        mKeys.emplace_back(key);
        mItems.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    mItems.push_back(std::move(value));
    return *this;
}

}  // namespace Engine
