#pragma once

#include <array>
#include <cstddef>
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

// Makes the clip afresh: effects in mono, the music in stereo. Use a GameSoundLibrary to make each once.
engine::AudioClipPtr SynthesiseGameSound(GameSound sound);

// The game's clips, each synthesised once when the library is made and shared from then on.
class GameSoundLibrary {
public:
    GameSoundLibrary();

    const engine::AudioClipPtr& Get(GameSound sound) const {
        return m_Clips[static_cast<std::size_t>(sound)];
    }

private:
    std::array<engine::AudioClipPtr, kAllGameSounds.size()> m_Clips;
};

}  // namespace content
