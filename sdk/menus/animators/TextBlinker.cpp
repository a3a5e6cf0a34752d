/*
 * Plays a text colour tween for AnimatorBase.
 */
#include "sdk/menus/animators/TextBlinker.h"

#include "engine/loop/Engine.h"
#include "engine/tween/InterfaceTweens.h"

namespace VelmoraSDKSlim {

void TextBlinker::RecordInitialValue() {
    // Nothing is read from the text: Initial is scene data, so recording just applies that colour.
    ResetValues();
}

void TextBlinker::RestoreInitialValue() {
    if (Text) Text->SetColor(Initial);
}

engine::TweenHandle TextBlinker::MakeTween() {
    if (!Text) return {};
    return engine::DOColor(engine::Engine::Get().tweens(), *Text, Final, Duration);
}

}  // namespace VelmoraSDKSlim
