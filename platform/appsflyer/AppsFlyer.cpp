/*
 * Keeps the start-up state of an attribution client and hands each call to the recorder as
 * accepted, refused, ignored or dropped. initSDK with a developer key opens the way for startSDK,
 * and events, impressions and clicks are dropped until startSDK has succeeded. Two answers come
 * later through the main-thread dispatcher: the conversion result after the start, and the store
 * link after an accepted click. The conversion result is configured when the client is built,
 * while the listener is looked up when the result is delivered.
 */
#include "platform/appsflyer/AppsFlyer.h"

#include <cctype>

namespace platform::appsflyer {

namespace {
// Seconds between startSDK and the conversion callback, so a listener has to cope with a started
// client that has no attribution yet.
constexpr double kAttributionDelaySeconds = 0.5;
// The click link comes back after a round trip to AppsFlyer's servers.
constexpr double kStoreLinkDelaySeconds = 0.2;
constexpr std::string_view kClickLinkBase = "https://app.appsflyer.com/";

// A value as it may stand in a URL's query: unreserved characters as they are, every other byte as %XX.
std::string QueryEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // The unsigned value matters twice: std::isalnum is undefined for a negative char, and a
        // negative shift result would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // The high four bits give the first digit and the low four the second. A space, 0x20,
            // becomes %20, and the two bytes of a UTF-8 é, 0xC3 0xA9, become %C3%A9.
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}
}  // namespace

AppsFlyer::AppsFlyer(const ServicesContext& context)
    : m_Recorder(context.Recorder("appsflyer")),
      m_Dispatcher(context.dispatcher),
      m_ConversionData(context.settings.String("appsflyer.conversion_data",
                                               R"({"af_status":"Organic","is_first_launch":"true"})")),
      m_ConversionError(context.settings.String("appsflyer.conversion_error", "")) {}

void AppsFlyer::setIsDebug(bool debug) {
    m_Recorder.Accepted("setIsDebug", {{"debug", debug}});
}

// The app id and listener are stored before the key is checked, so a refused call still replaces
// both. The record says whether a key was given and leaves the key itself out.
void AppsFlyer::initSDK(std::string_view devKey, std::string_view appId, ConversionListener* listener) {
    m_DevKey = devKey;
    m_AppId = appId;
    m_Listener = listener;
    const nlohmann::json args = {{"dev_key_set", !devKey.empty()}, {"app_id", appId}};
    if (devKey.empty()) {
        m_Recorder.NotAccepted("initSDK", args, "refused", "the developer key is empty");
        return;
    }
    m_Initialized = true;
    m_Recorder.Accepted("initSDK", args);
}

void AppsFlyer::startSDK() {
    if (!m_Initialized) {
        m_Recorder.NotAccepted("startSDK", {}, "refused", "initSDK was not given a developer key");
        return;
    }
    // A second start is ignored, which keeps the conversion callback to one per client.
    if (m_Started) {
        m_Recorder.NotAccepted("startSDK", {}, "ignored", "already started");
        return;
    }
    // Set before the callback is queued, so events sent during the half second before attribution
    // arrives are already accepted.
    m_Started = true;
    m_Recorder.Accepted("startSDK", {});
    m_Dispatcher.Enqueue(
        [this] {
            // A configured error wins over the conversion data, so exactly one of the two
            // callbacks is recorded for a start.
            if (m_ConversionError.empty()) {
                m_Recorder.Accepted("onConversionDataSuccess", {{"data", m_ConversionData}});
                // m_Listener is read now and not when startSDK ran: a listener set in between gets
                // the call, and one taken back with SetListener(nullptr) does not. The outcome is
                // recorded either way.
                if (m_Listener != nullptr) m_Listener->onConversionDataSuccess(m_ConversionData);
            } else {
                m_Recorder.Accepted("onConversionDataFail", {{"error", m_ConversionError}});
                if (m_Listener != nullptr) m_Listener->onConversionDataFail(m_ConversionError);
            }
        },
        kAttributionDelaySeconds);
}

void AppsFlyer::sendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    // Recording is the whole effect of an event, so the JSON is not built when nobody records.
    if (!m_Recorder.IsRecording()) return;
    const nlohmann::json args = {{"name", name}, {"parameters", values}};
    if (!m_Started) {
        m_Recorder.NotAccepted("sendEvent", args, "dropped", "AppsFlyer has not started");
        return;
    }
    m_Recorder.Accepted("sendEvent", args);
}

void AppsFlyer::recordCrossPromoteImpression(std::string_view appID, std::string_view campaign,
                                             const std::map<std::string, std::string>& parameters) {
    const nlohmann::json args = {{"app_id", appID}, {"campaign", campaign}, {"parameters", parameters}};
    if (!m_Started) {
        m_Recorder.NotAccepted("recordCrossPromoteImpression", args, "dropped", "AppsFlyer has not started");
        return;
    }
    // Checked after the started state, so an empty id before the start is reported as dropped, not
    // refused.
    if (appID.empty()) {
        m_Recorder.NotAccepted("recordCrossPromoteImpression", args, "refused",
                               "the promoted app id is empty");
        return;
    }
    m_Recorder.Accepted("recordCrossPromoteImpression", args);
}

void AppsFlyer::attributeAndOpenStore(std::string_view appID, std::string_view campaign,
                                      const std::map<std::string, std::string>& parameters,
                                      std::function<void(const std::string&)> onOpenStoreLinkGenerated) {
    nlohmann::json args = {{"app_id", appID}, {"campaign", campaign}, {"parameters", parameters}};
    if (!m_Started) {
        m_Recorder.NotAccepted("attributeAndOpenStore", args, "dropped", "AppsFlyer has not started");
        return;
    }
    if (appID.empty()) {
        m_Recorder.NotAccepted("attributeAndOpenStore", args, "refused", "the promoted app id is empty");
        return;
    }
    // The promoted app is the path, while af_siteid names the promoting app, the id given to
    // initSDK. For campaign "summer sale" and own id "id1" the query reads
    // ?pid=af_cross_promotion&c=summer%20sale&af_siteid=id1. Every variable part is encoded, so an
    // & or = inside a value cannot split the query.
    std::string link = std::string(kClickLinkBase) + QueryEncoded(appID) +
                       "?pid=af_cross_promotion&c=" + QueryEncoded(campaign) +
                       "&af_siteid=" + QueryEncoded(m_AppId);
    // Extra parameters follow in the map's key order, which makes the link the same for the same
    // input.
    for (const auto& [key, value] : parameters)
        link += "&" + QueryEncoded(key) + "=" + QueryEncoded(value);
    args["link"] = link;
    m_Recorder.Accepted("attributeAndOpenStore", args);
    // A click without a callback is still recorded, link included.
    if (!onOpenStoreLinkGenerated) return;
    m_Dispatcher.Enqueue(
        [link = std::move(link), answer = std::move(onOpenStoreLinkGenerated)] { answer(link); },
        kStoreLinkDelaySeconds);
}

void AppsFlyer::AFLog(std::string_view method, std::string_view message) {
    m_Recorder.Accepted("AFLog", {{"method", method}, {"message", message}});
}

std::map<std::string, std::string> AppsFlyer::CallbackStringToDictionary(std::string_view json) {
    std::map<std::string, std::string> values;
    // With exceptions switched off, malformed text gives a discarded value that is not an object,
    // so bad input ends in the empty map below.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) return values;
    for (const auto& [key, value] : parsed.items()) {
        // Strings are taken as they are because dump() would put quotes round them; other values
        // become their JSON text. {"a":"x","b":true,"c":2} gives x, true and 2, and a nested
        // object stays as JSON text.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace platform::appsflyer
