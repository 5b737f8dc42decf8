/*
 * Describes one coin flight for CurrencyRewardSender, which reads it while creating icons, timing
 * them and building their tweens. An icon first grows in place, then moves, rescales and spins
 * together.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

/// The look and timing of one kind of coin flight: an item of settings/coin_flights.
struct CurrencySenderAnimationConfig {
    static constexpr std::string_view kCoinsId = "coinsAnimationConfig";
    static constexpr std::string_view kNoThanksCoinsId = "noThanksCoinsAnimationConfig";
    static constexpr std::string_view kDailyCoinsId = "dailyRewardsAnimationConfig";
    static constexpr std::string_view kDailyKeysId = "dailyKeyRewardsAnimationConfig";

    void Fields(engine::FieldVisitor& field) {
        field("itemTemplate", itemTemplate);
        field("itemsCount", itemsCount);
        field("spawnRadius", spawnRadius);
        field("delayBetweenSpawns", delayBetweenSpawns);
        field("startScaleDuration", startScaleDuration);
        field("targetStartScale", targetStartScale);
        field("startScaleCurve", startScaleCurve);
        field("flightDuration", flightDuration);
        field("flightMoveCurve", flightMoveCurve);
        field("flightRotationTurnDuration", flightRotationTurnDuration);
        field("flightRotationCurve", flightRotationCurve);
        field("targetFlightScale", targetFlightScale);
        field("flightScaleCurve", flightScaleCurve);
    }

    // Without a template no icons appear, yet the shares are still paid on time.
    Template<> itemTemplate;
    int itemsCount = 10;  ///< The icon that carries the remainder included.
    float spawnRadius = 0;
    // Staggers the start of the animations; the icons themselves are all made together, at zero
    // scale.
    float delayBetweenSpawns = 0;
    float startScaleDuration = 0;
    float targetStartScale = 1;
    Curve startScaleCurve;
    // Times both the move and the second scaling, and sets how many whole turns fit.
    float flightDuration = 1;
    Curve flightMoveCurve;
    // Zero means one turn that takes no time, so the spin adds nothing to the flight.
    float flightRotationTurnDuration = 0;
    Curve flightRotationCurve;
    float targetFlightScale = 1;
    Curve flightScaleCurve;
};

}  // namespace keyhole::ui
