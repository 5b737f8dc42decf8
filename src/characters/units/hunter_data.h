#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::characters {

class Enemy;

/// The hunter bot of a level: an item of settings/hunters.
struct HunterData {
    void Fields(engine::FieldVisitor& field);

    Template<Enemy> enemyTemplate;
    engine::Sprite icon;  ///< For the arrow that points at it.
};

}  // namespace keyhole::characters
