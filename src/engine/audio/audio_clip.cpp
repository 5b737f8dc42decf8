/*
 * Reads a sound's recipe from content: the scalar fields go straight in, and voices are parsed
 * from text.
 */
#include "engine/audio/audio_clip.h"

namespace keyhole::engine {

namespace synth {

static void ReadValue(const Node& node, Reader& /*reader*/, Voice& voice) {
    try {
        voice = Voice::Parse(node.AsText());
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument becomes a failure of the node; other exceptions pass through.
        node.Fail(error.what());
    }
}

}  // namespace synth

void AudioClip::Fields(FieldVisitor& field) {
    field.Required("length", _recipe.length);
    field("tempo", _recipe.tempo);
    field("loop", _recipe.loop);
    field("stereo", _recipe.stereo);
    field("room", _recipe.room);
    field("roomTime", _recipe.roomTime);
    field("transpose", _recipe.transpose);
    field("seed", _recipe.seed);
    field.Required("voices", _recipe.voices);
    // A beat lasts 60 / tempo seconds, so a tempo of 0 would divide by zero.
    field.Check(_recipe.length > 0 && _recipe.tempo > 0 && _recipe.roomTime > 0,
                "needs a length, a tempo and a room time above 0");
}

}  // namespace keyhole::engine
