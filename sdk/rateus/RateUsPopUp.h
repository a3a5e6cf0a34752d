#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/review/ReviewManager.h"
#include "sdk/rateus/ePopupMode.h"

namespace VelmoraSDKSlim {

class RateUsPopupSchema;

// Asks for a store rating at the configured levels: decides whether a request may be made (remote switch,
// configured levels and moment, levels already used, the player's earlier answer) and starts the store's
// in-app review flow. It also carries a star popup of its own (five stars and Yes / No / Later); a rating of
// all stars sends the player to the store page, and every answer is reported to analytics.
class RateUsPopUp : public engine::Component {
public:
    static constexpr const char* kIsAllowedToShowKey = "IsAllowedToShow";
    static constexpr const char* kRateUsLevelsBlackListKey = "RateUsLevelsBlackList";

    engine::Ref<engine::ui::Button> ButtonLater;
    engine::Ref<engine::ui::Button> ButtonNo;
    engine::Ref<engine::ui::Button> ButtonYes;
    engine::Ref<engine::GameObject> CanvasRoot;
    const RateUsPopupSchema* SelectedSchema = nullptr;
    bool StarsOnByDefault = false;
    engine::Ref<engine::ui::Image> PanelBg;
    engine::Ref<engine::ui::Image> TitleBg;
    engine::Ref<engine::ui::Text> TitleText;
    std::vector<engine::Ref<engine::ui::Image>> Stars;
    std::vector<engine::Ref<engine::ui::Button>> StarsButtons;
    engine::Ref<engine::ui::Image> YesButtonBg;
    engine::Ref<engine::ui::Text> YesButtonTextColor;

    // True when the request was made.
    bool TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode);
    // Starts the in-app review flow; the store decides by itself whether a dialog shows.
    void ShowRateUs();
    bool RequestReview();
    // Shows the star popup, themed and with its stars in their default state.
    void OpenStarPopup();
    void CloseRateUs();

    void StarButtonOnClick(const engine::ui::Button& i_Button);
    void ButtonLaterOnClick();
    void ButtonNoOnClick();
    void ButtonYesOnClick();
    void OnSelectedSchema() {}

    // Stars currently lit, and whether all are.
    int NumberOfStars() const;
    bool IsFiveStars() const;

    static bool IsAllowedToShow();
    static void SetIsAllowedToShow(bool value);
    static std::string RateUsLevelsBlackList();
    static void SetRateUsLevelsBlackList(const std::string& value);
    bool IsReviewFlowRunning() const { return m_ReviewRunning; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine ReviewFlow();
    void ApplySchema();
    void LightStars(int lastLit);

    platform::review::ReviewManager* m_ReviewService = nullptr;
    std::optional<platform::review::ReviewInfo> m_ReviewInfo;
    std::vector<engine::EventToken> m_StarTokens;
    bool m_IsShownRateUs = false;
    bool m_ReviewRunning = false;
};

}  // namespace VelmoraSDKSlim
