/*
 * The sound calls hand a clip wired by the scene to the sound manager through one shared helper,
 * with the pop-up sound going through a timer first. The two scale calls set a pressed size and
 * leave restoring it to others.
 */
#include "game/common/SoundReference.h"

#include "sdk/sound/SoundManager.h"

namespace {
constexpr glm::vec3 kPressedScale{0.89f, 0.89f, 0.89f};

void Play(const engine::AudioClipPtr& clip) {
    VelmoraSDKSlim::SoundManager::Instance().PlaySFX(clip, 1.0f);
}
}  // namespace

void SoundReference::ClickSound() {
    Play(click);
}

void SoundReference::MoneyDeduct() {
    Play(moneyDeduct);
}

void SoundReference::Win() {
    Play(winAuction);
}

void SoundReference::Lose() {
    Play(loseAuction);
}

void SoundReference::Shutter() {
    Play(shutterSound);
}

void SoundReference::PickObj() {
    Play(pickSound);
}

void SoundReference::ThrowObj() {
    Play(throwSound);
}

// Returns at once; DelayPop does the playing when the delay runs out.
void SoundReference::PopUpSound() {
    Invoke(&SoundReference::DelayPop, kPopUpDelaySeconds);
}

void SoundReference::DelayPop() {
    Play(popUpSound);
}

void SoundReference::Scale() {
    if (scale) scale->SetLocalScale(kPressedScale);
}

void SoundReference::ScaleShop() {
    if (scaleShop) scaleShop->SetLocalScale(kPressedScale);
}
