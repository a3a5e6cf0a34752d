#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/prefs/PrefsCommand.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempDirectory.h"

namespace {

// A stored string is whatever bytes the game was handed (a name typed on a phone, a file name); JSON has no
// form for those that are not UTF-8, and printing them must not abort the command.
TEST(PrefsCommandTest, BytesThatAreNotUtf8PrintAsReplacementCharactersWithAWarning) {
    testing_support::TempDirectory data;
    {
        engine::Logger log;
        engine::PreferenceStore store(data.path() / engine::Engine::kPreferencesFileName, log);
        store.SetString("PlayerName", "caf\xe9");
        store.SetInt("Lost\xff", 3);
    }
    app::PrefsOptions options;
    options.dataDirectory = data.path();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(app::RunPrefsCommand(options, out, err), 0);

    const nlohmann::json dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump.at("PlayerName").at("value"), "caf\xef\xbf\xbd");
    EXPECT_EQ(dump.at("Lost\xef\xbf\xbd").at("value"), 3);
    EXPECT_NE(err.str().find("PlayerName"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("not valid UTF-8"), std::string::npos) << err.str();
}

}  // namespace
