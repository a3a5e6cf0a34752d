/*
 * Checks that a watch taken from a Lifetime expires with that one object and with no other.
 * Copying or moving creates a separate lifetime, and assigning leaves the target's own in place,
 * so a watch does not pass from one object to another.
 */
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"

using engine::Lifetime;

namespace {

// If neither watch orders before the other, both share one owner.
bool SameLifetime(const Lifetime::Watch& a, const Lifetime::Watch& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

TEST(LifetimeTest, WatchExpiresWhenItsOwnerIsDestroyed) {
    EXPECT_TRUE(Lifetime::Watch().expired());
    // The optional lets the test end the lifetime at a chosen point with reset.
    std::optional<Lifetime> owner(std::in_place);
    const Lifetime::Watch watch = owner->watch();
    EXPECT_FALSE(watch.expired());
    owner.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(LifetimeTest, CopiesAndMovedIntoObjectsLiveApartFromTheirSource) {
    std::optional<Lifetime> original(std::in_place);
    const Lifetime::Watch originalWatch = original->watch();
    std::optional<Lifetime> copy(*original);
    std::optional<Lifetime> moved(std::move(*original));
    EXPECT_FALSE(SameLifetime(copy->watch(), originalWatch));
    EXPECT_FALSE(SameLifetime(moved->watch(), originalWatch));
    EXPECT_FALSE(SameLifetime(moved->watch(), copy->watch()));

    // Moved from, the source is still the object it was.
    EXPECT_TRUE(SameLifetime(original->watch(), originalWatch));
    const Lifetime::Watch copyWatch = copy->watch();
    copy.reset();
    EXPECT_TRUE(copyWatch.expired());
    EXPECT_FALSE(originalWatch.expired());
    original.reset();
    EXPECT_TRUE(originalWatch.expired());
    EXPECT_FALSE(moved->watch().expired());
}

TEST(LifetimeTest, AssignedToObjectKeepsItsOwnLifetime) {
    Lifetime target;
    const Lifetime::Watch targetWatch = target.watch();
    {
        // Both sources die with this block, and the target must outlast them with the lifetime it
        // had before.
        Lifetime copied;
        target = copied;
        Lifetime moved;
        target = std::move(moved);
    }
    EXPECT_FALSE(targetWatch.expired());
    EXPECT_TRUE(SameLifetime(target.watch(), targetWatch));
}

}  // namespace
