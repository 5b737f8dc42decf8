/*
 * The keys by which CamerasHolder finds a camera and CamerasSwitcher shows it.
 */
#pragma once

namespace keyhole::flow {

enum class CameraName { Menu, Game, Finish, GameOver, PlayerDeath, PlayerHunterGameOver };

}  // namespace keyhole::flow
