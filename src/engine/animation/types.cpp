/*
 * Adds the animator and the two spline components to the given registry.
 */
#include "engine/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/spline.h"

namespace keyhole::engine {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, Spline, SplinePositioner>();
}

}  // namespace keyhole::engine
