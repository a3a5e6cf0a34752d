/*
 * Moves a door with a single tween at a time, and on opening also ties the end of the slide to the
 * sound source.
 */
#include "game/storage/ShutterMotion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "sdk/sound/SoundManager.h"

void SlideShutter(engine::Transform& door, float height, float seconds, bool opening) {
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    // Otherwise an unfinished opening and a new closing would both write the door's local y.
    engine::DOKill(tweens, door);
    engine::TweenHandle slide = engine::DOLocalMoveY(tweens, door, height, seconds);
    if (!opening) return;
    slide.OnComplete([] {
        auto& sound = VelmoraSDKSlim::SoundManager::Instance();
        if (engine::AudioSource* source = sound.SFXGameAudioSource.Get()) source->SetClip(nullptr);
    });
}
