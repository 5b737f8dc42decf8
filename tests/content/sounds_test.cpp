/*
 * Synthesises the shipped clips and measures their samples, so distortion, clicks and near silence
 * are found without listening. The other tests look at how clips are used: whether the settings
 * offer enough of them for each AudioType, and whether the two layers of a piece of music match in
 * length.
 */
#include "core/audio/audio_settings.h"
#include "support/test_world.h"

namespace keyhole {
namespace {

using core::AudioType;

/// The largest change from one sample to the next, on one channel.
float SteepestStep(const std::vector<float>& samples, size_t channels) {
    float steepest = 0;
    // Channels are interleaved, so with two channels sample 5 is compared with sample 3; comparing
    // direct neighbours would measure left against right.
    for (size_t i = channels; i < samples.size(); i += channels) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
    }
    return steepest;
}

void ExpectClean(const engine::synth::Recipe& recipe) {
    constexpr size_t kAroundSeam = 2048;
    const std::vector<float> samples = engine::synth::Synthesise(recipe);
    float peak = 0;
    double sum = 0;
    double power = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        sum += sample;
        power += sample * sample;
    }
    EXPECT_LT(peak, 0.9f);
    EXPECT_GT(std::sqrt(power / samples.size()), 0.02);
    EXPECT_LT(std::abs(sum / samples.size()), 0.005);

    if (!recipe.loop) {
        // A clip played once starts from silence and returns to it, so a first or last sample away
        // from 0 would be heard as a click.
        EXPECT_LT(std::abs(samples.front()), 0.001f);
        EXPECT_LT(std::abs(samples.back()), 0.001f);
        return;
    }
    // The step across the seam must be no steeper than those just before and after it.
    const size_t channels = recipe.Channels();
    // Needs a clip of at least kAroundSeam values. They are counted over all channels, so in
    // stereo they span 1024 moments.
    const float before = SteepestStep({samples.end() - kAroundSeam, samples.end()}, channels);
    const float after = SteepestStep({samples.begin(), samples.begin() + kAroundSeam}, channels);
    // Compares the first channel only: its last value sits at size - channels, so index 998 of
    // 1000 in stereo. If the steepest step nearby is 0.05, a jump of 0.04 at the seam is lost
    // among the others and passes.
    EXPECT_LE(std::abs(samples.front() - samples[samples.size() - channels]), std::max(before, after));
}

TEST(Sounds, EveryClipIsAudibleAndNeitherClipsNorClicks) {
    test::TestWorld test;
    engine::Content& content = test.world.GetContent();
    for (const std::string& path : content.ListFiles("sounds")) {
        const std::string file = path.substr(0, path.rfind('.'));
        for (const engine::Node& item : content.Document(file).AsMap()) {
            SCOPED_TRACE(item.Where());
            ExpectClean(content.Load<engine::AudioClip>(file + '#' + item.key).GetRecipe());
        }
    }
}

TEST(Sounds, EveryKindHasTheClipsThatItsUseNeeds) {
    test::TestWorld test;
    const auto& units = test.world.GetContent().Load<core::AudioSettings>("settings/audio").Units;
    for (const AudioType type : engine::EnumValues<AudioType>()) {
        const std::string_view name = engine::EnumName(type);
        SCOPED_TRACE(name);
        const auto unit = std::ranges::find(units, type, &core::AudioSourceUnit::Type);
        // ASSERT, because the lines below read through the iterator.
        ASSERT_NE(unit, units.end());
        // Kinds with Steps in their name, and Breath, need at least three clips to vary between;
        // one is enough for the rest.
        const bool neverRepeats = name.find("Steps") != name.npos || type == AudioType::Breath;
        ASSERT_GE(unit->Clip.size(), neverRepeats ? 3u : 1u);
        // Only the first clip is checked for looping.
        EXPECT_TRUE(!name.ends_with("Loop") || unit->Clip.front()->GetRecipe().loop);
    }
}

TEST(Sounds, TheLayersOfEachPieceOfMusicAreEquallyLong) {
    test::TestWorld test;
    const auto length = [&](const std::string& name) {
        return test.world.GetContent().Load<engine::AudioClip>("sounds/music#" + name).Length();
    };
    for (const std::string piece : {"archive", "aqua-park", "mall", "subway", "old-house", "funfair"}) {
        // Bed and tune sound together, so a difference in length would push them further apart on
        // each repeat. The pieces are listed by hand, and a new one must be added to be covered.
        EXPECT_EQ(length(piece + "-bed"), length(piece + "-tune")) << piece;
    }
}

}  // namespace
}  // namespace keyhole
