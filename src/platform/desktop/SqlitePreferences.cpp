/*
 * Keeps the preferences in memory and stores them in an SQLite table. Load fills mValues from the
 * table; after that, changes touch only mValues and note their keys in mChanged. Nothing here
 * writes them out until Flush is called.
 */
#include "platform/desktop/SqlitePreferences.h"

#include "platform/Log.h"

namespace Platform {

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file)
    : mDatabase(Database::OpenOrSetAside(file, [this](Database& database) { Load(database); })) {}

void SqlitePreferences::Load(Database& database) {
    if (database.Run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}})
        throw DatabaseError("failed its check", true);
    database.Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& row : database.Run("SELECT key, value FROM preferences")) mValues[row[0]] = row[1];
}

void SqlitePreferences::Set(const std::string& key, const std::string& value) {
    // Has comes first because the index operator would add a missing key.
    if (Has(key) && mValues[key] == value) return;
    mValues[key] = value;
    mChanged.insert(key);
}

void SqlitePreferences::Delete(const std::string& key) {
    if (mValues.erase(key) > 0) mChanged.insert(key);
}

void SqlitePreferences::DeleteAll() {
    // The exchange empties mValues at once, while the loop walks the old entries.
    for (const auto& [key, value] : std::exchange(mValues, {})) mChanged.insert(key);
}

bool SqlitePreferences::Flush() {
    if (mChanged.empty()) return true;
    try {
        mDatabase.Transact([this] {
            for (const std::string& key : mChanged) {
                // What counts is the state now: a key set and then deleted leaves just a DELETE.
                if (Has(key))
                    mDatabase.Run("INSERT OR REPLACE INTO preferences VALUES(?, ?)", {key, mValues[key]});
                else
                    mDatabase.Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        });
    } catch (const DatabaseError& error) {
        Log::Error(std::string("ERROR: can't store the preferences: ") + error.what());
        return false;
    }
    // Reached only after the transaction succeeded; after a failure the keys remain for the next
    // Flush.
    mChanged.clear();
    return true;
}

}  // namespace Platform
