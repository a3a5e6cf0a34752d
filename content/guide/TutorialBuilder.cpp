/*
 * Turns the tutorial's JSON into step objects under the guide, keeping whatever can be built and
 * returning a list of what cannot. BuildTutorial reads the list of levels, BuildLevel creates a
 * container and its steps, and AddComponent looks up each component's "type" in a table of
 * builders. A builder signals bad data by throwing StepError, which BuildLevel turns into an entry
 * with the step's place before dropping that step. Order in the file matters: steps that belong to
 * a task list need an InitTaskUI earlier in their level, and tips are tied to the following step
 * once the level is complete.
 */
#include "content/guide/TutorialBuilder.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/guide/GameGuide.h"
#include "game/guide/steps/AutoNextStep.h"
#include "game/guide/steps/CheckObjectStatus.h"
#include "game/guide/steps/EndGuide.h"
#include "game/guide/steps/GameGuidePanel.h"
#include "game/guide/steps/GameGuideTaskUI.h"
#include "game/guide/steps/GameGuideUI.h"
#include "game/guide/steps/PlayControlsStatus.h"
#include "game/guide/tasks/EarnMoneyGuide.h"
#include "game/guide/tasks/GuideItemLoadOnTruck.h"
#include "game/guide/tasks/GuideLoadItemTrigger.h"
#include "game/guide/tasks/InitTaskUI.h"
#include "game/guide/tasks/PolledTaskSteps.h"
#include "game/guide/tasks/TaskDetails.h"

namespace content {

namespace {
using nlohmann::json;

// The load bed's volume: the bed inside its walls, up to their tops.
constexpr glm::vec3 kBedVolume{1.7f, 0.6f, 2.1f};

// Everything one level's steps share while they are built.
struct LevelBuild {
    // A new LevelBuild is made for each level, so the open list starts out null every time, while
    // the asset cache is a reference to one map that serves the whole file.
    const TutorialScene& scene;
    const engine::Resources& resources;
    // The level's task list opened last, for the steps of that list.
    InitTaskUI* openList = nullptr;
    // Task assets already read, by path.
    std::map<std::string, std::shared_ptr<const TaskDetails>, std::less<>>& taskAssets;
};

// A problem with a step, to be reported with its place.
struct StepError {
    // Holds only what is wrong; BuildLevel adds the file, level and step number when it catches
    // it.
    std::string message;
};

// A missing key gives the fallback, but a key with an unsuitable value is an error, and that
// includes an explicit null. Numbers convert between kinds without complaint, so 2.7 read as an
// int gives 2.
template <class T>
T Field(const json& fields, const char* key, T fallback) {
    const auto found = fields.find(key);
    if (found == fields.end()) return fallback;
    try {
        return found->get<T>();
    } catch (const json::exception&) {
        throw StepError{std::string("\"") + key + "\" has the wrong type"};
    }
}

// A missing key and an empty string are reported alike, since the fallback is itself empty.
std::string RequiredText(const json& fields, const char* key) {
    std::string text = Field<std::string>(fields, key, {});
    if (text.empty()) throw StepError{std::string("needs a \"") + key + "\""};
    return text;
}

// Steps that name the same path share one read-only TaskDetails.
std::shared_ptr<const TaskDetails> TaskAsset(LevelBuild& build, const std::string& path) {
    if (const auto cached = build.taskAssets.find(path); cached != build.taskAssets.end())
        return cached->second;
    const std::optional<std::string> text = build.resources.ReadText(path);
    if (!text) throw StepError{"task list \"" + path + "\" cannot be read"};
    auto details = std::make_shared<TaskDetails>();
    if (const engine::JsonResult read = engine::FromJsonOverwrite(*text, *details); !read)
        throw StepError{"task list \"" + path + "\": " + read.Error()};
    if (details->Lines().empty()) throw StepError{"task list \"" + path + "\" has no lines"};
    // Stored only after every check has passed, so a cached list has at least one line. A path
    // that fails is read again, and reported again, for each step that names it.
    build.taskAssets.emplace(path, details);
    return details;
}

// For step types that carry indexUi and initTaskUI. The list is checked before the component is
// added, and the component is tied to the InitTaskUI opened most recently in the level, not to one
// named in the JSON.
template <class T>
T& Listed(engine::GameObject& step, const json& fields, LevelBuild& build) {
    if (build.openList == nullptr) throw StepError{"comes before any InitTaskUI step of its level"};
    T& added = step.AddComponent<T>();
    added.indexUi = Field<int>(fields, "indexUi", -1);
    added.initTaskUI = build.openList;
    return added;
}

void AddLoadBed(engine::GameObject& step, const json& fields) {
    auto& load = step.AddComponent<GuideItemLoadOnTruck>();
    // The fallback of 0 fails the check below, so leaving the field out is an error just like a
    // zero or a negative number.
    load.totalObjects = Field<int>(fields, "totalObjects", 0);
    if (load.totalObjects <= 0) throw StepError{"\"totalObjects\" must be positive"};
    // The volume rides on the parked vehicle once the step starts; until then it waits under the step.
    engine::GameObject& bed = step.scene().CreateGameObject("LoadBedVolume", &step.transform());
    auto& box = bed.AddComponent<engine::BoxCollider>();
    box.SetSize(kBedVolume);
    box.SetIsTrigger(true);
    // The two sides are linked both ways: the trigger volume knows the step it serves, and the
    // step knows the volume's transform so that it can move it.
    bed.AddComponent<GuideLoadItemTrigger>().ItemLoadOnTruck = &load;
    load.trigger = &bed.transform();
}

using ComponentBuilder = std::function<void(engine::GameObject&, const json&, LevelBuild&)>;

// Built on the first call and reused afterwards. The keys are the exact "type" strings of the
// JSON, so a new step type needs an entry here, and renaming a key breaks files that use it. Each
// builder adds its component to the step it is given and may throw halfway, because BuildLevel
// then discards the whole step.
const std::map<std::string, ComponentBuilder, std::less<>>& ComponentBuilders() {
    static const std::map<std::string, ComponentBuilder, std::less<>> kBuilders{
        {"GameGuidePanel",
         [](engine::GameObject& step, const json& fields, LevelBuild&) {
             auto& panel = step.AddComponent<GameGuidePanel>();
             panel.gameguideTitle = RequiredText(fields, "title");
             panel.gameguideStatement = RequiredText(fields, "statement");
             panel.status = Field<bool>(fields, "status", true);
         }},
        {"GameGuideUI",
         [](engine::GameObject& step, const json& fields, LevelBuild&) {
             auto& tip = step.AddComponent<GameGuideUI>();
             tip.status = Field<bool>(fields, "status", true);
             // A statement is demanded only of a tip whose status is true; otherwise the text is
             // left empty, even if the file gives one.
             tip.statement = tip.status ? RequiredText(fields, "statement") : std::string{};
         }},
        {"GameGuideTaskUI",
         [](engine::GameObject& step, const json& fields, LevelBuild&) {
             auto& line = step.AddComponent<GameGuideTaskUI>();
             line.status = Field<bool>(fields, "status", true);
             line.statement = Field<std::string>(fields, "statement", {});
         }},
        {"AutoNextStep",
         [](engine::GameObject& step, const json& fields, LevelBuild&) {
             step.AddComponent<AutoNextStep>().delay = Field<float>(fields, "delay", 0.0f);
         }},
        {"PlayControlsStatus",
         [](engine::GameObject& step, const json& fields, LevelBuild&) {
             step.AddComponent<PlayControlsStatus>().status = Field<bool>(fields, "status", true);
         }},
        {"CheckObjectStatus",
         [](engine::GameObject& step, const json& fields, LevelBuild& build) {
             const std::string name = RequiredText(fields, "object");
             const auto found = build.scene.objects.find(name);
             // A name that is not in the map and a name whose reference is empty are both refused,
             // so the transform below is taken from an existing object.
             if (found == build.scene.objects.end() || !found->second)
                 throw StepError{"unknown object \"" + name + "\""};
             auto& check = step.AddComponent<CheckObjectStatus>();
             check.obj = &found->second->transform();
             check.status = Field<bool>(fields, "status", true);
             check.startDelay = Field<float>(fields, "startDelay", 0.0f);
         }},
        {"InitTaskUI",
         [](engine::GameObject& step, const json& fields, LevelBuild& build) {
             auto& open = step.AddComponent<InitTaskUI>();
             open.taskDetail = TaskAsset(build, RequiredText(fields, "tasks"));
             open.intializeUi = Field<int>(fields, "intializeUi", 0);
             open.taskUI = build.scene.taskList;
             // Listed steps that follow in this level attach to this list until another InitTaskUI
             // takes its place.
             build.openList = &open;
         }},
        {"EndGuide",
         [](engine::GameObject& step, const json&, LevelBuild&) { step.AddComponent<EndGuide>(); }},
        {"EarnMoneyGuide",
         [](engine::GameObject& step, const json&, LevelBuild&) { step.AddComponent<EarnMoneyGuide>(); }},
        {"SignInAuction",
         [](engine::GameObject& step, const json&, LevelBuild&) { step.AddComponent<SignInAuction>(); }},
        {"EnterCar",
         [](engine::GameObject& step, const json&, LevelBuild&) { step.AddComponent<EnterCar>(); }},
        {"ParkAtWonUnit",
         [](engine::GameObject& step, const json& fields, LevelBuild&) {
             auto& park = step.AddComponent<ParkAtWonUnit>();
             park.distanceValue = Field<float>(fields, "distanceValue", ParkAtWonUnit::kDefaultDistance);
             // The default applies only when the field is left out; a zero or negative distance in
             // the file is rejected.
             if (park.distanceValue <= 0.0f) throw StepError{"\"distanceValue\" must be positive"};
         }},
        {"ReachAuctionPoint", [](engine::GameObject& step, const json& fields,
                                 LevelBuild& build) { Listed<ReachAuctionPoint>(step, fields, build); }},
        {"WinAuction", [](engine::GameObject& step, const json& fields,
                          LevelBuild& build) { Listed<WinAuction>(step, fields, build); }},
        {"PackItemsOnCar", [](engine::GameObject& step, const json& fields,
                              LevelBuild& build) { Listed<PackItemsOnCar>(step, fields, build); }},
        {"GoToLocalPawnShop", [](engine::GameObject& step, const json& fields,
                                 LevelBuild& build) { Listed<GoToLocalPawnShop>(step, fields, build); }},
        {"SellItemsOnPawnShop", [](engine::GameObject& step, const json& fields,
                                   LevelBuild& build) { Listed<SellItemsOnPawnShop>(step, fields, build); }},
        {"GuideItemLoadOnTruck",
         [](engine::GameObject& step, const json& fields, LevelBuild&) { AddLoadBed(step, fields); }},
    };
    return kBuilders;
}

void AddComponent(engine::GameObject& step, const json& fields, LevelBuild& build) {
    // Checked first because the entries of "components" come straight from the file and can be any
    // JSON value.
    if (!fields.is_object()) throw StepError{"a component is not an object"};
    const std::string type = RequiredText(fields, "type");
    const auto builder = ComponentBuilders().find(type);
    if (builder == ComponentBuilders().end()) throw StepError{"unknown step type \"" + type + "\""};
    builder->second(step, fields, build);
}

// "Step 3 WinAuction": the step's own name, else its component's type, for reading the scene.
std::string StepName(const json& entry, std::size_t index) {
    std::string name = "Step " + std::to_string(index);
    // BuildLevel asks for the name before it validates the entry, so a value that is not an object
    // has to get a name too.
    if (!entry.is_object()) return name;
    // Only the entry's own keys are looked at: a step that lists its parts under "components" and
    // has no "name" is called just "Step 3".
    for (const char* key : {"name", "type"}) {
        if (const auto found = entry.find(key); found != entry.end() && found->is_string())
            return name + " " + found->get<std::string>();
    }
    return name;
}

// A tip tells the player how to end the wait of the step after it ("Tap AUCTIONS ..." before the wait for
// the sign-in), so it goes once that wait is over, and stays away when it is over already.
void LeadTipsToTheirWaits(GameGuide::GuideLevel& level) {
    // Written as index + 1 < size because size() - 1 would wrap round to a huge number for a level
    // with no steps.
    for (std::size_t index = 0; index + 1 < level.level.size(); ++index) {
        auto* tip = level.level[index]->GetComponent<GameGuideUI>();
        // Passes over steps without a tip, tips whose status is false, and tips that share their
        // step with a wait of their own.
        if (tip == nullptr || !tip->status || level.level[index]->GetComponent<PolledTaskStep>() != nullptr)
            continue;
        // Only the direct neighbour counts. Steps that failed to build are not in the list, so a
        // tip followed by a failed step and then a wait is tied to that wait.
        if (auto* wait = level.level[index + 1]->GetComponent<PolledTaskStep>()) tip->goal = wait;
    }
}

void BuildLevel(const json& level, std::size_t levelIndex, GameGuide& guide, LevelBuild& build,
                std::string_view file, DataErrors& errors) {
    engine::Scene& scene = guide.gameObject().scene();
    const auto named = level.find("name");
    const std::string levelName = named != level.end() && named->is_string()
                                      ? named->get<std::string>()
                                      : "Level " + std::to_string(levelIndex);
    engine::GameObject& container = scene.CreateGameObject(levelName, &guide.transform());
    container.SetActive(false);
    // Added before the steps are checked, so a level without usable "steps" still takes up a place
    // in the guide as an empty level. The reference stays valid because nothing else is added to
    // guideLevels while this level is being built.
    GameGuide::GuideLevel& built = guide.guideLevels.emplace_back();

    const auto steps = level.find("steps");
    if (steps == level.end() || !steps->is_array() || steps->empty()) {
        errors.push_back(EntryError(file, levelIndex, levelName, "needs a list of \"steps\""));
        return;
    }
    for (std::size_t index = 0; index < steps->size(); ++index) {
        const json& entry = (*steps)[index];
        engine::GameObject& step = scene.CreateGameObject(StepName(entry, index), &container.transform());
        // Switched off before any component goes on, so the fields are filled in while the step is
        // inactive.
        step.SetActive(false);
        try {
            if (!entry.is_object()) throw StepError{"is not an object"};
            const auto components = entry.find("components");
            if (components == entry.end()) {
                // Without "components" the entry itself serves as the single component, its "type"
                // and fields sitting next to the step's name.
                AddComponent(step, entry, build);
            } else {
                if (!components->is_array() || components->empty())
                    throw StepError{"\"components\" must be a non-empty list"};
                for (const json& component : *components)
                    AddComponent(step, component, build);
            }
            // Reached only when every component was added, so a step is either complete in the
            // level or absent from it.
            built.level.emplace_back(&step);
        } catch (const StepError& error) {
            // The number is the step's position in the file. If step 1 of 0, 1 and 2 fails, the
            // message says "step 1", while the built level holds two steps at places 0 and 1.
            errors.push_back(EntryError(file, levelIndex, levelName,
                                        "step " + std::to_string(index) + ": " + error.message));
            // Removes the half-built step along with the components it had already received.
            scene.world().DestroyImmediate(step);
        }
    }
    // Has to wait until all steps exist, since a tip points to the step after it.
    LeadTipsToTheirWaits(built);
}
}  // namespace

DataErrors BuildTutorial(std::string_view text, GameGuide& guide, const TutorialScene& scene,
                         const engine::Resources& resources, std::string_view file) {
    DataErrors errors;
    // Declared outside the loop so that levels naming the same task list read it once. The steps
    // hold shared pointers, so the lists outlive this map.
    std::map<std::string, std::shared_ptr<const TaskDetails>, std::less<>> taskAssets;
    const std::vector<json> levels = ReadDataList(text, file, "levels", errors);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (!levels[index].is_object()) {
            errors.push_back(EntryError(file, index, {}, "is not an object"));
            // No entry is added to the guide for such a level, so the levels after it move up one
            // place there, though errors still give their position in the file.
            continue;
        }
        LevelBuild build{scene, resources, nullptr, taskAssets};
        BuildLevel(levels[index], index, guide, build, file, errors);
    }
    return errors;
}

}  // namespace content
