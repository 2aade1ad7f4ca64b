#pragma once

#include "playtest/Driver.h"

namespace Playtest {

// The words of a line after its command. A quoted word keeps its opening quote, and may hold \n.
class Words {
public:
    explicit Words(std::vector<std::string> words) : mWords(std::move(words)) {}
    static std::vector<std::string> Split(const std::string& line);

    std::size_t Count() const { return mWords.size(); }
    // All of these throw Failure if the word is missing or of the wrong kind.
    const std::string& Raw(std::size_t index) const;
    std::string Text(std::size_t index) const;
    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }

private:
    std::vector<std::string> mWords;
};

// A command of the scripts. Declare one at namespace scope in any file of this folder.
struct Command {
    enum class Needs { Game, Nothing };
    using Action = std::function<void(Driver&, const Words&)>;

    Command(const std::string& name, Action action, Needs needs = Needs::Game);
    // Carries out one line; empty ones and those that begin with # do nothing.
    static void Run(Driver& driver, const std::string& line);
};

}  // namespace Playtest
