/*
 * Leaves pooled prints behind a moving bot, each of which fades and returns itself to the pool.
 * The placer lists its prints oldest first, but a listed print may already have gone back and been
 * popped again for another bot. The owner, set on placing and cleared on return, tells whether an
 * entry is still this placer's.
 */
#include "characters/bots/footprints.h"

#include "core/pool/pool_manager.h"
#include "engine/render/renderer.h"

namespace keyhole::characters {

void Footprint::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("hideDelay", hideDelay);
}

void Footprint::OnObjectCreated() {
    _renderer = GetComponentInChildren<engine::Renderer>();
}

void Footprint::OnPop() {
    PoolObject::OnPop();
    StartRoutine(AnimateColor());
}

void Footprint::OnPush() {
    owner = nullptr;
    PoolObject::OnPush();
}

void Footprint::SetColor(Color color) {
    _color = color;
    UpdateColor(color);
}

void Footprint::UpdateColor(Color color) {
    _renderer->tint = color;
}

Routine Footprint::AnimateColor() {
    const float half = hideDelay / 2;
    co_await Seconds(half);
    for (float left = half; left > 0;) {
        left -= Time::Delta();
        // With a hideDelay of 4 the alpha falls from 1 to 0 over the last 2 seconds, and is 0.25
        // when half a second is left. A colour set meanwhile keeps its hue but loses its alpha
        // here.
        SetColor({_color.r, _color.g, _color.b, engine::Clamp01(left / half)});
        co_await NextFrame();
    }
    Push();
}

void FootprintPlacer::Fields(engine::FieldVisitor& field) {
    field("distanceToPlace", distanceToPlace);
    field.Required("footprintTemplate", footprintTemplate);
    field("color", color);
}

void FootprintPlacer::TryPlace() {
    const Vec3 position = GetTransform().Position();
    _distanceTraveled += glm::distance(position, std::exchange(previousPosition, position));
    // With a spacing of 1, a total of 2.5 leaves one print and carries 0.5 over.
    if (_distanceTraveled <= distanceToPlace) return;
    // Ground covered without a check is not made up for, or a heap of prints would follow it.
    _distanceTraveled = std::fmod(_distanceTraveled, distanceToPlace);
    Place();
}

// Dropping returned prints from the front first keeps the list from growing as long as the walk.
void FootprintPlacer::Place() {
    while (!_footprints.empty() && !Owns(_footprints.front())) Remove();

    const engine::Transform& bot = GetTransform();
    Footprint* footprint =
        core::PoolManager::Instance->PopOrCreate(footprintTemplate, bot.Position(), bot.Rotation(), bot.Parent());
    footprint->owner = this;
    footprint->SetColor(color);
    _footprints.emplace_back(footprint);
}

void FootprintPlacer::Remove() {
    if (!_footprints.empty()) _footprints.pop_front();
}

void FootprintPlacer::Clear() {
    for (Footprint* footprint : std::exchange(_footprints, {})) {
        if (Owns(footprint)) footprint->Push();
    }
}

}  // namespace keyhole::characters
