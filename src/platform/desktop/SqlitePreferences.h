/*
 * Answers reads from memory and holds changes there until Flush.
 */
#pragma once

#include <set>

#include "platform/Preferences.h"
#include "platform/desktop/Database.h"

namespace Platform {

class SqlitePreferences : public Preferences {
public:
    explicit SqlitePreferences(const std::filesystem::path& file);

    bool Has(const std::string& key) const override { return mValues.contains(key); }
    std::string Get(const std::string& key) const override { return Has(key) ? mValues.at(key) : ""; }
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    bool Flush() override;

private:
    void Load(Database& database);

    std::map<std::string, std::string> mValues;
    // Keys set or deleted since the last successful Flush.
    std::set<std::string> mChanged;
    // Must stay last: its initialiser is handed Load, which fills mValues, and members are built
    // in order of declaration.
    Database mDatabase;
};

}  // namespace Platform
