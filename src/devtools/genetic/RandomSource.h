#pragma once

// The luck of a genetic algorithm; its owner keeps it alive as long as the algorithm.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform, from 0 up to but not including 1.
    virtual double NextDouble() = 0;
};
