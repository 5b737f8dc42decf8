/*
 * Adds the render components to the type registry, from which the assembler makes a component by
 * the name that a description gives it.
 */
#include "engine/types.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/highlights.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/post_volume.h"
#include "engine/render/renderer.h"

namespace keyhole::engine {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<ModelRenderer, SpriteRenderer, Halo, BlobShadow, Outline, Foreground, ParticleSystem>();
    types.Add<Camera, VirtualCamera, CameraNoise, Environment, PostVolume>();
}

}  // namespace keyhole::engine
