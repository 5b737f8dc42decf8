/*
 * Plays an ad network inside the game. Each format has a slot that goes from Empty through Loading
 * to Ready, and showing the ad empties it again. Show, Close and Click only post their work; Run
 * does it in a later frame, after it has advanced the loads and the running ad.
 */
#include "engine/platform/local_ad_source.h"

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr const char* kNetwork = "house";
/// The standard code for an unknown region: a house ad never asks where the player is.
constexpr const char* kUnknownCountry = "ZZ";

}  // namespace

AdSource& GetAdSource() {
    if (AdSource* source = GetWorld().Find<AdSource>()) return *source;
    return GetWorld().Add<AdSource, LocalAdSource>();
}

LocalAdSource* LocalAdSource::Find() {
    return dynamic_cast<LocalAdSource*>(&GetAdSource());
}

void LocalAdSource::Initialize(const AdSourceOptions& /*options*/) {
    _later.Post([this] { Initialized.Raise(); });
}

void LocalAdSource::Load(AdFormat format, const std::string& unit) {
    // Asking again during a load does not restart the wait, while asking on a Ready slot loads
    // anew.
    if (SlotOf(format).stage != Stage::Loading) SlotOf(format) = {Stage::Loading, kLoadSeconds, unit};
}

bool LocalAdSource::IsReady(AdFormat format) const {
    return _slots[static_cast<int>(format)].stage == Stage::Ready;
}

void LocalAdSource::Show(AdFormat format) {
    const bool wasReady = IsReady(format);
    // Emptied at once, so a second Show before the next load fails. Display gets the old readiness
    // as an argument, since the slot no longer tells it.
    if (wasReady) SlotOf(format).stage = Stage::Empty;
    _later.Post([this, format, wasReady] { Display(format, wasReady); });
}

void LocalAdSource::Close() {
    _later.Post([this] { Finish(false); });
}

void LocalAdSource::Click() {
    // The format is copied, as the ad may be over when the call runs.
    if (_running) _later.Post([this, format = *_running] { Of(format).Clicked.Raise(); });
}

std::string LocalAdSource::CountryCode() const {
    return kUnknownCountry;
}

void LocalAdSource::ShowDebugger() {
    std::string report = fmt::format("Network: {} ({})", kNetwork, EnumName(_behaviour));
    for (const AdFormat format : EnumValues<AdFormat>()) {
        report += fmt::format("\n{}: {}", EnumName(format), EnumName(SlotOf(format).stage));
    }
    DebuggerRequested.Raise(report);
}

void LocalAdSource::SetBehaviour(Behaviour behaviour) {
    _behaviour = behaviour;
    for (Slot& slot : _slots) {
        // With no time left, the next advance empties the slot and raises LoadFailed.
        if (behaviour == Behaviour::NoFill && slot.stage == Stage::Ready) slot = {Stage::Loading, 0, slot.unit};
    }
}

void LocalAdSource::Run(Phase phase) {
    // A paused world also holds back the posted answers.
    if (phase != Phase::Callbacks || GetWorld().IsPaused()) return;
    for (const AdFormat format : EnumValues<AdFormat>()) AdvanceLoad(format, Time::RealDelta());
    if (_running) {
        _secondsLeft -= Time::RealDelta();
        // Comes before the posted calls, so an ad that runs out in the frame of a due Close counts
        // as watched to the end.
        if (_secondsLeft <= 0) Finish(true);
    }
    _later.RunDue();
}

void LocalAdSource::AdvanceLoad(AdFormat format, float seconds) {
    Slot& slot = SlotOf(format);
    if (slot.stage != Stage::Loading) return;
    slot.secondsToLoad -= seconds;
    if (slot.secondsToLoad > 0) return;
    const bool filled = _behaviour != Behaviour::NoFill;
    slot.stage = filled ? Stage::Ready : Stage::Empty;
    (filled ? Of(format).Loaded : Of(format).LoadFailed).Raise();
}

void LocalAdSource::Display(AdFormat format, bool wasReady) {
    if (!wasReady || _running || _behaviour == Behaviour::FailDisplay) return Of(format).DisplayFailed.Raise();
    _running = format;
    _secondsLeft = kAdSeconds;
    Of(format).Displayed.Raise();
}

void LocalAdSource::Finish(bool watchedToEnd) {
    if (!_running) return;
    // Cleared before the events, so their handlers see no running ad.
    const AdFormat format = *std::exchange(_running, std::nullopt);
    // Raised for an ad closed early too; only the reward depends on watching to the end.
    Of(format).RevenuePaid.Raise({SlotOf(format).unit, kNetwork, 0});
    if (watchedToEnd && format == AdFormat::Rewarded) Of(format).RewardReceived.Raise();
    Of(format).Hidden.Raise();
}

}  // namespace keyhole::engine
