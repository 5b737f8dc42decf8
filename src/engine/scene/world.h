#pragma once

#include <filesystem>

#include "engine/content/content.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"
#include "engine/services/container.h"
#include "engine/time/time.h"

namespace keyhole::engine {

/// Everything that a run takes from outside, so that it can be repeated.
struct WorldOptions {
    std::filesystem::path contentDirectory;
    std::filesystem::path dataDirectory;  ///< Empty: nothing is written to disk.
    std::uint64_t seed = 1;
    std::function<std::chrono::local_seconds()> calendar;  ///< None: the machine's.
    bool developer = false;
};

/// The running game: its content, scenes, services and systems. There is one at a time.
class World {
public:
    World(const TypeRegistry& types, WorldOptions options);
    /// Kills the tweens, disables every object, disposes the services, and only then destroys anything.
    ~World();

    /// Runs one frame of that many real seconds.
    void Step(float realSeconds);

    const WorldOptions& Options() const { return _options; }
    Content& GetContent() { return _content; }
    Scenes& GetScenes() { return *_scenes; }
    Container& Services() { return *_services; }
    Clock& GetClock() { return _clock; }
    RandomSource& GetRandom() { return _random; }
    bool IsClosing() const { return _closing; }

    /// The world's one T, made on first use as T(World&) or T(). Within a phase, systems run in the order of making.
    template <std::derived_from<System> T>
    T& Use() {
        if (T* system = Find<T>()) return *system;
        if constexpr (std::constructible_from<T, World&>) {
            return Add<T>(*this);
        } else {
            return Add<T>();
        }
    }
    /// For a system that takes other arguments, or that a test stands in for with a subclass.
    template <class T, class Made = T, class... Args>
    Made& Add(Args&&... args) {
        return static_cast<Made&>(Insert(TypeIdOf<T>(), std::make_unique<Made>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(TypeIdOf<T>()));
    }

    /// The game goes to the background or comes back; it also pauses before it quits.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    Event<bool> PauseChanged;

    /// Asks whoever runs the frames to close the game.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

private:
    friend class Component;
    friend class Object;

    System& Insert(TypeId type, std::unique_ptr<System> system);
    System* Find(TypeId type) const;
    void RunSystems(Phase phase);
    void RunFixedSteps();
    void FreeDestroyed();

    WorldOptions _options;
    Clock _clock;
    RandomSource _random;
    Content _content;
    std::vector<std::pair<TypeId, std::unique_ptr<System>>> _systems;
    std::unique_ptr<Container> _services;
    std::unique_ptr<Scenes> _scenes;
    std::vector<Ref<Object>> _destroyedObjects;
    std::vector<Ref<Component>> _destroyedComponents;
    double _unsteppedTime = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _closing = false;
};

World& GetWorld();

}  // namespace keyhole::engine
