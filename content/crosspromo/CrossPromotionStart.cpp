/*
 * Hides its placements, polls the service once a frame, and starts its caching before showing them
 * again.
 */
#include "content/crosspromo/CrossPromotionStart.h"

namespace content {

void CrossPromotionStart::Start() {
    for (const auto& placement : placements) {
        if (placement) placement->SetActive(false);
    }
    StartCoroutine(WaitForTheCatalogue(), "WaitForTheCatalogue");
}

engine::Coroutine CrossPromotionStart::WaitForTheCatalogue() {
    for (;;) {
        // Read anew each frame, so a service that goes away during the wait ends the coroutine and
        // the placements stay inactive.
        kiv::KIV_Settings* ready = service.Get();
        if (ready == nullptr) co_return;
        if (ready->CanAdsShow()) break;
        co_await engine::NextFrame();
    }
    service->CacheAllAds();
    for (const auto& placement : placements) {
        if (placement) placement->SetActive(true);
    }
}

}  // namespace content
