#pragma once

#include <functional>

namespace keyhole::meta {

using VersionCheckCallback = std::function<void(bool hasNewVersion)>;

/// No remote configuration is linked, so the running version is always the newest.
class RemoteConfigUpdatesChecker {
public:
    void FetchRemoteConfiguration(VersionCheckCallback callback) { _versionCheckCallback = std::move(callback); }
    void CheckVersion() const {
        if (_versionCheckCallback) _versionCheckCallback(false);
    }

private:
    VersionCheckCallback _versionCheckCallback;
};

/// No store is linked, so it never answers.
class StoreConsoleUpdatesChecker {
public:
    void CheckForUpdates(VersionCheckCallback callback) { _versionCheckCallback = std::move(callback); }

private:
    VersionCheckCallback _versionCheckCallback;
};

}  // namespace keyhole::meta
