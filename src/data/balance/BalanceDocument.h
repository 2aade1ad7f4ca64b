#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "data/Game.h"
#include "engine/data/Json.h"

namespace VarnikTowerDefence {

// The tree of tuning numbers, read by paths such as "tower:arrow:cost". Every path is indexed and converted once, so
// a read is one hash lookup. What is missing reads as 0 or false. Only the keys of BalanceKey are read: any other
// read is logged, with this text.
class BalanceDocument {
public:
    struct Value {
        const Json* Node = nullptr;
        double Double = 0;
        float Float = 0;
        int Int = 0;
        bool Bool = false;
        // A key of BalanceKey, or a group of them.
        bool Checked = false;
    };
    static constexpr std::string_view UncheckedRead = "is read, but BalanceKey doesn't check it";

    BalanceDocument() : BalanceDocument(Json::Object()) {}
    explicit BalanceDocument(Json root);

    const Json& Root() const { return *mRoot; }
    const Value& At(std::string_view path) const;
    const Value& At(std::string_view group, std::string_view kind, std::string_view key) const;
    // The stage bar shows a mark for each wave of a stage, and has room for this many.
    static constexpr int MostWavesPerStage = 7;
    // A stage ends with its boss, and the game's first wave never brings one: a stage of one wave would show a boss
    // that doesn't come.
    static constexpr int LeastWavesPerStage = 2;
    // The per-wave tables hold waves 1 to this less 2.
    static constexpr int WaveTableLength = 5500;

    // The road ends with the last stage whose waves the tables hold and wave:maxLevel still tells apart; 0 if that
    // isn't even the first.
    int LastStage() const;

    // The first key of BalanceKey that is missing, of another type or out of its range, and then what would make the
    // game hang or divide by zero, or what the screen can't show; empty for a usable document.
    std::string FindFault() const;

private:
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };

    void Index(const Json& node, const std::string& prefix);
    void MarkChecked(const std::string& path);
    const Value& Unchecked(std::string_view path) const;

    std::unique_ptr<const Json> mRoot;
    std::unordered_map<std::string, Value, PathHash, std::equal_to<>> mValues;
    // The keys of BalanceKey for this document, whether it has them or not.
    std::unordered_set<std::string, PathHash, std::equal_to<>> mListed;
    mutable std::unordered_set<std::string, PathHash, std::equal_to<>> mReported;
    Value mMissing;
};

}  // namespace VarnikTowerDefence
