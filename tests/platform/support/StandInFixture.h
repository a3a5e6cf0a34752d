/*
 * Bundles a test engine, settings and the context that platform services are built from, so a test
 * can make one service directly and read back the records it sent.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/services/ServicesContext.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A running engine with services settings of the test's choosing, for making stand-ins directly.
class StandInFixture {
public:
    // The clock callback captures this, so it is valid only while the fixture lives at the address
    // where it was built.
    explicit StandInFixture(nlohmann::json settings = nlohmann::json::object())
        : m_Settings(std::move(settings), &m_World.engine().log()),
          m_Context{m_World.dataDirectory(),
                    m_Settings,
                    "test-session",
                    [this] { return m_World.engine().time().time(); },
                    m_World.engine().dispatcher(),
                    m_World.engine().web(),
                    m_World.engine().log()} {}

    TestWorld& world() { return m_World; }
    const platform::ServicesContext& context() const { return m_Context; }
    std::vector<nlohmann::json> Outbox(std::string_view service) const {
        return ReadOutbox(m_World.dataDirectory(), service);
    }

private:
    // The order of these members matters: the settings take the world's log, and the context is
    // made from both.
    TestWorld m_World;
    platform::ServicesSettings m_Settings;
    platform::ServicesContext m_Context;
};

}  // namespace testing_support
