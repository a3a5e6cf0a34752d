#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

TEST(ApplicationTest, OpensOnlyWebAndStoreLinks) {
    TestWorld world;
    engine::Application& application = world.engine().application();
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c :
         {Case{"https://example.com/privacy", true}, Case{"http://example.com", true},
          Case{"market://details?id=com.example.game", true}, Case{"HTTPS://EXAMPLE.COM", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"intent://scan", false},
          Case{"https:", false}, Case{"", false}, Case{"no scheme at all", false},
          Case{"https://example.com/\nrm -rf /", false}}) {
        EXPECT_EQ(application.OpenURL(c.url), c.opens) << c.url;
    }
    EXPECT_EQ(world.openedUrls(),
              (std::vector<std::string>{"https://example.com/privacy", "http://example.com",
                                        "market://details?id=com.example.game", "HTTPS://EXAMPLE.COM"}));
    EXPECT_TRUE(world.logs().Contains("Refused to open URL 'file:///etc/passwd'"));
}

TEST(ApplicationTest, OpensItsOwnDataFolder) {
    TestWorld world;
    world.engine().application().OpenPersistentDataFolder();
    ASSERT_EQ(world.openedUrls().size(), 1u);
    EXPECT_EQ(world.openedUrls().front(), "file://" + world.dataDirectory().string());
}

}  // namespace
