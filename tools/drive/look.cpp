#include "drive/look.h"

#include "engine/engine.h"
#include "engine/widgets/widget_system.h"

namespace keyhole::drive {

void GameLook::Tasks::Fields(engine::FieldVisitor& field) {
    field("done", done);
    field("total", total);
}

void GameLook::Player::Fields(engine::FieldVisitor& field) {
    field("position", position);
    field("yaw", yaw);
    field("hasKey", hasKey);
}

void GameLook::Bot::Fields(engine::FieldVisitor& field) {
    field("role", role);
    field("state", state);
    field("alive", alive);
    field("position", position);
}

void GameLook::Fields(engine::FieldVisitor& field) {
    field("state", state);
    field("level", level);
    field("role", role);
    field("panels", panels);
    field("controls", controls);
    field("texts", texts);
    field("coins", coins);
    field("keys", keys);
    field("tasks", tasks);
    field("player", player);
    field("bots", bots);
    field("objects", objects);
    field("errors", errors);
}

bool GameLook::Shows(std::string_view text) const {
    return std::ranges::any_of(texts,
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::string_view CurrentStateName() {
    return "Boot";
}

GameLook LookAtGame() {
    GameLook look{.state = std::string(CurrentStateName())};
    for (const auto& control : engine::GetWidgets().ReachableControls()) look.controls.push_back(control.name);
    look.texts = engine::GetWidgets().VisibleTexts();
    look.objects = engine::Object::Count();
    return look;
}

}  // namespace keyhole::drive
