#pragma once

#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace keyhole::engine {

enum class ParticleFacing { View, Ground, Tumbling };

/// Throws out small quads along its object's +y. A pair of numbers is a range to pick from.
class ParticleSystem : public Drawable {
public:
    void Fields(FieldVisitor& field) override;

    /// These also reach the systems below this one. Play does nothing to one that is still emitting.
    void Play();
    /// Drops the particles that are out, and plays from time 0.
    void Restart();
    /// Emits no more; what is out lives on.
    void Stop();
    void Clear();

    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }
    /// For particles yet to come.
    void SetStartColor(Color color) { colors = {color}; }

    void Submit(DrawList& list) override;

    float duration = 1;  ///< How long it emits; those who hide it wait this long, so let it cover a burst's lifetime.
    bool loop = false;
    bool playOnEnable = true;
    bool realTime = false;
    bool worldSpace = true;  ///< Particles stay behind when the object moves.
    float delay = 0;
    int burst = 0;   ///< At the start of each run.
    float rate = 0;  ///< A second.

    Vec3 volume{0};       ///< Half the size of the box in which they start.
    Vec2 spread{0, 180};  ///< Degrees from +y.
    Vec2 speed{1};
    Vec2 lifetime{1};
    float gravity = 0;  ///< Units a second squared, downward.
    float drag = 0;
    float wander = 0;  ///< How far they sway.

    ParticleShape shape = ParticleShape::Glow;
    ParticleFacing facing = ParticleFacing::View;
    Vec2 size{0.2f};
    Vec2 spin{0};       ///< Degrees a second, either way; spinning ones also start at any angle.
    float stretch = 0;  ///< Seconds of travel by which each is drawn out.
    std::vector<Color> colors{kWhite};
    std::optional<Color> endColor;
    float additive = 0;
    Curve sizeOverLife{std::vector<Vec2>{{0, 1}, {1, 1}}};
    Curve alphaOverLife{std::vector<Vec2>{{0.5f, 1}, {1, 0}}};

private:
    /// As it was born; where it is now follows from its age, so that only drawing pays for the motion.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        double birth;
        float lifetime;
        float size;
        float angle;
        float spin;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    void Begin();
    void Emit(int count, float overSeconds);
    Particle InWorld(Particle particle) const;
    QuadItem QuadOf(const Particle& particle, const View& view) const;

    std::vector<Particle> _particles;
    RandomSource _random;
    double _clock = 0;
    float _runTime = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _burstDue = false;
};

}  // namespace keyhole::engine
