#pragma once

#include "engine/animation/animatable.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace keyhole::engine {

class Model;

/// Draws a mesh at its object, lit by where it stands. It has a material slot for each part of the mesh.
class Renderer : public Drawable, public Animatable {
public:
    void Fields(FieldVisitor& field) override;

    virtual const Mesh* GetMesh() const = 0;
    /// In the world.
    Bounds GetBounds() const;

    int SlotCount() const;
    /// The shared material that the slot wears; none for a plain part or a slot that is not there.
    Material* GetMaterial(int slot = 0) const;
    /// None gives the slot its own back.
    void SetMaterial(Material* material, int slot = 0);
    /// For every slot of that name, if there is any.
    void SetMaterial(Material* material, std::string_view slotName);
    std::vector<Material*> Materials() const;
    void SetMaterials(const std::vector<Material*>& materials);

    /// The slot's colour on this object alone: its material's, until one is set.
    Color GetColor(int slot = 0) const;
    void SetColor(Color color, int slot = 0);

    std::optional<Vec4> ReadAnimated(AnimatedProperty property) const override;
    void WriteAnimated(AnimatedProperty property, Vec4 value) override;
    void Submit(DrawList& list) override;
    void Ready() override;

    Color tint;  ///< Multiplies every slot. Clips key it, and its alpha fades the whole.
    /// By slot name. A name that the mesh lacks is ignored, so that one set can dress a whole body.
    std::vector<std::pair<std::string, Asset<Material>>> materials;
    Asset<Material> material;  ///< For the slots that `materials` leaves out.

protected:
    /// From the mesh's space to the world.
    virtual const Mat4& Placement(const DrawList* /*list*/) const { return GetTransform().Matrix(); }

private:
    struct Override {
        Material* material = nullptr;
        std::optional<Color> color;
    };

    Override& OverrideOf(int slot);

    std::vector<Override> _overrides;
};

class ModelRenderer : public Renderer {
public:
    void Fields(FieldVisitor& field) override;
    const Mesh* GetMesh() const override;

    Asset<Model> model;
};

/// A flat picture that faces -z, as a sign does to someone who looks along +z. It shows from behind too.
class SpriteRenderer : public Renderer {
public:
    void Fields(FieldVisitor& field) override;
    const Mesh* GetMesh() const override;

    Vec2 size{1};
    bool billboard = false;  ///< Always faces the view.

private:
    const Mat4& Placement(const DrawList* list) const override;

    mutable Mat4 _placement{1};
};

}  // namespace keyhole::engine
