/*
 * Tests the genetic algorithm with luck that can be dictated. Dice returns loaded draws first and
 * then a fixed random sequence, so each test runs the same way every time. Numbered reduces a
 * member to one gene, its serial number, which makes visible who was kept, copied or newly made.
 * One test runs a whole search; the others look at a single generation or a single choice of
 * parent.
 */
#include "devtools/genetic/GeneticAlgorithm.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class Dice : public RandomSource {
public:
    double NextDouble() override {
        // The engine gives whole numbers below 2 to the power of 32, so the quotient is at least 0
        // and stays below 1.
        if (Loaded.empty()) return static_cast<double>(mEngine()) / 0x1p32;
        const double next = Loaded.front();
        Loaded.erase(Loaded.begin());
        return next;
    }

    // These come first.
    std::vector<double> Loaded;

private:
    // Left at its default seed, which makes the sequence the same in every run.
    std::mt19937 mEngine;
};

// Members of one gene, numbered as they are made, whose fitness is the score of that number.
class Numbered {
public:
    // The functions hold this, so a Numbered must stay where it was made and not be copied. With a
    // mutation rate of 0, a child carries exactly its parent's number. The at() throws if a
    // fitness is asked for a number that has no score.
    Numbered(std::vector<double> scores, int elitism)
        : Algorithm(
              static_cast<int>(scores.size()), 1, Luck, [this](int) { return mMade++; },
              [this, scores](int index) { return scores.at(Algorithm.Population()[index].Genes()[0]); }, elitism, 0) {}

    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const auto& member : Algorithm.Population()) numbers.push_back(member.Genes()[0]);
        return numbers;
    }

private:
    // Declared before Algorithm, as is Luck, because members are initialised in that order and
    // Algorithm's constructor is handed functions that use both.
    int mMade = 0;

public:
    Dice Luck;
    GeneticAlgorithm<int> Algorithm;
};

TEST(GeneticAlgorithm, SpellsAWordAndNeverLosesItsBest) {
    const std::string word = "plomwickstands";
    Dice dice;
    GeneticAlgorithm<char> search(
        100, static_cast<int>(word.size()), dice, [&](int) { return static_cast<char>('a' + dice.NextDouble() * 26); },
        [&](int index) {
            // Doubles with each letter in its place, from 1 for none to 16384 for all 14, so even
            // the worst member keeps some chance of being a parent.
            double fitness = 1;
            for (int position = 0; const char gene : search.Population()[index].Genes())
                fitness *= gene == word[position++] ? 2 : 1;
            return fitness;
        },
        2, 0.02f);
    const auto best = [&] { return std::string(search.BestGenes().begin(), search.BestGenes().end()); };
    // The limit ends a search that doesn't get there; the comparison after the loop then fails.
    while (best() != word && search.Generation() < 200) {
        const double before = search.BestFitness();
        search.NewGeneration();
        ASSERT_GE(search.BestFitness(), before);
    }
    EXPECT_EQ(best(), word);
}

TEST(GeneticAlgorithm, FillsTheNextGeneration) {
    const struct {
        const char* What;
        std::vector<double> Scores;
        int Elitism, Extra;
        bool Crossed;
        std::vector<int> Next;
    } cases[] = {{"elites keep their order in a tie, NaN last", {NAN, 1, 5, 1, 5}, 9, 0, false, {2, 4, 1, 3, 0}},
                 {"no fitness, no parents", {0, 0, 0}, 1, 0, false, {0, 3, 4}},
                 {"extra children", {0, 7}, 0, 2, true, {1, 1, 1, 1}},
                 {"extra strangers", {0, 7}, 0, 2, false, {1, 1, 2, 3}},
                 {"from nobody", {}, 1, 3, true, {0, 1, 2}},
                 {"nobody at all", {}, 1, 0, true, {}},
                 {"shrunk to nothing", {1, 2}, 1, -2, false, {0, 1}}};
    // With scores 0 and 7 only member 1 can be a parent. Two extra places become two more children
    // of it when crossed, giving 1 1 1 1, and otherwise the new members 2 and 3. Elitism above the
    // size keeps everybody, and a size that would drop to 0 leaves the population as it was.
    for (const auto& [what, scores, elitism, extra, crossed, next] : cases) {
        Numbered numbered(scores, elitism);
        numbered.Algorithm.NewGeneration(extra, crossed);
        EXPECT_EQ(numbered.Numbers(), next) << what;
    }
}

TEST(GeneticAlgorithm, ChoosesParentsInProportionToFitness) {
    Numbered numbered({2, 0, 3, 3}, 0);
    auto& algorithm = numbered.Algorithm;
    algorithm.CalculateFitness();
    EXPECT_EQ(algorithm.BestGenes(), std::vector{2});
    // The fitness adds up to 8, so the wheel is split at 2/8 = 0.25 and 5/8 = 0.625. A ball right
    // on a border belongs to the next member, and member 1, with no fitness, has no part of the
    // wheel.
    for (const auto& [ball, chosen] : {std::pair{0., 0}, {0.24, 0}, {0.25, 2}, {0.62, 2}, {0.625, 3}}) {
        numbered.Luck.Loaded = {ball};
        const auto& parent = *algorithm.ChooseParent();
        EXPECT_TRUE(algorithm.isSameDNA(parent, algorithm.Population()[chosen])) << ball;
        EXPECT_FALSE(algorithm.isSameDNA(parent, algorithm.Population()[1]));
    }
}

// No number, a fitness below 0 or an infinite one leave the wheel to the others.
TEST(GeneticAlgorithm, ChoosesParentsAmongTheFitWhateverTheOthersScore) {
    constexpr double inf = HUGE_VAL;
    // Chosen is a member's number, not a score. For NAN, 1, 3 the wheel is split at 1/4, so 0.3
    // lands on member 2. Where scores are infinite, those members share the wheel equally: of 1
    // and 3, a ball of 0 takes member 1 and 0.6 takes member 3.
    const struct {
        std::vector<double> Scores;
        double Ball;
        int Chosen;
    } cases[] = {{{NAN, 1, 3}, 0, 1},    {{NAN, 1, 3}, 0.3, 2},    {{-inf, 1, 3}, 0.3, 2},    {{-10, 1, 3}, 0, 1},
                 {{-10, 1, 3}, 0.99, 2}, {{1, inf, 3, inf}, 0, 1}, {{1, inf, 3, inf}, 0.6, 3}};
    for (const auto& [scores, ball, chosen] : cases) {
        Numbered numbered(scores, 0);
        numbered.Algorithm.CalculateFitness();
        numbered.Luck.Loaded = {ball};
        const auto* parent = numbered.Algorithm.ChooseParent();
        // Without a parent the result is -1, which fails the case instead of reading through a
        // null pointer.
        EXPECT_EQ(parent ? parent->Genes()[0] : -1, chosen) << scores[0] << ", " << scores[1] << "; " << ball;
    }
}

}  // namespace
