#pragma once

#include "engine/render/drawable.h"

namespace keyhole::engine {

/// The root of widgets that stand in the world, such as a name tag. Walls hide them, and they take no touches. Near
/// the eye they stop growing, and `WorldLabels` fades them where the screen's widgets or nearer labels lie.
class WorldCanvas : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void Submit(DrawList& list) override;

    /// Screen pixels for one of its own pixels, at that many screen pixels for a world unit at its depth.
    float ScreenScale(float pixelsPerWorldUnit, float screenHeight) const;

    float pixelsPerUnit = 200;
    bool faceCamera = true;  ///< Otherwise it is read looking along its +z.
    /// The most that one of its pixels may take on a screen 1080 pixels high, in screen pixels; zero sets no limit.
    float largestScale = 0;
    int priority = 0;  ///< Among crowded labels, a higher one stays readable first.
    float fade = 1;    ///< Set by `WorldLabels`.

private:
    void Expand(Assembler& assembler) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace keyhole::engine
