#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/post_volume.h"

namespace keyhole::engine {

/// The effects over the whole picture.
class PostPass {
public:
    explicit PostPass(Content& content);

    /// Whether the profile has an effect that must read the picture. The vignette alone is simply drawn over it.
    static bool NeedsCopy(const PostProfile& profile);

    /// Fills the bound target with the picture, bent and desaturated as the profile says.
    void Copy(const gl::Texture& picture, const PostProfile& profile = {}) const;
    void DrawVignette(const PostProfile& profile) const;

private:
    gl::Program _plain;
    gl::Program _graded;
    gl::Program _vignette;
    gl::Geometry _screen{2};
    gl::Geometry _ring{3};
};

}  // namespace keyhole::engine
