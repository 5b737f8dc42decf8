#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

class Effect;

/// The marks that pop up over a bot's head. A bot may lack any of them.
class Reactions : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ShowAttention();
    void ShowQuestion();
    void ShowScared();

    Ref<Effect> attention;
    Ref<Effect> question;
    Ref<Effect> scared;

private:
    void OnFrame() override;
};

}  // namespace keyhole::characters
