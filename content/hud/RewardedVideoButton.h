#pragma once

#include "engine/audio/AudioClip.h"

namespace engine::ui {
class RectTransform;
}

namespace content {

inline constexpr const char* kRewardedVideoButtonName = "Video Coins Button";

// The HUD's rewarded button, on the right under the tool button: "+$N FREE" for a video, dim until a video is
// loaded, with a "video ready" badge and, after a watched video, a cool-down that empties like a clock. A
// watched video pays `reward` coins.
void BuildRewardedVideoButton(engine::ui::RectTransform& hudRoot, int reward,
                              engine::AudioClipPtr cashCollect);

}  // namespace content
