/*
 * Describes a surface by plain fields, some of which also answer to shader-style names, and paints
 * its pattern into a texture when one is first asked for.
 */
#include "engine/render/material.h"

#include "engine/render/gl/gl.h"

namespace keyhole::engine {

const Material& Material::Plain() {
    static const Material plain;
    return plain;
}

void Material::Fields(FieldVisitor& field) {
    field("color", color);
    field("emission", emission);
    field("rim", rim);
    field("gloss", gloss);
    field("unlit", unlit);
    field("fog", fog);
    field("doubleSided", doubleSided);
    field("blend", blend);
    field("pattern", pattern);
    field("projection", projection);
    field("tile", tile);
    field("scroll", scroll);
    field("resolution", resolution);
    field.Check(tile.x != 0 && tile.y != 0, "needs a tile that is not 0");
    field.Check(resolution >= 4 && resolution <= 2048, "needs a resolution from 4 to 2048");
}

// Self is Material or const Material, so one lookup serves both reading and writing. A pointer
// into _otherColors holds only until SetColor adds another name.
template <class Self>
auto* Material::Named(Self& self, NameHash name) {
    if (name == "_BaseColor") return &self.color;
    if (name == "_EmissionColor") return &self.emission;
    if (name == "_RimColor") return &self.rim;
    const auto found = std::ranges::find(self._otherColors, name, &std::pair<NameHash, Color>::first);
    return found == self._otherColors.end() ? nullptr : &found->second;
}

// A name that was never set reads as kClear, just like one that was set to it.
Color Material::GetColor(NameHash name) const {
    const Color* found = Named(*this, name);
    return found ? *found : kClear;
}

void Material::SetColor(NameHash name, Color value) {
    if (Color* found = Named(*this, name)) {
        *found = value;
    } else {
        _otherColors.emplace_back(name, value);
    }
}

// The painting uses the fields as they stand when it is made. A see-through, unscrolled Front or
// Top pattern is a decal and doesn't repeat; the test relies on those two coming after Wrap in the
// enum. Solid patterns start from white, which leaves the colour they multiply unchanged.
const gl::Texture* Material::GetTexture() const {
    if (pattern.empty()) return nullptr;
    return &gl::Perishable::Use(_texture, [this] {
        // A picture that is shown once must not bleed into its own far edge.
        const bool isDecal = blend != Blend::Solid && scroll == Vec2(0) && projection > Projection::Wrap;
        return gl::Texture(PaintPattern(pattern, resolution, blend == Blend::Solid ? kWhite : kClear),
                           {.repeat = !isDecal, .mipmaps = true});
    });
}

}  // namespace keyhole::engine
