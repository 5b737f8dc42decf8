/*
 * Writes the two counts it is given into a required label; it keeps no count itself, so the text
 * changes only when UpdateCount is called.
 */
#pragma once

#include "engine/engine.h"
#include "engine/widgets/label.h"

namespace keyhole::flow {

/// The living bots as a plain "4/5".
class EnemiesCounterView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("valueText", valueText); }

    void UpdateCount(int aliveCount, int totalCount) const {
        valueText->text = fmt::format("{}/{}", aliveCount, totalCount);
    }

    Ref<engine::Label> valueText;
};

}  // namespace keyhole::flow
