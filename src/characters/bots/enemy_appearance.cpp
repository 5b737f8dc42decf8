/*
 * Hangs a loaded skin under the container and swaps its meshes and materials for ice and back.
 * SaveMeshesAndMaterials has to run after Load and before the rest, because freezing, thawing and
 * recolouring walk only the parts it recorded.
 */
#include "characters/bots/enemy_appearance.h"

#include "core/extensions/transform_extension.h"
#include "engine/modelling/model.h"
#include "engine/render/renderer.h"

namespace keyhole::characters {

void EnemyAppearance::Fields(engine::FieldVisitor& field) {
    field.Required("container", container);
    field("iceMeshes", iceMeshes);
    field("iceMaterial", iceMaterial);
}

void EnemyAppearance::Load(engine::Object& skin) {
    skin.GetTransform().SetParent(container, false);
    core::TransformExtension::ResetLocalWithScale(skin.GetTransform());
}

void EnemyAppearance::SaveMeshesAndMaterials() {
    _parts.clear();
    for (auto* renderer : container->GetComponentsInChildren<engine::ModelRenderer>(true)) {
        _parts.push_back({renderer, renderer->model, renderer->Materials()});
    }
}

void EnemyAppearance::Freeze() {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        engine::ModelRenderer& renderer = *_parts[i].renderer;
        // When there are fewer ice meshes than parts, the remaining parts keep their own mesh and
        // only their materials turn to ice.
        if (i < iceMeshes.size()) renderer.model = iceMeshes[i];
        renderer.SetMaterials(std::vector(renderer.SlotCount(), iceMaterial.Get()));
    }
}

void EnemyAppearance::Unfreeze() {
    for (const Part& part : _parts) {
        part.renderer->model = part.mesh;
        part.renderer->SetMaterials(part.materials);
    }
}

void EnemyAppearance::SetMaterial(engine::Material* material) {
    for (Part& part : _parts) {
        // The saved copy changes along with the renderer; otherwise the next Unfreeze would bring
        // the old material back.
        if (!part.materials.empty()) part.renderer->SetMaterial(part.materials[0] = material);
    }
}

}  // namespace keyhole::characters
