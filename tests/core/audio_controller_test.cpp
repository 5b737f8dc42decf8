/*
 * Runs the audio controller from the game's own audio template and checks its sources and mixer:
 * pooled one-shots, the scanner, layers of music and the volume switches. The fixture is itself a
 * TestWorld, and it calls Initialize right after loading, before a test uses the controller.
 * Checks on playback run the game for longer than the sound should last and then look at the
 * sources.
 */
#include "core/audio/audio_controller.h"

#include "app/types.h"
#include "core/audio/audio_source_pool.h"
#include "core/saving/data_saver.h"
#include "engine/audio/audio.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

class AudioControllerTest : public testing::Test, public test::TestWorld {
protected:
    AudioControllerTest() : TestWorld(app::GameTypes()) {
        Load("[main/audio]");
        audio = &Get<AudioController>("Audio");
        audio->Initialize();
    }

    // Counts only providers in use: with six shots playing it gives 6, although the pool owns ten
    // objects.
    size_t ProvidersOut() const { return audio->pool->GetComponentsInChildren<AudioSourceProvider>().size(); }

    AudioController* audio;
};

TEST_F(AudioControllerTest, OneShotsTakeASourceEachAndGiveItBackEvenAfterAllTweensAreKilled) {
    for (int i = 0; i < 6; ++i) audio->PlayOneShot(AudioType::Coin);
    EXPECT_EQ(ProvidersOut(), 6u);
    EXPECT_EQ(audio->pool->AllObjects().size(), 10u);

    // Removes the tweens while the shots still play, so giving the sources back can't depend on a
    // tween that something else may kill.
    tween::KillAll();
    // Qualified because testing::Test has a Run of its own, which would make the bare name
    // ambiguous.
    TestWorld::Run(1);

    EXPECT_EQ(ProvidersOut(), 0u);
}

TEST_F(AudioControllerTest, AMissingKindIsLoggedAndPlaysNothing) {
    // With no units left, each kind is missing, for one-shots and for the scanner's own source
    // alike.
    audio->settings->Units.clear();

    audio->PlayOneShot(AudioType::Ducky);
    audio->PlayScanner(true);

    EXPECT_TRUE(log.Contains("Audio with type Ducky didn't find in settings"));
    EXPECT_EQ(ProvidersOut(), 0u);
    EXPECT_FALSE(audio->scannerSource->IsPlaying());
}

TEST_F(AudioControllerTest, TheDoneSoundReplacesTheScannersLoop) {
    audio->PlayScanner(true);
    // Still playing after three seconds, so it loops. The sound that replaces it must end within
    // the same time.
    TestWorld::Run(3);
    EXPECT_TRUE(audio->scannerSource->IsPlaying());

    audio->PlayScanner(false);
    TestWorld::Run(3);
    EXPECT_FALSE(audio->scannerSource->IsPlaying());
}

TEST_F(AudioControllerTest, MusicKeepsAVolumeOfZeroAndSilencesSpareLayers) {
    engine::AudioClip* clip = audio->GetSettingUnit(AudioType::Room1Amb)->RandomClip();
    audio->SetBackgroundMusic(std::vector<AudioClipInfo>{{clip, 0.7f}, {clip, 0.2f}, {clip, 1}});
    // A volume of 0 leaves the source as it was, so the first layer keeps 0.7 and plays on. The
    // list is now one long, so the second layer, started by the call before, must stop.
    audio->SetBackgroundMusic(std::vector<AudioClipInfo>{{clip, 0}});

    EXPECT_EQ(audio->musicSources[0]->volume, 0.7f);
    EXPECT_TRUE(audio->musicSources[0]->IsPlaying());
    EXPECT_FALSE(audio->musicSources[1]->IsPlaying());
}

TEST_F(AudioControllerTest, TheSoundSwitchAndTheSavedSwitchesWorkApart) {
    const engine::AudioMixer& mixer = world.Use<engine::Audio>().Mixer();
    // Only the music is switched off in the saved record. SetState then takes the overall volume
    // down to -80 and up again, after which sound must be back at 1 while music stays at 0.
    DataSaver::Save("Info", AudioController::Info{.MusicOn = false});
    audio->Load();
    audio->SetState(false);
    EXPECT_EQ(mixer.GetFloat("Volume"), -80);

    audio->SetState(true);
    EXPECT_EQ(mixer.GainOf("Sound"), 1);
    EXPECT_EQ(mixer.GainOf("Music"), 0);
}

}  // namespace
}  // namespace keyhole::core
