/*
 * Checks analytics calls against initialisation, naming rules, configured lists and an error
 * allowance, then hands each to the recorder as accepted or not accepted with a reason. Initialize
 * opens the way for design and progression events, which are dropped before it. The value kept by
 * SetCustomDimension01 is attached to later design events, and it must first be in the list given
 * to ConfigureAvailableCustomDimensions01.
 */
#include "platform/gameanalytics/GameAnalytics.h"

#include <algorithm>
#include <cctype>

namespace platform::gameanalytics {

namespace {
constexpr std::size_t kMaxSegments = 5;
constexpr std::size_t kMaxSegmentLength = 32;
constexpr std::size_t kMaxProgressionLength = 64;

bool IsProgressionCharacter(char c) {
    // The cast matters: std::isalnum has undefined behaviour for a negative char, which a byte of
    // non-ASCII text can be.
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view(" -_.()!?").find(c) != std::string_view::npos;
}
}  // namespace

GameAnalytics::GameAnalytics(const ServicesContext& context)
    : m_Recorder(context.Recorder("gameanalytics")),
      m_Log(context.log),
      m_GameKey(context.settings.String("gameanalytics.game_key", "")) {}

// Walks the id from colon to colon and returns the first problem, or an empty string when there is
// none. For "a:b" it measures two segments of length 1 and stops at the missing second colon. An
// empty id, a leading or trailing colon and "a::b" all give a segment of length 0.
std::string GameAnalytics::DesignEventIdProblem(std::string_view eventId) {
    std::size_t segments = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = eventId.find(':', start);
        const std::size_t length = (colon == std::string_view::npos ? eventId.size() : colon) - start;
        ++segments;
        if (length == 0) return "the event id has an empty segment";
        if (length > kMaxSegmentLength) return "a segment of the event id is longer than 32 characters";
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    // Checked after the walk, so an empty or overlong segment is reported ahead of too many
    // segments.
    if (segments > kMaxSegments) return "the event id has more than 5 segments";
    return {};
}

void GameAnalytics::ConfigureAvailableCustomDimensions01(std::vector<std::string> values) {
    // Recorded before the move on the next line, which would leave no values to record.
    m_Recorder.Accepted("ConfigureAvailableCustomDimensions01", {{"values", values}});
    m_Dimensions01 = std::move(values);
}

void GameAnalytics::ConfigureAvailableCustomDimensions02(std::vector<std::string> values) {
    m_Recorder.Accepted("ConfigureAvailableCustomDimensions02", {{"values", values}});
    m_Dimensions02 = std::move(values);
}

void GameAnalytics::ConfigureAvailableCustomDimensions03(std::vector<std::string> values) {
    m_Recorder.Accepted("ConfigureAvailableCustomDimensions03", {{"values", values}});
    m_Dimensions03 = std::move(values);
}

void GameAnalytics::Initialize() {
    // A repeated call changes nothing and is recorded as ignored.
    if (m_Initialized) {
        m_Recorder.NotAccepted("Initialize", {}, "ignored", "already initialised");
        return;
    }
    m_Initialized = true;
    m_Recorder.Accepted("Initialize", {{"game_key", m_GameKey}});
}

void GameAnalytics::NewDesignEvent(std::string_view eventId, std::optional<float> value) {
    // A valid event that nobody records ends here, before any JSON is built. Calls that will be
    // dropped go on, so NotAccepted still receives them.
    if (m_Initialized && DesignEventIdProblem(eventId).empty() && !m_Recorder.IsRecording()) return;
    nlohmann::json args = {{"name", eventId}};
    if (value) args["value"] = *value;
    if (!m_Initialized) {
        m_Recorder.NotAccepted("NewDesignEvent", std::move(args), "dropped",
                               "GameAnalytics is not initialised");
        return;
    }
    if (const std::string problem = DesignEventIdProblem(eventId); !problem.empty()) {
        m_Recorder.NotAccepted("NewDesignEvent", std::move(args), "dropped", problem);
        return;
    }
    // Only design events carry the dimension; progression events are recorded without it.
    if (!m_CustomDimension01.empty()) args["custom_01"] = m_CustomDimension01;
    m_Recorder.Accepted("NewDesignEvent", std::move(args));
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression01) {
    nlohmann::json args = {{"name", std::string(engine::EnumName(status)) + ":" + std::string(progression01)},
                           {"status", engine::EnumName(status)},
                           {"progression01", progression01}};
    if (!m_Initialized) {
        m_Recorder.NotAccepted("NewProgressionEvent", std::move(args), "dropped",
                               "GameAnalytics is not initialised");
        return;
    }
    // The empty name needs its own test because all_of is true for an empty range. A colon is not
    // an allowed character, so in an accepted event the one in "name" separates status from
    // progression.
    if (progression01.empty() || progression01.size() > kMaxProgressionLength ||
        !std::all_of(progression01.begin(), progression01.end(), IsProgressionCharacter)) {
        m_Recorder.NotAccepted("NewProgressionEvent", std::move(args), "dropped",
                               "the progression name must be 1 to 64 letters, digits, spaces or -_.()!?");
        return;
    }
    m_Recorder.Accepted("NewProgressionEvent", std::move(args));
}

void GameAnalytics::SetCustomDimension01(std::string_view value) {
    const nlohmann::json args = {{"value", value}};
    // A refused value leaves the earlier dimension in force. Configuring a new list later does not
    // recheck the value already set.
    if (std::find(m_Dimensions01.begin(), m_Dimensions01.end(), value) == m_Dimensions01.end()) {
        m_Log.Warning("GameAnalytics: custom dimension 01 value '" + std::string(value) +
                      "' is not in the configured list and is ignored");
        m_Recorder.NotAccepted("SetCustomDimension01", args, "ignored",
                               "the value is not in the configured list");
        return;
    }
    m_CustomDimension01 = value;
    m_Recorder.Accepted("SetCustomDimension01", args);
}

void GameAnalytics::ReportException(std::string_view message, std::string_view stackTrace) {
    const nlohmann::json args = {{"message", message}, {"stack_trace", stackTrace}};
    // Only accepted reports use up the allowance: with a count of 2, two reports pass and the
    // third is dropped. Initialisation is not required here.
    if (m_AllowedErrorCount <= 0) {
        m_Recorder.NotAccepted("ReportException", args, "dropped", "the allowed error count is used up");
        return;
    }
    --m_AllowedErrorCount;
    m_Recorder.Accepted("ReportException", args);
}

}  // namespace platform::gameanalytics
