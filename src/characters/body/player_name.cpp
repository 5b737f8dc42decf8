/*
 * Binds the tag's label and key icon to the content, and writes the name into the label.
 */
#include "characters/body/player_name.h"

#include "engine/widgets/label.h"

namespace keyhole::characters {

void PlayerName::Fields(engine::FieldVisitor& field) {
    field("nameText", nameText);
    field("keyIcon", keyIcon);
}

void PlayerName::Set(const std::string& name) {
    nameText->text = name;
}

}  // namespace keyhole::characters
