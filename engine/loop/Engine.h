#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/dispatch/MainThreadDispatcher.h"
#include "engine/input/Input.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/log/Logger.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/ServiceRegistry.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path dataDirectory;
    std::filesystem::path assetsDirectory;
    std::uint64_t seed = 0;
    std::string version;
    bool isDebugBuild = false;
    std::unique_ptr<UrlOpener> urlOpener;
    // Silent mixes without a device (tests, headless runs); Device plays through the sound card.
    AudioOutputMode audioOutput = AudioOutputMode::Silent;
};

// The running engine: its services and the frame loop that drives every component. One exists at a time; game
// and SDK code reach the services through `Engine::Get()`.
class Engine {
public:
    static constexpr const char* kPreferencesFileName = "preferences.sqlite";
    // How often, in unscaled seconds of play, the preference store's log is folded into its file.
    static constexpr double kPreferencesCheckpointSeconds = 120.0;

    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool HasInstance();

    Logger& log() { return m_Log; }
    Time& time() { return m_Time; }
    Random& random() { return m_Random; }
    AudioSystem& audio() { return m_Audio; }
    PhysicsWorld& physics() { return m_Physics; }
    PreferenceStore& prefs() { return m_Prefs; }
    Application& application() { return m_Application; }
    MainThreadDispatcher& dispatcher() { return m_Dispatcher; }
    net::WebRequests& web() { return m_Web; }
    Input& input() { return m_Input; }
    Screen& screen() { return m_Screen; }
    Resources& resources() { return m_Resources; }
    World& world() { return m_World; }
    SceneManager& scenes() { return m_Scenes; }
    FrameHooks& hooks() { return m_Hooks; }
    ServiceRegistry& services() { return m_Services; }
    TweenSystem& tweens() { return m_Tweens; }
    ui::UiSystem& ui() { return m_Ui; }
    Renderer& renderer() { return *m_Renderer; }
    // Where services append their files without making a frame wait; written out on pause and quit.
    BackgroundFileWriter& fileWriter() { return m_FileWriter; }

    // Puts another renderer in place of the current one (a window's OpenGL renderer in place of the null one
    // the engine starts with); the cameras and meshes already enabled join it. When `make` gives nothing, a
    // null renderer takes over again and false is returned.
    bool ReplaceRenderer(const std::function<std::unique_ptr<Renderer>()>& make);

    // Runs one frame that lasted `unscaledDeltaSeconds` of real (or simulated) time.
    void Frame(double unscaledDeltaSeconds);

    // The application went to the background or came back; preferences are committed and the background
    // writes finished on pausing.
    void SetPaused(bool paused);
    // The window gained or lost the input focus (another window took it, or it came back); components hear
    // each change.
    void SetFocused(bool focused);
    // The application is closing: components hear it, the preferences are committed and the background
    // writes finished.
    void NotifyQuit();

private:
    void RunFixedSteps();

    // First, so that it outlives every service that appends through it.
    BackgroundFileWriter m_FileWriter;
    Logger m_Log;
    AudioSystem m_Audio;
    PhysicsWorld m_Physics;
    Time m_Time;
    Random m_Random;
    PreferenceStore m_Prefs;
    Application m_Application;
    MainThreadDispatcher m_Dispatcher;
    net::WebRequests m_Web;
    Input m_Input;
    Screen m_Screen;
    Resources m_Resources;
    FrameHooks m_Hooks;
    ServiceRegistry m_Services;
    TweenSystem m_Tweens;
    ui::UiSystem m_Ui;
    std::unique_ptr<Renderer> m_Renderer;
    World m_World;
    SceneManager m_Scenes;
    double m_FixedAccumulator = 0.0;
    double m_LastPreferencesCheckpoint = 0.0;  // unscaled time
};

}  // namespace engine
