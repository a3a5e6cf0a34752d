#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace content {

// Every sound the game plays. All are synthesised in code; none is read from a file.
enum class GameSound {
    Click,
    Cash,
    MoneyDeducted,
    WinJingle,
    Lose,
    ShutterRattle,
    Pick,
    Throw,
    Pop,
    MusicLoop,
};

inline constexpr std::array kAllGameSounds{
    GameSound::Click, GameSound::Cash,          GameSound::MoneyDeducted, GameSound::WinJingle,
    GameSound::Lose,  GameSound::ShutterRattle, GameSound::Pick,          GameSound::Throw,
    GameSound::Pop,   GameSound::MusicLoop,
};

// The clip's name, as logs and the silent output report it: "click", "money-deducted", "music-loop" ...
std::string_view GameSoundName(GameSound sound);

// Effects are mono, the music stereo.
int GameSoundChannels(GameSound sound);

// Makes the clip afresh. Use a GameSoundLibrary to make each once.
engine::AudioClipPtr SynthesiseGameSound(GameSound sound);

// The game's clips, each synthesised once and shared from then on. Making them takes longer than loading
// a scene, so each is made on a worker thread of its own while the game starts; a clip played before it
// is done waits for it. With a cache folder, a clip made once is read back on later launches.
class GameSoundLibrary {
public:
    // An empty `cacheFolder` makes every clip afresh and keeps none.
    explicit GameSoundLibrary(const std::filesystem::path& cacheFolder = {});

    const engine::AudioClipPtr& Get(GameSound sound) const {
        return m_Clips[static_cast<std::size_t>(sound)];
    }
    // Returns once every clip is made.
    void WaitUntilMade() const;

private:
    std::array<engine::AudioClipPtr, kAllGameSounds.size()> m_Clips;
};

}  // namespace content
