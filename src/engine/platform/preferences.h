#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/system.h"

namespace keyhole::engine {

/// The saved state: texts by key, in preferences.db of the world's data folder (in memory, when it has none). A
/// damaged file is set aside and a fresh one begun; one that can't be written is still read. A write that fails is
/// tried again at the next flush, and logged once until one succeeds.
class Preferences : public System {
public:
    explicit Preferences(World& world);
    ~Preferences() override;

    bool Has(std::string_view key) const;
    /// Empty for a key that was never written.
    std::string Get(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& All() const { return _values; }
    void Set(std::string_view key, std::string value);
    void EraseAll();
    /// Makes every change so far durable, all or nothing.
    void Flush();

    /// How often the game has been started with this store, this run included.
    int SessionCount() const { return _sessionCount; }

private:
    class Database;
    /// Each asks less of the disk than the one before.
    enum class Access { Shared, Alone, ReadOnly };

    void Open(const std::filesystem::path& file);
    void Read(const std::filesystem::path& file, Access access);

    std::unique_ptr<Database> _database;
    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, std::string> _unsaved;
    bool _erasePending = false;
    bool _isFailing = false;
    int _sessionCount = 0;
};

}  // namespace keyhole::engine
