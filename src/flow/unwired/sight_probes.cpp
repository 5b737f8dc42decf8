/*
 * Two logging probes for sight: one reports changes of visibility, the other measures a victim's
 * angle from a hunter every frame.
 */
#include "flow/unwired/sight_probes.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/renderer.h"

namespace keyhole::flow {

void VisibleInvisible::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* renderer = GetComponent<engine::Renderer>();
    // No main camera, no renderer or a disabled one all count as invisible.
    const bool isVisible =
        camera && renderer && renderer->IsEnabled() && camera->GetView().MaySee(renderer->GetBounds());
    // Stores the new value and compares the old, so a line is logged only on a change; an object
    // never seen logs nothing.
    if (std::exchange(_isVisible, isVisible) != isVisible)
        Log::Info("{} - {}", GetName(), isVisible ? "Visible" : "Invisible");
}

void TestDir::Fields(engine::FieldVisitor& field) {
    field("hunter", hunter);
    field("victim", victim);
}

void TestDir::OnFrame() {
    constexpr float kViewAngle = 80;
    const float angle = engine::Angle(hunter->Forward(), engine::Flat(victim->Position() - hunter->Position()));
    Log::Info("{:g}, inView: {}", angle, angle < kViewAngle);
}

}  // namespace keyhole::flow
