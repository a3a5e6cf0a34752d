#include "content/scenes/GameScene.h"

#include "content/hud/GameHud.h"
#include "content/sounds/GameSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/input/InputManager.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/core/pools/PoolManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/menus/screens/builders/MenuStyle.h"
#include "sdk/menus/screens/builders/ScreenBuilders.h"
#include "sdk/sound/SoundManager.h"

namespace content {

namespace {
void BuildManagers(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Managers");
    auto& managers = root.AddComponent<VelmoraSDKSlim::Managers>();
    scene.CreateGameObject("StorageManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::StorageManager>();
    scene.CreateGameObject("GameManager", &root.transform()).AddComponent<VelmoraSDKSlim::GameManager>();
    scene.CreateGameObject("AdsManager", &root.transform()).AddComponent<VelmoraSDKSlim::AdsManager>();
    scene.CreateGameObject("InputManager", &root.transform()).AddComponent<VelmoraSDKSlim::InputManager>();
    scene.CreateGameObject("MenuManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::MenuManagerV1::MenuManager>();
    auto& pools =
        scene.CreateGameObject("PoolManager", &root.transform()).AddComponent<VelmoraSDKSlim::PoolManager>();
    // Enough coins for a whole payout shower without growing the pool.
    pools.PoolItemsDefinition[VelmoraSDKSlim::ePoolType::CoinUI] = {false, kCoinUITemplate, {}, 20};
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
// The view of the town: the main camera, clearing to the sky, and the sun.
void BuildView(engine::Scene& scene) {
    engine::GameObject& eye = scene.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 1.7f, 0.0f});
    eye.AddComponent<engine::Camera>().SetClearFlags(engine::CameraClearFlags::Sky);
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>().SetColor({1.0f, 0.96f, 0.88f});
}
// The level loop's screens, drawn over the HUD.
void BuildMenus(engine::Scene& scene) {
    constexpr int kAboveTheHud = 10;
    // The screens are laid out for a portrait phone; matching the height keeps them whole on a landscape
    // window too.
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(scene, "Menus Canvas", menu_style::k_ReferenceResolution, 1.0f, kAboveTheHud);
    BuildMenuScreens(canvas.transform());
    if (const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>()) {
        BuildBriefcasePopup(canvas.transform(), clips->Get(GameSound::Cash));
    }
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    BuildManagers(scene);
    BuildSoundManager(scene);
    BuildView(scene);
    BuildGameHud(scene);
    BuildMenus(scene);
}

}  // namespace content
