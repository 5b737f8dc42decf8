#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

enum class CharacterPointName { Head, Center, LeftHand, RightHand, Answer, Chest };

/// The named anchors of a body or of the player's hands. In content: `points: {RightHand: HandR}`.
class CharacterPoints : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("points", points); }

    void Initialize();
    /// None for a name that this character does not have.
    engine::Transform* operator[](CharacterPointName name) const;

    std::vector<std::pair<CharacterPointName, Ref<engine::Transform>>> points;

private:
    std::map<CharacterPointName, Ref<engine::Transform>> _pointsDictionary;
};

}  // namespace keyhole::characters
