/*
 * Reads a theme and its room styles from content, turning short words into coverings and model
 * lists.
 */
#include "engine/level/level_theme.h"

#include "engine/content/text.h"
#include "engine/modelling/word_line.h"

namespace keyhole::engine {

namespace {

// Works on a copy of the node, so that only the text differs from what the content holds.
Node WithText(Node node, std::string_view folder, std::string_view name) {
    node.text = std::string(folder) + std::string(name);
    return node;
}

}  // namespace

void Covering::Read(const Node& node, Reader& reader) {
    // The sign # tells the two kinds of word apart: "surfaces#planks oak" loads
    // materials/surfaces#planks and reads oak as the colour. Of two words of one kind the last
    // counts.
    for (const std::string_view word : SplitText(node.AsText(), ' ')) {
        if (word.find('#') == std::string_view::npos) {
            ReadValue(WithText(node, "", word), reader, color);
        } else {
            material.Read(WithText(node, "materials/", word), reader);
        }
    }
}

void ModelList::Read(const Node& node, Reader& reader) {
    // Null leaves the list as it is; otherwise names are appended, and one given twice is dealt
    // twice as often.
    if (node.IsNull()) return;
    for (const std::string_view name : SplitText(node.AsText(), ' ')) {
        models.push_back(&reader.content->Load<Model>(WithText(node, "models/", name)));
    }
}

void RoomStyle::Fields(FieldVisitor& field) {
    field("floor", floor);
    field("wall", wall);
    field("dado", dado);
    field("ceiling", ceiling);
    field("trim", trim);
    field("height", height);
    field("dadoHeight", dadoHeight);
    field("beamSpacing", beamSpacing);
    field("sealed", sealed);
    field("lamps", lamps);
    field("lampSpacing", lampSpacing);
    field("decor", decor);
    field("windows", windows);
    field("decorSpacing", decorSpacing);
    field("litter", litter);
    field("litterChance", litterChance);
    // Checked after all fields are read, so it covers the defaults too.
    field.Check(lampSpacing >= 1 && decorSpacing >= 1, "needs spacings of at least 1");
}

void LevelTheme::Fields(FieldVisitor& field) {
    field("ambient", ambient);
    field("rooms", rooms);
    field("legend", legend);
    // Rooms without a mark fall back to the first kind, so there has to be one.
    field.Check(!rooms.empty(), "needs a kind of room");
}

}  // namespace keyhole::engine
