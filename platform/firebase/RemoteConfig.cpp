/*
 * Downloads a parameter template, keeps it apart from the values in use until it is activated, and
 * saves both sets in a JSON state file. FetchAsync tries the cache, then the throttle, and only
 * then starts a web request; FinishFetch parses the answer with ReadTemplate and either replaces
 * m_Fetched or ends in Fail. ActivateAsync copies m_Fetched to m_Active, which GetValue reads
 * ahead of the defaults. Completions carry no result, so callers look at Info() for the outcome.
 */
#include "platform/firebase/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::firebase {

namespace {
// Matching is exact and case-sensitive: "True" is in neither list, so BooleanValue throws for it.
constexpr std::array<std::string_view, 6> kTrueWords{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> kFalseWords{"0", "false", "f", "no", "n", "off", ""};

// Wall-clock time, because the saved fetch times must stay comparable after a restart.
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

nlohmann::json ToJson(const std::map<std::string, std::string, std::less<>>& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values)
        object[key] = value;
    return object;
}

std::map<std::string, std::string, std::less<>> FromJson(const nlohmann::json& object) {
    std::map<std::string, std::string, std::less<>> values;
    if (!object.is_object()) return values;
    for (const auto& [key, value] : object.items()) {
        // Entries that are not text are skipped, so one odd entry in the state file does not lose
        // the others.
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

// The parameters of a template, or the reason it is not one. A value the service would hold as text is
// taken as its text: strings as they are, numbers and booleans as written. A parameter that defers to the
// in-app default ("useInAppDefault") is left out.
std::string ReadTemplate(const std::string& text,
                         std::map<std::string, std::string, std::less<>>& parameters) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return "the template is not JSON";
    if (!parsed.is_object()) return "the template is not a JSON object";
    const auto found = parsed.find("parameters");
    // An empty object {} counts as a valid template without parameters; an object with other keys
    // but no "parameters" is refused.
    if (found == parsed.end())
        return parsed.empty() ? std::string() : "the template has no \"parameters\" object";
    if (!found->is_object()) return "the template's \"parameters\" is not an object";
    for (const auto& [key, parameter] : found->items()) {
        const auto defaultValue = parameter.is_object() ? parameter.find("defaultValue") : parameter.end();
        if (!parameter.is_object() || defaultValue == parameter.end() || !defaultValue->is_object()) {
            return "the parameter \"" + key + "\" has no \"defaultValue\" object";
        }
        // Once such a template is activated, GetValue finds no active entry for the key and falls
        // through to m_Defaults.
        if (defaultValue->value("useInAppDefault", false)) continue;
        const auto value = defaultValue->find("value");
        if (value == defaultValue->end() || value->is_object() || value->is_array() || value->is_null()) {
            return "the parameter \"" + key + "\" has no \"value\"";
        }
        // dump() on a string would keep its JSON quotes, so strings are taken directly; the number
        // 3 becomes "3" and true becomes "true".
        parameters[key] = value->is_string() ? value->get<std::string>() : value->dump();
    }
    return {};
}
}  // namespace

bool ConfigValue::BooleanValue() const {
    if (std::find(kTrueWords.begin(), kTrueWords.end(), m_Text) != kTrueWords.end()) return true;
    if (std::find(kFalseWords.begin(), kFalseWords.end(), m_Text) != kFalseWords.end()) return false;
    throw std::invalid_argument("[" + m_Text + "] is not a valid boolean value");
}

// Negative throttle settings are raised to 0. A fetch limit of 0 throttles every fetch the cache
// does not answer, and the default window of 60 minutes is held as 3600 seconds. LoadState runs in
// the body because it fills members that are initialised after the ones listed here.
RemoteConfig::RemoteConfig(const ServicesContext& context)
    : m_Recorder(context.Recorder("remote_config")),
      m_Dispatcher(context.dispatcher),
      m_Web(context.web),
      m_Log(context.log),
      m_TemplateUrl(context.settings.String(
          "remote_config.template_url", "file://" + (context.dataDirectory / "remote_config.json").string())),
      m_StateFile(context.dataDirectory / "services" / "remote_config_state.json"),
      m_ThrottleFetches(std::max(0, context.settings.Integer("remote_config.throttle_fetches", 5))),
      m_ThrottleSeconds(std::max(0.0, context.settings.Number("remote_config.throttle_minutes", 60.0)) *
                        60.0) {
    m_Limits.timeoutSeconds = context.settings.Number("remote_config.timeout_seconds", 10.0);
    m_Limits.maxBodyBytes = 1024 * 1024;
    LoadState();
}

void RemoteConfig::LoadState() {
    std::ifstream in(m_StateFile, std::ios::binary);
    // A missing file is the normal first launch, so it leaves the initial values without a
    // warning.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json state = nlohmann::json::parse(text.str(), nullptr, false);
    if (!state.is_object()) {
        m_Log.Warning("Remote config state " + m_StateFile.string() +
                      " is unreadable; starting without values");
        return;
    }
    m_Active = FromJson(state.value("active", nlohmann::json::object()));
    m_Fetched = FromJson(state.value("fetched", nlohmann::json::object()));
    m_HasFetched = state.value("has_fetched", false);
    m_FetchedIsActive = state.value("fetched_is_active", true);
    m_FetchedAt = state.value("fetched_at", 0.0);
    if (const auto times = state.find("fetch_times"); times != state.end() && times->is_array()) {
        for (const auto& time : *times) {
            if (time.is_number()) m_FetchTimes.push_back(time.get<double>());
        }
    }
}

// Writes to a ".part" file and renames it over the old one, so a write that fails midway leaves
// the previous state in place. The inner scope closes the stream before the rename.
void RemoteConfig::SaveState() const {
    const nlohmann::json state = {{"active", ToJson(m_Active)},  {"fetched", ToJson(m_Fetched)},
                                  {"has_fetched", m_HasFetched}, {"fetched_is_active", m_FetchedIsActive},
                                  {"fetched_at", m_FetchedAt},   {"fetch_times", m_FetchTimes}};
    std::error_code error;
    // The error is not checked here: if the directory is missing, opening the file fails and the
    // warning below reports it.
    std::filesystem::create_directories(m_StateFile.parent_path(), error);
    const std::filesystem::path part = m_StateFile.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << state.dump();
        if (!out) {
            m_Log.Warning("Remote config state could not be written to " + m_StateFile.string());
            return;
        }
    }
    std::filesystem::rename(part, m_StateFile, error);
}

// Replaces the whole earlier set instead of merging into it. Defaults are not part of the saved
// state, so they have to be set again on each launch.
void RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    m_Defaults.clear();
    for (auto& [key, value] : defaults)
        m_Defaults.emplace(key, std::move(value));
    m_Recorder.Accepted("SetDefaultsAsync", {{"defaults", ToJson(m_Defaults)}});
}

void RemoteConfig::FetchAsync(std::chrono::duration<double> cacheExpiration, Completion completion) {
    const double now = Now();
    const nlohmann::json args = {{"cache_expiration_seconds", cacheExpiration.count()},
                                 {"url", m_TemplateUrl}};
    m_Info.lastFetchStatus = LastFetchStatus::Pending;
    // Tested before the throttle, so a cached answer uses up no fetch. With an expiration of 3600
    // seconds, a fetch made 600 seconds ago still answers; an expiration of 0 passes on to the
    // throttle.
    if (m_HasFetched && now - m_FetchedAt < cacheExpiration.count()) {
        m_Recorder.NotAccepted("FetchAsync", args, "cached",
                               "the last fetch is younger than the cache expiration");
        m_Info.lastFetchStatus = LastFetchStatus::Success;
        m_Dispatcher.Enqueue(std::move(completion));
        return;
    }
    // Drops the times that have left the window, so the count below covers recent fetches only.
    // With the defaults of 5 fetches in 60 minutes, a sixth is refused until the oldest time is
    // 3600 seconds old.
    std::erase_if(m_FetchTimes, [&](double time) { return now - time >= m_ThrottleSeconds; });
    if (static_cast<int>(m_FetchTimes.size()) >= m_ThrottleFetches) {
        Fail(FetchFailureReason::Throttled, "throttled",
             std::to_string(m_FetchTimes.size()) + " fetches within the last " +
                 std::to_string(static_cast<int>(m_ThrottleSeconds / 60)) + " minutes",
             std::move(completion));
        m_Recorder.NotAccepted("FetchAsync", args, "throttled",
                               "too many fetches within the throttle window");
        return;
    }
    // Counted and saved before the request goes out, so a fetch that later fails, or is cut short
    // by the game closing, still counts after a restart.
    m_FetchTimes.push_back(now);
    SaveState();
    m_Recorder.Accepted("FetchAsync", args);
    const engine::net::WebRequest request = m_Web.Get(m_TemplateUrl, m_Limits);
    // The callback captures this, so the object must outlive the request. It is mutable because
    // the completion is moved out of the capture, which works for a single call.
    request.OnCompleted(
        [this, completion = std::move(completion)](const engine::net::WebRequest& done) mutable {
            FinishFetch(done, std::move(completion));
        });
}

// Leaves m_Fetched, m_FetchedAt and the active values alone, so a failed fetch costs no earlier
// value.
void RemoteConfig::Fail(FetchFailureReason reason, std::string_view outcome, const std::string& why,
                        Completion completion) {
    m_Info.lastFetchStatus = LastFetchStatus::Failure;
    m_Info.lastFetchFailureReason = reason;
    // FetchAsync records a throttled call itself under its own name, so a second entry is left out
    // here.
    if (outcome != "throttled")
        m_Recorder.NotAccepted("FetchCompleted", {{"url", m_TemplateUrl}}, outcome, why);
    m_Dispatcher.Enqueue(std::move(completion));
}

void RemoteConfig::FinishFetch(const engine::net::WebRequest& request, Completion completion) {
    if (request.isNetworkOrHttpError()) {
        // Without an error text the status code serves as the reason, for example "HTTP status
        // 404".
        const std::string why = request.error().empty()
                                    ? "HTTP status " + std::to_string(request.responseCode())
                                    : request.error();
        Fail(FetchFailureReason::Error, "failed", why, std::move(completion));
        return;
    }
    // Filled locally because ReadTemplate may reject a template after storing some of its
    // parameters; m_Fetched changes only when the whole template is good.
    std::map<std::string, std::string, std::less<>> parameters;
    if (const std::string problem = ReadTemplate(request.text(), parameters); !problem.empty()) {
        Fail(FetchFailureReason::Error, "failed", problem, std::move(completion));
        return;
    }
    m_Fetched = std::move(parameters);
    m_HasFetched = true;
    // Set even if the new template equals the active one, so the next ActivateAsync returns true.
    m_FetchedIsActive = false;
    m_FetchedAt = Now();
    SaveState();
    // The failure reason of an earlier fetch is not reset, so it has meaning only while the status
    // is Failure.
    m_Info.lastFetchStatus = LastFetchStatus::Success;
    m_Recorder.Accepted("FetchCompleted", {{"url", m_TemplateUrl}, {"parameters", ToJson(m_Fetched)}});
    // Queued last, so a completion that calls ActivateAsync finds the new values in place.
    m_Dispatcher.Enqueue(std::move(completion));
}

bool RemoteConfig::ActivateAsync() {
    const bool changed = m_HasFetched && !m_FetchedIsActive;
    if (changed) {
        // Copied, not moved, because SaveState still writes m_Fetched under "fetched".
        m_Active = m_Fetched;
        m_FetchedIsActive = true;
        SaveState();
    }
    m_Recorder.Accepted("ActivateAsync", {{"activated", changed}});
    return changed;
}

// Active values loaded from the state file are served before any fetch in this launch. Values
// fetched but not yet activated are not visible here.
ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    if (const auto active = m_Active.find(key); active != m_Active.end()) {
        return {active->second, ValueSource::RemoteValue};
    }
    if (const auto fallback = m_Defaults.find(key); fallback != m_Defaults.end()) {
        return {fallback->second, ValueSource::DefaultValue};
    }
    return {"", ValueSource::StaticValue};
}

}  // namespace platform::firebase
