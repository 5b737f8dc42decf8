/*
 * Gathers the state of the running game into plain values. LookAtGame goes in stages: the
 * controls, texts, boxes and object count are always taken, the level, panels, wallet, tasks and
 * player need a states manager, and the bots need a players holder. Where a stage is not there
 * yet, it returns what it has, and the other members keep their defaults. The Fields methods give
 * the values the names under which they are written out.
 */
#include "drive/look.h"

#include "characters/bots/enemy_parts.h"
#include "characters/player/player.h"
#include "engine/scene/hook_lists.h"
#include "engine/widgets/widget_system.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::drive {

namespace {

// Keeps hundredths, so that the answer stays short: 1.23456 becomes 123.456, then 123, then 1.23.
float Rounded(float value) {
    return std::round(value * 100) / 100;
}

std::vector<float> PlaceOf(const characters::Unit& unit) {
    const Vec3 position = unit.Position();
    return {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

}  // namespace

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

// These strings are what a script finds in the answer, so changing one changes the format even if
// the member keeps its name.
void GameLook::Fields(engine::FieldVisitor& field) {
    field("state", state);
    field("level", level);
    field("role", role);
    field("panels", panels);
    field("controls", controls);
    field("texts", texts);
    field("boxes", boxes);
    field("coins", coins);
    field("keys", keys);
    field("tasks", tasks);
    field("player", player);
    field("bots", bots);
    field("objects", objects);
    field("errors", errors);
}

bool GameLook::Shows(std::string_view text) const {
    // Part of a text is enough, and case counts: "Play" is found in "Play again" but not in
    // "PLAY".
    return std::ranges::any_of(texts,
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::string_view CurrentStateName() {
    const flow::GameStatesManager* manager = flow::GameStatesManager::Instance;
    return manager && manager->CurrentState() ? engine::EnumName(manager->CurrentState()->Name()) : "Boot";
}

GameLook LookAtGame() {
    GameLook look{.state = std::string(CurrentStateName())};
    for (const auto& control : engine::GetWidgets().ReachableControls()) look.controls.push_back(control.name);
    look.texts = engine::GetWidgets().VisibleTexts();
    look.boxes = FindBoxes();
    look.objects = engine::Object::Count();
    // Service dereferences what it finds, so nothing below may run before the services are there.
    // The states manager is taken as the sign that they are.
    if (!flow::GameStatesManager::Instance) return look;

    look.level = Service<flow::LevelsManager>().Level;
    for (const auto& panel : Service<ui::Panels>()) {
        if (panel->GetObject().IsActive()) look.panels.emplace_back(engine::EnumName(panel->Name()));
    }
    look.coins = Service<flow::PlayerDataStorage>().GetValue(mechanics::ConsumableType::Coins);
    look.keys = Service<flow::PlayerDataStorage>().GetValue(mechanics::ConsumableType::Key);
    const auto& tracker = Service<flow::GameResultTracker>();
    // Filled by position. Both are whole numbers, so swapping the members of Tasks would still
    // compile and would exchange done and total.
    look.tasks = {tracker.TasksCompletedCount, tracker.TotalTasksCount};

    const auto& player = Service<characters::Player>();
    look.role = engine::EnumName(player.role);
    look.player = {PlaceOf(player), Rounded(player.GetTransform().EulerAngles().y), player.HasKey};
    // Without a holder the list stays empty, just as it does in a round with no enemies.
    if (!flow::PlayersHolder::Instance) return look;
    for (const auto& bot : flow::PlayersHolder::Instance->Enemies) {
        // A bot's state is told by the class of the state object, and is an empty string while its
        // machine has none.
        const engine::Reflected* state = bot->StateMachine->currentAnimState;
        look.bots.push_back({std::string(engine::EnumName(bot->role)), state ? engine::ClassNameOf(*state) : "",
                             bot->isAlive, PlaceOf(*bot)});
    }
    return look;
}

}  // namespace keyhole::drive
