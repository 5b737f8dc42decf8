/*
 * Turns an ease and a progress into a value. The position in Ease is decoded into a family and a
 * direction; In holds one formula for each family, and the out and in-out kinds are mirrored from
 * it. The orders of Ease and Family must therefore agree.
 */
#include "engine/math/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keyhole::engine {

namespace {

using std::numbers::pi;

/// Apart from Linear and Spring, the eases come in threes (in, out, in-out) of one family.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Bounce, Back, Elastic };

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// Four parabolas that meet at height 1: at t = 1/2.75 the first gives 1, and the second 0.25 +
// 0.75.
double BounceOut(double t) {
    const auto arc = [t](double middle, double floor) { return 7.5625 * std::pow(t - middle / 2.75, 2) + floor; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double In(Family family, double t, double overshoot = kBackOvershoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(std::max(0.0, 1 - t * t));
        case Family::Bounce: return 1 - BounceOut(1 - t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic:
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * pi / kElasticPeriod);
        // The powers come first in Family, so Quad (0) gives t squared and Quint (3) the fifth
        // power.
        default: return std::pow(t, static_cast<int>(family) + 2);
    }
}

double Spring(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return (std::sin(t * pi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
}

double Evaluate(Ease ease, double t) {
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return Spring(t);
    // Linear and Spring stand outside the threes: EaseInBounce is 23, less 2 is 21, which is
    // family 7, Bounce, with remainder 0, in.
    const int index = static_cast<int>(ease) - (ease > Ease::Spring ? 2 : 1);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return In(family, t);
    if (index % 3 == 1) return 1 - In(family, 1 - t);
    const double overshoot = kBackOvershoot * 1.525;
    return t < 0.5 ? In(family, 2 * t, overshoot) / 2 : 1 - In(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    // The exponential shapes only come close to their ends.
    if (progress == 0 || progress == 1) return progress;
    return static_cast<float>(Evaluate(ease, progress));
}

float EasedSlope(Ease ease, float progress) {
    constexpr double kStep = 1e-7;
    // Differences Evaluate rather than Eased, whose exact ends would put a jump into so small a
    // step. At progress 0 or 1 the step falls to the inner side.
    const double before = std::max(0.0, std::min<double>(progress, 1) - kStep);
    const double after = std::min(1.0, before + 2 * kStep);
    return static_cast<float>((Evaluate(ease, after) - Evaluate(ease, before)) / (after - before));
}

}  // namespace keyhole::engine
