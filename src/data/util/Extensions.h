#pragma once

#include "data/Game.h"

namespace VarnikUtilities::Extensions {

// At most three significant digits, then a space and a suffix: K, M, B, T, aa to ZZ, aa* to ZZ*.
std::string ToStringNotation(double input);
std::string ToStringNotation(int input);

// All three allow a difference of 0.01.
bool IsAlmostEqual(float input, float input2);
bool IsAlmostEqual(double input, double input2);
bool IsAlmostEqualOrSmaller(double smaller, double bigger);

template <class List>
void Swap(List& list, int i, int j) {
    std::swap(list[i], list[j]);
}

// Draws once for each element, from the game's shared generator.
template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, Engine::SharedRandom().Range(i, count));
}

}  // namespace VarnikUtilities::Extensions

namespace VarnikTowerDefence {
namespace Extensions = VarnikUtilities::Extensions;
}
