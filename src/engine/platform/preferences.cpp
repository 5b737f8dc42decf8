/*
 * Keeps the whole saved state in memory and carries changes over to an SQLite store. Reads are
 * answered from _values alone; Set and EraseAll also note in _unsaved and _erasePending what the
 * store still lacks, and Flush writes that in one transaction. The constructor opens the store,
 * falling back to humbler access when it must, and then counts the session.
 */
#include "engine/platform/preferences.h"

#include <sqlite3.h>

#include <climits>

#include "engine/content/text.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr std::string_view kSessionCountKey = "SessionCount";
// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 500;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}
    // Tells Open whether to set the file aside or to try the next access.
    bool damaged;
};

/// Renames the store, with its journal, to the first free "preferences.db.damaged-N".
void SetAside(const std::filesystem::path& file) {
    std::error_code ignored;
    std::string aside;
    // The empty name forces a first pass. When "damaged-1" exists, the second pass makes
    // "damaged-2", and the loop stops there if that is free.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, ignored); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    // A journal left behind could be taken for the fresh store's own. A suffix without a file is
    // passed over.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::rename(file.string() + suffix, aside + suffix, ignored);
    Log::Error("The saved state is damaged. It is kept as {}, and a fresh one is begun.", aside);
}

/// Opens a store without making any file beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // Every byte is escaped, so that a "?" or "#" in the path is not read as part of the URI: "a?"
    // becomes "%61%3F".
    for (const char byte : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return uri + "?immutable=1";
}

}  // namespace

class Preferences::Database {
public:
    Database(const std::filesystem::path& file, bool isReadOnly) {
        sqlite3* handle = nullptr;
        const int result = isReadOnly ? sqlite3_open_v2(ImmutableUri(file).c_str(), &handle,
                                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                      : sqlite3_open(file.c_str(), &handle);
        // SQLite hands out a handle even when opening fails. Owning it first lets Check read the
        // message from it, and closes it when Check throws.
        _handle.reset(handle);
        Check(result);
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
    }

    /// Runs one statement, and hands over the first two columns of each row.
    void Run(const char* sql, std::initializer_list<std::string_view> values = {},
             const std::function<void(std::string, std::string)>& row = {}) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
        // Finalizes the statement also when a step or the row callback throws.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        int index = 0;
        for (const std::string_view value : values) {
            // Parameters count from 1. SQLITE_STATIC makes no copy, so the values must live until
            // the statement is finalized, which is before Run returns.
            Check(sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
        }
        const auto column = [statement](int number) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, number));
            // A NULL becomes an empty text.
            return text ? std::string(text, sqlite3_column_bytes(statement, number)) : std::string();
        };
        while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
            if (row) row(column(0), column(1));
        }
    }

    // Goes round Check, since there may be no transaction to end, as when BEGIN itself failed.
    void RollBack() { sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        // Our statements are fixed, so a plain error means that the table is not ours.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw DatabaseError(sqlite3_errmsg(_handle.get()), damaged);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _handle{nullptr, sqlite3_close};
};

Preferences::Preferences(World& world) {
    if (const auto& folder = world.Options().dataDirectory; !folder.empty()) {
        std::error_code ignored;
        create_directories(folder, ignored);
        Open(folder / "preferences.db");
    }
    // A missing or unreadable count starts at 0, giving 1. The upper bound leaves room for the
    // increment: a stored INT_MAX stays INT_MAX.
    _sessionCount = std::clamp(ParseNumber<int>(Get(kSessionCountKey)).value_or(0), 0, INT_MAX - 1) + 1;
    Set(kSessionCountKey, std::to_string(_sessionCount));
    Flush();
}

Preferences::~Preferences() {
    Flush();
}

void Preferences::Open(const std::filesystem::path& file) {
    std::string trouble;
    bool isFresh = false;
    // The step up happens only in the handler. After a file is set aside, the same access is tried
    // again on a fresh one.
    for (int access = 0; access <= static_cast<int>(Access::ReadOnly);) {
        try {
            return Read(file, static_cast<Access>(access));
        } catch (const DatabaseError& error) {
            // Closes the store before its files are renamed.
            _database.reset();
            // The first trouble is the one reported, not what the fallbacks ran into.
            if (trouble.empty()) trouble = error.what();
            // Only one file is set aside per start; damage found in the fresh one leads to the
            // next access instead.
            if (!error.damaged || std::exchange(isFresh, true)) {
                ++access;
                continue;
            }
            SetAside(file);
            // The rows that could still be read move into the fresh store.
            _unsaved.insert(_values.begin(), _values.end());
        }
    }
    // No database is left here, so Flush returns at once and the state lives in memory.
    Log::Error("Progress will not be saved: {}: {}", file.string(), trouble);
}

void Preferences::Read(const std::filesystem::path& file, Access access) {
    _database = std::make_unique<Database>(file, access == Access::ReadOnly);
    // Sharing takes an index file beside the store, for which a full disk has no room.
    if (access == Access::Alone) _database->Run("PRAGMA locking_mode = EXCLUSIVE");
    // Both statements write, which read-only access can't do.
    if (access != Access::ReadOnly) {
        _database->Run("PRAGMA journal_mode = WAL");
        _database->Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    }
    // Rows are stored one by one, so those read before a damaged page are still there for Open to
    // rescue.
    _database->Run("SELECT key, value FROM preferences", {},
                   [this](std::string key, std::string value) { _values[std::move(key)] = std::move(value); });
    // Runs after the rows are read, so that a failed check loses none of them. A sound store
    // answers with the single row "ok".
    _database->Run("PRAGMA integrity_check(1)", {}, [](const std::string& verdict, const std::string&) {
        if (verdict != "ok") throw DatabaseError(verdict, true);
    });
}

bool Preferences::Has(std::string_view key) const {
    return _values.contains(key);
}

std::string Preferences::Get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? "" : found->second;
}

void Preferences::Set(std::string_view key, std::string value) {
    _unsaved[std::string(key)] = value;
    _values[std::string(key)] = std::move(value);
}

void Preferences::EraseAll() {
    _values.clear();
    // Earlier changes must not come back after the erasure. Later ones are noted afresh, and Flush
    // inserts them after its DELETE.
    _unsaved.clear();
    _erasePending = true;
}

void Preferences::Flush() {
    if (!_database || (_unsaved.empty() && !_erasePending)) return;
    try {
        // Takes the write lock at the start, so a busy store shows before anything is changed.
        _database->Run("BEGIN IMMEDIATE");
        if (_erasePending) _database->Run("DELETE FROM preferences");
        for (const auto& [key, value] : _unsaved) {
            _database->Run("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, value});
        }
        _database->Run("COMMIT");
        // Forgotten only once the commit has succeeded; until then the next flush has everything
        // to write again.
        _unsaved.clear();
        _erasePending = _isFailing = false;
    } catch (const DatabaseError& error) {
        _database->RollBack();
        if (!std::exchange(_isFailing, true)) Log::Error("Progress could not be saved: {}", error.what());
    }
}

}  // namespace keyhole::engine
