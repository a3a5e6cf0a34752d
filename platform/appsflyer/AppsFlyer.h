#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/ServicesContext.h"

namespace platform::appsflyer {

// What the AppsFlyer client calls back with once it has started: the install's attribution, or why it has
// none. The calls come on the main thread.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// Stands in for the AppsFlyer client, recording to the "appsflyer" outbox. Like the real client it refuses to
// start without a developer key and an app id, drops events until it has started, and after the start calls
// the listener back with the conversion data of "appsflyer.conversion_data" (an organic install unless a
// tester says otherwise), or with "appsflyer.conversion_error" when that is set.
class AppsFlyer {
public:
    explicit AppsFlyer(const ServicesContext& context);

    void setIsDebug(bool debug);
    // The listener must outlive the client or be taken back with SetListener(nullptr).
    void initSDK(std::string_view devKey, std::string_view appId, ConversionListener* listener);
    void startSDK();
    void sendEvent(std::string_view name, const std::map<std::string, std::string>& values);
    // Cross-promotion: an impression of another app's creative. Dropped until the client has started.
    void recordCrossPromoteImpression(std::string_view appID, std::string_view campaign,
                                      const std::map<std::string, std::string>& parameters);
    // Cross-promotion: a click on another app's creative. The client records it and answers on the main
    // thread with the attributed store link (AppsFlyer's click link for the promoted app, which leads to its
    // store page); `onOpenStoreLinkGenerated` is called only when the click was accepted, and the caller
    // opens the link.
    void attributeAndOpenStore(std::string_view appID, std::string_view campaign,
                               const std::map<std::string, std::string>& parameters,
                               std::function<void(const std::string&)> onOpenStoreLinkGenerated);
    // A line in the client's own log.
    void AFLog(std::string_view method, std::string_view message);
    void SetListener(ConversionListener* listener) { m_Listener = listener; }
    bool IsStarted() const { return m_Started; }

    // The flat object of a callback's JSON text, values as text; empty when it is not one.
    static std::map<std::string, std::string> CallbackStringToDictionary(std::string_view json);

private:
    ServiceRecorder m_Recorder;
    engine::MainThreadDispatcher& m_Dispatcher;
    std::string m_ConversionData;
    std::string m_ConversionError;
    ConversionListener* m_Listener = nullptr;
    std::string m_DevKey;
    std::string m_AppId;
    bool m_Initialized = false;
    bool m_Started = false;
};

}  // namespace platform::appsflyer
