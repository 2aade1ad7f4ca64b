// Plays the real game by a script, on a virtual clock. The other files of this folder hold the commands.
#include <unistd.h>

#include <fstream>

#include "app/WindowLoop.h"
#include "playtest/Command.h"

namespace {

using namespace Playtest;
namespace fs = std::filesystem;

constexpr const char* Usage = "usage: playtest SCRIPT [--profile DIR] [--seed N] [--screen WxH]";

int ToInt(const std::string& text) {
    const auto number = Engine::Json(text).AsInt();
    if (!number) throw Failure(Usage);
    return *number;
}

Options ReadOptions(const std::vector<std::string>& words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Steps the loop's own iterator on to the option's value, so the loop doesn't then read
        // that value as a word of its own. An option at the very end fails before anything past
        // the end is read.
        const auto value = [&]() -> const std::string& {
            if (++word == words.end()) throw Failure(Usage);
            return *word;
        };
        if (*word == "--profile") {
            options.Profile = value();
        } else if (*word == "--seed") {
            options.Seed = ToInt(value());
        } else if (*word == "--screen") {
            const std::string& size = value();
            // For "800x600" the x is at index 3: the first three characters give 800, and those
            // from index 4 give 600.
            options.Width = ToInt(size.substr(0, size.find('x')));
            options.Height = ToInt(size.substr(size.find('x') + 1));
        } else if (*word == "--from-line") {
            options.FirstLine = ToInt(value());
        } else if (*word == "--temporary") {
            // Hands the profile's folder over to `main`, which deletes it at the end, even one
            // named with --profile.
            options.OwnsProfile = true;
        } else if (options.Script.empty()) {
            options.Script = *word;
        } else {
            throw Failure(Usage);
        }
    }
    if (options.Script.empty() || options.Width <= 0 || options.Height <= 0) throw Failure(Usage);
    if (options.Profile.empty()) {
        // `mkdtemp` writes the folder's final name over the X's, so it needs a string that can be
        // changed, and the profile is set only afterwards.
        std::string folder = fs::temp_directory_path() / "plomwick-playtest-XXXXXX";
        if (!mkdtemp(folder.data())) throw Failure("can't make a temporary profile");
        options.Profile = folder;
        options.OwnsProfile = true;
    }
    return options;
}

void Play(const Options& options) {
    std::ifstream script(options.Script);
    if (!script) throw Failure("can't read " + options.Script.string());
    Driver driver(options);
    for (std::string line; std::getline(script, line);) {
        // Skipped lines are counted too, so that `driver.Line` matches the script's own numbering
        // in messages.
        if (++driver.Line < options.FirstLine) continue;
        try {
            Command::Run(driver, line);
            // Checked after each command, so missing art fails the line that brought it up even if
            // the command itself succeeded.
            if (const auto& missing = Engine::Art::Missing(); !missing.empty())
                throw Failure(fmt::format("there is no art named {}", fmt::join(missing, ", ")));
        } catch (const Failure& failure) {
            const fs::path picture = fs::temp_directory_path() / (options.Script.stem().string() + "-failed.png");
            // Some commands don't start the game, and then there is no screen to print or picture.
            if (driver.IsStarted()) {
                Driver::PrintTexts();
                driver.Shot(picture);
            }
            std::fflush(stdout);
            // Thrown from within the handler, this leaves `Play` and ends the script at its first
            // failing line, without reaching `Close`.
            throw Failure(fmt::format("{}:{}: {}: {} (see {})", options.Script.string(), driver.Line, line,
                                      failure.what(), picture.string()));
        }
    }
    driver.Close();
}

}  // namespace

int main(int count, char** arguments) {
    // Declared outside the lambda because the clean-up needs it after `Play` has returned and its
    // driver is gone.
    Options options;
    const int result = App::RunProgram([&] {
        options = ReadOptions({arguments + 1, arguments + count});
        Play(options);
    });
    std::error_code ignored;
    // With an error code given, a folder that can't be removed neither throws nor changes the
    // program's result.
    if (options.OwnsProfile) fs::remove_all(options.Profile, ignored);
    return result;
}
