#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Sprite;
}

namespace keyhole::characters {

class Enemy;

/// The hunter bot of a level: an item of settings/hunters.
struct HunterData {
    void Fields(engine::FieldVisitor& field);

    Template<Enemy> enemyTemplate;
    Asset<engine::Sprite> icon;  ///< For the arrow that points at it.
};

}  // namespace keyhole::characters
