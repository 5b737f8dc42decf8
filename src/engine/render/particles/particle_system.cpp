/*
 * Emits particles and turns them into quads for the draw list. Each late frame advances a clock,
 * drops what has outlived its lifetime and emits what the burst and rate call for. A particle
 * keeps only its state at birth, so its place, colour and size are worked out from its age at
 * drawing. Births and ages are read from the same clock, which stands still while nothing is
 * emitted or alive. With `worldSpace` a particle is moved into the world once, at birth; otherwise
 * at each drawing, so that it follows the object.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/highlights.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

/// Gives each run a seed of its own without touching the game's random numbers.
struct ParticleSeeds : System {
    RandomSource source;
};

}  // namespace

void ParticleSystem::Fields(FieldVisitor& field) {
    field("duration", duration);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("realTime", realTime);
    field("worldSpace", worldSpace);
    field("delay", delay);
    field("burst", burst);
    field("rate", rate);
    field("volume", volume);
    field("spread", spread);
    field("speed", speed);
    field("lifetime", lifetime);
    field("gravity", gravity);
    field("drag", drag);
    field("wander", wander);
    field("shape", shape);
    field("facing", facing);
    field("size", size);
    field("spin", spin);
    field("stretch", stretch);
    field("colors", colors);
    field("endColor", endColor);
    field("additive", additive);
    field("sizeOverLife", sizeOverLife);
    field("alphaOverLife", alphaOverLife);
    // QuadOf divides age by lifetime, so neither end of that range may be 0. A looping run with a
    // duration of 0 would start over, burst included, in each frame.
    field.Check(duration > 0 && lifetime.x > 0 && lifetime.y > 0, "needs a duration and a lifetime above 0");
    // Emit picks an index into this list for each particle.
    field.Check(!colors.empty(), "needs a colour");
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        if (!system->_emitting) system->Begin();
    }
}

void ParticleSystem::Restart() {
    Clear();
    // Has to come before Play, which passes over systems that are still emitting.
    Stop();
    Play();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

// Leaves the particles of an earlier run alone; Restart clears them first. The run time starts
// below 0 by the delay, and nothing is emitted until it has climbed to 0.
void ParticleSystem::Begin() {
    _random = RandomSource(GetWorld().Use<ParticleSeeds>().source.Next());
    _runTime = -delay;
    _owed = 0;
    _emitting = _burstDue = true;
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    // Begins this system alone, where Play would also start those below it.
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    _particles.clear();
    _emitting = false;
}

void ParticleSystem::OnLateFrame() {
    // Stays true after emission ends for as long as particles are out, so that they still age and
    // get removed.
    if (!IsPlaying()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    _clock += seconds;
    std::erase_if(_particles,
                  [this](const Particle& particle) { return _clock - particle.birth >= particle.lifetime; });
    if (!_emitting) return;

    _runTime += seconds;
    if (_runTime < 0) return;
    if (std::exchange(_burstDue, false)) Emit(burst, 0);
    // Carries the fraction of a particle over to later frames. A rate of 10 at 0.016 seconds a
    // frame adds 0.16: six frames give 0.96 and emit nothing, the seventh reaches 1.12, emits one
    // and leaves 0.12.
    _owed += rate * seconds;
    Emit(static_cast<int>(_owed), seconds);
    _owed = glm::fract(_owed);
    if (_runTime < duration) return;
    // Keeps the time by which the frame overran, so that loops do not drift. The next loop's burst
    // comes with the next frame, and the delay is not repeated.
    _runTime -= duration;
    _emitting = _burstDue = loop;
}

void ParticleSystem::Emit(int count, float overSeconds) {
    const auto pick = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    const Vec2 eitherWay(-1, 1);
    for (int i = 0; i < count; ++i) {
        // Picks the cosine of the angle from +y, not the angle itself, which spreads directions
        // evenly over the sphere instead of crowding them at the pole. The default of 0 to 180
        // degrees gives 1 to -1.
        const float rise = pick(glm::cos(spread * kDegToRad));
        const float heading = pick(eitherWay) * kPi;
        // The horizontal part that makes the direction's length 1. The max keeps rounding from
        // putting a negative number under the root.
        const float out = std::sqrt(std::max(0.0f, 1 - rise * rise));
        Particle particle{volume * Vec3{pick(eitherWay), pick(eitherWay), pick(eitherWay)},
                          Vec3(std::sin(heading) * out, rise, std::cos(heading) * out) * pick(speed),
                          colors[_random.Range(0, static_cast<int>(colors.size()))],
                          _clock - overSeconds * _random.Value(),
                          pick(lifetime),
                          pick(size),
                          pick(eitherWay) * kPi,
                          pick(spin) * kDegToRad};
        // The heading is as often negative as positive, so it also decides which way the particle
        // spins.
        if (heading < 0) particle.spin = -particle.spin;
        if (worldSpace) particle = InWorld(particle);
        _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::InWorld(Particle particle) const {
    const Mat4& matrix = GetTransform().Matrix();
    particle.origin = Vec3(matrix * Vec4(particle.origin, 1));
    // The 0 leaves out the object's position, which must not add to a velocity, while its turn and
    // scale still apply.
    particle.velocity = Vec3(matrix * Vec4(particle.velocity, 0));
    // Size is one number, so the scale along the object's y axis stands for all three.
    particle.size *= glm::length(matrix[1]);
    return particle;
}

QuadItem ParticleSystem::QuadOf(const Particle& particle, const View& view) const {
    // Subtracts as doubles and narrows only the difference, so that ages stay fine however long
    // the clock has run.
    const float age = static_cast<float>(_clock - particle.birth);
    const float life = age / particle.lifetime;
    // With drag, speed dies away exponentially and the fall tends to a steady rate.
    const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // `travel` is the integral of exp(-drag * t), and this is the integral of `travel`. At drag 2
    // and age 1 they are 0.43 and 0.28, against 1 and 0.5 without drag.
    const float fall = drag > 0 ? (age - travel) / drag : age * age / 2;
    // The particle's angle shifts the phase, so that neighbours sway apart. The clamp lets the
    // sway grow over the first second, so that a particle starts at its origin.
    const Vec3 sway = glm::sin(Vec3(1.9f, 1.3f, 2.3f) * age + Vec3(3, 7, 11) * particle.angle) * Clamp01(age);

    const Color color = endColor ? Lerp(particle.color, *endColor, life) : particle.color;
    QuadItem quad{particle.origin + particle.velocity * travel - kUp * gravity * fall + sway * wander,
                  view.right,
                  view.up,
                  color.WithAlpha(color.a * alphaOverLife.Evaluate(life)),
                  shape,
                  additive};
    const float half = particle.size * sizeOverLife.Evaluate(life) / 2;
    const float angle = spin == Vec2(0) ? 0 : particle.angle + particle.spin * age;
    float length = half;
    if (stretch > 0) {
        // The derivative of the position above, without the sway: 1 - drag * travel equals
        // exp(-drag * age), and is 1 without drag.
        const Vec3 velocity = particle.velocity * (1 - drag * travel) - kUp * gravity * travel;
        // Its length is the speed as seen across the line of sight, so a particle that flies
        // straight at the viewer is not drawn out.
        const Vec3 across = glm::cross(velocity, Normalized(quad.center - view.position));
        quad.right = Normalized(across);
        // Points back against the visible motion, so the top of the shape trails. Spin and facing
        // have no say in a stretched quad.
        quad.up = Normalized(glm::cross(across, quad.center - view.position));
        // At a size of 0.2, a stretch of 0.1 and 10 units a second across the view, the half
        // length is 0.1 + 0.5, so the quad is 1.2 long.
        length += glm::length(across) * stretch / 2;
    } else {
        // The offset still gives an axis to a particle that has no velocity.
        const Vec3 axis = facing == ParticleFacing::Tumbling ? Normalized(particle.velocity + Vec3(0.3f, 0, 0.2f))
                          : facing == ParticleFacing::Ground ? kUp
                                                             : view.forward;
        const Quat turn = glm::angleAxis(angle, axis);
        quad.right = turn * (facing == ParticleFacing::Ground ? kRight : view.right);
        quad.up = turn * (facing == ParticleFacing::Ground ? kForward : view.up);
    }
    quad.right *= half;
    quad.up *= length;
    return quad;
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) return;
    const bool foreground = DrawStyle(GetObject()).foreground;
    for (const Particle& particle : _particles) {
        const QuadItem quad = QuadOf(worldSpace ? particle : InWorld(particle), list.view);
        // Half the extent of the box around the quad, whichever way it is turned.
        const Vec3 reach = glm::abs(quad.right) + glm::abs(quad.up);
        if (foreground) {
            list.foregroundQuads.push_back(quad);
        } else if (list.MaySee({quad.center - reach, quad.center + reach})) {
            list.quads.push_back(quad);
        }
    }
}

}  // namespace keyhole::engine
