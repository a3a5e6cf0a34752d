#include "content/hud/RewardedVideoButton.h"

#include <string>

#include "content/ui/GameWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/player/CoinsForVideo.h"
#include "sdk/ads/rewarded/RewardBtn.h"
#include "sdk/ads/rewarded/VideoReward.h"

namespace content {

namespace {
constexpr glm::vec4 kVideoGreen{0.20f, 0.72f, 0.34f, 1.0f};
constexpr glm::vec4 kCoolDownShade{0.05f, 0.06f, 0.10f, 0.70f};
constexpr glm::vec4 kBadgeColor{1.0f, 0.86f, 0.30f, 1.0f};
constexpr glm::vec2 kSize{320.0f, 96.0f};
// On the right under the on-foot tool button, clear of the next-step line at the top centre.
constexpr glm::vec2 kPosition{-32.0f, -480.0f};
constexpr int kFontSize = 40;
// The cool-down lasts this long; the time left is kept under this key.
constexpr int kCoolDownSeconds = 30;
constexpr const char* kCoolDownKey = "VideoCoinsCoolDown";
}  // namespace

void BuildRewardedVideoButton(engine::ui::RectTransform& hudRoot, int reward,
                              engine::AudioClipPtr cashCollect) {
    auto& button = MakeGameButton(hudRoot, kRewardedVideoButtonName, "+" + std::to_string(reward) + " FREE",
                                  kSize, kVideoGreen, kFontSize);
    engine::ui::RectTransform& rect = RectOf(button);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetAnchoredPosition(kPosition);
    if (auto* label = button.gameObject().GetComponentInChildren<engine::ui::Text>()) {
        // Room on the left for the badge.
        RectOf(*label).SetOffsetMin({56.0f, 0.0f});
    }

    // A small disc that shows while a video is ready to play.
    engine::ui::Image& badge = engine::ui::MakeImage(rect, "Video Ready", kBadgeColor, {40.0f, 40.0f});
    UseDiscSprite(badge);
    badge.SetRaycastTarget(false);
    PlaceAt(RectOf(badge), {0.0f, 0.5f}, {22.0f, 0.0f});

    engine::ui::Image& coolDown = MakeRoundedPanel(rect, "Cool Down", kCoolDownShade, kSize);
    coolDown.SetType(engine::ui::Image::Type::Filled);
    coolDown.SetFillMethod(engine::ui::FillMethod::Horizontal);
    coolDown.SetRaycastTarget(false);
    RectOf(coolDown).StretchToParent();

    auto& video = button.gameObject().AddComponent<VideoReward>();
    video.cbButton = &button.gameObject().AddComponent<engine::ui::CanvasGroup>();
    video.disableAlphaValue = 0.45f;
    video.coolDownSeconds = kCoolDownSeconds;
    video.coolDownImage = &coolDown;
    video.coolDownName = kCoolDownKey;
    button.onClick += engine::Bind(&video, &VideoReward::OnButtonPress);
    button.gameObject().AddComponent<RewardBtn>().btnReward = &badge;

    auto& pay = button.gameObject().AddComponent<CoinsForVideo>();
    pay.button = &video;
    pay.reward = reward;
    pay.cashCollect = std::move(cashCollect);
}

}  // namespace content
