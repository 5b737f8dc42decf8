#pragma once

#include "engine/content/asset.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

struct Vignette {
    void Fields(FieldVisitor& field);

    bool active = true;
    Color color = kBlack;
    float intensity = 0;  ///< 0..1.
};

struct ColorAdjustments {
    void Fields(FieldVisitor& field);

    bool active = true;
    float saturation = 0;  ///< -100 is grey.
};

struct LensDistortion {
    void Fields(FieldVisitor& field);

    bool active = true;
    float intensity = 0;  ///< -1 pinches the picture, 1 bulges it.
};

/// What is done to the finished picture of the world, before the screens go over it.
struct PostProfile {
    void Fields(FieldVisitor& field);

    /// Takes over the effects that the other has active.
    void Overlay(const PostProfile& other);

    std::optional<Vignette> vignette;
    std::optional<ColorAdjustments> colorAdjustments;
    std::optional<LensDistortion> lensDistortion;
};

/// Applies a profile while it is enabled. Of several, the one enabled last decides each effect that it has.
class PostVolume : public Component {
public:
    void Fields(FieldVisitor& field) override { field("profile", profile); }

    Asset<PostProfile> profile;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace keyhole::engine
