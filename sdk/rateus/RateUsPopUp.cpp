/*
 * Decides when to ask for a rating, runs the store's review flow as a coroutine and handles the
 * game's own star popup. The permission flag and the levels already asked on are kept in the
 * preferences, so they outlast the session. The star popup stores no rating: lit stars are known
 * by their colour, which makes the selected schema part of the logic and not just of the look.
 */
#include "sdk/rateus/RateUsPopUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/settings/GameSettings.h"
#include "sdk/core/utils/Utils.h"
#include "sdk/rateus/RateUsPopupSchema.h"

namespace VelmoraSDKSlim {

namespace {
engine::PreferenceStore& Prefs() {
    return engine::Engine::Get().prefs();
}

// The underscores on both sides keep numbers apart in the joined text: "_1_" is not found in
// "_12_", while a bare "1" would be. Levels 3 and 12 together are stored as "_3__12_".
std::string BlacklistEntry(int level) {
    return "_" + std::to_string(level) + "_";
}

// An absent count selects the overload without stars, so "no rating given" stays distinct from a
// rating of 0. Without an analytics manager the answer is dropped.
void Report(std::string_view answer, std::optional<int> stars = std::nullopt) {
    if (AnalyticsManager::IsInstanceNull()) return;
    if (stars) {
        AnalyticsManager::Instance().LogRateUsEvent(answer, *stars);
    } else {
        AnalyticsManager::Instance().LogRateUsEvent(answer);
    }
}
}  // namespace

bool RateUsPopUp::IsAllowedToShow() {
    // Defaults to 1, so asking is allowed until an answer turns it off.
    return Prefs().GetInt(kIsAllowedToShowKey, 1) == 1;
}

void RateUsPopUp::SetIsAllowedToShow(bool value) {
    Prefs().SetInt(kIsAllowedToShowKey, value ? 1 : 0);
}

std::string RateUsPopUp::RateUsLevelsBlackList() {
    return Prefs().GetString(kRateUsLevelsBlackListKey, "");
}

void RateUsPopUp::SetRateUsLevelsBlackList(const std::string& value) {
    Prefs().SetString(kRateUsLevelsBlackListKey, value);
}

void RateUsPopUp::Awake() {
    m_ReviewService = engine::Engine::Get().services().Get<platform::review::ReviewManager>();
    // A schema assigned beforehand wins; the shared one is only the fallback.
    if (SelectedSchema == nullptr) SelectedSchema = RateUsPopupSchema::Instance();
}

// True means that the rules let the request through, not that the store showed a dialog. The mode
// must match, the level must be listed and not yet recorded, and the player must not have answered
// Yes or No before.
bool RateUsPopUp::TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode) {
    m_IsShownRateUs = false;
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr) return false;
    const RateUsEditor& rateUs = settings->RateUs;
    const std::string entry = BlacklistEntry(i_LevelId);
    if (rateUs.IsRateUsEnabled() && rateUs.RateUsPopupMode == i_PopupMode &&
        std::find(rateUs.RateUsLevels.begin(), rateUs.RateUsLevels.end(), i_LevelId) !=
            rateUs.RateUsLevels.end() &&
        RateUsLevelsBlackList().find(entry) == std::string::npos && IsAllowedToShow()) {
        // Recorded before the request is made, so a level is used up even if the review flow then
        // fails.
        SetRateUsLevelsBlackList(RateUsLevelsBlackList() + entry);
        ShowRateUs();
        m_IsShownRateUs = true;
    }
    return m_IsShownRateUs;
}

void RateUsPopUp::ShowRateUs() {
    // Only one flow runs at a time, since a second would overwrite m_ReviewInfo while the first
    // still needs it.
    if (m_ReviewService == nullptr || m_ReviewRunning) return;
    StartCoroutine(ReviewFlow(), "ReviewFlow");
}

bool RateUsPopUp::RequestReview() {
    ShowRateUs();
    return true;
}

// Waits for two operations in turn: the request that yields the review info, then the launch that
// uses it.
engine::Coroutine RateUsPopUp::ReviewFlow() {
    m_ReviewRunning = true;
    const auto request = m_ReviewService->RequestReviewFlow();
    co_await engine::WaitUntil(
        request, [](const platform::review::ReviewInfoOperation& answer) { return answer.isDone; });
    // A failed request ends the flow quietly: nothing is shown, nothing reported.
    if (request->error.empty()) {
        // Held in a member until the launch is done, because the launch is given a reference to
        // it.
        m_ReviewInfo = request->info;
        const auto flow = m_ReviewService->LaunchReviewFlow(*m_ReviewInfo);
        co_await engine::WaitUntil(
            flow, [](const platform::review::ReviewOperation& answer) { return answer.isDone; });
        m_ReviewInfo.reset();
    }
    m_ReviewRunning = false;
}

void RateUsPopUp::OpenStarPopup() {
    if (CanvasRoot) CanvasRoot->SetActive(true);
    ApplySchema();
    // LightStars takes the index of the last lit star: with five stars, 4 lights them all, and -1
    // lights none.
    LightStars(StarsOnByDefault ? static_cast<int>(Stars.size()) - 1 : -1);
    // Yes stays disabled until a star is chosen, unless the stars start lit and already form an
    // answer.
    if (ButtonYes) ButtonYes->SetInteractable(StarsOnByDefault);
}

void RateUsPopUp::CloseRateUs() {
    if (CanvasRoot) CanvasRoot->SetActive(false);
}

void RateUsPopUp::ApplySchema() {
    if (SelectedSchema == nullptr) return;
    if (PanelBg) PanelBg->SetColor(SelectedSchema->PanelBg);
    if (TitleBg) TitleBg->SetColor(SelectedSchema->TitleBg);
    if (TitleText) TitleText->SetColor(SelectedSchema->TitleTextColor);
    if (YesButtonBg) YesButtonBg->SetColor(SelectedSchema->YesButtonBg);
    if (YesButtonTextColor) YesButtonTextColor->SetColor(SelectedSchema->YesButtonTextColor);
}

// Keeps a token for every handler it adds, so that OnDisable can remove these handlers and leave
// other listeners in place.
void RateUsPopUp::OnEnable() {
    if (ButtonLater) m_StarTokens.push_back(ButtonLater->onClick.Add([this] { ButtonLaterOnClick(); }));
    if (ButtonNo) m_StarTokens.push_back(ButtonNo->onClick.Add([this] { ButtonNoOnClick(); }));
    if (ButtonYes) m_StarTokens.push_back(ButtonYes->onClick.Add([this] { ButtonYesOnClick(); }));
    for (const auto& star : StarsButtons) {
        if (engine::ui::Button* button = star.Get()) {
            m_StarTokens.push_back(button->onClick.Add([this, button] { StarButtonOnClick(*button); }));
        }
    }
    if (!StarsOnByDefault && ButtonYes) ButtonYes->SetInteractable(false);
}

void RateUsPopUp::OnDisable() {
    // The review flow's sequence stops with the component; a later request starts a new one.
    m_ReviewRunning = false;
    m_ReviewInfo.reset();
    std::vector<engine::ui::Button*> buttons{ButtonLater.Get(), ButtonNo.Get(), ButtonYes.Get()};
    for (const auto& star : StarsButtons)
        buttons.push_back(star.Get());
    for (engine::ui::Button* button : buttons) {
        if (button == nullptr) continue;
        // Tokens are not stored with their button, so each one is tried on every button.
        for (const engine::EventToken& token : m_StarTokens)
            button->onClick.Remove(token);
    }
    m_StarTokens.clear();
}

void RateUsPopUp::LightStars(int lastLit) {
    if (SelectedSchema == nullptr) return;
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        if (engine::ui::Image* star = Stars[i].Get()) {
            // Every star is written on each call, so choosing a lower rating also turns off the
            // stars above it.
            star->SetColor(static_cast<int>(i) <= lastLit ? SelectedSchema->StarOn : SelectedSchema->StarOff);
        }
    }
}

void RateUsPopUp::StarButtonOnClick(const engine::ui::Button& i_Button) {
    if (ButtonYes) ButtonYes->SetInteractable(true);
    // The rating comes from the button's place among its siblings, so the star buttons must be the
    // first children of their parent, in the same order as Stars. The fourth button has index 3
    // and lights four stars.
    LightStars(i_Button.transform().GetSiblingIndex());
}

int RateUsPopUp::NumberOfStars() const {
    if (SelectedSchema == nullptr) return 0;
    return static_cast<int>(std::count_if(Stars.begin(), Stars.end(), [this](const auto& star) {
        // The exact comparison works because LightStars writes this same schema value; a star
        // coloured in any other way is not counted.
        return star && star->color() == SelectedSchema->StarOn;
    }));
}

bool RateUsPopUp::IsFiveStars() const {
    if (SelectedSchema == nullptr) return false;
    // Looks for an unlit star instead of counting to five, so it holds for any number of stars,
    // and also for an empty list.
    return std::none_of(Stars.begin(), Stars.end(), [this](const auto& star) {
        return star && star->color() == SelectedSchema->StarOff;
    });
}

// Leaves the permission flag alone, so the question can come again on another listed level.
void RateUsPopUp::ButtonLaterOnClick() {
    Report("Later");
    CloseRateUs();
}

void RateUsPopUp::ButtonNoOnClick() {
    // Ends the requests made through TryShowRateUsOnSpecificLevel for good; a direct call to
    // ShowRateUs does not check this flag.
    SetIsAllowedToShow(false);
    Report("No");
    CloseRateUs();
}

void RateUsPopUp::ButtonYesOnClick() {
    SetIsAllowedToShow(false);
    Report("Yes", NumberOfStars());
    // Only a full rating leads on to the store page; a lower one is reported and the popup just
    // closes.
    if (IsFiveStars()) {
        if (const GameSettings* settings = GameSettings::Instance()) {
            Utils::OpenUrlStore(settings->General.GooglePlayId, settings->General.AppStoreId);
        }
    }
    CloseRateUs();
}

}  // namespace VelmoraSDKSlim
