/*
 * Owns the running game and drives it frame by frame. Step advances the clock, then runs systems
 * by phase, with scene requests, hooks, fixed steps, tweens and routines at set points between
 * them. Destroyed objects and components are queued and freed near the end of the frame.
 * Construction and teardown follow a strict order, because systems and objects reach the world
 * through GetWorld.
 */
#include "engine/scene/world.h"

#include "engine/scene/descriptions.h"
#include "engine/scene/hook_lists.h"
#include "engine/time/fixed_step.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/tween_runner.h"

namespace keyhole::engine {

namespace {

World* current = nullptr;

/// Three frames of 1/150 s must make a step, however they round.
constexpr double kStepTolerance = 1e-6;

}  // namespace

World& GetWorld() {
    if (!current) ThrowNone("World");
    return *current;
}

World::World(const TypeRegistry& types, WorldOptions options)
    : _options(std::move(options)),
      _random(_options.seed),
      _content(_options.contentDirectory.empty() ? FindContentDirectory() : _options.contentDirectory, types),
      _services(std::make_unique<Container>()),
      _scenes(std::make_unique<Scenes>(_content)) {
    // A throw here skips the destructor, so the first world stays current.
    if (current) throw std::logic_error("there is a world already");
    // Set before the first Use, so that a system's constructor can already call GetWorld.
    current = this;
    Use<HookLists>();
    Use<RoutineScheduler>();
    Use<TweenRunner>();
    Use<Descriptions>();
}

// Scenes go in reverse order of loading, with the permanent one last. Systems outlive the scenes
// and services, and are destroyed newest first; current is cleared at the very end, so GetWorld
// works throughout.
World::~World() {
    _closing = true;
    Use<TweenRunner>().KillWhere([](const TweenState&) { return true; });

    std::vector<Scene*> scenes = _scenes->All();
    std::ranges::reverse(scenes);
    scenes.push_back(&_scenes->Permanent());
    for (const Scene* scene : scenes) scene->Root().SetActive(false);
    _services->DisposeAll();
    for (Scene* scene : scenes) scene->Close();

    Use<TweenRunner>().Clear();
    Use<RoutineScheduler>().Clear();
    _scenes.reset();
    Use<Descriptions>().ClearPrototypes();
    _services.reset();
    while (!_systems.empty()) {
        // Off the list first, so that a system's destructor finds only those that are whole.
        const auto last = std::move(_systems.back().second);
        _systems.pop_back();
    }
    current = nullptr;
}

void World::Step(float realSeconds) {
    // A negative time counts as zero and a long stall is cut to kLongestFrame. Both clocks advance
    // by the limited value, so real time here can fall behind the machine's.
    _clock.realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    _clock.delta = _clock.realDelta * _clock.scale;
    _clock.realNow += _clock.realDelta;
    _clock.now += _clock.delta;
    ++_clock.frame;
    HookLists& hooks = Use<HookLists>();

    // Counted before the input, so that a load asked for by a touch takes a frame like any other.
    const std::size_t sceneRequests = _scenes->_requests.size();
    RunSystems(Phase::Input);
    _scenes->FinishRequests(sceneRequests);
    RunSystems(Phase::Callbacks);
    hooks.RunStarts();
    RunFixedSteps();

    // Start hooks are run again here and before the late hooks, so that objects made in the
    // meantime are started before their next hook.
    hooks.RunStarts();
    hooks.RunHook(HookLists::Frame);
    Use<TweenRunner>().Advance(_clock.delta, _clock.realDelta);
    Use<RoutineScheduler>().ResumeDue(false);
    RunSystems(Phase::Navigation);
    RunSystems(Phase::Animation);

    hooks.RunStarts();
    hooks.RunHook(HookLists::LateFrame);
    RunSystems(Phase::Cameras);
    RunSystems(Phase::Output);
    FreeDestroyed();
    RunSystems(Phase::FrameEnd);
}

void World::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) Guarded("A pause's listener", [&] { PauseChanged.Raise(paused); });
}

// The key is the type asked for, not the subclass that may stand in for it. The returned reference
// survives growth of the list, which holds pointers.
System& World::Insert(TypeId type, std::unique_ptr<System> system) {
    if (Find(type)) throw std::logic_error("a system is added twice");
    return *_systems.emplace_back(type, std::move(system)).second;
}

System* World::Find(TypeId type) const {
    for (const auto& [id, system] : _systems) {
        if (id == type) return system.get();
    }
    return nullptr;
}

void World::RunSystems(Phase phase) {
    // Goes by index and reads the size anew, because a system may add another through Use while it
    // runs; the new one then still gets this phase.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        Guarded(EnumName(phase), [&] { _systems[i].second->Run(phase); });
    }
}

// Hooks see the step's length as the clock's delta until the frame's own is put back. With a step
// of 0.02, a frame of 0.05 runs two steps and carries over 0.01, so a following frame of 0.01 runs
// one.
void World::RunFixedSteps() {
    const float step = Use<FixedStep>().Seconds();
    const float frameDelta = std::exchange(_clock.delta, step);
    for (_unsteppedTime += frameDelta; _unsteppedTime >= step - kStepTolerance; _unsteppedTime -= step) {
        Use<HookLists>().RunHook(HookLists::FixedStep);
        RunSystems(Phase::Physics);
        Use<RoutineScheduler>().ResumeDue(true);
    }
    _clock.delta = frameDelta;
}

void World::FreeDestroyed() {
    // A destruction hook may destroy more.
    while (!_destroyedComponents.empty() || !_destroyedObjects.empty()) {
        // The list is swapped for an empty one before the walk, so that hooks can add to it
        // without disturbing the loop. An entry may be none by its turn, hence the check.
        for (Component* component : std::exchange(_destroyedComponents, {})) {
            if (component) component->GetObject().Free(*component);
        }
        for (Object* object : std::exchange(_destroyedObjects, {})) {
            if (object) object->Free();
        }
    }
}

}  // namespace keyhole::engine
