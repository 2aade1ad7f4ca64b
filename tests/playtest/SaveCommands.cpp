#include "platform/Files.h"
#include "platform/desktop/SqlitePreferences.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

using Engine::Json;

constexpr const char* SaveKey = "Save_v1.2";
// Long enough for a new game to fill in its cards, items and lands.
constexpr double StartUpSeconds = 0.1;

Json Merged(const Json& base, const Json& changes, const std::string& path) {
    if (!changes.IsObject() || base.IsNull()) return changes;
    std::vector<Json> items(base.Items().begin(), base.Items().end());
    for (const std::string& key : changes.Keys()) {
        const auto index =
            static_cast<std::size_t>(base.IsArray() ? Json(key).AsInt().value_or(-1)
                                                    : std::ranges::find(base.Keys(), key) - base.Keys().begin());
        if (index >= items.size()) throw Failure(fmt::format("the save has no {}{}", path, key));
        items[index] = Merged(items[index], changes[key], path + key + ".");
    }
    Json merged = base.IsArray() ? Json::Array() : Json::Object();
    for (std::size_t index = 0; index < items.size(); ++index)
        base.IsArray() ? merged.Push(items[index]) : merged.Set(base.Keys()[index], items[index]);
    return merged;
}

// save FILE.json...: closes the game (a new one, on a script's first line), lays those files of saves/ beside the
// script over its save, and starts it again. Records merge by member. A list replaces the list, and an object in its
// place changes single entries: {"StageDat": {"StageIndex": 12}, "Cards": {"0": {"Level": 5}}}.
const Command Save("save", [](Driver& driver, const Words& words) {
    driver.Wait(StartUpSeconds);
    driver.Close();
    {
        Platform::SqlitePreferences preferences(driver.Given().Profile / "preferences.db");
        auto save = Json::Parse(preferences.Get(SaveKey));
        if (!save) throw Failure("the game left no save");
        for (std::size_t index = 0; index == 0 || index < words.Count(); ++index) {
            const auto file = driver.Given().Script.parent_path() / "saves" / words.Text(index);
            const auto text = Platform::Files::Read(file);
            std::string fault = text ? "not an object" : "can't be read";
            const auto changes = text ? Json::Parse(*text, &fault) : std::nullopt;
            if (!changes || !changes->IsObject()) throw Failure(file.string() + ": " + fault);
            save = Merged(*save, *changes, "");
        }
        preferences.Set(SaveKey, save->Dump());
        if (!preferences.Flush()) throw Failure("can't store the save");
    }
    driver.Restart(0, false);
});

// damage save|FILE: closes the game (a new one, on a script's first line), and then replaces its save with bytes that
// aren't one, or writes over that file of the profile what no program wrote, as a failing disk leaves it; and starts
// the game again.
const Command Damage("damage", [](Driver& driver, const Words& words) {
    driver.Wait(StartUpSeconds);
    driver.Close();
    if (words.Raw(0) == "save") {
        Platform::SqlitePreferences preferences(driver.Given().Profile / "preferences.db");
        preferences.Set(SaveKey, "{\"SaveVersion\":\"Save_v1.2\",\x01\x02garbage");
        if (!preferences.Flush()) throw Failure("can't store the save");
    } else {
        const auto file = driver.Given().Profile / words.Text(0);
        if (!std::filesystem::exists(file)) throw Failure(file.string() + " isn't there");
        for (const char* ending : {"-wal", "-shm"}) std::filesystem::remove(file.string() + ending);
        if (!Platform::Files::WritePrivate(file, std::string(4096, '\x5a')))
            throw Failure("can't write " + file.string());
    }
    driver.Restart(0, false);
});

}  // namespace
}  // namespace Playtest
