/*
 * Registers the surface, obstacle and agent components with the type registry in one call.
 */
#include "engine/types.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace keyhole::engine {

void AddNavigationTypes(TypeRegistry& types) {
    types.Add<NavMeshSurface, NavMeshObstacle, NavMeshAgent>();
}

}  // namespace keyhole::engine
