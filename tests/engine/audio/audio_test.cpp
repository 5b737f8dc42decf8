/*
 * Checks the synthesiser by itself, then sources, mixer and listener in a small world. The fixture
 * loads one listener and one humming source; tests change that source, and Listen turns captured
 * output into a level for each ear. Tests that measure sound open the loopback first, while
 * timekeeping is checked without it.
 */
#include "engine/audio/audio.h"

#include "support/test_world.h"

namespace keyhole::engine {
namespace {

// The clip's loop flag does not make the source repeat: it ends after one second until the
// source's own loop is set.
constexpr std::string_view kScene = R"(
  - {name: Ears, AudioListener: {}}
  - name: Hum
    AudioSource: {clip: {length: 1, loop: true, voices: [sine pitch=440]}, minDistance: 2, maxDistance: 10}
)";

// Counts the rises from below zero, one to a wave. The bounds are seconds of a mono list, which
// must reach that far; starting one later keeps i - 1 within the list.
int CountCycles(const std::vector<float>& samples, float from, float to) {
    int cycles = 0;
    for (auto i = static_cast<size_t>(from * synth::kSampleRate) + 1; i < to * synth::kSampleRate; ++i) {
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return cycles;
}

class AudioTest : public testing::Test, public test::TestWorld {
protected:
    AudioTest() { Load(kScene); }

    /// The level of the left and the right channel, once changes have settled.
    Vec2 Listen() {
        audio.Capture(0.05f);
        const std::vector<float> samples = audio.Capture(0.1f);
        Vec2 power;
        for (size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i];
        // Half of the samples belong to each channel, so this is the root of the mean square.
        return glm::sqrt(power / (samples.size() / 2.0f));
    }

    AudioSource& Hum() { return Get<AudioSource>("Hum"); }

    Audio& audio = world.Use<Audio>();
};

TEST(Synth, PlaysAPatternAtItsPitchesAndTempo) {
    // Four beats at 120 a minute make two seconds, half a second a step: A4 is held for one
    // second, then a rest, then A5 from 1.5. A quarter second of 880 Hz gives 220 waves.
    synth::Recipe recipe{.length = 4, .tempo = 120, .voices = {synth::Voice::Parse("sine | A4 - . A5")}};

    const std::vector<float> samples = synth::Synthesise(recipe);

    ASSERT_EQ(samples.size(), 2u * synth::kSampleRate);
    EXPECT_NEAR(CountCycles(samples, 0, 1), 440, 2);
    EXPECT_LT(std::abs(samples[synth::kSampleRate * 5 / 4]), 1e-3f);
    EXPECT_NEAR(CountCycles(samples, 1.5f, 1.75f), 220, 2);
}

TEST(Synth, RejectsWhatItCannotRead) {
    for (const char* text : {"", "kazoo", "sine pitch", "sine pitch=0", "sine pitch=H4", "sine gane=1", "sine decay=-1",
                             "sine vibrato=3", "sine step=0 | C4", "sine | C"}) {
        EXPECT_THROW(synth::Voice::Parse(text), std::invalid_argument) << text;
    }
}

TEST_F(AudioTest, ABadVoiceIsAnErrorWithItsLine) {
    world.GetContent().Put("sounds/bad.yaml", "length: 1\nvoices:\n  - sine\n  - sine gane=1\n");
    try {
        world.GetContent().Load<AudioClip>("sounds/bad");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/sounds/bad.yaml:4: \"gane\" is not a setting");
    }
}

TEST_F(AudioTest, ASourceKeepsTimeWithoutADevice) {
    // Half a second of delay and one of clip end at 1.5, between the two checks.
    Hum().PlayDelayed(0.5f);
    TestWorld::Run(1.4f);
    EXPECT_TRUE(Hum().IsPlaying());
    TestWorld::Run(0.2f);
    EXPECT_FALSE(Hum().IsPlaying());

    Hum().loop = true;
    Hum().Play();
    TestWorld::Run(3);
    EXPECT_TRUE(Hum().IsPlaying());
    Hum().SetActive(false);
    Hum().Play();
    EXPECT_FALSE(Hum().IsPlaying());
}

TEST_F(AudioTest, VolumesOfSourceAndMixerReachTheOutput) {
    ASSERT_TRUE(audio.OpenLoopback());
    Hum().loop = true;
    Hum().Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.08f);

    Hum().volume = 0.5f;
    // About -6 dB halves the level, as does the volume of 0.5, hence a quarter. The music setting
    // must not touch this source.
    audio.Mixer().SetFloat("SoundVolume", -6.02f);
    audio.Mixer().SetFloat("MusicVolume", -80);
    EXPECT_NEAR(Listen().x, full / 4, 0.003f);

    audio.Mixer().SetFloat("Volume", -80);
    EXPECT_LT(Listen().x, 1e-4f);
    // Back to full, so that the silence below can only come from the destroyed source.
    audio.Mixer().SetFloat("Volume", 0);
    Hum().GetObject().Destroy();
    EXPECT_LT(Listen().x, 1e-3f);
}

TEST_F(AudioTest, MusicThatWasLetGoIsHeardAgain) {
    ASSERT_TRUE(audio.OpenLoopback());
    world.GetContent().Put("sounds/test.yaml", R"(
low: {length: 13, loop: true, voices: [sine pitch=200]}
high: {length: 13, loop: true, voices: [sine pitch=800]}
)");
    Hum().loop = true;
    for (const auto& [name, pitch] : {std::pair{"low", 200}, {"high", 800}, {"low", 200}}) {
        Hum().clip = &world.GetContent().Load<AudioClip>(std::string("sounds/test#") + name);
        Hum().Play();
        Listen();
        // Left and right come in turn, so a second of the list is half a second of sound.
        EXPECT_NEAR(CountCycles(audio.Capture(0.5f), 0, 1), pitch / 2, 4) << name;
    }
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(audio.OpenLoopback());
    Hum().spatial = Hum().loop = true;
    Hum().GetTransform().SetPosition({2, 0, 0});
    Hum().Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);

    Get<Transform>("Ears").SetEulerAngles({0, 180, 0});
    // With the ears turned round, the source is on their left. Six lies halfway between
    // minDistance 2 and maxDistance 10, where a quarter of the near level is expected.
    Hum().GetTransform().SetPosition({6, 0, 0});
    EXPECT_NEAR(Listen().x, near.y / 4, 0.005f);

    Hum().GetTransform().SetPosition({11, 0, 0});
    EXPECT_LT(Listen().x, 1e-4f);
}

}  // namespace
}  // namespace keyhole::engine
