/*
 * Looks anchors up by name in a map that Initialize builds from points; until then each lookup
 * gives null.
 */
#include "characters/body/character_points.h"

namespace keyhole::characters {

void CharacterPoints::Initialize() {
    _pointsDictionary = {points.begin(), points.end()};
}

engine::Transform* CharacterPoints::operator[](CharacterPointName name) const {
    const auto found = _pointsDictionary.find(name);
    return found == _pointsDictionary.end() ? nullptr : found->second.Get();
}

}  // namespace keyhole::characters
