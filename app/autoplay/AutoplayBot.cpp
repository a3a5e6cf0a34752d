#include "app/autoplay/AutoplayBot.h"

#include <cstdio>

#include "engine/loop/Engine.h"

namespace app::autoplay {

AutoplayBot::AutoplayBot(engine::Engine& engine, std::ostream& out,
                         std::vector<std::unique_ptr<AutoplayStep>> steps, double runLimit, Hands hands)
    : m_Engine(engine),
      m_Report(out),
      m_Context(engine, m_Report, hands),
      m_Steps(std::move(steps)),
      m_RunLimit(runLimit) {
    // Thinking comes first in the frame, then the scripted input reports what the bot decided, before the
    // input turns the reports into this frame's state.
    m_Hook = engine.hooks().Add(engine::FramePhase::Input, [this] {
        Think();
        m_Context.input().Advance();
    });
}

AutoplayBot::~AutoplayBot() {
    m_Engine.hooks().Remove(m_Hook);
}

int AutoplayBot::exitCode() const {
    switch (summary().result) {
        case AutoplaySummary::Result::Won:
            return 0;
        case AutoplaySummary::Result::Lost:
            return 1;
        case AutoplaySummary::Result::Failed:
            return 3;
    }
    return 3;
}

std::string_view AutoplayBot::CurrentStepName() const {
    return m_Current < m_Steps.size() ? m_Steps[m_Current]->name() : std::string_view("end");
}

void AutoplayBot::Abort(const std::string& reason) {
    if (!m_Finished) Fail(reason);
}

void AutoplayBot::Fail(const std::string& reason) {
    AutoplaySummary& summary = m_Context.summary();
    summary.result = AutoplaySummary::Result::Failed;
    summary.failedStep = std::string(CurrentStepName());
    summary.failure = reason;
    m_Context.Log(CurrentStepName(), "FAILED: " + reason);
    Finish();
}

void AutoplayBot::Finish() {
    m_Context.input().ReleaseAll();
    m_Context.summary().guideLevel = m_Context.game().GuideLevel();
    m_Report.Summary(m_Context.summary());
    m_Finished = true;
}

void AutoplayBot::KeepAdPictures(std::filesystem::path folder) {
    m_AdPictures.emplace(m_Engine, std::move(folder));
}

void AutoplayBot::NoteFocus() {
    const bool focused = m_Engine.application().isFocused();
    if (focused == m_Focused) return;
    m_Focused = focused;
    m_Context.Log(CurrentStepName(),
                  focused ? "the window has the focus again" : "the window lost the focus");
}

void AutoplayBot::Think() {
    if (m_Finished) return;
    NoteFocus();
    const double now = m_Context.now();
    if (!m_RunStart) {
        m_RunStart = now;
        m_LastThink = now;
    }
    if (m_Current >= m_Steps.size()) {
        Finish();
        return;
    }
    AutoplayStep& step = *m_Steps[m_Current];
    if (!m_StepBegun) {
        m_StepBegun = true;
        m_StepStart = now;
        step.Begin(m_Context);
    }
    const double sinceLastThink = now - m_LastThink;
    m_LastThink = now;
    // An ad or the consent form covers the game: the step's clock stops while the bot deals with it, and
    // its thumbs leave the controls, as a player's do to reach the ad; the step presses them anew after.
    const bool covered = m_AdWatcher.Handle(m_Context);
    if (m_AdPictures) {
        if (const auto picture = m_AdPictures->Update(m_AdWatcher.covering()))
            m_Context.Log(CurrentStepName(),
                          "picture of " + m_AdWatcher.covering() + ": " + picture->string());
    }
    if (covered) {
        m_Context.input().HoldKeys({});
        m_StepStart += sinceLastThink;
        return;
    }
    char limit[96];
    if (now - m_StepStart > step.timeLimit()) {
        std::snprintf(limit, sizeof limit, "no progress within %.0f s", step.timeLimit());
        const std::string waiting = step.WaitingFor();
        Fail(std::string(limit) + (waiting.empty() ? "" : ", waiting for " + waiting));
        return;
    }
    if (now - *m_RunStart > m_RunLimit) {
        std::snprintf(limit, sizeof limit, "the whole run took longer than %.0f s", m_RunLimit);
        Fail(limit);
        return;
    }
    // A tutorial panel is read and continued first; the step goes on in the next frame.
    if (m_Guide.Update(m_Context)) return;
    StepOutcome outcome = step.Update(m_Context);
    switch (outcome.kind) {
        case StepOutcome::Kind::Running:
            return;
        case StepOutcome::Kind::Failed:
            Fail(outcome.message);
            return;
        case StepOutcome::Kind::Done:
            m_Context.Log(step.name(), outcome.message);
            ++m_Current;
            m_StepBegun = false;
            if (m_Current >= m_Steps.size()) Finish();
            return;
    }
}

}  // namespace app::autoplay
