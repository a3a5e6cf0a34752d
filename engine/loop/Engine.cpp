#include "engine/loop/Engine.h"

#include <cassert>

#include "engine/render/NullRenderer.h"

namespace engine {

namespace {
Engine* s_Current = nullptr;
}

Engine::Engine(EngineConfig config)
    : m_Audio(m_Log, config.audioOutput),
      m_Physics(m_Log),
      m_Random(config.seed),
      m_Prefs(config.dataDirectory / kPreferencesFileName, m_Log),
      m_Application(ApplicationInfo{config.dataDirectory, config.version, config.isDebugBuild},
                    std::move(config.urlOpener), m_Log),
      m_Dispatcher(m_Log),
      m_Web(m_Log),
      m_Resources(config.assetsDirectory, m_Log),
      m_Tweens(m_Time, m_Log),
      m_Ui(m_Input, m_Screen, m_Time, m_Log),
      m_World(m_Time, m_Log),
      m_Scenes(m_World, m_Log) {
    assert(s_Current == nullptr && "only one engine runs at a time");
    s_Current = this;
    m_Renderer = std::make_unique<NullRenderer>(m_Scenes, m_Screen, m_Log);
    // The physics step runs after the fixed updates, so forces added there apply in the same step.
    m_Hooks.Add(FramePhase::FixedStep, [this] { m_Physics.Step(m_Time.fixedDeltaTime()); });
    m_Hooks.Add(FramePhase::FixedStep, [this] { m_Tweens.Update(UpdateType::Fixed); });
    m_Hooks.Add(FramePhase::Tweens, [this] { m_Tweens.Update(UpdateType::Normal); });
    m_Hooks.Add(FramePhase::LateTweens, [this] { m_Tweens.Update(UpdateType::Late); });
}

Engine::~Engine() {
    // Components may reach the services while their scenes are destroyed, so this engine stays current until
    // then.
    m_Scenes.UnloadAll();
    m_Renderer.reset();
    m_Prefs.Commit();
    s_Current = nullptr;
}

Engine& Engine::Get() {
    assert(s_Current != nullptr && "no engine is running");
    return *s_Current;
}

bool Engine::HasInstance() {
    return s_Current != nullptr;
}

bool Engine::ReplaceRenderer(const std::function<std::unique_ptr<Renderer>()>& make) {
    m_Renderer.reset();  // one renderer runs at a time
    m_Renderer = make();
    if (m_Renderer) return true;
    m_Renderer = std::make_unique<NullRenderer>(m_Scenes, m_Screen, m_Log);
    return false;
}

void Engine::Frame(double unscaledDeltaSeconds) {
    m_Time.BeginFrame(unscaledDeltaSeconds);
    m_Scenes.ProcessLoads();
    m_Dispatcher.Drain(m_Time.unscaledTime());
    m_Web.Poll();                    // finished requests complete before this frame's components run
    m_Hooks.Run(FramePhase::Input);  // the backend reports what happened since the last frame
    m_Input.BeginFrame();
    m_World.RunPendingStarts();
    RunFixedSteps();
    m_World.RunPendingStarts();
    m_World.Update();
    m_World.Coroutines().ResumeFramePass();
    m_World.DelayedCalls().Run(m_Time.time());
    m_Hooks.Run(FramePhase::Tweens);
    m_World.LateUpdate();
    m_Hooks.Run(FramePhase::LateTweens);
    m_Ui.RunInterfaceEvents();
    if (m_Hooks.Run(FramePhase::InterfaceEvents)) m_Ui.InvalidateLayout();
    m_Ui.BuildDrawList();
    m_Renderer->RenderFrame(&m_Ui.drawList());
    m_Hooks.Run(FramePhase::Render);  // the window presents what was drawn
    m_Audio.Update(m_Time.unscaledDeltaTime());
    m_World.Coroutines().ResumeEndOfFramePass();
    m_World.FlushDestroyQueue();
    if (m_Time.unscaledTime() - m_LastPreferencesCheckpoint >= kPreferencesCheckpointSeconds) {
        m_LastPreferencesCheckpoint = m_Time.unscaledTime();
        m_Prefs.Checkpoint();
    } else {
        m_Prefs.Commit();
    }
}

void Engine::RunFixedSteps() {
    // Fixed steps follow scaled time: a slower time scale runs fewer of them, time scale 0 none.
    m_FixedAccumulator += m_Time.deltaTime();
    const double step = m_Time.fixedDeltaTime();
    // A small tolerance keeps a frame of exactly one step from landing a hair short of it.
    while (m_FixedAccumulator + 1e-9 >= step) {
        m_FixedAccumulator -= step;
        m_Time.BeginFixedStep();
        m_World.FixedUpdate();
        m_Hooks.Run(FramePhase::FixedStep);
        m_Time.EndFixedStep();
    }
}

void Engine::SetPaused(bool paused) {
    if (m_Application.isPaused() == paused) return;
    m_Application.NotifyPaused(paused);
    m_Audio.SetPaused(paused);
    m_World.BroadcastApplicationPause(paused);
    if (!paused) return;
    m_Prefs.Checkpoint();
    m_FileWriter.Flush();
}

void Engine::SetFocused(bool focused) {
    if (m_Application.isFocused() == focused) return;
    m_Application.NotifyFocused(focused);
    m_World.BroadcastApplicationFocus(focused);
}

void Engine::NotifyQuit() {
    m_World.BroadcastApplicationQuit();
    m_Prefs.Checkpoint();
    m_FileWriter.Flush();
}

}  // namespace engine
