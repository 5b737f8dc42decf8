#pragma once

#include <memory>

#include "drive/look.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/local_ad_source.h"

namespace keyhole::engine {
class Window;
}

namespace keyhole::drive {

/// A command that could not be carried out. The game is still there to be driven.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path data;  ///< Empty: the saved state lasts for this run only.
    std::filesystem::path content;
    std::uint64_t seed = 1;
    engine::Vec2i size{1280, 720};
    int fps = 60;
    std::chrono::year_month_day today = std::chrono::year(2026) / 1 / 5;  ///< The run begins at noon of this day.
    bool dev = false;
};

/// Something that plays with fingers of its own, a little in every frame.
class AutomaticPlayer {
public:
    virtual ~AutomaticPlayer() = default;
    /// Before each frame.
    virtual void Play() = 0;
    /// Lifts its fingers.
    virtual void Stop() = 0;
};

/// The time below which that fraction of them lies, to a thousandth.
double Percentile(std::vector<double> times, double fraction);

struct BenchFigures {
    void Fields(engine::FieldVisitor& field);

    double simMs = 0;
    double simP99Ms = 0;
    double drawMs = 0;
    int drawCalls = 0;
    int triangles = 0;
    double fillMs = 0;
};

/// The real game with no window, run in fixed frames and reached only as a player reaches it. Destroying the driver
/// closes the game as closing its window would. Failures are DriveErrors.
class Driver {
public:
    /// The finger that Tap uses.
    static constexpr int kTapFinger = 9;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    void Step();
    void Wait(float seconds);
    /// Runs until the condition holds; false when it still does not after that long.
    bool WaitFor(const std::function<bool()>& condition, float seconds);
    /// `states` is one state's name or several, parted by |.
    void Until(std::string_view states, float seconds);

    /// Where a touch would reach that control now.
    std::optional<Vec2> FindControl(std::string_view name) const;
    void Tap(std::string_view name, float patience = 10);
    /// One event, then one frame.
    void Touch(engine::TouchPhase phase, int finger, Vec2 position);
    void Key(engine::Key key, bool down);

    /// The test player knows everything, or only what the screen shows.
    void SetAutoplay(bool on, bool seen = false);
    void SetAds(engine::LocalAdSource::Behaviour behaviour);
    /// While the game is in the background, frames pass without it.
    void SetPaused(bool paused) { _world->SetPaused(paused); }

    GameLook Look() const;
    void Shot(const std::filesystem::path& file);
    BenchFigures Bench(int frames);

    /// For reading only.
    engine::World& GetWorld() const { return *_world; }

private:
    /// A context is made only when something is to be drawn.
    void NeedContext();

    DriverOptions _options;
    int _errorsBefore = Log::ErrorCount();
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<AutomaticPlayer> _autoplay;
};

}  // namespace keyhole::drive
