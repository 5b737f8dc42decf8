#pragma once

#include "engine/engine.h"
#include "engine/platform/input.h"

namespace keyhole::ui {

/// Something that a scene can have done to one of its objects.
struct SceneAction {
    /// Click works the object's plain button.
    enum class Kind { Show, Hide, Toggle, Click };

    void Fields(engine::FieldVisitor& field) {
        field.Required("target", target);
        field.Required("action", action);
    }
    void Invoke() const;

    Ref<engine::Object> target;
    Kind action = Kind::Show;
};

struct KeyMethodPair {
    void Fields(engine::FieldVisitor& field) {
        field.Required("activationKey", activationKey);
        field("method", method);
    }

    engine::Key activationKey = engine::Key::Space;
    std::vector<SceneAction> method;
};

/// Runs actions when keys go down.
class MethodRunner : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("bindings", bindings);
        field("updateMethod", updateMethod);
    }

    std::vector<KeyMethodPair> bindings;
    std::vector<SceneAction> updateMethod;  ///< Every frame, after the keys.

private:
    void OnFrame() override;
};

}  // namespace keyhole::ui
