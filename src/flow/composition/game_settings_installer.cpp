/*
 * Binds the one settings asset by its type, without an id, once Fields() has required it.
 */
#include "flow/composition/game_settings_installer.h"

#include "flow/keys/keys_give_away.h"

namespace keyhole::flow {

void GameSettingsInstaller::Fields(engine::FieldVisitor& field) {
    field.Required("keysGiveAway", keysGiveAway);
}

void GameSettingsInstaller::InstallBindings(engine::Container& container) {
    container.Instance(keysGiveAway.Get());
}

}  // namespace keyhole::flow
