#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/JsonUtility.h"

namespace sdk_test {

// Overwrites fields of a cached settings section from JSON for one test and puts the section back after it.
// The shipped settings assets are read once per process, so a change that outlived its test would leak into
// the tests after it.
template <class Section>
class ScopedOverride {
public:
    ScopedOverride(Section& section, std::string_view json) : m_Section(section), m_Saved(section) {
        const engine::JsonResult result = engine::FromJsonOverwrite(json, section);
        EXPECT_TRUE(result) << result.Error();
    }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;
    ~ScopedOverride() { m_Section = m_Saved; }

private:
    Section& m_Section;
    Section m_Saved;
};

}  // namespace sdk_test
