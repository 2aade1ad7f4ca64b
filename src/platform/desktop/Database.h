#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : runtime_error(message), IsDamage(damaged) {}
    // The file isn't a sound database, as opposed to a full disk or a missing right.
    bool IsDamage;
};

// An SQLite file whose every commit is on the disk when it returns. All failures throw DatabaseError.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);
    // Opens the file and runs `prepare`. A damaged file is set aside under another name, and a new one begun.
    static Database OpenOrSetAside(const std::filesystem::path& file, const std::function<void(Database&)>& prepare);
    // As that, but a damaged file is left as it is, and the error names it.
    static Database OpenSound(const std::filesystem::path& file, const std::function<void(Database&)>& prepare);

    // One statement, with a value for each "?". Returns its rows as texts.
    std::vector<Row> Run(const std::string& sql, const std::vector<Value>& values = {});
    // All of `work` or none of it.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> mStatements;
};

}  // namespace Platform
