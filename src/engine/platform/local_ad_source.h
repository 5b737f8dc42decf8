#pragma once

#include <array>
#include <optional>

#include "engine/platform/ad_source.h"
#include "engine/platform/later_calls.h"

namespace keyhole::engine {

/// Serves the game's own house ad, on real time. A screen of the game draws it, from `Running`.
class LocalAdSource : public AdSource {
public:
    enum class Behaviour { Fill, NoFill, FailDisplay };

    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kAdSeconds = 4;

    /// The world's source; none when that is of another kind.
    static LocalAdSource* Find();

    void Initialize(const AdSourceOptions& options) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void Close() override;
    std::string CountryCode() const override;
    void ShowDebugger() override;
    void Run(Phase phase) override;

    /// With NoFill, the ads that are loaded already expire too.
    void SetBehaviour(Behaviour behaviour);
    /// The format of the ad that covers the screen.
    std::optional<AdFormat> Running() const { return _running; }
    float SecondsLeft() const { return _secondsLeft; }
    /// The player has touched the running ad.
    void Click();

    Event<const std::string&> DebuggerRequested;  ///< With the report to present.

private:
    enum class Stage { Empty, Loading, Ready };
    struct Slot {
        Stage stage = Stage::Empty;
        float secondsToLoad = 0;
        std::string unit;
    };

    Slot& SlotOf(AdFormat format) { return _slots[static_cast<int>(format)]; }
    void AdvanceLoad(AdFormat format, float seconds);
    void Display(AdFormat format, bool wasReady);
    void Finish(bool watchedToEnd);

    Behaviour _behaviour = Behaviour::Fill;
    std::array<Slot, 2> _slots;
    LaterCalls _later;
    std::optional<AdFormat> _running;
    float _secondsLeft = 0;
};

}  // namespace keyhole::engine
