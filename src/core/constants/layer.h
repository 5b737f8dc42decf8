/*
 * Looks layers up by name at each call, so no layer number is fixed here, and makes the masks that
 * physics queries take.
 */
#pragma once

#include "engine/scene/layers.h"

namespace keyhole::core {

/// The physics layers that code names; settings/layers lists them all.
struct Layer {
    static int Default() { return engine::LayerIndex("Default"); }
    static int Player() { return engine::LayerIndex("Player"); }
    static int Enemy() { return engine::LayerIndex("Enemy"); }
    static int Projectile() { return engine::LayerIndex("Projectile"); }

    static engine::LayerMask DefaultMask() { return engine::LayerMask::Of(Default()); }
    static engine::LayerMask PlayerMask() { return engine::LayerMask::Of(Player()); }
    static engine::LayerMask EnemyMask() { return engine::LayerMask::Of(Enemy()); }
    // Goes straight from name to mask; this layer has no index function here.
    static engine::LayerMask RepairItemMask() { return engine::LayerMask::Named("RepairItem"); }
};

}  // namespace keyhole::core
