#pragma once

#include "engine/render/drawable.h"

namespace keyhole::engine {

/// The root of widgets that stand in the world, such as a name tag. Walls hide them, and they take no touches.
class WorldCanvas : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void Submit(DrawList& list) override;

    float pixelsPerUnit = 200;
    bool faceCamera = true;  ///< Otherwise it is read looking along its +z.

private:
    void Expand(Assembler& assembler) override;
};

}  // namespace keyhole::engine
