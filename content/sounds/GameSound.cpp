#include "content/sounds/GameSound.h"

#include <string>

#include "content/sounds/effects/EffectRecipes.h"
#include "content/sounds/music/MusicLoop.h"

namespace content {

std::string_view GameSoundName(GameSound sound) {
    switch (sound) {
        case GameSound::Click:
            return "click";
        case GameSound::Cash:
            return "cash";
        case GameSound::MoneyDeducted:
            return "money-deducted";
        case GameSound::WinJingle:
            return "win-jingle";
        case GameSound::Lose:
            return "lose";
        case GameSound::ShutterRattle:
            return "shutter-rattle";
        case GameSound::Pick:
            return "pick";
        case GameSound::Throw:
            return "throw";
        case GameSound::Pop:
            return "pop";
        case GameSound::MusicLoop:
            return "music-loop";
    }
    return "unknown";
}

namespace {

std::vector<float> SynthesiseEffect(GameSound sound) {
    switch (sound) {
        case GameSound::Click:
            return SynthesiseClick();
        case GameSound::Cash:
            return SynthesiseCash();
        case GameSound::MoneyDeducted:
            return SynthesiseMoneyDeducted();
        case GameSound::WinJingle:
            return SynthesiseWinJingle();
        case GameSound::Lose:
            return SynthesiseLose();
        case GameSound::ShutterRattle:
            return SynthesiseShutterRattle();
        case GameSound::Pick:
            return SynthesisePick();
        case GameSound::Throw:
            return SynthesiseThrow();
        case GameSound::Pop:
            return SynthesisePop();
        case GameSound::MusicLoop:
            break;
    }
    return {};
}

}  // namespace

engine::AudioClipPtr SynthesiseGameSound(GameSound sound) {
    const std::string name(GameSoundName(sound));
    if (sound == GameSound::MusicLoop) return engine::AudioClip::Create(name, 2, SynthesiseMusicLoop());
    return engine::AudioClip::Create(name, 1, SynthesiseEffect(sound));
}

GameSoundLibrary::GameSoundLibrary() {
    for (GameSound sound : kAllGameSounds)
        m_Clips[static_cast<std::size_t>(sound)] = SynthesiseGameSound(sound);
}

}  // namespace content
