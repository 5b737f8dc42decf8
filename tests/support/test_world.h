#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/types.h"

namespace keyhole::test {

/// Collects the log while it lives. An error that the test did not take fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Whether a line of any level holds the text.
    bool Contains(std::string_view text) const;
    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    engine::Log::Sink _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
};

/// An empty folder that is removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

const engine::TypeRegistry& EngineTypes();

/// A world over the shipped content, with no scene loaded and nothing saved to disk. Game tests pass app::GameTypes().
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit TestWorld(const engine::TypeRegistry& baseTypes = EngineTypes(), engine::WorldOptions options = {});

    /// Loads a scene from a YAML list of objects, at once. Throws a ContentError.
    engine::Scene& Load(std::string_view objects);
    /// Injects and starts the services that the test has bound in world.Services().
    void StartServices();
    void Step(int frames = 1);
    void Run(float seconds);

    /// The object of that name or path in the loaded scenes, or its T; throws when there is none.
    template <class T = engine::Object>
    T& Get(std::string_view path) {
        return *Ref<T>(engine::PartOf<T>(FindObject(path)));
    }

    LogCapture log;
    engine::TypeRegistry types;  ///< A test may add its own.
    engine::World world;

private:
    engine::Object& FindObject(std::string_view path);

    int _sceneCount = 0;
};

}  // namespace keyhole::test
