/*
 * Turns each GameSound into an audio clip, either synthesised or read back from the cache. The
 * library's constructor fills its slots with deferred clips and starts one detached thread per
 * sound; each thread runs ReadOrSynthesise and hands over the finished clip through a promise.
 * Name and channel count come from the same two functions on every route, so the deferred clip,
 * the cache entry and the finished clip agree on them.
 */
#include "content/sounds/GameSound.h"

#include <exception>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "content/sounds/cache/SoundCache.h"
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
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new enumerator has no name.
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
            // SynthesiseGameSound branches off to the stereo music before it calls this function,
            // so the empty result below is not used for it.
            break;
    }
    return {};
}

}  // namespace

int GameSoundChannels(GameSound sound) {
    return sound == GameSound::MusicLoop ? 2 : 1;
}

engine::AudioClipPtr SynthesiseGameSound(GameSound sound) {
    const std::string name(GameSoundName(sound));
    if (sound == GameSound::MusicLoop) {
        return engine::AudioClip::Create(name, GameSoundChannels(sound), SynthesiseMusicLoop());
    }
    return engine::AudioClip::Create(name, GameSoundChannels(sound), SynthesiseEffect(sound));
}

namespace {

engine::AudioClipPtr ReadOrSynthesise(GameSound sound, const SoundCache& cache) {
    const std::string_view name = GameSoundName(sound);
    const int channels = GameSoundChannels(sound);
    // An empty cache folder and an unusable file both give nullopt, so either one falls through to
    // synthesis.
    if (std::optional<std::vector<float>> samples = cache.Load(name, channels)) {
        return engine::AudioClip::Create(std::string(name), channels, std::move(*samples));
    }
    engine::AudioClipPtr clip = SynthesiseGameSound(sound);
    cache.Store(name, channels, clip->samples());
    return clip;
}

}  // namespace

GameSoundLibrary::GameSoundLibrary(const std::filesystem::path& cacheFolder) {
    for (GameSound sound : kAllGameSounds) {
        std::promise<engine::AudioClipPtr> made;
        // The enum value is the slot index, here and in Get: Click is 0 and MusicLoop 9 in an
        // array of ten, so the enumerators must stay contiguous from zero. The future is taken
        // here because the promise is moved into the thread below.
        m_Clips[static_cast<std::size_t>(sound)] = engine::AudioClip::CreateDeferred(
            std::string(GameSoundName(sound)), GameSoundChannels(sound), made.get_future().share());
        // Detached, so that a run which ends before its sounds are made (a test, a short headless run) does
        // not wait for them; a worker shares nothing but the promise it fulfils.
        std::thread([sound, cache = SoundCache(cacheFolder), made = std::move(made)]() mutable {
            // An exception leaving a thread's function would end the program, so it is stored in
            // the promise and rethrown to whoever gets the future's value.
            try {
                made.set_value(ReadOrSynthesise(sound, cache));
            } catch (...) {
                made.set_exception(std::current_exception());
            }
        }).detach();
    }
}

void GameSoundLibrary::WaitUntilMade() const {
    // The samples are dropped; the call is made for its wait on the clip's worker.
    for (const engine::AudioClipPtr& clip : m_Clips)
        clip->samples();
}

}  // namespace content
