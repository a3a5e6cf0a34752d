#include "game/guide/NextStepHint.h"

#include "engine/core/GameObject.h"
#include "game/auction/AuctionManager.h"
#include "game/common/PopupManager.h"
#include "game/shop/SaleLedger.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/DataManager.h"
#include "game/storage/interaction/GameInteractions.h"

namespace {

bool Showing(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeInHierarchy();
}

// The tutorial's tip, while it shows, already says what to do now; the line would only repeat it.
bool TutorialTipShown(const PopupManager& popups) {
    const GameInteractions* interactions = popups.interactions.Get();
    return interactions != nullptr && Showing(interactions->txtGameguide.Get());
}

}  // namespace

void NextStepHint::OnEnable() {
    InvokeRepeating(&NextStepHint::Refresh, 0.0, kPollSeconds);
}

void NextStepHint::OnDisable() {
    CancelInvoke(&NextStepHint::Refresh);
}

void NextStepHint::Refresh() {
    const char* hint = nullptr;
    const SaleLedger& ledger = SaleLedger::Instance();
    const PopupManager& popups = PopupManager::Instance();
    const bool busy = AuctionManager::Instance().isAuctionInProgress || Showing(popups.shopScreen.Get()) ||
                      TutorialTipShown(popups);
    if (ledger.isOpen() && !busy) {
        const auto& loaded = DataManager::Instance().collectables;
        // The items join the stock when the player gets into the pickup with them in its bed.
        hint = loaded && !loaded->empty() ? kDriveToShop : kLoadItems;
    }
    engine::ui::Text* text = hintTxt.Get();
    if (text == nullptr) return;
    if (hint != nullptr) text->SetText(hint);
    engine::Transform* pill = text->transform().parent();
    (pill != nullptr ? pill->gameObject() : text->gameObject()).SetActive(hint != nullptr);
}
