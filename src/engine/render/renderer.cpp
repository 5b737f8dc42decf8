/*
 * Decides what each slot of a mesh wears and hands the mesh to the draw list. Overrides set from
 * code come before the materials from content, and those before the mesh's own. Submit culls by
 * view and walls, then adds an outline if there is one and a surface for each slot that isn't
 * fully transparent.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/highlights.h"

namespace keyhole::engine {

namespace {

// The first entry of that name counts. A missing name and an entry without a material both give
// none, so the caller falls back in the same way.
template <class Entries>
Material* MaterialNamed(const Entries& entries, const std::string& slot) {
    const auto found = std::ranges::find(entries, slot, &Entries::value_type::first);
    return found == entries.end() ? nullptr : found->second.Get();
}

}  // namespace

void Renderer::Fields(FieldVisitor& field) {
    field("tint", tint);
    field("materials", materials);
    field("material", material);
}

// Without a draw list there is no view to turn towards, so a billboard's bounds follow its
// object's own rotation.
Bounds Renderer::GetBounds() const {
    const Mesh* mesh = GetMesh();
    return Transformed(mesh ? mesh->GetBounds() : Bounds(), Placement(nullptr));
}

int Renderer::SlotCount() const {
    return GetMesh() ? static_cast<int>(GetMesh()->parts.size()) : 0;
}

Material* Renderer::GetMaterial(int slot) const {
    if (slot < 0 || slot >= SlotCount()) return nullptr;
    if (slot < std::ssize(_overrides) && _overrides[slot].material) return _overrides[slot].material;
    const MeshPart& part = GetMesh()->parts[slot];
    if (Material* named = MaterialNamed(materials, part.slot)) return named;
    return material ? material : part.material;
}

// Growing the list fills the slots between with empty overrides, which change nothing. The
// reference holds only until the list grows again.
Renderer::Override& Renderer::OverrideOf(int slot) {
    if (slot >= std::ssize(_overrides)) _overrides.resize(slot + 1);
    return _overrides[slot];
}

void Renderer::SetMaterial(Material* worn, int slot) {
    // Replaces the whole override, so a colour set earlier on this slot is dropped: set the
    // material first and the colour after it.
    if (slot >= 0) OverrideOf(slot) = {worn};
}

void Renderer::SetMaterial(Material* worn, std::string_view slotName) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (GetMesh()->parts[slot].slot == slotName) SetMaterial(worn, slot);
    }
}

std::vector<Material*> Renderer::Materials() const {
    std::vector<Material*> all;
    all.reserve(SlotCount());
    for (int slot = 0; slot < SlotCount(); ++slot) all.push_back(GetMaterial(slot));
    return all;
}

// An entry of none gives its slot its own material back; slots beyond the end of the list keep
// what they wear.
void Renderer::SetMaterials(const std::vector<Material*>& worn) {
    for (int slot = 0; slot < std::ssize(worn); ++slot) SetMaterial(worn[slot], slot);
}

Color Renderer::GetColor(int slot) const {
    // A colour can be set on a slot that has no material, so the override is looked up before the
    // material.
    if (slot >= 0 && slot < std::ssize(_overrides) && _overrides[slot].color) return *_overrides[slot].color;
    const Material* worn = GetMaterial(slot);
    return worn ? worn->color : kWhite;
}

void Renderer::SetColor(Color color, int slot) {
    if (slot >= 0) OverrideOf(slot).color = color;
}

std::optional<Vec4> Renderer::ReadAnimated(AnimatedProperty property) const {
    return ReadTint(tint, property);
}
void Renderer::WriteAnimated(AnimatedProperty property, Vec4 value) {
    WriteTint(tint, property, value);
}

void Renderer::Submit(DrawList& list) {
    const Mesh* mesh = GetMesh();
    if (!mesh || tint.a <= 0) return;
    // The list keeps the address of this matrix, so it must outlive the call; overrides of
    // Placement can't return a temporary.
    const Mat4& placement = Placement(&list);
    const Bounds bounds = Transformed(mesh->GetBounds(), placement);
    if (!list.view.MaySee(bounds)) return;

    const DrawStyle style(GetObject());
    const float distance = list.DistanceTo(bounds);
    // The height in the world that one pixel covers at this distance: at distance 10, with a half
    // extent of 0.5 and 1000 pixels, it is 0.01.
    const float pixel = distance * list.view.halfExtent.y * 2 / list.view.size.y;
    // Dividing by the object's scale along its y axis turns that into the mesh's own units, so an
    // object scaled by 2 gets half the allowance. The lower bound avoids a division by zero for a
    // flattened object.
    const int coarseness =
        Mesh::CoarsenessFor(list.smallestDetail * pixel / std::max(glm::length(placement[1]), 1e-4f));
    // What is in the foreground skips the wall test, since it may reach into a wall.
    const bool seen = style.foreground || list.sight.MaySee(bounds);
    // An outline that only shows where its object is seen has nothing to draw behind a wall.
    const bool outlined = style.outline && !style.foreground;
    if (outlined && (seen || style.outline->mode != OutlineMode::OutlineVisible)) {
        list.outlines.push_back({style.outline, mesh, &placement, coarseness});
    }
    if (!seen) return;
    // Only this mode marks the surfaces themselves as well; in the others the entry in `outlines`
    // is enough.
    const Outline* marking = outlined && style.outline->mode == OutlineMode::OutlineVisible ? style.outline : nullptr;

    // Hands reach into walls, where there is no light: they take the eye's.
    const Lighting lighting = list.environment.LightAt(style.foreground ? list.view.position : bounds.Center());
    for (int slot = 0; slot < std::ssize(mesh->parts); ++slot) {
        const Material* worn = GetMaterial(slot);
        const Color color = GetColor(slot) * tint;
        if (color.a <= 0) continue;
        list.surfaces.push_back({mesh, static_cast<std::size_t>(slot), worn ? worn : &Material::Plain(), color,
                                 &placement, lighting, distance, style.foreground, coarseness});
        list.surfaces.back().outline = marking;
    }
}

// Fetches textures and makes the mesh's forms ahead of the first draw.
void Renderer::Ready() {
    for (const Material* worn : Materials()) {
        if (worn) worn->GetTexture();
    }
    // A form made as a thing first comes nearer, or as its outline first shows, would cost its frame a stutter.
    if (const Mesh* mesh = GetMesh()) mesh->MakeForms(DrawStyle(GetObject()).outline != nullptr);
}

}  // namespace keyhole::engine
