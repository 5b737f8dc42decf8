/*
 * Supplies the turns that bot states share, in two forms: tweens that the caller can complete or
 * kill, and steps taken once a frame until they report that the heading is reached. Headings are
 * built from yaw alone, so these turns keep a bot upright. LookAround joins such steps with a
 * pause and a sway to both sides.
 */
#include "characters/bots/states/turning.h"

namespace keyhole::characters {

namespace turning {

namespace {

constexpr float kAligned = 0.999999f;

float RandomSide() {
    return Random::Value() > 0.5f ? 1 : -1;
}

float WholeDegrees(int min, int max) {
    return static_cast<float>(Random::Range(min, max));
}

/// A little over a second: after the first, each sixtieth is more likely to be the last.
float SwaySeconds() {
    // The limit is drawn anew on every pass. Draws of 95, 70 and 61 raise the count to 62 and stop
    // there, which gives 1.03 seconds.
    int sixtieths = 60;
    while (sixtieths < Random::Range(60, 120)) ++sixtieths;
    return static_cast<float>(sixtieths) / 60;
}

Quat Heading(float yaw) {
    return engine::Euler(0, yaw, 0);
}

}  // namespace

Quat Toward(const engine::Transform& bot, Vec3 point) {
    return Heading(engine::Yaw(point - bot.Position()));
}

bool Step(engine::Transform& bot, Quat heading, float degreesPerSecond) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // leaves about 0.16 degrees.
    if (std::abs(glm::dot(bot.Rotation(), heading)) > kAligned) return false;
    // At 720 degrees per second, a frame of 0.05 seconds allows 36 degrees.
    bot.SetRotation(engine::RotateTowards(bot.Rotation(), heading, degreesPerSecond * Time::Delta()));
    return true;
}

Tween LookBack(engine::Transform& bot, float secondsPerGlance) {
    const Tween glances = tween::Sequence(&bot);
    float yaw = bot.EulerAngles().y;
    for (const auto& [least, most] : {std::pair(100, 180), std::pair(90, 150)}) {
        const float side = RandomSide();
        // Adds up here, because the bot has not turned yet while the sequence is being built. From
        // 0, a glance of 120 to one side and 100 to the other ends at 20.
        yaw += side * WholeDegrees(least, most);
        glances.Append(tween::Rotate(bot, Heading(yaw), secondsPerGlance));
    }
    return glances;
}

Tween TurnOnTheSpot(engine::Transform& bot) {
    return tween::Rotate(bot, Heading(bot.EulerAngles().y - 45), 1);
}

Routine LookAround(Ref<engine::Transform> bot, std::function<bool()> interrupt, std::function<void()> finish) {
    const Quat heading = Heading(WholeDegrees(-145, 145));
    while (Step(*bot, heading, kLookSpeed)) {
        // An interrupted look ends without calling finish, so the interrupter must have decided
        // what comes next.
        if (interrupt && interrupt()) co_return;
        co_await NextFrame();
    }
    co_await Seconds(kLookPause);
    // Runs for side 1 and then for -1. Each side draws its own duration, and each frame its own
    // speed, so the bot need not end where it began.
    for (float side = 1; side >= -1; side -= 2) {
        for (float left = SwaySeconds(); left > 0; left -= Time::Delta()) {
            bot->SetRotation(bot->Rotation() * Heading(side * WholeDegrees(50, 90) * Time::Delta()));
            co_await NextFrame();
        }
    }
    finish();
}

}  // namespace turning

}  // namespace keyhole::characters
