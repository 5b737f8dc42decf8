#pragma once

#include "engine/content/type_registry.h"

namespace keyhole::engine {

/// Registers every type of the engine that content can name.
void AddEngineTypes(TypeRegistry& types);

void AddPhysicsTypes(TypeRegistry& types);
void AddNavigationTypes(TypeRegistry& types);
void AddAnimationTypes(TypeRegistry& types);
void AddRenderTypes(TypeRegistry& types);
void AddLevelTypes(TypeRegistry& types);
void AddWidgetsTypes(TypeRegistry& types);
void AddAudioTypes(TypeRegistry& types);

}  // namespace keyhole::engine
