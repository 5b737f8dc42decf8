/*
 * Lists the hands' references as fields; the extra headers define the types that hands.h only
 * declares.
 */
#include "characters/player/hands.h"

#include "characters/player/scanner.h"
#include "characters/player/tongue.h"

namespace keyhole::characters {

void Hands::Fields(engine::FieldVisitor& field) {
    field("scanner", scanner);
    field("handsCenter", handsCenter);
    field("overrideTongue", overrideTongue);
}

}  // namespace keyhole::characters
