#pragma once

namespace keyhole::characters {

/// A character's side. The player's role is also the mode of the round: a victim hides, a hunter seeks.
enum class UnitRole { Victim, Hunter };

}  // namespace keyhole::characters
