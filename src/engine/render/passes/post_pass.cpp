/*
 * Draws the effects over the whole picture: a copy that may change saturation and bend the image,
 * and a vignette laid over it. The constructor uploads the geometry both reuse, a triangle for the
 * copy and a ring for the vignette. Copy picks the plain program when the profile changes nothing.
 */
#include "engine/render/passes/post_pass.h"

namespace keyhole::engine {

namespace {

// The straight outer edges come as near as 1.5 * cos(5.6°) = 1.49, still beyond the corners.
constexpr int kRingSegments = 32;
/// In half screens; the corners lie at 1.41.
constexpr float kOuterRadius = 1.5f;

float SaturationOf(const PostProfile& profile) {
    // A saturation of -100 gives 0, and 0 gives 1, which changes nothing.
    return 1 + (profile.colorAdjustments ? profile.colorAdjustments->saturation / 100 : 0);
}

float BulgeOf(const PostProfile& profile) {
    return profile.lensDistortion ? profile.lensDistortion->intensity : 0;
}

}  // namespace

PostPass::PostPass(Content& content)
    : _plain("post", content.ReadText("shaders/post.glsl")),
      _graded("post", content.ReadText("shaders/post.glsl"), {"GRADED"}),
      _vignette("vignette", content.ReadText("shaders/vignette.glsl")) {
    // One triangle that reaches past the screen covers it without a diagonal seam.
    _screen.Upload(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}});
    std::vector<Vec3> ring;
    for (int segment = 0; segment < kRingSegments; ++segment) {
        for (const Vec2i& corner : {Vec2i(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
            // The remainder brings the last segment back to angle 0 exactly, so the ring closes
            // without a gap.
            const float angle = (segment + corner.x) % kRingSegments * 2 * kPi / kRingSegments;
            ring.emplace_back(std::cos(angle), std::sin(angle), corner.y);
        }
    }
    _ring.Upload(ring);
}

bool PostPass::NeedsCopy(const PostProfile& profile) {
    return SaturationOf(profile) != 1 || BulgeOf(profile) != 0;
}

void PostPass::Copy(const gl::Texture& picture, const PostProfile& profile) const {
    gl::SetBlending(gl::Blending::Off);
    const gl::Program& program = NeedsCopy(profile) ? _graded : _plain;
    program.Use();
    program.Set("uSaturation", SaturationOf(profile));
    program.Set("uBulge", BulgeOf(profile));
    picture.Bind();
    _screen.Draw();
    // Copying replaces the target, but DrawVignette sets no blending itself and passes
    // premultiplied colour.
    gl::SetBlending(gl::Blending::Premultiplied);
}

void PostPass::DrawVignette(const PostProfile& profile) const {
    if (!profile.vignette || profile.vignette->intensity <= 0) return;
    const float intensity = Clamp01(profile.vignette->intensity);
    _vignette.Use();
    // An intensity of 0.5 starts the vignette at 0.475 and already gives its colour full strength;
    // from about 0.91 on it starts at the centre.
    _vignette.Set("uRadii", Vec2(std::max(0.0f, 1.05f - intensity * 1.15f), kOuterRadius));
    _vignette.Set("uColor", Vec4(profile.vignette->color.Rgb(), 1) * Clamp01(intensity * 2));
    _ring.Draw();
}

}  // namespace keyhole::engine
