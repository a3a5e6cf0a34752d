#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AdPictures.h"
#include "app/autoplay/AdWatcher.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/BotContext.h"
#include "app/autoplay/GuideReader.h"
#include "engine/loop/FrameHooks.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

// Plays the game through its input: runs its steps one after the other, each frame before the input takes
// the frame's events, and writes a line per step and the summary last. Every step has a time limit and the
// whole run one more, so a stuck bot ends with a message naming what it waited for instead of hanging.
class AutoplayBot {
public:
    static constexpr double kDefaultRunLimit = 900.0;  // game seconds

    AutoplayBot(engine::Engine& engine, std::ostream& out, std::vector<std::unique_ptr<AutoplayStep>> steps,
                double runLimit = kDefaultRunLimit, Hands hands = Hands::KeysAndTouch);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    bool finished() const { return m_Finished; }
    const AutoplaySummary& summary() const { return m_Context.summary(); }
    // 0 won, 1 lost, 3 failed (2 is the command line's).
    int exitCode() const;

    // Ends the run as failed from outside (the frames ran out, the window closed).
    void Abort(const std::string& reason);

    // One frame of thinking; the frame loop calls it through the input phase.
    void Think();

    // Keeps a picture of each ad and notice before an ad in `folder` (a window's run).
    void KeepAdPictures(std::filesystem::path folder);

private:
    void Fail(const std::string& reason);
    // Logs the window losing and regaining the focus, as the game is told.
    void NoteFocus();
    void Finish();
    std::string_view CurrentStepName() const;

    engine::Engine& m_Engine;
    AutoplayReport m_Report;
    BotContext m_Context;
    GuideReader m_Guide;
    std::vector<std::unique_ptr<AutoplayStep>> m_Steps;
    double m_RunLimit;
    std::optional<double> m_RunStart;
    std::size_t m_Current = 0;
    bool m_StepBegun = false;
    double m_StepStart = 0.0;
    bool m_Finished = false;
    engine::FrameHooks::HookId m_Hook = 0;
    AdWatcher m_AdWatcher;
    std::optional<AdPictures> m_AdPictures;
    bool m_Focused = true;
    double m_LastThink = 0.0;
};

}  // namespace app::autoplay
