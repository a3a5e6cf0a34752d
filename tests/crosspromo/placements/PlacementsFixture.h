/*
 * Provides the shared world for the placement tests: sample settings, a started AppsFlyer client,
 * recorded analytics and the managers that the placements reach for. Construction sets all of this
 * up except the service, which a test adds itself so that it can alter the settings first. Tests
 * then wire a placement, step the world, and read the results from the recorded events, the
 * AppsFlyer outbox and the opened addresses. The settings object is a process-wide singleton, so
 * the fixture saves it on entry and restores it on exit.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "crosspromo/placements/KIV_Ads.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/PromoPanelAnimation.h"
#include "crosspromo/service/KIV_Settings.h"
#include "crosspromo/service/KIV_Settings_Data.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "platform/appsflyer/AppsFlyer.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/sound/SoundManager.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/platform/support/StandInFixture.h"

namespace testing_support {

// The analytics manager, keeping the general reports it is given instead of sending them.
class RecordingAnalytics : public VelmoraSDKSlim::AnalyticsManager {
public:
    using Event = std::tuple<std::string, std::string, std::string>;
    // The three texts are copied into strings, because the views may refer to memory that is gone
    // once the call returns. The value and the Firebase parameters are not kept, so tests cannot
    // check them here.
    void LogEvent(std::string_view i_EventCategory, std::string_view i_EventAction,
                  std::string_view i_EventLabel, std::int64_t /*i_Value*/,
                  std::span<const VelmoraSDKSlim::kv> /*i_FirebaseEventTypes*/) override {
        events.emplace_back(i_EventCategory, i_EventAction, i_EventLabel);
    }
    std::vector<Event> events;

protected:
    // Both start-up hooks are overridden to do nothing, which keeps the base manager's own
    // start-up from running in tests.
    void OnAwakeEvent() override {}
    void Start() override {}
};

// A game with the cross-promotion service reading the shipped sample tree, its facade, a started AppsFlyer
// client, the analytics, sound, haptics and player data the placements use.
class PlacementsFixture {
public:
    // m_Settings refers to the singleton itself while m_Saved is a copy. The copy is taken in the
    // initializer list, before the body changes the name and domain.
    PlacementsFixture() : m_Settings(*kiv::KIV_Settings_Data::Instance()), m_Saved(m_Settings) {
        m_Settings.gameName = "Lockup";
        m_Settings.domainURL = "";
        engine::Engine& engine = world().engine();
        auto& appsFlyer = engine.services().Register(
            std::make_unique<platform::appsflyer::AppsFlyer>(m_StandIns.context()));
        // The client is initialized before it is started, and both happen before any placement
        // exists, so its calls are recorded from the first impression on.
        appsFlyer.initSDK("dev-key", "com.velmora.lockup", nullptr);
        appsFlyer.startSDK();
        analytics = &world().Create("Analytics").AddComponent<RecordingAnalytics>();
        world().Create("Managers").AddComponent<VelmoraSDKSlim::Managers>();
        world().Create("Sound").AddComponent<VelmoraSDKSlim::SoundManager>();
        storage = &VelmoraSDKSlim::StorageManager::Instance();
    }
    ~PlacementsFixture() {
        // Assigning through the reference writes the saved values back into the singleton. Without
        // it a changed game name would leak into the next test.
        m_Settings = m_Saved;
        // The client was built on the context of m_StandIns, so it is removed while that member is
        // still alive.
        world().engine().services().Remove<platform::appsflyer::AppsFlyer>();
    }

    TestWorld& world() { return m_StandIns.world(); }

    // The service and its facade; without the service the facade has nothing to ask.
    void AddService(bool withService = true) {
        engine::GameObject& object = world().Create("CrossPromotion");
        // When no service is wanted the pointer stays null, and the facade is given that null on
        // purpose.
        if (withService) service = &object.AddComponent<kiv::KIV_Settings>();
        world().Create("KIV_Ads", &object.transform()).AddComponent<KIV_Ads>().KIV_Settings_instance =
            service;
    }

    // An overlay's animation controller with its loading view and, when asked, its end panel.
    PromoPanelAnimation& AddAnimation(engine::GameObject& owner, bool withPanel) {
        auto& animator = owner.AddComponent<engine::Animator>();
        auto& animation = owner.AddComponent<PromoPanelAnimation>();
        animation.animator = &animator;
        animation.loadingView =
            &engine::ui::CreateElement(world().scene(), "Loading", &owner.transform()).gameObject();
        if (withPanel) {
            animation.endPanel =
                &engine::ui::CreateElement(world().scene(), "End Panel", &owner.transform()).gameObject();
        }
        return animation;
    }

    // Returns the client's recorded calls of one name; the tests use back() for the latest and
    // at(0) for the first.
    std::vector<nlohmann::json> AppsFlyerCalls(std::string_view call) const {
        return RecordsOf(m_StandIns.Outbox("appsflyer"), call);
    }

    // These pointers own nothing. The components belong to the world inside m_StandIns, and
    // service stays null until AddService creates one.
    kiv::KIV_Settings* service = nullptr;
    RecordingAnalytics* analytics = nullptr;
    VelmoraSDKSlim::StorageManager* storage = nullptr;

private:
    // Declaration order matters: members are initialized from top to bottom, and m_Saved copies
    // through m_Settings, so the reference must come before it.
    StandInFixture m_StandIns;
    kiv::KIV_Settings_Data& m_Settings;
    kiv::KIV_Settings_Data m_Saved;
};

}  // namespace testing_support
