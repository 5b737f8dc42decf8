/*
 * Looks up the pulse for a haptic type in a fixed table and raises it to whoever listens.
 */
#include "engine/platform/haptics.h"

namespace keyhole::engine {

namespace {

constexpr HapticPulse kPulses[] = {
    {HapticType::Selection, 0.3f, 15}, {HapticType::Success, 0.6f, 120},     {HapticType::Warning, 0.7f, 160},
    {HapticType::Failure, 1, 260},     {HapticType::LightImpact, 0.35f, 25}, {HapticType::MediumImpact, 0.6f, 45},
    {HapticType::HeavyImpact, 1, 80},  {HapticType::RigidImpact, 1, 25},     {HapticType::SoftImpact, 0.3f, 90},
};

}  // namespace

void Haptics::Play(HapticType type) {
    // None has no row, so the search runs to the end and nothing is raised.
    const HapticPulse* pulse = std::ranges::find(kPulses, type, &HapticPulse::type);
    if (enabled && pulse != std::end(kPulses)) Played.Raise(*pulse);
}

}  // namespace keyhole::engine
