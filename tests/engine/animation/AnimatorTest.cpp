/*
 * Checks the named values an animator holds: floats, which keep the last value set, and triggers,
 * which stay set until they are consumed or reset.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(AnimatorTest, FloatsKeepTheirLastValueAndUnsetOnesReadZero) {
    testing_support::TestWorld world;
    auto& animator = world.Create("Figure").AddComponent<engine::Animator>();
    EXPECT_EQ(animator.GetFloat("IdleValue"), 0.0f);
    animator.SetFloat("IdleValue", 2.0f);
    animator.SetFloat("IdleValue", 1.0f);
    animator.SetFloat("Speed", 0.5f);
    EXPECT_EQ(animator.GetFloat("IdleValue"), 1.0f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetFloat("idlevalue"), 0.0f) << "names are case-sensitive";
}

TEST(AnimatorTest, ATriggerWaitsUntilConsumedOnceOrReset) {
    testing_support::TestWorld world;
    auto& animator = world.Create("Figure").AddComponent<engine::Animator>();
    // Nothing has set the trigger yet, so there is nothing to consume.
    EXPECT_FALSE(animator.ConsumeTrigger("Point"));

    animator.SetTrigger("Point");
    animator.SetTrigger("Point");
    // Three frames pass without a consumer, so stepping the world must not clear the trigger by
    // itself.
    world.Step(3);
    EXPECT_TRUE(animator.IsTriggerSet("Point")) << "a trigger survives frames until something consumes it";
    EXPECT_FALSE(animator.IsTriggerSet("Win"));
    EXPECT_TRUE(animator.ConsumeTrigger("Point"));
    EXPECT_FALSE(animator.ConsumeTrigger("Point")) << "setting twice before a consume still fires once";

    // A reset drops the trigger without it ever being consumed.
    animator.SetTrigger("Lose");
    animator.ResetTrigger("Lose");
    EXPECT_FALSE(animator.IsTriggerSet("Lose"));
}

}  // namespace
