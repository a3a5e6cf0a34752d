/*
 * Shows the clock by subscribing to the game timer, which pushes ready-made texts, so nothing is
 * polled per frame. The catalogue button works apart from that and only switches the screen on.
 */
#include "game/player/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionScreen.h"
#include "game/common/PopupManager.h"
#include "game/shop/GameTimer.h"

void HUD::Start() {
    GameTimer::Instance().OnTimerUpdated += engine::Bind(this, &HUD::UpdateTimer);
    m_Subscribed = true;
}

void HUD::OnDestroy() {
    // At shutdown the timer may be destroyed before the HUD, so its instance is checked before
    // use; the flag skips a HUD destroyed before its Start ran.
    if (m_Subscribed && !GameTimer::IsInstanceNull()) {
        GameTimer::Instance().OnTimerUpdated -= engine::Bind(this, &HUD::UpdateTimer);
    }
    m_Subscribed = false;
}

void HUD::UpdateTimer(const std::string& dayAndWeekText, const std::string& gametimer) {
    if (timer) timer->SetText(gametimer);
    if (dayAndWeek) dayAndWeek->SetText(dayAndWeekText);
}

void HUD::TabButton() {
    if (AuctionScreen* catalogue = PopupManager::Instance().auctionScreen.Get()) {
        catalogue->gameObject().SetActive(true);
    }
}
