#include "content/scenes/GameScene.h"

#include "content/sounds/GameSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "sdk/core/input/InputManager.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/core/pools/PoolManager.h"
#include "sdk/sound/SoundManager.h"

namespace content {

namespace {
void BuildManagers(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Managers");
    auto& managers = root.AddComponent<VelmoraSDKSlim::Managers>();
    scene.CreateGameObject("StorageManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::StorageManager>();
    scene.CreateGameObject("GameManager", &root.transform()).AddComponent<VelmoraSDKSlim::GameManager>();
    scene.CreateGameObject("InputManager", &root.transform()).AddComponent<VelmoraSDKSlim::InputManager>();
    scene.CreateGameObject("PoolManager", &root.transform()).AddComponent<VelmoraSDKSlim::PoolManager>();
    scene.CreateGameObject("HapticManager", &root.transform()).AddComponent<VelmoraSDKSlim::HapticManager>();
    managers.Reset();
}

void BuildSoundManager(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject("SoundManager");
    auto& sound = object.AddComponent<VelmoraSDKSlim::SoundManager>();
    auto source = [&](const char* name, float volume) -> engine::AudioSource& {
        auto& added = scene.CreateGameObject(name, &object.transform()).AddComponent<engine::AudioSource>();
        added.SetPlayOnAwake(false);
        added.SetVolume(volume);
        return added;
    };
    engine::AudioSource& music = source("Music", 0.45f);
    music.SetLoop(true);
    sound.MusicSource = &music;
    sound.SFXGameAudioSource = &source("SFX Game", 1.0f);
    sound.SFXUIAudioSource = &source("SFX UI", 0.8f);

    if (const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>()) {
        music.SetClip(clips->Get(GameSound::MusicLoop));
        sound.UIClickSFX = clips->Get(GameSound::Click);
        sound.popUpEnable = clips->Get(GameSound::Pop);
        sound.popUpDisable = clips->Get(GameSound::Pop);
    }
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    BuildManagers(scene);
    BuildSoundManager(scene);
}

}  // namespace content
