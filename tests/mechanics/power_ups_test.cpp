/*
 * Gives a player power-ups, lets them run out, be replaced or be cleared, and checks that his
 * state returns to what it was; the reward choice and the saved counts are covered too.
 * PowerUpStage creates power-ups through the holder, so a test need not walk to one, and sets a
 * known speed against which Boost is measured.
 */
#include "core/pool/pool_effect.h"
#include "core/saving/data_saver.h"
#include "engine/platform/preferences.h"
#include "mechanics/player_stage.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/power_ups/power_ups_reward.h"
#include "mechanics/unwired/freezing_handler.h"
#include "ui/round/power_up_buttons.h"

namespace keyhole::mechanics {
namespace {

using enum PowerUpType;

class PowerUpStage : public test::PlayerStage {
public:
    static constexpr float kBaseSpeed = 4;

    PowerUpStage() {
        Load("[main/power-ups]");
        holder = &Get<PowerUpsHolder>("PowerUps");
        holder->Initialize();
        player->Movement->moveSpeed = kBaseSpeed;
    }

    void Use(PowerUpType type) {
        holder->CreatePowerUp(holder->GetTemplate(type), *player);
        Step(3);
    }
    float Boost() const { return player->Movement->moveSpeed / kBaseSpeed; }

    PowerUpsHolder* holder;
};

TEST(PowerUp, AppliesOnceHoweverOftenItIsTouchedAndEndsOnTime) {
    PowerUpStage stage;
    stage.Use(Speed);
    stage.StandAt({});
    stage.StandAt(stage.kAway);
    // Together with the steps before, this stops just short of 8 s, and the 0.4 s that follow go
    // past it. Touching the power-up again must leave 1.5 and not 1.5 * 1.5 = 2.25.
    stage.Run(7.7f);
    EXPECT_FLOAT_EQ(stage.Boost(), 1.5f);

    stage.Run(0.4f);
    EXPECT_FLOAT_EQ(stage.Boost(), 1);

    stage.StandAt({});
    stage.StandAt(stage.kAway);
    stage.holder->ClearPowerUps();
    stage.Step();
    // Clearing must not undo an effect that has already ended, which would leave 1 / 1.5, about
    // 0.67.
    EXPECT_FLOAT_EQ(stage.Boost(), 1);
}

TEST(PowerUp, ReplacingOrClearingOneRevertsIt) {
    PowerUpStage stage;
    stage.Use(Speed);
    stage.Run(5);
    stage.Use(Speed);
    stage.Run(5);
    // Ten seconds after the first start its own end is past, so 1.5 shows that the replacement
    // runs on its own clock and did not stack on the old boost.
    EXPECT_FLOAT_EQ(stage.Boost(), 1.5f);

    stage.holder->ClearPowerUps();
    // The wait goes past the moment the cleared power-up would have ended, to catch a late second
    // revert.
    stage.Run(5);
    EXPECT_FLOAT_EQ(stage.Boost(), 1);
    EXPECT_TRUE(stage.holder->GetTransform().Children().empty());
}

TEST(PowerUp, ThoseThatActOnBotsEndQuietlyWithoutALevel) {
    for (const characters::UnitRole role : {characters::UnitRole::Hunter, characters::UnitRole::Victim}) {
        SCOPED_TRACE(engine::EnumName(role));
        PowerUpStage stage;
        stage.player->role = role;
        const auto inForce = [&stage] {
            std::vector<PowerUpType> types;
            for (const PowerUp* each : stage.holder->GetComponentsInChildren<PowerUp>()) {
                if (each->IsInForce()) types.push_back(each->type);
            }
            return types;
        };
        stage.Use(XRay);
        stage.Use(Freezing);
        EXPECT_EQ(inForce(), (std::vector{XRay, Freezing}));

        stage.Run(8.5f);
        EXPECT_EQ(inForce(), std::vector<PowerUpType>());
        stage.Use(Freezing);
        // The earlier pair ran out by itself and this one is cut short; after both ways the holder
        // and the pool must hold nothing.
        stage.holder->ClearPowerUps();
        stage.Step();

        EXPECT_TRUE(stage.holder->GetTransform().Children().empty());
        EXPECT_TRUE(stage.Get("Pool").GetComponentsInChildren<core::PoolEffect>(true).empty());
        EXPECT_EQ(stage.log.TakeErrors(), std::vector<std::string>());
    }
}

TEST(PowerUpsReward, OffersEachOfTheSidesThreeOnce) {
    const std::pair<characters::UnitRole, std::vector<PowerUpType>> sides[] = {
        {characters::UnitRole::Victim, {Speed, AstralStep, Invisibility}},
        {characters::UnitRole::Hunter, {XRay, Freezing, RangeAttack}}};
    PowerUpStage stage;
    for (const auto& [role, expected] : sides) {
        std::vector<PowerUpType> chosen;
        const auto choose = [&chosen](PowerUpType type) { chosen.push_back(type); };

        for (const auto& model : PowerUpsReward().GetSetupPowerUpButtonModels(stage.holder->templates, role, choose)) {
            model.ClickCallback();
        }

        // The order of the offers is left open, so the choices are compared in enum order and the
        // expected lists must be written that way.
        std::ranges::sort(chosen);
        EXPECT_EQ(chosen, expected);
    }
}

TEST(PowerUpsDataStorage, StartsWithOneOfEachAndSavesFromTheFirstChange) {
    test::TestWorld test;
    const auto& preferences = test.world.Use<engine::Preferences>();
    PowerUpsDataStorage storage;
    storage.Initialize();
    EXPECT_FALSE(preferences.Has("PowerUpsSaveKey"));

    EXPECT_TRUE(storage.TryUsePowerUp(XRay));
    EXPECT_FALSE(storage.TryUsePowerUp(XRay));
    storage.AddAll(2);

    // The counts start at 1 and gain 2, giving 3; type 2 is XRay, used once before, so 1 - 1 + 2 =
    // 2. The refused second use takes nothing.
    EXPECT_EQ(preferences.Get("PowerUpsSaveKey"),
              R"({"saveData":[{"type":0,"count":3},{"type":1,"count":3},{"type":2,"count":2},)"
              R"({"type":3,"count":3},{"type":4,"count":3},{"type":5,"count":3}]})");
}

TEST(PowerUpsDataStorage, MendsARecordWithMissingRepeatedOrUnknownTypes) {
    test::TestWorld test;
    // The first Freezing entry wins over the repeated one, a stored 0 for Speed is kept as a real
    // count, and the missing XRay gets the starting 1. The value 99 matches no type and must not
    // upset the rest.
    core::DataSaver::Save("PowerUpsSaveKey",
                          PowerUpSaveDataContainer{{{Freezing, 7}, {PowerUpType{99}, 5}, {Freezing, 2}, {Speed, 0}}});
    PowerUpsDataStorage storage;

    storage.Initialize();

    EXPECT_EQ(storage.GetCount(Freezing), 7);
    EXPECT_EQ(storage.GetCount(Speed), 0);
    EXPECT_EQ(storage.GetCount(XRay), 1);
}

TEST(FreezingHandler, StaysOnThePlayer) {
    test::PlayerStage stage;
    stage.Load("[{name: Frost, FreezingHandler: {}, PowerUpPoint: {hunterType: Freezing}}]");
    auto& frost = stage.Get<FreezingHandler>("Frost");
    frost.Setup(*stage.player, 0.5f);
    // Two places are tried, since one alone could match a position set once in Setup.
    for (const Vec3& place : {Vec3(3, 0, 2), Vec3(-4, 0, 6)}) {
        stage.StandAt(place);
        EXPECT_EQ(frost.GetTransform().Position(), place);
    }
    EXPECT_EQ(stage.Get<PowerUpPoint>("Frost").hunterType, Freezing);
}

}  // namespace
}  // namespace keyhole::mechanics
