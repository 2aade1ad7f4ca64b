#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "devtools/genetic/DNA.h"

// Evolves arrays of genes, with elitism, parents drawn in proportion to their fitness, uniform crossover and mutation.
// It knows nothing of what the genes mean.
template <class T>
class GeneticAlgorithm {
public:
    GeneticAlgorithm(int populationSize, int dnaSize, RandomSource& random, typename DNA<T>::GeneMaker getRandomGene,
                     typename DNA<T>::Scorer fitnessFunction, int elitism, float mutationRate)
        : Elitism(elitism),
          MutationRate(mutationRate),
          mBestGenes(dnaSize),
          mRandom(&random),
          mGetRandomGene(std::move(getRandomGene)),
          mFitnessFunction(std::move(fitnessFunction)),
          mDnaSize(dnaSize) {
        mPopulation.reserve(populationSize);
        mNewPopulation.reserve(populationSize);
        for (int index = 0; index < populationSize; ++index) mPopulation.push_back(RandomMember());
    }

    const std::vector<DNA<T>>& Population() const { return mPopulation; }
    int Generation() const { return mGeneration; }
    // Both are of the last evaluation, which NewGeneration makes before it breeds.
    double BestFitness() const { return mBestFitness; }
    const std::vector<T>& BestGenes() const { return mBestGenes; }

    // The population grows by `numNewDNA`: children if `crossoverNewDNA`, and otherwise random members.
    void NewGeneration(int numNewDNA = 0, bool crossoverNewDNA = false) {
        const int count = static_cast<int>(mPopulation.size()), size = count + numNewDNA;
        if (size <= 0) return;
        CalculateFitness();
        std::ranges::stable_sort(mPopulation, [](const DNA<T>& a, const DNA<T>& b) { return CompareDNA(a, b) < 0; });

        mNewPopulation.clear();
        for (int index = 0; index < size; ++index) {
            if (index < Elitism && index < count)
                mNewPopulation.push_back(mPopulation[index]);
            else
                mNewPopulation.push_back(index < count || crossoverNewDNA ? Breed() : RandomMember());
        }
        mPopulation.swap(mNewPopulation);
        ++mGeneration;
    }

    // Negative if `a` is the fitter. A fitness that is no number loses to every other.
    static int CompareDNA(const DNA<T>& a, const DNA<T>& b) {
        if (std::isnan(a.Fitness) || std::isnan(b.Fitness)) return std::isnan(a.Fitness) - std::isnan(b.Fitness);
        return (a.Fitness < b.Fitness) - (a.Fitness > b.Fitness);
    }

    void CalculateFitness() {
        if (mPopulation.empty()) return;
        mFitnessSum = 0;
        mInfinitelyFit = 0;
        const DNA<T>* best = &mPopulation.front();
        for (int index = 0; DNA<T> & member : mPopulation) {
            member.CalculateFitness(index++);
            mInfinitelyFit += IsInfinitelyFit(member);
            mFitnessSum += Share(member);
            if (CompareDNA(member, *best) < 0) best = &member;
        }
        mBestFitness = best->Fitness;
        mBestGenes = best->Genes();
    }

    // A roulette wheel; none if no member has any fitness.
    const DNA<T>* ChooseParent() const {
        double ball = mRandom->NextDouble() * (mInfinitelyFit > 0 ? mInfinitelyFit : mFitnessSum);
        for (const DNA<T>& member : mPopulation) {
            const double share = mInfinitelyFit > 0 ? IsInfinitelyFit(member) : Share(member);
            if (ball < share) return &member;
            ball -= share;
        }
        return nullptr;
    }

    // Compares the genes as text.
    bool isSameDNA(const DNA<T>& a, const DNA<T>& b) const {
        return std::ranges::equal(a.Genes(), b.Genes(), [](const T& first, const T& second) {
            return fmt::to_string(first) == fmt::to_string(second);
        });
    }

    int Elitism;
    float MutationRate;

private:
    // A fitness that is no number or not above 0 has no share of the wheel; infinite ones, if any, share all of it.
    static bool IsInfinitelyFit(const DNA<T>& member) { return member.Fitness == HUGE_VAL; }
    static double Share(const DNA<T>& member) {
        return member.Fitness > 0 && std::isfinite(member.Fitness) ? member.Fitness : 0;
    }

    DNA<T> RandomMember() const { return {mDnaSize, *mRandom, mGetRandomGene, mFitnessFunction}; }

    DNA<T> Breed() const {
        const DNA<T>* first = ChooseParent();
        const DNA<T>* second = ChooseParent();
        if (!first || !second) return RandomMember();
        DNA<T> child = first->Crossover(*second);
        child.Mutate(MutationRate);
        return child;
    }

    std::vector<DNA<T>> mPopulation, mNewPopulation;
    int mGeneration = 1;
    double mBestFitness = 0, mFitnessSum = 0;
    int mInfinitelyFit = 0;
    std::vector<T> mBestGenes;
    RandomSource* mRandom;
    typename DNA<T>::GeneMaker mGetRandomGene;
    typename DNA<T>::Scorer mFitnessFunction;
    int mDnaSize;
};
