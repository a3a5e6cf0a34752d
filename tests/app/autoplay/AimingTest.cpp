/*
 * Checks that the bot's aiming brings a first-person view onto a target through held keys. In
 * every input phase the fixture's hook works out a LookCommand from where the eye is and faces
 * now, and BotInput holds the keys for it; the walker then turns the eye, which feeds the next
 * command. A test sets look, and pitch if it wants a fixed tilt, and then calls Aim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

#include "app/autoplay/Aiming.h"
#include "app/autoplay/BotInput.h"
#include "app/autoplay/steps/Walking.h"
#include "engine/player/FirstPersonController.h"
#include "tests/app/autoplay/KeyboardWalker.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using app::autoplay::AimAt;
using app::autoplay::LookCommand;
using app::autoplay::LookTowards;
using app::autoplay::PitchOf;

// A first-person walker whose view the bot points with the arrow keys only, as it aims at an item on the
// floor or over a pickup's tailgate.
class AimingTest : public ::testing::Test {
protected:
    AimingTest() {
        engine::Engine& engine = physics.world().engine();
        auto& walker = autoplay_test::MakeKeyboardWalker(player, engine);
        walker.SetCameraPivot(&eye.transform());
        eye.transform().SetLocalPosition({0, 1.6f, 0});
        engine.hooks().Add(engine::FramePhase::Input, [this] {
            if (look) {
                // With a pitch set, the target gives the heading alone and the tilt comes from
                // pitch; otherwise both follow from the target.
                last = pitch
                           ? LookTowards(eye.transform().position(), eye.transform().forward(), *look, *pitch)
                           : AimAt(eye.transform().position(), eye.transform().forward(), *look);
                fingers.HoldKeys(app::autoplay::LookKeys(last));
            }
            fingers.Advance();
        });
        // The player is created 0.05 above the floor's top, which lies at height 0, so it gets a
        // moment to settle before any aiming.
        physics.Run(0.2);
    }

    // Looks until aimed, at most `seconds`.
    void Aim(double seconds) {
        // The command keeps its value between calls, so a second Aim after a success would return
        // at once; each test aims once.
        for (double t = 0.0; t < seconds && !last.aimed; t += 0.02)
            physics.Run(0.02);
    }

    // Declared first because the initialisers of the objects and of the fingers below use it, and
    // members are built in declaration order.
    testing_support::PhysicsTestWorld physics;
    engine::GameObject& floor = physics.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    engine::GameObject& player = physics.Create("Player", {0, 0.05f, 0});
    engine::GameObject& eye = physics.Create("Eye", {0, 1.6f, 0}, &player.transform());
    app::autoplay::BotInput fingers{physics.world().engine().input()};
    std::optional<glm::vec3> look;
    std::optional<float> pitch;
    LookCommand last;
};

struct AimCase {
    const char* what;
    glm::vec3 target;
    friend void PrintTo(const AimCase& aim, std::ostream* out) { *out << aim.what; }
};

class AimAtTargets : public AimingTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimAtTargets, TheViewEndsPointingAtTheTarget) {
    look = GetParam().target;
    Aim(8.0);
    ASSERT_TRUE(last.aimed) << GetParam().what;
    const glm::vec3 wanted = glm::normalize(*look - eye.transform().position());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    const float off =
        glm::degrees(std::acos(glm::clamp(glm::dot(wanted, eye.transform().forward()), -1.0f, 1.0f)));
    EXPECT_LT(off, 4.0f) << GetParam().what;
    // It lets go of the keys once aimed.
    physics.Run(0.1);
    EXPECT_FALSE(physics.world().engine().input().anyKey()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Targets, AimAtTargets,
                         ::testing::Values(AimCase{"on the floor ahead", {0.3f, 0.2f, 1.5f}},
                                           AimCase{"on the floor behind, to the left", {-1.0f, 0.3f, -1.2f}},
                                           AimCase{"high up to the right", {3.0f, 3.5f, 1.0f}}));

TEST_F(AimingTest, TiltingUpKeepsTheHeadingTowardsTheBed) {
    // Seen from the eye at 1.6 this point lies 0.2 lower and 3 away, about 4 degrees down, so a
    // view 32 degrees up can come only from pitch.
    look = glm::vec3{0.0f, 1.4f, -3.0f};
    pitch = 32.0f;
    Aim(8.0);
    ASSERT_TRUE(last.aimed);
    EXPECT_NEAR(PitchOf(eye.transform().forward()), 32.0f, 3.0f);
    EXPECT_LT(eye.transform().forward().z, 0.0f) << "faces the bed behind the start";
    EXPECT_NEAR(eye.transform().forward().x, 0.0f, 0.05f);
}

}  // namespace
