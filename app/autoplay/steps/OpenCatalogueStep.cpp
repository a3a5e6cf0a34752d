#include "app/autoplay/steps/OpenCatalogueStep.h"

#include "app/autoplay/BotContext.h"
#include "app/autoplay/GameObserver.h"
#include "content/interface/HudClockAndTab.h"
#include "game/auction/AuctionDetail.h"

namespace app::autoplay {

StepOutcome OpenCatalogueStep::Update(BotContext& context) {
    // An auction signed in by an earlier run is taken up at start, and the catalogue's button stays hidden
    // until it ends: there is nothing to open.
    if (const AuctionDetail* resumed = context.game().AuctionInProgress())
        return StepOutcome::Done(resumed->signInDetails.placeName + " is in progress from an earlier run");
    const std::size_t rows = context.game().CatalogueRows().size();
    if (rows > 0) return StepOutcome::Done("the catalogue shows " + std::to_string(rows) + " auctions");
    m_Tap.Tap(context, context.ui().Find(content::kTabButtonName));
    return StepOutcome::Running();
}

std::string OpenCatalogueStep::WaitingFor() const {
    return m_Tap.taps() == 0 ? "the HUD's \"TabButton\" to show and take a tap"
                             : "the catalogue's rows to show after tapping \"TabButton\"";
}

}  // namespace app::autoplay
