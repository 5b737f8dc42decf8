#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace keyhole::engine {

namespace {

/// Of the frustum's planes, which go left, right, bottom, top, near and far.
constexpr int kNearPlane = 4;

/// How far the box's middle lies on the inner side of the plane, and how far the box reaches to either side of that.
std::pair<float, float> Against(const Vec4& plane, const Bounds& bounds) {
    return {glm::dot(plane, Vec4(bounds.Center(), 1)), glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f)};
}

}  // namespace

View::View(Vec3 position, Quat rotation, const Lens& lens, Vec2i size)
    : position(position), right(rotation * kRight), up(rotation * kUp), forward(rotation * kForward), size(size) {
    const float aspect = static_cast<float>(size.x) / size.y;
    halfExtent = Vec2(aspect, 1) * std::tan(lens.fieldOfView * kDegToRad / 2);
    viewProjection = glm::perspectiveLH_NO(lens.fieldOfView * kDegToRad, aspect, lens.nearClip, lens.farClip) *
                     glm::lookAtLH(position, position + forward, up);
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) _planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 offset = point - position;
    const float depth = glm::dot(offset, forward);
    if (depth == 0) return {0.5f, 0.5f, 0};
    return {Vec2(glm::dot(offset, right), glm::dot(offset, up)) / (2 * depth * halfExtent) + 0.5f, depth};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    const Vec2 slope = (Vec2(point) * 2.0f - 1.0f) * halfExtent;
    return position + (forward + right * slope.x + up * slope.y) * point.z;
}

bool View::MaySee(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const auto [middle, reach] = Against(plane, bounds);
        return middle + reach >= 0;
    });
}

bool View::IsBeyondNearClip(const Bounds& bounds) const {
    const auto [middle, reach] = Against(_planes[kNearPlane], bounds);
    return middle - reach > 0;
}

}  // namespace keyhole::engine
