#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

/// A hint that stands at the first of its spots where it covers no target arrow, so that it never hides one. It stays
/// where it is while that spot is clear, or when no spot is.
class ClearOfArrows : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    std::vector<Ref<engine::Object>> spots;  ///< Empty rectangles of its size, the preferred first.

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void MoveTo(std::size_t spot);

    std::size_t _spot = 0;
};

}  // namespace keyhole::ui
