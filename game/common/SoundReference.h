#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/core/singleton/Singleton.h"

// The game's sound clips, filled in by the scene, and the calls that play them through the sound manager.
class SoundReference : public VelmoraSDKSlim::Singleton<SoundReference> {
public:
    static constexpr double kPopUpDelaySeconds = 0.15;

    engine::AudioClipPtr click;
    engine::AudioClipPtr moneyDeduct;
    engine::AudioClipPtr winAuction;
    engine::AudioClipPtr loseAuction;
    engine::AudioClipPtr shutterSound;
    engine::AudioClipPtr throwSound;
    engine::AudioClipPtr pickSound;
    engine::AudioClipPtr popUpSound;
    // Panels that Scale and ScaleShop shrink a little when pressed.
    engine::Ref<engine::Transform> scale;
    engine::Ref<engine::Transform> scaleShop;

    void ClickSound();
    void MoneyDeduct();
    void Win();
    void Lose();
    void Shutter();
    void PickObj();
    void ThrowObj();
    // Plays the pop-up sound a moment later, once the panel is on screen.
    void PopUpSound();
    void DelayPop();
    void Scale();
    void ScaleShop();
};
