/*
 * Boots the game and moves it on in frames of equal length. Waiting, touching and pressing keys
 * all pass time through Step, which first gives the test player its turn; Bench alone steps the
 * world itself, to time it. Until and Tap are waits on a condition that become a DriveError when
 * time runs out. The window is made by the first call that draws, and then kept.
 */
#include "drive/driver.h"

#include "app/game.h"
#include "app/types.h"
#include "drive/test_player.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/widgets/widget_system.h"

namespace keyhole::drive {

double Percentile(std::vector<double> times, double fraction) {
    std::ranges::sort(times);
    const double milliseconds = times[static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1))];
    return std::round(milliseconds * 1000) / 1000;
}

void BenchFigures::Fields(engine::FieldVisitor& field) {
    field("sim_ms", simMs);
    field("sim_p99_ms", simP99Ms);
    field("draw_ms", drawMs);
    field("draw_calls", drawCalls);
    field("triangles", triangles);
    field("fill_ms", fillMs);
}

Driver::Driver(const DriverOptions& options) : _options(options) {
    // The date comes from the options and not from the machine, and moves on by whole seconds of
    // the real clock. Noon is captured by value, as the calendar is called after this constructor
    // has returned.
    const auto calendar = [noon = std::chrono::local_days(options.today) + std::chrono::hours(12)] {
        return std::chrono::local_seconds(noon) + std::chrono::seconds(static_cast<long>(Time::RealNow()));
    };
    _world = std::make_unique<engine::World>(
        app::GameTypes(), engine::WorldOptions{options.content, options.data, options.seed, calendar, options.dev});
    engine::GetInput().SetScreenSize(options.size);
    app::Boot(*_world);
}

// The player goes first, while the world that it refers to is still there. The world itself then
// goes before the window, because members are destroyed in reverse order of declaration.
Driver::~Driver() {
    _autoplay.reset();
    _world->SetPaused(true);
}

void Driver::Step() {
    if (_world->IsPaused()) return;
    if (_autoplay) _autoplay->Play();
    _world->Step(1.0f / static_cast<float>(_options.fps));
}

void Driver::Wait(float seconds) {
    WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame and once after the last: half a second at 60 fps
    // allows 30 steps and 31 checks. Zero seconds means one check and no step.
    for (long frames = std::lround(seconds * static_cast<float>(_options.fps)); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Until(std::string_view states, float seconds) {
    // The bars at both ends make whole names match. Without them, a wait for ContinueGameplay
    // would already end in Gameplay.
    const std::string wanted = fmt::format("|{}|", states);
    const auto isThere = [&] { return wanted.find(fmt::format("|{}|", CurrentStateName())) != std::string::npos; };
    if (!WaitFor(isThere, seconds)) {
        throw DriveError(fmt::format("after {} s the state is {}, not {}", seconds, CurrentStateName(), states));
    }
}

std::optional<Vec2> Driver::FindControl(std::string_view name) const {
    for (const auto& control : engine::GetWidgets().ReachableControls()) {
        if (control.name == name) return control.point;
    }
    return std::nullopt;
}

void Driver::Tap(std::string_view name, float patience) {
    if (!WaitFor([&] { return FindControl(name).has_value(); }, patience)) {
        throw DriveError(fmt::format("no touch reaches {} in {}, only: {}", name, CurrentStateName(),
                                     fmt::join(Look().controls, ", ")));
    }
    const Vec2 point = *FindControl(name);
    // Each touch runs a frame, so a tap takes two, and the game has a frame in which the finger is
    // down.
    Touch(engine::TouchPhase::Down, kTapFinger, point);
    Touch(engine::TouchPhase::Up, kTapFinger, point);
}

void Driver::Touch(engine::TouchPhase phase, int finger, Vec2 position) {
    engine::GetInput().FeedTouch(phase, finger, position);
    Step();
}

void Driver::Key(engine::Key key, bool down) {
    engine::GetInput().FeedKey(key, down);
    Step();
}

void Driver::SetAutoplay(bool on, bool seen) {
    // The old player lifts its fingers before it is dropped, or its touches would stay down with
    // nobody left to end them.
    if (_autoplay) _autoplay->Stop();
    _autoplay = on ? MakeTestPlayer(seen ? Knows::WhatItSees : Knows::Everything) : nullptr;
}

void Driver::SetAds(engine::LocalAdSource::Behaviour behaviour) {
    engine::LocalAdSource::Find()->SetBehaviour(behaviour);
}

GameLook Driver::Look() const {
    GameLook look = LookAtGame();
    // The log counts for the whole process, so what came before this driver is taken off. That
    // mark is set before the constructor's body runs, so errors of the boot are included.
    look.errors = Log::ErrorCount() - _errorsBefore;
    return look;
}

void Driver::Shot(const std::filesystem::path& file) {
    NeedContext();
    engine::SavePng(engine::GetGraphics().Capture(), file);
}

BenchFigures Driver::Bench(int frames) {
    if (frames < 1) throw DriveError("a bench needs a frame");
    NeedContext();
    engine::Graphics& graphics = engine::GetGraphics();
    std::vector<double> simulating, drawing, filling;
    for (int frame = 0; frame < frames; ++frame) {
        // The test player's thinking is no part of the game's frame.
        if (_autoplay) _autoplay->Play();
        const auto start = std::chrono::steady_clock::now();
        _world->Step(1.0f / static_cast<float>(_options.fps));
        simulating.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        filling.push_back(graphics.TimeFullScreenQuad());
        drawing.push_back(graphics.TimeFrame());
    }
    // The times are percentiles over the whole run, but the draw calls and triangles are read
    // once, from the last frame.
    return {Percentile(simulating, 0.5),    Percentile(simulating, 0.99),   Percentile(drawing, 0.5),
            graphics.LastFrame().drawCalls, graphics.LastFrame().triangles, Percentile(filling, 0.5)};
}

void Driver::NeedContext() {
    if (!_window) _window = std::make_unique<engine::Window>(engine::WindowOptions{"Keyhole", _options.size, true});
}

}  // namespace keyhole::drive
