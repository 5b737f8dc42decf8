/*
 * Serves the mesh of its `model` field to the base renderer, whose own fields follow it.
 */
#include "engine/modelling/model.h"
#include "engine/render/renderer.h"

namespace keyhole::engine {

void ModelRenderer::Fields(FieldVisitor& field) {
    field("model", model);
    Renderer::Fields(field);
}

const Mesh* ModelRenderer::GetMesh() const {
    return model.Get();
}

}  // namespace keyhole::engine
