/*
 * Chooses the live virtual camera each frame and moves the directed cameras to its shot. In the
 * Cameras phase the director picks by priority, lets the choice track its targets, adds noise,
 * blends from the last shown shot and then raises Updated. Virtual cameras and cameras enter
 * themselves in the director's lists while enabled. Only the live one tracks, so the others stay
 * where they were.
 */
#include "engine/render/cameras/virtual_camera.h"

#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

void CameraNoise::Fields(FieldVisitor& field) {
    field("amplitudeGain", amplitudeGain);
    field("frequencyGain", frequencyGain);
}

Quat CameraNoise::Advance(float seconds) {
    // Summing the phase, instead of multiplying total time by the gain, keeps the sway from
    // jumping when frequencyGain changes.
    _phase += seconds * frequencyGain * 2 * kPi;
    // The weights 0.7 and 0.3 keep each axis within -1 to 1, and the uneven rates keep the axes
    // from swinging in step.
    const Vec3 sway =
        glm::sin(Vec3(1, 0.83f, 0.61f) * _phase) * 0.7f + glm::sin(Vec3(2.31f, 1.97f, 1.53f) * _phase) * 0.3f;
    return Euler(sway * Vec3(1, 0.8f, 0.5f) * amplitudeGain);
}

void VirtualCamera::Fields(FieldVisitor& field) {
    field("follow", follow);
    field("lookAt", lookAt);
    field("followOffset", followOffset);
    field("lookOffset", lookOffset);
    field("screenOffset", screenOffset);
    field("damping", damping);
    field("avoid", avoid);
    field("swing", swing);
    field("fieldOfView", fieldOfView);
    field("priority", priority);
    field("blendIn", blendIn);
    field("blendOut", blendOut);
}

void VirtualCamera::OnEnabled() {
    _settled = false;
    GetWorld().Use<CameraDirector>()._candidates.push_back(this);
}

void VirtualCamera::OnDisabled() {
    std::erase(GetWorld().Use<CameraDirector>()._candidates, this);
}

void VirtualCamera::Track(float seconds) {
    Transform& transform = GetTransform();
    // The first call after enabling goes all the way at once. Later ones close a share that hardly
    // depends on the frame rate: with damping 0.5 and a step of 1/60 s it is 1 - exp(-0.1), about
    // 0.095. After `damping` seconds some 95% of the gap to a still target is closed.
    const float share = std::exchange(_settled, true) && damping > 0 ? 1 - std::exp(-3 * seconds / damping) : 1;
    if (follow) {
        const Vec3 pivot = follow->Position() + kUp * followOffset.y;
        const Vec3 offset = Euler(0, Yaw(follow->Forward()), 0) * Flat(followOffset);
        transform.SetPosition(Lerp(transform.Position(), pivot + ClearOffset(pivot, offset), share));
    }
    if (lookAt) {
        // Uses the position set just above, so the aim fits this frame's place and not the last
        // one's.
        const Quat aim = LookRotation(lookAt->Position() + lookOffset - transform.Position());
        transform.SetRotation(
            Slerp(transform.Rotation(), Euler(0, -screenOffset.x, 0) * aim * Euler(screenOffset.y, 0, 0), share));
    }
}

Vec3 VirtualCamera::ClearOffset(Vec3 pivot, Vec3 offset) const {
    constexpr float kClearance = 0.35f;
    constexpr float kSwingDegrees = 20;
    constexpr int kSwings = 18;
    const float wanted = glm::length(offset);
    // A zero offset has no direction, and the division by `wanted` below would fail.
    if (avoid == LayerMask() || wanted == 0) return offset;

    Vec3 best(0);
    // A swing of 50 gives 5 tries: straight, then 20 and 40 degrees to each side. A full 180 would
    // give 19, but the last would repeat the half turn from the other side, hence the cap of 18.
    const int tries = std::min(kSwings, 1 + 2 * static_cast<int>(swing / kSwingDegrees));
    for (int turn = 0; turn < tries; ++turn) {
        const int steps = (turn + 1) / 2;
        const Vec3 direction = Euler(0, steps * (turn % 2 ? kSwingDegrees : -kSwingDegrees), 0) * offset / wanted;
        float room = wanted;
        // Casts past the end by the clearance, so that a wall just behind the eye counts too. With
        // 4 wanted over a length of 4, a hit at 3.35 leaves room for 3. A hit nearer than the
        // clearance makes the room negative, which rules this direction out.
        const auto limit = [&](Vec3 from, Vec3 to) {
            const float length = glm::distance(from, to);
            const auto hit =
                Physics::Raycast({from, Normalized(to - from)}, length + kClearance, avoid, TriggerInteraction::Ignore);
            if (hit) room = std::min(room, (hit->distance - kClearance) / length * wanted);
        };
        // Also to each side, so that no wall fills half the picture.
        const Vec3 side = glm::cross(kUp, direction) * kClearance;
        const Vec3 eye = pivot + direction * wanted;
        for (const Vec3& beside : {Vec3(0), side, -side}) limit(pivot + beside, eye + beside * 2.0f);
        if (lookAt) limit(lookAt->Position() + kUp * kClearance, eye);
        // Tries run from the smallest swing outwards, so the first clear one turns the view least.
        // Failing that, the roomiest wins, and if none has room the result is zero, which puts the
        // eye at the pivot.
        if (room >= wanted) return direction * wanted;
        if (room > glm::length(best)) best = direction * room;
    }
    return best;
}

void CameraDirector::Run(Phase phase) {
    if (phase != Phase::Cameras) return;
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* candidate : _candidates) {
        // Candidates are in order of enabling, so >= lets the later of two equals win.
        if (!chosen || candidate->priority >= chosen->priority) chosen = candidate;
    }
    if (chosen) Direct(*chosen);
    // Set only after Direct, which compares against the old value to notice a change.
    _live = chosen;
    Guarded("A listener of the cameras", [this] { Updated.Raise(); });
}

void CameraDirector::Direct(VirtualCamera& live) {
    if (&live != _live.Get()) {
        _blendTime = 0;
        // With a blendIn of 2 and a predecessor's blendOut of 0.5, the blend takes 0.5 s. The very
        // first shot has nothing to blend from and cuts.
        _blendLength = _shown ? std::min(live.blendIn, _blendLimit.value_or(live.blendIn)) : 0;
        // Starting from what was last shown keeps the view from jumping when a change interrupts a
        // blend.
        if (_shown) _blendFrom = *_shown;
        _blendLimit = live.blendOut;
    }
    live.Track(Time::Delta());
    Shot shot{live.GetTransform().Position(), live.GetTransform().Rotation(), live.fieldOfView};
    if (auto* noise = live.GetComponent<CameraNoise>(); noise && noise->IsEnabled()) {
        // Turns the shot and not the transform, so that the next Track doesn't start from a shaken
        // rotation.
        shot.rotation *= noise->Advance(Time::Delta());
    }
    _blendTime += Time::Delta();
    if (IsBlending()) {
        // Reached only while the length is above 0, so the two edges differ. A quarter of the way
        // through, the share is about 0.16.
        const float share = glm::smoothstep(0.0f, _blendLength, _blendTime);
        shot = {Lerp(_blendFrom.position, shot.position, share), Slerp(_blendFrom.rotation, shot.rotation, share),
                Lerp(_blendFrom.fieldOfView, shot.fieldOfView, share)};
    }
    _shown = shot;
    for (Camera* camera : _cameras) {
        if (!camera->directed) continue;
        camera->GetTransform().SetPositionAndRotation(shot.position, shot.rotation);
        camera->lens.fieldOfView = shot.fieldOfView;
    }
}

}  // namespace keyhole::engine
