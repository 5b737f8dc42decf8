#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace keyhole::characters {

/// The victim's tool, whose lights come on while it is aimed at a task.
class Scanner : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("renderer", renderer);
        field("scanningMaterial", scanningMaterial);
        field("deactivatedMaterial", deactivatedMaterial);
    }

    void Activate() { renderer->SetMaterial(scanningMaterial); }
    void Deactivate() { renderer->SetMaterial(deactivatedMaterial); }

    Ref<engine::Renderer> renderer;
    Asset<engine::Material> scanningMaterial;
    Asset<engine::Material> deactivatedMaterial;
};

}  // namespace keyhole::characters
