#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "data/Game.h"
#include "engine/data/Json.h"

namespace VarnikTowerDefence {

// Every key of the balance document that the game and the simulator read: how it is read, and what the rules of the
// game can take. A document is used only if each of these is there and fits; a read of a key that isn't here is
// reported, so a new key is added here first.
struct BalanceKey {
    // Flag and Entries are read as the game reads its tuning: a flag is true or false in any case, and entries are a
    // list or an object. What is read as a record (the quests) takes only a lower-case true or false and a list.
    enum class Reading { Whole, Number, Single, Flag, Text, Entries, RecordFlag, RecordList };
    // Least and Most are inclusive, unless AboveLeast or BelowMost.
    struct Range {
        double Least = -std::numeric_limits<double>::infinity();
        double Most = std::numeric_limits<double>::infinity();
        bool AboveLeast = false, BelowMost = false;
    };

    // A segment in angle brackets stands for each name of a family: "tower:<tower>:cost" is the cost of every tower,
    // and "enemy:<each>:speed" the speed of every entry that the document lists.
    std::string_view Path;
    Reading As;
    Range Fits;
    // A key that may be left out, and is then read as 0.
    bool Optional = false;

    // The most of anything that is counted: waves, levels, seconds, cards.
    static constexpr int MostCount = 100'000;

    // Calls `visit` with each concrete path, in the table's order, and its node in `root` or null; `<each>` takes the
    // entries of `root`.
    static void Expand(const Json& root,
                       const std::function<void(const std::string& path, const BalanceKey&, const Json* node)>& visit);
    // What is wrong with the node for this key, or empty.
    std::string FaultOf(const std::string& path, const Json* node) const;
};

}  // namespace VarnikTowerDefence
