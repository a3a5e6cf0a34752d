/*
 * Turns a loaded ad into the names used for reporting, and sends them to analytics and AppsFlyer.
 * Of builds the report once; the recording methods then only read it. Each service may be absent,
 * and its call is then skipped without an error.
 */
#include "crosspromo/placements/CreativeReport.h"

#include <algorithm>
#include <map>

#include "crosspromo/placements/GameId.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/EnumNames.h"
#include "platform/appsflyer/AppsFlyer.h"
#include "sdk/analytics/AnalyticsManager.h"

namespace {
// May return null, so both callers test the result.
platform::appsflyer::AppsFlyer* AttributionClient() {
    return engine::Engine::Get().services().Get<platform::appsflyer::AppsFlyer>();
}
}  // namespace

CreativeReport CreativeReport::Of(const kiv::Ad_Details_Loaded& ad) {
    CreativeReport report;
    report.appId = GameId::ID(ad.appURL);
    report.typeName = std::string(engine::EnumName(ad.creativeType));
    // A creative with index 3 gets the kind's name followed by 3.
    report.campaign = report.typeName + std::to_string(ad.creativeIndex);
    report.label = ad.label;
    std::replace(report.label.begin(), report.label.end(), ' ', '_');
    report.creativeIndex = ad.creativeIndex;
    return report;
}

void CreativeReport::LogEvent(std::string_view category, std::string_view action, std::string_view label) {
    // Checked first, so that Instance() is called only when a manager exists.
    if (VelmoraSDKSlim::AnalyticsManager::IsInstanceNull()) return;
    VelmoraSDKSlim::AnalyticsManager::Instance().LogEvent(category, action, label, 0);
}

void CreativeReport::RecordImpression(std::string_view screenName, std::string_view customParam) const {
    if (auto* appsFlyer = AttributionClient()) {
        appsFlyer->recordCrossPromoteImpression(
            appId, campaign,
            {{"af_sub1", std::string(screenName)}, {"custom_param", std::string(customParam)}});
    }
}

void CreativeReport::AttributeAndOpenStore(
    std::string_view screenName, std::function<void(const std::string&)> onOpenStoreLinkGenerated) const {
    // Without a client the callback is never called, so a caller must not wait for it.
    if (auto* appsFlyer = AttributionClient()) {
        appsFlyer->attributeAndOpenStore(appId, campaign,
                                         {{"af_sub1", std::string(screenName)}, {"custom_para", typeName}},
                                         std::move(onOpenStoreLinkGenerated));
    }
}

void OpenStoreLink(const std::string& link) {
    engine::Engine::Get().application().OpenURL(link);
}

// Gives an empty name when no scene is active.
std::string ActiveSceneName() {
    const engine::Scene* scene = engine::Engine::Get().scenes().GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
}
