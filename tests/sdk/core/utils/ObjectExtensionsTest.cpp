/*
 * Checks cloning through a pointer and the run-time type helpers of ObjectExtensions, with a null
 * pointer tried in both groups. Small local types serve as subjects, so no engine world is needed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/utils/ObjectExtensions.h"

using VelmoraSDKSlim::ObjectExtensions;

namespace {

// The virtual destructor makes Shape polymorphic, without which the dynamic type behind a Shape
// pointer could not be asked for.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

struct Record {
    std::string name;
    std::vector<int> values;
};

TEST(ObjectExtensionsTest, CloneIsIndependentOfTheOriginal) {
    const Record original{"crate", {1, 2}};
    std::unique_ptr<Record> copy = ObjectExtensions::Clone(&original);
    ASSERT_NE(copy, nullptr);
    // Both a vector and a string are changed, so storage shared with the original would show.
    copy->values.push_back(3);
    copy->name = "other";
    EXPECT_EQ(original.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(original.name, "crate");
    EXPECT_EQ(ObjectExtensions::Clone(static_cast<const Record*>(nullptr)), nullptr);
}

TEST(ObjectExtensionsTest, TypeChecksAndCasts) {
    Circle circle;
    Shape* shape = &circle;
    Shape* none = nullptr;
    EXPECT_EQ(ObjectExtensions::As<Circle>(shape), &circle);
    EXPECT_EQ(ObjectExtensions::As<Square>(shape), nullptr);
    EXPECT_TRUE(ObjectExtensions::IsA<Circle>(shape));
    EXPECT_TRUE(ObjectExtensions::IsNotA<Square>(shape));
    EXPECT_FALSE(ObjectExtensions::IsA<Circle>(none));
    // Null is of no type at all, so IsNotA is the exact negation of IsA here too.
    EXPECT_TRUE(ObjectExtensions::IsNotA<Circle>(none));
    EXPECT_TRUE(ObjectExtensions::HasValue(shape));
    EXPECT_FALSE(ObjectExtensions::HasValue(none));
}

}  // namespace
