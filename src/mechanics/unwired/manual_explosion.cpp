/*
 * Pushes the pieces of a shatter outwards, each by its own random force that weakens with
 * distance. ManualExplosion first stops and turns the pieces, then leaves the push to a routine
 * that waits a frame. TestExplosion runs this for a whole list of shatters around one centre.
 */
#include "mechanics/unwired/manual_explosion.h"

#include "core/routines/routine_runner.h"

namespace keyhole::mechanics {

namespace {

Routine PushNextFrame(const DirectedPush& push, Ref<Shatter> shatter, Vec3 centre) {
    co_await NextFrame();
    // During the wait the shatter may have been destroyed or gone back to the pool, where its
    // pieces must stay still.
    if (shatter && !shatter->IsPushed()) push.Push(*shatter, centre);
}

}  // namespace

void DirectedPush::Fields(engine::FieldVisitor& field) {
    field("force", force);
    field("torque", torque);
    field("radius", radius);
    field("upwardsModifier", upwardsModifier);
    field("directionModifier", directionModifier);
}

void DirectedPush::Push(Shatter& shatter, Vec3 centre, bool withTorque) const {
    using engine::Normalized;
    shatter.Activate();
    // Added to every piece's own direction before that is normalised, so it bends the flight
    // without making the push stronger.
    const Vec3 shared = engine::kUp * upwardsModifier + Normalized(shatter.Position() - centre) * directionModifier;
    for (engine::Rigidbody* part : shatter.Parts()) {
        const Vec3 away = part->Position() - centre;
        const Vec3 direction = Normalized(Normalized(away) + shared);
        // 1 at the centre and 0 at the radius: with a radius of 5, a piece 2 away gets 0.6, so a
        // force of 5 becomes 3. The torque is not scaled by it.
        const float nearness = engine::InverseLerp(radius, 0, glm::length(away));
        part->AddForce(direction * force.Random() * nearness, engine::ForceMode::Impulse);
        if (withTorque) part->AddTorque(direction * torque.Random());
    }
}

void ManualExplosion::Fields(engine::FieldVisitor& field) {
    DirectedPush::Fields(field);
    field("maxInitialRotation", maxInitialRotation);
}

void ManualExplosion::Explode(Shatter& shatter, Vec3 centre) const {
    shatter.Activate();
    for (engine::Rigidbody* part : shatter.Parts()) {
        part->SetVelocity(Vec3(0));
        part->SetAngularVelocity(Vec3(0));
        part->GetTransform().SetEulerAngles(Vec3{Random::Value(), Random::Value(), Random::Value()} *
                                            maxInitialRotation);
    }
    // This is a plain struct and not a component, so the shared runner has to carry the routine.
    core::RoutineRunner::Instance->Run(PushNextFrame(*this, &shatter, centre));
}

void TestExplosion::Fields(engine::FieldVisitor& field) {
    field.Required("center", center);
    field("shatters", shatters);
    field.Required("shatterExplosion", shatterExplosion);
}

void TestExplosion::Explode() const {
    for (Shatter* shatter : shatters) shatterExplosion->Explode(*shatter, center->Position());
}

void TestExplosion::Reset() const {
    for (Shatter* shatter : shatters) shatter->Reset();
}

}  // namespace keyhole::mechanics
