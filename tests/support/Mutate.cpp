/*
 * Damages a JSON document at random for fuzz tests, first as a tree and then, now and then, as
 * text. Each change starts at the root of the previous result, so changes can pile up in one
 * place. All randomness comes from the caller's dice, so the same seed gives the same text.
 */
#include "support/Mutate.h"

#include <gtest/gtest.h>

using Engine::Json;
using Engine::Random;

namespace {

constexpr const char* Oddities[] = {"0",          "1",           "-1",       "7",      "99",     "0.5",  "2000000000",
                                    "2147483647", "-2147483648", "1e308",    "-1e308", "1e-300", "null", "true",
                                    "false",      "\"\"",        "\"../x\"", "[]",     "{}",     "[{}]"};

int Below(std::size_t count, Random& dice) {
    return dice.Range(0, static_cast<int>(count));
}

// Walks down to a random place and drops, repeats or replaces what is there.
Json WithOneChange(const Json& node, Random& dice) {
    const bool isNumber = node.Kind() == Json::Type::Number;
    constexpr std::size_t numbers = 12;
    // A leaf or empty container ends the walk here, and so does any other node in 2% of cases.
    // Numbers mostly become one of the first 12 oddities, which must therefore stay the numeric
    // ones.
    if (node.Size() == 0 || dice.Value() < 0.02f)
        return *Json::Parse(Oddities[Below(isNumber && dice.Value() < 0.8f ? numbers : std::size(Oddities), dice)]);
    const std::size_t chosen = Below(node.Size(), dice);
    const float roll = dice.Value();
    Json changed = node.IsArray() ? Json::Array() : Json::Object();
    for (std::size_t index = 0; index < node.Size(); ++index) {
        const Json& item = node.Items()[index];
        const auto add = [&](const Json& value) {
            node.IsArray() ? changed.Push(value) : changed.Set(node.Keys()[index], value);
        };
        // Below 0.05 both lines run and the item is added as it was and changed; from 0.95 neither
        // does and it is dropped.
        if (index != chosen || roll < 0.05f) add(item);
        if (index == chosen && roll < 0.95f) add(WithOneChange(item, dice));
    }
    return changed;
}

}  // namespace

std::string Mutated(const Json& document, Random& dice) {
    Json changed = document;
    for (int changes = dice.Range(1, 4); changes > 0; --changes) changed = WithOneChange(changed, dice);
    std::string text = changed.Dump();
    const float roll = dice.Value();
    // The two rolls exclude each other, so a text cut to nothing is never indexed below.
    if (roll < 0.05f) text.resize(Below(text.size(), dice));
    if (roll > 0.95f) text[Below(text.size(), dice)] = static_cast<char>(dice.Range(0, 256));
    return text;
}

Random FuzzDice() {
    Random dice;
    dice.Seed(GTEST_FLAG_GET(random_seed));
    return dice;
}
