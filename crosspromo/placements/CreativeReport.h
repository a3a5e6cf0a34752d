#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "crosspromo/service/Ad_Details_Loaded.h"

// What every placement reports of a creative it shows or opens: to the analytics manager as an event, and
// to AppsFlyer as a cross-promotion impression or click.
struct CreativeReport {
    std::string appId;     // the promoted app's id, from its store page
    std::string typeName;  // the creative kind's name
    std::string campaign;  // the kind's name followed by the creative's number, 0 included
    std::string label;     // the creative's title, spaces as underscores
    int creativeIndex = 0;

    static CreativeReport Of(const kiv::Ad_Details_Loaded& ad);

    // An analytics event with value 0 and no parameters; nothing when there is no analytics manager.
    static void LogEvent(std::string_view category, std::string_view action, std::string_view label);

    // AppsFlyer's impression, with the screen as "af_sub1" and `customParam` as "custom_param".
    void RecordImpression(std::string_view screenName, std::string_view customParam) const;
    // AppsFlyer's click, with the screen as "af_sub1" and the kind as "custom_para". The attributed store
    // link it answers with goes to `onOpenStoreLinkGenerated`, on the main thread; there is no other way to
    // the store.
    void AttributeAndOpenStore(std::string_view screenName,
                               std::function<void(const std::string&)> onOpenStoreLinkGenerated) const;
};

// Opens an attributed store link through the platform's URL opener.
void OpenStoreLink(const std::string& link);

// The name of the active scene, the screen the placements report.
std::string ActiveSceneName();
