#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "sdk/sound/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The game scene's music loop plays from the start, silenced on its source when the player muted it, so
// the settings' music switch turns a playing loop on and off.
TEST(GameMusicTest, TheLoopPlaysFromTheStartFollowingTheStoredMute) {
    for (const bool storedMute : {false, true}) {
        testing_support::TestWorld world;
        world.engine().prefs().SetInt("IsMusicMuted", storedMute ? 1 : 0);
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
        auto& sound = VelmoraSDKSlim::SoundManager::Instance();
        ASSERT_TRUE(sound.MusicSource);
        const engine::AudioSource& music = *sound.MusicSource;
        EXPECT_TRUE(music.isPlaying()) << "stored mute " << storedMute;
        EXPECT_TRUE(music.loop());
        EXPECT_EQ(music.mute(), storedMute);

        sound.ToggleMusicMute();
        world.Step();
        EXPECT_TRUE(music.isPlaying()) << "the switch silences the loop, it does not stop it";
        EXPECT_EQ(music.mute(), !storedMute);
    }
}

}  // namespace
