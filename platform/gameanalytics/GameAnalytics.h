#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "platform/services/ServicesContext.h"

namespace platform::gameanalytics {

enum class ProgressionStatus { Start, Complete, Fail };

}  // namespace platform::gameanalytics

LOCKUP_ENUM_NAMES(platform::gameanalytics::ProgressionStatus, Start, Complete, Fail);

namespace platform::gameanalytics {

// Stands in for the GameAnalytics client, recording to the "gameanalytics" outbox. It applies the service's
// rules: nothing is sent before Initialize; a design event id has 1 to 5 segments separated by ":", each of
// 1 to 32 characters; a progression name is 1 to 64 letters, digits, spaces or - _ . ( ) ! ?; a custom
// dimension value outside its configured list is ignored with a warning; the error reporter takes reports
// while its allowed-error count lasts.
class GameAnalytics {
public:
    explicit GameAnalytics(const ServicesContext& context);

    void ConfigureAvailableCustomDimensions01(std::vector<std::string> values);
    void ConfigureAvailableCustomDimensions02(std::vector<std::string> values);
    void ConfigureAvailableCustomDimensions03(std::vector<std::string> values);
    void Initialize();
    bool IsInitialized() const { return m_Initialized; }

    void NewDesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt);
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression01);
    void SetCustomDimension01(std::string_view value);

    int AllowedErrorCount() const { return m_AllowedErrorCount; }
    void SetAllowedErrorCount(int count) { m_AllowedErrorCount = count; }
    void ReportException(std::string_view message, std::string_view stackTrace);

    // The reason an id breaks the design-event rules, or "" when it is valid.
    static std::string DesignEventIdProblem(std::string_view eventId);

private:
    ServiceRecorder m_Recorder;
    engine::Logger& m_Log;
    std::string m_GameKey;
    std::vector<std::string> m_Dimensions01;
    std::vector<std::string> m_Dimensions02;
    std::vector<std::string> m_Dimensions03;
    std::string m_CustomDimension01;
    bool m_Initialized = false;
    int m_AllowedErrorCount = 10;
};

}  // namespace platform::gameanalytics
