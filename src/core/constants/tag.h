/*
 * Keeps the tag texts in one place as compile-time string views; comparing them is case-sensitive,
 * so "player" is not Player.
 */
#pragma once

#include <string_view>

/// The tags that objects carry.
namespace keyhole::core::Tag {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Head = "Head";

}  // namespace keyhole::core::Tag
