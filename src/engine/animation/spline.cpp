/*
 * Turns a fraction of a path's length into a place and a direction, and puts objects there.
 * ParameterAt finds the curve parameter for the fraction, LocalPoint evaluates the curve, and the
 * transform takes the result to world space. SplinePositioner places its object when it is enabled
 * or given a spline or fraction, not when the path itself moves.
 */
#include "engine/animation/spline.h"

namespace keyhole::engine {

namespace {

constexpr int kSamplesPerSpan = 16;
/// Directions are taken over this stretch to either side, which also steadies a camera that rides the path.
constexpr float kDirectionReach = 0.02f;

}  // namespace

void Spline::Fields(FieldVisitor& field) {
    field.Required("points", points);
    field.Check(points.size() >= 2, "needs two points or more");
}

Vec3 Spline::PositionAt(float fraction) const {
    return GetTransform().TransformPoint(LocalPoint(ParameterAt(fraction)));
}

Vec3 Spline::DirectionAt(float fraction) const {
    // Near an end the outer sample is held to the end, so at fraction 0 the direction runs from 0
    // to 0.02.
    return Normalized(PositionAt(fraction + kDirectionReach) - PositionAt(fraction - kDirectionReach));
}

/// A Catmull-Rom curve, which passes point n at parameter n.
Vec3 Spline::LocalPoint(float parameter) const {
    const int last = static_cast<int>(points.size()) - 1;
    // The very end belongs to the last span: with 4 points, parameter 3 gives span 2 and t = 1.
    const int span = std::min(static_cast<int>(parameter), last - 1);
    const Vec3 from = points[span];
    const Vec3 to = points[span + 1];
    // The slope at an inner point is half the way between its neighbours. An end point lacks one,
    // and takes the span's own chord.
    const Vec3 leaving = span > 0 ? (to - points[span - 1]) * 0.5f : to - from;
    const Vec3 arriving = span + 1 < last ? (points[span + 2] - from) * 0.5f : to - from;
    const float t = parameter - static_cast<float>(span);
    // The second term is 0 at t = 0 and t = 1, so the slopes bend the curve without moving it off
    // its points.
    return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

// Measures the curve anew on each call, so changed points count at once; Place pays for this three
// times.
float Spline::ParameterAt(float fraction) const {
    std::vector<float> distances{0};
    Vec3 previous = points.front();
    for (int i = 1; i <= (std::ssize(points) - 1) * kSamplesPerSpan; ++i) {
        const Vec3 point = LocalPoint(static_cast<float>(i) / kSamplesPerSpan);
        distances.push_back(distances.back() + glm::distance(std::exchange(previous, point), point));
    }
    const float wanted = Clamp01(fraction) * distances.back();
    // Leaving out the first and last entries keeps both `after[-1]` and `*after` inside the table.
    // If `after` is entry 5 and the wanted length lies halfway to it, the sample is 4.5 and the
    // parameter 4.5 / 16.
    const auto after = std::lower_bound(distances.begin() + 1, distances.end() - 1, wanted);
    const float sample = static_cast<float>(after - distances.begin() - 1) + InverseLerp(after[-1], *after, wanted);
    return sample / kSamplesPerSpan;
}

void SplinePositioner::Fields(FieldVisitor& field) {
    field("spline", _spline);
    field("fraction", _fraction);
}

void SplinePositioner::SetSpline(Spline* spline) {
    _spline = spline;
    Place();
}

void SplinePositioner::SetFraction(float fraction) {
    _fraction = fraction;
    Place();
}

void SplinePositioner::Place() {
    // Changes made while disabled are just stored; OnEnabled then catches up.
    if (!_spline || !IsActiveAndEnabled()) return;
    GetTransform().SetPositionAndRotation(_spline->PositionAt(_fraction),
                                          LookRotation(_spline->DirectionAt(_fraction)));
}

}  // namespace keyhole::engine
