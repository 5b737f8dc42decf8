#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Material;
class Model;
class ModelRenderer;
}  // namespace keyhole::engine

namespace keyhole::characters {

/// A bot's skin, and the ice that covers it while the bot is frozen.
class EnemyAppearance : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(engine::Object& skin);
    /// Remembers how the skin looks now, for Unfreeze.
    void SaveMeshesAndMaterials();
    void Freeze();
    void Unfreeze();
    /// For the first slot of every part, and for good.
    void SetMaterial(engine::Material* material);

    Ref<engine::Transform> container;
    std::vector<Asset<engine::Model>> iceMeshes;  ///< None, or one for each renderer of the skin.
    Asset<engine::Material> iceMaterial;

private:
    struct Part {
        Ref<engine::ModelRenderer> renderer;
        Asset<engine::Model> mesh;
        std::vector<engine::Material*> materials;
    };

    std::vector<Part> _parts;
};

}  // namespace keyhole::characters
