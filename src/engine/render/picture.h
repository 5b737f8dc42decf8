#pragma once

#include <memory>

#include "engine/content/fields.h"
#include "engine/platform/bitmap.h"

namespace keyhole::engine {

/// From where something is looked at. Without `from` or `camera`, all that it shows is fitted into the picture, and
/// seen from outside the fog of the place that it shows.
struct Framing {
    void Fields(FieldVisitor& field);

    bool Fits() const { return camera.empty() && !from; }

    std::string camera;  ///< The name of an object whose pose to take.
    std::optional<Vec3> from;
    std::optional<Vec3> at;
    float yaw = 25;  ///< When fitting: 0 looks at its +z side, 90 at its +x side.
    float pitch = 12;
    float zoom = 1;
    std::string focus;  ///< When fitting: the name of the one object to fit.
    std::optional<float> fieldOfView;
};

/// A still of a scene or a template: a level's card, a skin's icon. No hook runs on what it shows.
class Picture {
public:
    void Fields(FieldVisitor& field);

    /// None until it is made. Asking puts it in line, and each drawn frame spends a few milliseconds on that line.
    const Bitmap* Get();
    /// Frees the pixels of a picture that is made; the next Get has it made anew.
    void Forget();

    std::string scene;
    const Node* object = nullptr;  ///< A template's name, or an object written in place.
    Vec2i size{256};
    Color background = kClear;  ///< Unless what it shows has an environment with one.
    Framing framing;

private:
    friend class PictureStudio;

    std::optional<Bitmap> _bitmap;
    bool _asked = false;
};

}  // namespace keyhole::engine
