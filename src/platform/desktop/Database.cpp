/*
 * Runs SQL on one SQLite connection, with statements cached by their text, and throws errors that
 * tell damage from other trouble. OpenOrSetAside tries OpenSound, and on damage moves the files
 * away and tries once more. The constructor opens the file and sets its journal before `prepare`
 * runs, and Transact wraps its work in BEGIN and COMMIT through Run.
 */
#include "platform/desktop/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int BusyMilliseconds = 2000;

void SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::error_code absent;
    // The journal files move too, so that a new database doesn't meet the old one's log; a missing
    // one is passed over.
    for (const char* ending : {"-wal", "-shm", ""}) fs::rename(file.string() + ending, aside + ending, absent);
    Log::Error(fmt::format("ERROR: {} is damaged, and was set aside as {}", file.string(), aside));
}

}  // namespace

Database::Database(const fs::path& file) : mConnection(nullptr, sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Even a failed open can yield a connection, which holds the error text and must be closed, so
    // it is owned before the check.
    mConnection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Run("PRAGMA journal_mode=WAL");
    Run("PRAGMA synchronous=FULL");
}

Database Database::OpenOrSetAside(const fs::path& file, const std::function<void(Database&)>& prepare) {
    try {
        return OpenSound(file, prepare);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage) throw;
    }
    // The failed OpenSound has closed its connection by now, so nothing here still holds the file
    // that is renamed.
    SetAside(file);
    return OpenSound(file, prepare);
}

Database Database::OpenSound(const fs::path& file, const std::function<void(Database&)>& prepare) {
    try {
        Database database(file);
        prepare(database);
        return database;
    } catch (const DatabaseError& error) {
        throw DatabaseError(fmt::format("Can't open {}: {}", file.string(), error.what()), error.IsDamage);
    }
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // A plain error from one of our fixed statements means that the tables aren't ours.
    throw DatabaseError(sqlite3_errmsg(mConnection.get()),
                        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR);
}

std::vector<Database::Row> Database::Run(const std::string& sql, const std::vector<Value>& values) {
    // The text is the key, so changing values belong in "?" places; pasted into the text, each new
    // value would add a statement to the cache.
    if (!mStatements.contains(sql)) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(mConnection.get(), sql.c_str(), -1, &prepared, nullptr));
        mStatements.try_emplace(sql, prepared, sqlite3_finalize);
    }
    // Resets the statement on every way out, exceptions included, so that it can be bound again
    // and holds no read lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> use(mStatements.at(sql).get(), sqlite3_reset);
    sqlite3_stmt* statement = use.get();
    for (int place = 0; const Value& value : values) {
        const auto* text = std::get_if<std::string>(&value);
        ++place;
        Check(text ? sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                   : sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value)));
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
        }
    }
    Check(status);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at the start, waiting up to about 2000 ms for another connection. Calls
    // can't nest, because a second BEGIN fails.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored, so that the caller sees the error that caused the rollback.
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Platform
