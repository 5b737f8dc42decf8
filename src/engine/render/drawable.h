#pragma once

#include "engine/scene/object.h"

namespace keyhole::engine {

class DrawList;

/// A component that shows in the world while it is enabled. Pictures draw copies whose hooks never ran, so Submit must
/// work from the fields alone.
class Drawable : public Component {
public:
    /// Runs on all before any is submitted, for what hides others.
    virtual void Prepare(DrawList& /*list*/) {}
    /// Called only when something is drawn, with a GL context.
    virtual void Submit(DrawList& list) = 0;
    /// Makes now, with a GL context, what its first draw would make, such as textures, so that it shows without a
    /// stutter.
    virtual void Ready() {}

protected:
    /// An override must call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Graphics;

    std::size_t _slot = 0;
};

}  // namespace keyhole::engine
