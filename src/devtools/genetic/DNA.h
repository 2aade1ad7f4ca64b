/*
 * Holds one array of genes and the means to score, cross and mutate it. GeneticAlgorithm scores
 * its members, ranks and draws parents by Fitness, then mutates the child that Crossover returns.
 * Children take over the parent's gene maker, scorer and random source, so the source has to
 * outlive them all.
 */
#pragma once

#include <functional>
#include <vector>

#include "devtools/genetic/RandomSource.h"

// One member of a GeneticAlgorithm's population.
template <class T>
class DNA {
public:
    // Takes a gene's position.
    using GeneMaker = std::function<T(int)>;
    // Takes a member's index in the population.
    using Scorer = std::function<double(int)>;

    DNA(int size, RandomSource& random, GeneMaker getRandomGene, Scorer fitnessFunction, bool shouldInitGenes = true)
        : mGenes(size),
          mRandom(&random),
          mGetRandomGene(std::move(getRandomGene)),
          mFitnessFunction(std::move(fitnessFunction)) {
        // Crossover passes false, since it overwrites every gene anyway.
        if (!shouldInitGenes) return;
        for (int position = 0; position < size; ++position) mGenes[position] = mGetRandomGene(position);
    }

    const std::vector<T>& Genes() const { return mGenes; }
    // The scorer is given an index and not the genes, so `index` has to be the member's present
    // place in the population.
    double CalculateFitness(int index) { return Fitness = mFitnessFunction(index); }

    DNA Crossover(const DNA& otherParent) const {
        DNA child(Size(), *mRandom, mGetRandomGene, mFitnessFunction, false);
        // Each gene comes from either parent with even odds; `otherParent` must be at least as
        // long as this one.
        for (int position = 0; position < Size(); ++position)
            child.mGenes[position] = (mRandom->NextDouble() < 0.5 ? mGenes : otherParent.mGenes)[position];
        return child;
    }

    void Mutate(float mutationRate) {
        // NextDouble stays below 1, so a rate of 0 changes nothing and a rate of 1 makes every
        // gene anew.
        for (int position = 0; position < Size(); ++position)
            if (mRandom->NextDouble() < mutationRate) mGenes[position] = mGetRandomGene(position);
    }

    double Fitness = 0;

private:
    int Size() const { return static_cast<int>(mGenes.size()); }

    std::vector<T> mGenes;
    // A pointer and not a reference, so that members stay assignable, which sorting the population
    // needs.
    RandomSource* mRandom;
    GeneMaker mGetRandomGene;
    Scorer mFitnessFunction;
};
