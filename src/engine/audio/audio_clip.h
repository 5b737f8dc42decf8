#pragma once

#include "engine/audio/synth/recipe.h"
#include "engine/content/asset.h"

namespace keyhole::engine {

/// A sound, written as a recipe (docs/content.md). Its samples are made only when there is a device to hear them.
class AudioClip {
public:
    void Fields(FieldVisitor& field);

    /// Seconds.
    float Length() const { return _recipe.Seconds(); }
    const synth::Recipe& GetRecipe() const { return _recipe; }

private:
    synth::Recipe _recipe;
};

}  // namespace keyhole::engine
