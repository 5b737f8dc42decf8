/*
 * Reads the effects of a post profile, lays one profile over another, and keeps the list of
 * enabled volumes in Graphics.
 */
#include "engine/render/post_volume.h"

#include "engine/render/graphics.h"

namespace keyhole::engine {

void Vignette::Fields(FieldVisitor& field) {
    field("active", active);
    field("color", color);
    field("intensity", intensity);
}

void ColorAdjustments::Fields(FieldVisitor& field) {
    field("active", active);
    field("saturation", saturation);
}

void LensDistortion::Fields(FieldVisitor& field) {
    field("active", active);
    field("intensity", intensity);
}

void PostProfile::Fields(FieldVisitor& field) {
    field("vignette", vignette);
    field("colorAdjustments", colorAdjustments);
    field("lensDistortion", lensDistortion);
}

// Effects are replaced whole, never blended field by field. One that is absent or inactive in
// `other` leaves the present one as it is, so an inactive vignette doesn't switch off an earlier
// one.
void PostProfile::Overlay(const PostProfile& other) {
    if (other.vignette && other.vignette->active) vignette = other.vignette;
    if (other.colorAdjustments && other.colorAdjustments->active) colorAdjustments = other.colorAdjustments;
    if (other.lensDistortion && other.lensDistortion->active) lensDistortion = other.lensDistortion;
}

// Appending keeps the list in the order of enabling; a volume that is disabled and enabled again
// moves to the end.
void PostVolume::OnEnabled() {
    GetGraphics()._volumes.push_back(this);
}
void PostVolume::OnDisabled() {
    std::erase(GetGraphics()._volumes, this);
}

}  // namespace keyhole::engine
