/*
 * Declares the one registry of content types and the functions that fill it, each with a group of
 * the game's types.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace keyhole::app {

/// Every type that content can name, the engine's and the game's.
const engine::TypeRegistry& GameTypes();

// Each of these adds to the registry it is given. A new one takes effect only once GameTypes calls
// it.
void AddCoreTypes(engine::TypeRegistry& types);
void AddFlowTypes(engine::TypeRegistry& types);
void AddPlayerTypes(engine::TypeRegistry& types);
void AddBotsTypes(engine::TypeRegistry& types);
void AddRepairTypes(engine::TypeRegistry& types);
void AddMechanicsTypes(engine::TypeRegistry& types);
void AddEffectsTypes(engine::TypeRegistry& types);
void AddMetaTypes(engine::TypeRegistry& types);
void AddKitTypes(engine::TypeRegistry& types);
void AddScreensTypes(engine::TypeRegistry& types);
void AddRoundScreenTypes(engine::TypeRegistry& types);

}  // namespace keyhole::app
