#pragma once

#include "characters/units/unit_role.h"
#include "characters/units/victim_skin_name.h"
#include "core/pool/pool_object.h"
#include "engine/widgets/sprite.h"

namespace keyhole::characters {

/// A character of a level: the player or a bot. Units are made from templates, never taken from the pool.
class Unit : public core::PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override {
        PoolObject::Fields(field);
        field("role", role);
    }

    virtual void SetInvisible(bool value) { isInvisible = value; }
    void CallDied() { Died.Raise(*this); }

    Event<Unit&> Died;
    VictimSkinName skinName = VictimSkinName::Black;
    engine::Sprite skinIcon;
    UnitRole role = UnitRole::Victim;
    bool isAlive = false;  ///< Raised and lowered by the character's states.
    bool isInvisible = false;
};

}  // namespace keyhole::characters
