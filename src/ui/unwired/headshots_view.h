#pragma once

#include "core/pool/pool_animation.h"

namespace keyhole::ui {

class HeadshotText : public core::PoolAnimation {};

/// Pops a text up over a point of the world.
class HeadshotsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ShowText(Vec3 worldPosition);
    void Clear();

    Template<HeadshotText> headshotText;

private:
    std::vector<Ref<HeadshotText>> _items;
};

}  // namespace keyhole::ui
