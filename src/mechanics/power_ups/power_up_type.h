#pragma once

namespace keyhole::mechanics {

/// Saved as numbers: keep the order.
enum class PowerUpType { Speed, AstralStep, XRay, Invisibility, Freezing, RangeAttack };

}  // namespace keyhole::mechanics
