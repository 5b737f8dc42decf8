#pragma once

#include "drive/driver.h"
#include "engine/platform/window.h"

namespace keyhole::measure {

struct Options {
    bool busy = false;  ///< Other programs are running: work the times out from the processor time used.
    int drawEvery = 10;
};

/// A game of its own, with sound, whose frames are run and drawn as a window's are, and timed in milliseconds.
class TimedGame {
public:
    /// The saved state is that of someone who has come as far as that level.
    TimedGame(const Options& options, int level);

    double Simulate();
    /// Waits for the drawing to finish.
    double Draw();
    double DrawQuad();
    double Frame();

    drive::Driver& GetDriver() { return *_driver; }
    /// What making the world took, the GL device apart.
    double StartTime() const { return _startTime; }

private:
    double Time(const std::function<void()>& work) const;

    Options _options;
    engine::Window _window{{.offscreen = true}};
    std::optional<drive::Driver> _driver;
    double _startTime = 0;
};

/// The most memory that this process has held so far.
double PeakMegabytes();

}  // namespace keyhole::measure
