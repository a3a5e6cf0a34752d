/*
 * Checks which links the application passes on to its URL opener and how it turns its data folder
 * into a file URL. The test world records what reaches the opener, so a test can compare the
 * return value of OpenURL with what was really opened. The last test builds an application
 * directly, to choose a folder path that a test world would not have.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Logger.h"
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
    // The accepted cases cover web and store links, an upper-case scheme, and a port with query
    // and fragment. The refused ones cover other schemes, a missing host, user names before the
    // host, spaces and control characters, text-direction characters, a byte that is not UTF-8, a
    // port above 65535 and a host label with hyphens at its ends.
    for (const Case& c : {Case{"https://example.com/privacy", true},
                          Case{"http://example.com", true},
                          Case{"market://details?id=com.example.game", true},
                          Case{"HTTPS://EXAMPLE.COM", true},
                          Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false},
                          Case{"intent://scan", false},
                          Case{"https:", false},
                          Case{"", false},
                          Case{"no scheme at all", false},
                          Case{"https://example.com/\nrm -rf /", false},
                          Case{"https://example.com:8443/a?b#c", true},
                          Case{"https:evil.com", false},
                          Case{"https://", false},
                          Case{"https:///path", false},
                          Case{"https://:443/", false},
                          Case{"https://user@evil.com@good.com/", false},
                          Case{"https://good.com@evil.com/", false},
                          Case{"https://exa mple.com", false},
                          Case{"https://good.com/ x", false},
                          Case{"https://good.com\u202e/moc.live", false},
                          Case{"https://good.com/\u2066x", false},
                          Case{"https://ev\xffil.com/", false},
                          Case{"https://example.com:99999/", false},
                          Case{"https://-bad-.com/", false},
                          Case{"ht\ttps://example.com", false}}) {
        EXPECT_EQ(application.OpenURL(c.url), c.opens) << c.url;
    }
    // Accepted links arrive unchanged and in order, upper case included, and no refused one is
    // among them.
    EXPECT_EQ(world.openedUrls(),
              (std::vector<std::string>{"https://example.com/privacy", "http://example.com",
                                        "market://details?id=com.example.game", "HTTPS://EXAMPLE.COM",
                                        "https://example.com:8443/a?b#c"}));
    EXPECT_TRUE(world.logs().Contains("Refused to open URL 'file:///etc/passwd'"));
}

TEST(ApplicationTest, OpensItsOwnDataFolder) {
    TestWorld world;
    world.engine().application().OpenPersistentDataFolder();
    ASSERT_EQ(world.openedUrls().size(), 1u);
    // Comparing with the plain path works as long as the temporary folder's name needs no
    // percent-encoding.
    EXPECT_EQ(world.openedUrls().front(), "file://" + world.dataDirectory().string());
}

// A data folder's path is the user's to choose: spaces, '#', '?' and bytes that are not UTF-8 are
// percent-encoded, so the opener gets one well-formed URL of that very folder.
TEST(ApplicationTest, EncodesAnOddDataFolderPathIntoOneFileUrl) {
    // Writes to a list outside itself, because the application takes ownership of the opener and
    // the test still has to read the URLs.
    struct Opened : engine::UrlOpener {
        std::vector<std::string>* urls;
        explicit Opened(std::vector<std::string>* into) : urls(into) {}
        void Open(std::string_view url) override { urls->emplace_back(url); }
    };
    std::vector<std::string> urls;
    engine::Logger log;
    engine::Application application({"/tmp/my data/#1?\xff\u202e", "1", false},
                                    std::make_unique<Opened>(&urls), log);
    application.OpenPersistentDataFolder();
    // The space becomes %20, '#' %23, '?' %3F and the lone byte 0xff %FF; U+202E is three bytes in
    // UTF-8, hence %E2%80%AE. The slashes stay as they are.
    EXPECT_EQ(urls, (std::vector<std::string>{"file:///tmp/my%20data/%231%3F%FF%E2%80%AE"}));
}

}  // namespace
