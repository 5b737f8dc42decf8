#pragma once

#include "play/playing.h"

namespace keyhole::test {

/// The trials try to break the game. Each has a short form, and a long one that KEYHOLE_TRIALS=long chooses.
int ShortOrLong(int shortForm, int longForm);

/// Plays on from wherever the game is, as a patient player would, until the lobby offers a round. Throws a DriveError
/// when there is no way there.
void ReturnToLobby(drive::Driver& game);

/// A well-stocked player's saved state, short of the levels.
SavedState Riches();

}  // namespace keyhole::test
