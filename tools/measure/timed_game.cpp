/*
 * Times a game's steps and its drawing in milliseconds. The constructor builds the driver under
 * the clock, and each later call hands one piece of work to Time, which reads one clock before and
 * after it. Options::busy picks that clock: wall time, or an estimate from processor time.
 */
#include "measure/timed_game.h"

#include <sys/resource.h>

#include <ctime>
#include <thread>

#include "drive/autoplay/rounds.h"
#include "engine/audio/audio.h"
#include "engine/render/gl/gl.h"
#include "engine/render/graphics.h"

namespace keyhole::measure {

namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The main thread's time, and the other threads' spread over all cores.
double IdleMachineClock() {
    static const double cores = std::thread::hardware_concurrency();
    // The process time includes this thread's, so it is taken out before the rest is shared. With
    // 8 cores, 10 ms here and 16 ms elsewhere give 10 + 16 / 8 = 12 ms.
    const double own = Read(CLOCK_THREAD_CPUTIME_ID);
    return own + (Read(CLOCK_PROCESS_CPUTIME_ID) - own) / cores;
}

}  // namespace

TimedGame::TimedGame(const Options& options, int level) : _options(options) {
    _startTime = Time([this] { _driver.emplace(); });
    _driver->GetWorld().Use<engine::Audio>().OpenLoopback();
    drive::SaveProgressUpTo(level);
}

double TimedGame::Simulate() {
    return Time([this] { _driver->Step(); });
}

double TimedGame::Draw() {
    return Time([] {
        engine::GetGraphics().Draw();
        engine::gl::Finish();
    });
}

double TimedGame::DrawQuad() {
    return Time([] { engine::GetGraphics().TimeFullScreenQuad(); });
}

double TimedGame::Frame() {
    const double simulating = Simulate();
    return simulating + Draw();
}

double TimedGame::Time(const std::function<void()>& work) const {
    const auto now = [this] { return _options.busy ? IdleMachineClock() : Read(CLOCK_MONOTONIC); };
    const double start = now();
    work();
    return now() - start;
}

double PeakMegabytes() {
    rusage usage{};
    // Linux counts ru_maxrss in kilobytes: 204800 becomes 200.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace keyhole::measure
