#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/BotContext.h"
#include "app/autoplay/steps/StartGameStep.h"
#include "content/GameContent.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using app::autoplay::BotContext;
using app::autoplay::StepOutcome;

// Lets the player settle, then holds keys for a while through the bot's hands, noting where the walking
// body stood and faced when the keys went down and when they came up.
class HoldKeysStep : public app::autoplay::AutoplayStep {
public:
    static constexpr double kSettleSeconds = 2.0;

    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f};
    };
    // Outlives the bot, which owns the step.
    struct Record {
        Pose start;
        Pose end;
    };

    HoldKeysStep(std::set<engine::Key> keys, double seconds, Record& record)
        : m_Keys(std::move(keys)), m_Seconds(seconds), m_Record(record) {}

    std::string_view name() const override { return "hold keys"; }
    double timeLimit() const override { return kSettleSeconds + m_Seconds + 5.0; }
    void Begin(BotContext& context) override { m_Start = context.now(); }
    StepOutcome Update(BotContext& context) override {
        const engine::Transform* body = context.game().WalkingBody();
        if (body == nullptr) return StepOutcome::Failed("no walking body");
        const double elapsed = context.now() - m_Start;
        if (elapsed < kSettleSeconds) {
            m_Record.start = {body->position(), body->forward()};
            return StepOutcome::Running();
        }
        if (elapsed < kSettleSeconds + m_Seconds) {
            context.input().HoldKeys(m_Keys);
            return StepOutcome::Running();
        }
        context.input().HoldKeys({});
        m_Record.end = {body->position(), body->forward()};
        return StepOutcome::Done("held");
    }

private:
    std::set<engine::Key> m_Keys;
    double m_Seconds;
    Record& m_Record;
    double m_Start = 0.0;
};

// The game on a phone-shaped screen with a notch, played by the bot with touches only: what the walking and
// look keys would do, the thumb stick and a drag over the open screen do, and no key is ever down.
class TouchControlsTest : public testing::Test {
protected:
    void Play(std::set<engine::Key> keys, double seconds) {
        world.engine().screen().SetSize(2340, 1080);
        world.engine().screen().SetSafeAreaInsets({110, 0, 0, 0});
        content::RegisterGameContent(world.engine());
        std::vector<std::unique_ptr<app::autoplay::AutoplayStep>> steps;
        steps.push_back(std::make_unique<app::autoplay::StartGameStep>());
        steps.push_back(std::make_unique<HoldKeysStep>(std::move(keys), seconds, held));
        app::autoplay::AutoplayBot bot(world.engine(), out, std::move(steps),
                                       app::autoplay::AutoplayBot::kDefaultRunLimit,
                                       app::autoplay::Hands::TouchOnly);
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        for (int frame = 0; frame < 60 * 40 && !bot.finished(); ++frame) {
            world.Step();
            for (int key = 0; key < static_cast<int>(engine::Key::Count); ++key)
                keyDown = keyDown || world.engine().input().GetKey(static_cast<engine::Key>(key));
            touched = touched || world.engine().input().touchCount() > 0;
        }
        ASSERT_TRUE(bot.finished()) << out.str();
        ASSERT_NE(out.str().find("hold keys: held"), std::string::npos) << out.str();
    }

    testing_support::TestWorld world{{.isDebugBuild = false}};
    std::ostringstream out;
    HoldKeysStep::Record held;
    bool keyDown = false;
    bool touched = false;
};

TEST_F(TouchControlsTest, TheWalkingKeyPushesTheThumbStick) {
    Play({engine::Key::W}, 1.5);
    if (HasFatalFailure()) return;
    const glm::vec3 moved = held.end.position - held.start.position;
    EXPECT_GT(glm::dot(moved, held.start.forward), 2.0f) << "walked forward";
    EXPECT_TRUE(touched);
    EXPECT_FALSE(keyDown);
}

TEST_F(TouchControlsTest, TheTurningKeyDragsAFingerOverTheOpenScreen) {
    Play({engine::Key::RightArrow}, 0.5);
    if (HasFatalFailure()) return;
    const glm::vec3 before = held.start.forward;
    const glm::vec3 after = held.end.forward;
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)));
    // Half a second at the arrow keys' rate is 60 degrees; a lifted finger loses a frame or two.
    EXPECT_GT(degrees, 40.0f);
    EXPECT_LT(degrees, 80.0f);
    EXPECT_LT(glm::length(held.end.position - held.start.position), 0.3f) << "looking does not walk";
    EXPECT_FALSE(keyDown);
}

}  // namespace
