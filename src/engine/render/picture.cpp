/*
 * Makes stills on demand and spreads the work over frames. The first Picture::Get puts the picture
 * in the studio's line, and PictureStudio::Work advances the front one step by step until its
 * bitmap is there. The line holds plain pointers, so a picture must stay alive and in place while
 * it waits.
 */
#include "engine/render/picture.h"

#include "engine/platform/log.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_studio.h"
#include "engine/render/stopwatch.h"

namespace keyhole::engine {

void Framing::Fields(FieldVisitor& field) {
    field("camera", camera);
    field("from", from);
    field("at", at);
    field("yaw", yaw);
    field("pitch", pitch);
    field("zoom", zoom);
    field("focus", focus);
    field("fieldOfView", fieldOfView);
}

void Picture::Fields(FieldVisitor& field) {
    field("scene", scene);
    field("object", object);
    field("size", size);
    field("background", background);
    framing.Fields(field);
    field.Check(object || !scene.empty(), "needs a scene or an object");
    field.Check(size.x > 0 && size.y > 0 && framing.zoom > 0, "needs a size and a zoom above 0");
}

const Bitmap* Picture::Get() {
    if (!std::exchange(_asked, true)) GetGraphics()._studio->Ask(*this);
    return _bitmap ? &*_bitmap : nullptr;
}

// A picture still in line keeps its mark, so that it isn't queued twice. One that failed keeps it
// too and is not tried again.
void Picture::Forget() {
    if (_bitmap) _asked = false;
    _bitmap.reset();
}

void PictureStudio::Work(Graphics& graphics, double milliseconds) {
    const Stopwatch watch;
    // Time is checked only between steps, so a long step can overrun the limit.
    while (!IsIdle() && watch.Milliseconds() < milliseconds) {
        // One that fails is logged once, and stays none.
        bool isOver = true;
        // A step that throws never assigns `isOver`, which stays true and drops the picture from
        // the line.
        Guarded("A picture", [&] { isOver = Step(graphics, *_line.front()); });
        if (!isOver) continue;
        _line.pop_front();
        // The still was built from the scene's root, so it goes first. Both must be empty before
        // the next picture starts.
        _still.reset();
        _scene.reset();
    }
}

// Each call does one stage: build the scene, set up the still, then prepare it piece by piece. The
// call that finds nothing left to prepare captures the bitmap.
bool PictureStudio::Step(Graphics& graphics, Picture& picture) {
    if (!_scene) {
        _scene = BuildInert(picture);
    } else if (!_still) {
        _still.emplace(_scene->Root(), picture.framing, picture.size);
    } else if (!_still->PrepareNext()) {
        picture._bitmap = graphics.Capture(*_still, picture.background);
    }
    return picture._bitmap.has_value();
}

}  // namespace keyhole::engine
