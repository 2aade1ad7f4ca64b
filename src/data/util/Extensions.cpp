/*
 * Turns numbers into short text for display and compares them with a tolerance. The double
 * overload of ToStringNotation settles special values first, then rounds on decimal text and works
 * in whole hundredths, and calls Suffix only from a thousand up. The int overload goes through it.
 */
#include "data/util/Extensions.h"

namespace VarnikUtilities::Extensions {
namespace {

constexpr std::string_view ShortSuffixes = "KMBT";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The largest double has 102 thousands, so the starred letters never run out.
std::string Suffix(std::size_t thousands) {
    // `thousands` counts powers of a thousand and must be at least 1. Index 0 is aa, 26 is AA and
    // 52 starts over as aa*.
    if (thousands <= ShortSuffixes.size()) return {ShortSuffixes[thousands - 1]};
    const std::size_t index = thousands - ShortSuffixes.size() - 1;
    return std::string(2, Letters[index % Letters.size()]) + (index >= Letters.size() ? "*" : "");
}

}  // namespace

std::string ToStringNotation(double input) {
    if (std::isinf(input)) return "**";
    if (std::isnan(input) || IsAlmostEqual(input, 0.0)) return "0";

    // Rounding the decimal digits takes halves away from zero, which rounding the binary value wouldn't.
    const std::string scientific = fmt::format("{:.14e}", std::abs(input));
    int digits = (std::stoi(scientific[0] + scientific.substr(2, 3)) + 5) / 10;
    int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    // 9996 rounds up to 1000, so it becomes 100 with the next exponent and prints as 10 K.
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }
    constexpr int scales[] = {1, 10, 100};
    const int scale = scales[std::abs(exponent % 3)];
    // Hundredths of the shown number: 12345 has exponent 4 and scale 10, so 123 becomes 1230 and
    // prints as 12.3 K. Below one the scale divides instead: 0.123 gives 12, or 0.12.
    const int hundredths = exponent >= 0 ? digits * scale : (digits + scale / 2) / scale;

    std::string text = fmt::format("{}{}.{:02}", input < 0 ? "-" : "", hundredths / 100, hundredths % 100);
    // The point is still in the text, so zeros before it survive: 100.00 becomes 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return exponent < 3 ? text : text + " " + Suffix(exponent / 3);
}

std::string ToStringNotation(int input) {
    return ToStringNotation(static_cast<double>(input));
}
bool IsAlmostEqual(float input, float input2) {
    return std::abs(input2 - input) <= 0.01f;
}
bool IsAlmostEqual(double input, double input2) {
    return std::abs(input2 - input) <= 0.01;
}
bool IsAlmostEqualOrSmaller(double smaller, double bigger) {
    return bigger - smaller > 0 || IsAlmostEqual(smaller, bigger);
}

}  // namespace VarnikUtilities::Extensions
