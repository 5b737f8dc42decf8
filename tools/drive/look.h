#pragma once

#include "drive/boxes.h"

namespace keyhole::drive {

/// What can be told of the running game without touching it.
struct GameLook {
    struct Tasks {
        void Fields(engine::FieldVisitor& field);

        int done = 0;
        int total = 0;
    };
    struct Player {
        void Fields(engine::FieldVisitor& field);

        std::vector<float> position{0, 0, 0};
        float yaw = 0;
        bool hasKey = false;
    };
    struct Bot {
        void Fields(engine::FieldVisitor& field);

        std::string role;
        std::string state;
        bool alive = false;
        std::vector<float> position;
    };

    void Fields(engine::FieldVisitor& field);

    bool HasPanel(std::string_view name) const { return std::ranges::count(panels, name) > 0; }
    bool HasControl(std::string_view name) const { return std::ranges::count(controls, name) > 0; }
    /// Whether any visible text holds this one.
    bool Shows(std::string_view text) const;

    std::string state;
    int level = 0;
    std::string role;
    std::vector<std::string> panels;
    std::vector<std::string> controls;
    std::vector<std::string> texts;
    std::vector<Box> boxes;
    int coins = 0;
    int keys = 0;
    Tasks tasks;
    Player player;
    std::vector<Bot> bots;
    int objects = 0;
    int errors = 0;
};

/// One of the running game's services, for reading.
template <class T>
const T& Service() {
    return *Asset<T>(engine::GetWorld().Services().Find<T>());
}

/// "Boot" until the game has a state.
std::string_view CurrentStateName();
GameLook LookAtGame();

}  // namespace keyhole::drive
