/*
 * Fills the engine with what the game's scenes draw on: shared services first, then object
 * templates and addressable content, and last the scenes themselves. Scenes are handed over as
 * builder functions under their build index, so registering one does not build it.
 */
#include "content/GameContent.h"

#include "content/crosspromo/CrossPromotionPlacements.h"
#include "content/data/ContentAddresses.h"
#include "content/debug/DebugOverlays.h"
#include "content/hud/GameHud.h"
#include "content/interface/SplashOverlay.h"
#include "content/items/ItemContent.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/VideoDemoScene.h"
#include "content/sounds/GameSound.h"
#include "content/ui/GameSprites.h"
#include "content/vehicles/PickupTruck.h"
#include "engine/loop/Engine.h"

namespace content {

void RegisterGameContent(engine::Engine& engine) {
    // Every clip is synthesised once, before any scene needs one, and kept for later launches.
    const std::filesystem::path& dataPath = engine.application().persistentDataPath();
    // An empty data path is passed on as it is: appending to it would give the relative path
    // "sound-cache", which lands in whatever the working directory happens to be.
    engine.services().Register(
        std::make_unique<GameSoundLibrary>(dataPath.empty() ? dataPath : dataPath / "sound-cache"));
    engine.services().Register(std::make_unique<GameSprites>());
    engine.services().Register(std::make_unique<StudioLogo>());
    RegisterHudTemplates(engine);
    RegisterDebugOverlays(engine);
    RegisterItemContent(engine);
    RegisterVehicleTemplates(engine);
    RegisterCrossPromotionTemplates(engine);
    // Errors in the data files are logged and registration carries on, so a bad entry does not
    // keep the scenes from being registered.
    LogDataErrors(engine.log(), RegisterAddressableContent(engine));
    engine.scenes().Register(kSplashSceneIndex, "Splash", BuildSplashScene);
    engine.scenes().Register(kGameSceneIndex, "Game", BuildGameScene);
    engine.scenes().Register(kDemoSceneIndex, "Demo", BuildDemoScene);
    engine.scenes().Register(kVideoDemoSceneIndex, "VideoDemo", BuildVideoDemoScene);
}

}  // namespace content
