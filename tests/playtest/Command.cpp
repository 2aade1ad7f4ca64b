/*
 * Keeps a table of the scripts' commands by name and carries out script lines against it.
 * Constructing a Command puts its action in the table; Run splits a line, looks up the first word
 * and hands the rest to that action. What can't be carried out is thrown as a Failure.
 */
#include "playtest/Command.h"

namespace Playtest {
namespace {

// A static inside the function is built on first use, so Commands at namespace scope can register
// whatever order the files initialise in.
auto& Commands() {
    static std::map<std::string, std::pair<Command::Action, Command::Needs>> commands;
    return commands;
}

}  // namespace

std::vector<std::string> Words::Split(const std::string& line) {
    std::vector<std::string> words;
    for (std::size_t start = line.find_first_not_of(' '); start < line.size() && line[start] != '#';) {
        // A quoted word ends before its closing quote, or with the line if there is none: say "a
        // b" c gives say, "a b and c.
        const std::size_t end = std::min(line.find(line[start] == '"' ? '"' : ' ', start + 1), line.size());
        std::string& word = words.emplace_back(line.substr(start, end - start));
        for (std::size_t at = word.find("\\n"); at != std::string::npos; at = word.find("\\n"))
            word.replace(at, 2, "\n");
        start = line.find_first_not_of(' ', end + 1);
    }
    return words;
}

const std::string& Words::Raw(std::size_t index) const {
    if (index >= Count()) throw Failure("a word is missing");
    return mWords[index];
}

std::string Words::Text(std::size_t index) const {
    return Raw(index).substr(Raw(index).starts_with('"') ? 1 : 0);
}

double Words::Number(std::size_t index) const {
    const auto number = Engine::Json(Raw(index)).AsDouble();
    if (!number) throw Failure("not a number: " + Raw(index));
    return *number;
}

Command::Command(const std::string& name, Action action, Needs needs) {
    Commands()[name] = {std::move(action), needs};
}

void Command::Run(Driver& driver, const std::string& line) {
    std::vector<std::string> words = Words::Split(line);
    if (words.empty()) return;
    const auto command = Commands().find(words.front());
    if (command == Commands().end()) throw Failure("no such command");
    const auto& [action, needs] = command->second;
    if (needs == Needs::Game) driver.Start();
    words.erase(words.begin());
    action(driver, Words(std::move(words)));
}

}  // namespace Playtest
