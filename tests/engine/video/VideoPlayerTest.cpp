/*
 * Checks a VideoPlayer from opening a source to being destroyed, by stepping a TestWorld and
 * reading the player's state after its frames. The fixture's handlers count the player's three
 * events, and the tests wait on those counters or on the player's state, because opening and
 * decoding take several frames. Engine time and real time are kept apart: steps move the clock
 * that decides which picture is due, while frames of zero length give the decoder real time to
 * deliver it. The parameterized tests run one body over both late-picture policies and over a list
 * of unusable sources.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/audio/NullAudioOutput.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoTestFiles.h"
#include "tests/support/TestWorld.h"
#include "tests/support/net/LoopbackServer.h"

using engine::video::VideoPlayer;
using testing_support::SampleVideo;
using testing_support::TestWorld;

namespace {

// Both sample videos run at this rate, so DueFrame can use one constant whichever of them is
// loaded.
constexpr double kSampleFrameRate = 25.0;

class VideoPlayerTest : public testing::Test {
protected:
    // The handlers are added before a test sets a source, so no event is missed, and the counters
    // they touch are already initialized when this body runs.
    VideoPlayerTest() : player(world.Create("Video").AddComponent<VideoPlayer>()) {
        player.prepareCompleted.Add([this](VideoPlayer&) { ++prepared; });
        player.loopPointReached.Add([this](VideoPlayer&) { ++loopPoints; });
        player.errorReceived.Add([this](VideoPlayer&, const std::string& message) {
            ++errors;
            error = message;
        });
    }

    // The wait ends on either event, so a failed open returns at once with its reason in `error`.
    // The counters are never reset, which makes this fit only for a test's first preparation.
    bool PrepareAndWait(const std::string& url) {
        player.SetUrl(url);
        player.Prepare();
        return world.StepUntil([&] { return prepared > 0 || errors > 0; }) && prepared > 0;
    }

    // Runs frames that take no time until the player shows the picture due now, so that what the test sees
    // depends on the clock and not on how fast this machine decodes.
    void CatchUp() {
        // The limit is in real time because the frames below do not move the engine's clock, so a
        // decoder that never delivers could not be timed out by it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The isPlaying check matters at the end of a video: the last of 75 pictures stays at 74
        // while DueFrame wraps 75 to 0, and the two would never meet.
        while (player.frame() != DueFrame() && player.isPlaying() &&
               std::chrono::steady_clock::now() < deadline) {
            world.engine().Frame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The picture due at the player's time, in the pass it is in.
    long DueFrame() const {
        // The small addition keeps a time that rounding left just under a picture's start from
        // counting as the picture before: 0.0399999 s gives 0.9999975 and would floor to 0, but
        // with it 1.0000225 floors to 1.
        const long due = static_cast<long>(std::floor((player.time() + 1e-6) * kSampleFrameRate));
        // The player's time runs on across loops, so the remainder finds the place in the pass:
        // 3.2 s is picture 80, which is 5 in a video of 75. Without an open video the count is 0
        // and must not be divided by.
        return player.frameCount() > 0 ? due % static_cast<long>(player.frameCount()) : due;
    }
    // Steps `frames` frames, catching up after each.
    void PlayFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            CatchUp();
        }
    }

    // Declared before `player`, because the constructor creates the component in it.
    TestWorld world;
    // Refers to a component that lives in the world; once its object is destroyed this must not be
    // used.
    VideoPlayer& player;
    int prepared = 0;
    int loopPoints = 0;
    int errors = 0;
    std::string error;
};

TEST_F(VideoPlayerTest, PreparingOpensTheVideoAndShowsItsFirstPicture) {
    ASSERT_TRUE(PrepareAndWait(SampleVideo().string())) << error;
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying()) << "preparing does not play";
    EXPECT_EQ(player.frameCount(), 100u) << "4 s at 25 frames a second";
    EXPECT_DOUBLE_EQ(player.frameRate(), kSampleFrameRate);
    EXPECT_EQ(player.width(), 480u);
    EXPECT_EQ(player.height(), 270u);
    EXPECT_EQ(player.frame(), 0);
    ASSERT_EQ(player.texture().width(), 480);
    ASSERT_EQ(player.texture().height(), 270);
    // The first picture's blue sky at the top (row 0 is the bottom row), opaque.
    const std::uint32_t top = player.texture().GetPixel(5, 265);
    // Pixels are packed with red in the highest byte, then green, blue and alpha. 0x3060C0FF, for
    // instance, has red 48 and blue 192, which passes the margin of 60.
    const int red = static_cast<int>(top >> 24);
    const int blue = static_cast<int>((top >> 8) & 0xff);
    EXPECT_GT(blue, red + 60) << std::hex << top;
    EXPECT_EQ(top & 0xff, 0xffu);
    // The bottom of the first picture is darker than the top.
    const std::uint32_t bottomRow = player.texture().GetPixel(5, 60);
    EXPECT_NE(bottomRow, top);

    // Thirty steps are half a second, so a clock running by mistake would have reached picture 12.
    world.Step(30);
    EXPECT_EQ(player.frame(), 0) << "a prepared player holds its first picture until played";
    EXPECT_EQ(prepared, 1) << "prepared is told once";
    player.Prepare();
    world.Step();
    EXPECT_EQ(prepared, 2) << "asked again, a prepared player says so again";
}

TEST_F(VideoPlayerTest, PicturesFollowTheClockAndTheEndIsToldOnce) {
    player.SetUrl(SampleVideo("VideoNative").string());
    player.Play();  // prepares first
    ASSERT_TRUE(world.StepUntil([&] { return player.isPlaying() || errors > 0; })) << error;
    long previous = player.frame();
    // Sixty steps make one second, and 1.0 s times 25 is picture 25, as checked after the loop.
    for (int step = 0; step < 60 && player.isPlaying(); ++step) {
        PlayFrames(1);
        EXPECT_EQ(player.frame(), DueFrame()) << "at " << player.time() << " s";
        EXPECT_GE(player.frame(), previous);
        previous = player.frame();
    }
    EXPECT_NEAR(player.time(), 1.0, 0.02);
    EXPECT_EQ(player.frame(), 25);
    EXPECT_EQ(loopPoints, 0);

    ASSERT_TRUE(world.StepUntil([&] { return loopPoints > 0; }));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.frame(), 74) << "the last of 75 pictures stays up";
    EXPECT_GE(player.time() + 1e-6, 3.0);
    // Another second of frames past the end would expose an end that is reported on every frame.
    world.Step(60);
    EXPECT_EQ(loopPoints, 1);
}

TEST_F(VideoPlayerTest, LoopingStartsAgainAndTellsEachEnd) {
    player.SetUrl(SampleVideo("VideoNative").string());
    player.SetIsLooping(true);
    player.Play();
    ASSERT_TRUE(world.StepUntil([&] { return loopPoints >= 2 || errors > 0; })) << error;
    EXPECT_TRUE(player.isPlaying());
    // Two finished passes of 3 s each: the time is not set back when the video loops.
    EXPECT_GE(player.time() + 1e-6, 6.0);
    PlayFrames(1);
    EXPECT_LT(player.frame(), 75);
    EXPECT_EQ(player.frame(), static_cast<long>(std::floor((player.time() - 6.0 + 1e-6) * kSampleFrameRate)))
        << "the third pass counts its pictures from 0";

    // Switched off during the third pass, which still plays out, so the player stops at 9 s and
    // not at once.
    player.SetIsLooping(false);
    ASSERT_TRUE(world.StepUntil([&] { return !player.isPlaying(); }));
    EXPECT_LE(loopPoints, 4);
    EXPECT_GE(player.time() + 1e-6, 9.0) << "ends at the end of the pass that was running";
}

// One policy for pictures that come too late, with the picture it should show after each step.
struct DropCase {
    bool skipOnDrop;
    long (*expected)(int steps);  // the picture shown after that many steps of 0.1 s (2.5 pictures each)
};

// A world of its own, stepped in frames of 0.1 s, longer than a picture lasts.
class VideoPlayerDropTest : public testing::TestWithParam<DropCase> {};

TEST_P(VideoPlayerDropTest, LatePicturesAreDroppedOrTheClockWaits) {
    // The fixture's world steps in sixtieths of a second, too short to make a picture late.
    TestWorld slow({.frameSeconds = 0.1});
    auto& slowPlayer = slow.Create("Video").AddComponent<VideoPlayer>();
    slowPlayer.SetSkipOnDrop(GetParam().skipOnDrop);
    slowPlayer.SetUrl(SampleVideo().string());
    slowPlayer.Play();
    ASSERT_TRUE(slow.StepUntil([&] { return slowPlayer.isPlaying() || !slowPlayer.lastError().empty(); }));
    // Ten steps are 1 s of a 4 s video, so neither policy reaches the end.
    for (int steps = 1; steps <= 10; ++steps) {
        slow.Step();
        // Frames of no time until the decoder has the picture; each shows at most one more picture.
        for (int wait = 0; wait < 5000 && slowPlayer.frame() < GetParam().expected(steps); ++wait) {
            // The wait goes on only while the picture is behind the expected one; a player that
            // ran too far leaves the loop and fails the check below.
            slow.engine().Frame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(slowPlayer.frame(), GetParam().expected(steps)) << "after " << steps << " steps";
    }
}

// After 3 steps, 7.5 pictures have passed: dropping shows picture 7, while the waiting clock has
// moved on one picture a step and shows 3.
INSTANTIATE_TEST_SUITE_P(
    SkipOnDrop, VideoPlayerDropTest,
    testing::Values(DropCase{true, [](int steps) { return static_cast<long>(std::floor(steps * 2.5)); }},
                    DropCase{false, [](int steps) { return static_cast<long>(steps); }}));

TEST_F(VideoPlayerTest, ItsSoundPlaysThroughTheMixer) {
    const std::string url = SampleVideo().string();
    player.SetUrl(url);
    player.Play();
    ASSERT_TRUE(world.StepUntil([&] { return player.isPlaying() || errors > 0; })) << error;
    engine::NullAudioOutput& heard = *world.engine().audio().nullOutput();
    // Forgets what was heard so far, so the sound found next comes from the playing video.
    heard.ResetObservations();
    ASSERT_TRUE(world.StepUntil([&] { return heard.HasSounded("video " + url); }));
    EXPECT_GT(heard.peakLevel(), 0.05f);

    player.Stop();
    // These frames let sound from before the stop pass before the observations are cleared; the
    // next ten must then be silent.
    world.Step(5);
    heard.ResetObservations();
    world.Step(10);
    EXPECT_FALSE(heard.HasSounded("video " + url)) << "stopping silences it";
}

TEST_F(VideoPlayerTest, StopLetsTheVideoGoAndPlayStartsItAgain) {
    player.SetUrl(SampleVideo("VideoNative").string());
    player.Play();
    // Waits for picture 10 so that a restart, at picture 0 or 1, can be told from a resume.
    ASSERT_TRUE(world.StepUntil([&] { return player.frame() >= 10 || errors > 0; })) << error;
    player.Stop();
    EXPECT_FALSE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.frame(), -1);
    EXPECT_EQ(player.frameCount(), 0u);

    player.Play();
    ASSERT_TRUE(world.StepUntil([&] { return player.isPlaying(); }));
    EXPECT_EQ(prepared, 2);
    EXPECT_LE(player.frame(), 1) << "from the start";
}

TEST_F(VideoPlayerTest, AVideoStreamsOverHttp) {
    // The route's handler reads these bytes by reference, so they are declared before the server
    // and outlive it.
    const std::string bytes = testing_support::ReadBytes(SampleVideo("VideoNative"));
    testing_support::LoopbackServer server;
    server.routes().Get("/KIV/VideoNative/BrickFall.mp4",
                        [&](const httplib::Request&, httplib::Response& response) {
                            response.set_content(bytes, "video/mp4");
                        });
    server.Start();
    ASSERT_TRUE(PrepareAndWait(server.Url("/KIV/VideoNative/BrickFall.mp4"))) << error;
    EXPECT_EQ(player.frameCount(), 75u);
    player.Play();
    ASSERT_TRUE(world.StepUntil([&] { return loopPoints > 0 || errors > 0; })) << error;
    EXPECT_EQ(player.frame(), 74);
}

struct FailureCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // The source, made in the test's data folder.
    std::string (*source)(const std::filesystem::path& folder);
    const char* reason;
};

// Adds the parameter to the existing fixture, so its player, handlers and counters serve here too.
class VideoPlayerFailureTest : public VideoPlayerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(VideoPlayerFailureTest, FailsToPrepareWithAReasonAndTheFramesGoOn) {
    const FailureCase& c = GetParam();
    player.SetUrl(c.source(world.dataDirectory()));
    player.Play();
    ASSERT_TRUE(world.StepUntil([&] { return errors > 0; }));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(player.lastError(), error);
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying());
    // Taken after the error, to show that the engine still runs each frame and that the error is
    // not repeated.
    const auto frames = world.engine().time().frameCount();
    world.Step(10);
    EXPECT_EQ(world.engine().time().frameCount(), frames + 10);
    EXPECT_EQ(errors, 1) << "told once";
}

// Most reasons start with the file's name and its closing quote, so the message must also say
// which source failed.
INSTANTIATE_TEST_SUITE_P(
    Sources, VideoPlayerFailureTest,
    testing::Values(
        FailureCase{"NotAVideo",
                    [](const std::filesystem::path& folder) {
                        return testing_support::WriteBytes(folder / "a.mp4", "{\"gameList\": []}").string();
                    },
                    "a.mp4' is not a video"},
        FailureCase{"CutShort",
                    [](const std::filesystem::path& folder) {
                        const std::string bytes = testing_support::ReadBytes(SampleVideo());
                        return testing_support::WriteBytes(folder / "cut.mp4",
                                                           bytes.substr(0, bytes.size() / 2))
                            .string();
                    },
                    "cut.mp4' is cut short"},
        FailureCase{
            "HeaderOnly",
            [](const std::filesystem::path& folder) {
                const std::string bytes = testing_support::ReadBytes(SampleVideo());
                return testing_support::WriteBytes(folder / "head.mp4", bytes.substr(0, 200)).string();
            },
            "head.mp4' is cut short or damaged"},
        FailureCase{"SoundOnly",
                    [](const std::filesystem::path&) { return testing_support::SoundOnlyFile().string(); },
                    "has no video stream"},
        FailureCase{"Missing",
                    [](const std::filesystem::path& folder) { return (folder / "none.mp4").string(); },
                    "none.mp4' cannot be opened (No such file or directory)"},
        FailureCase{"RefusedScheme",
                    [](const std::filesystem::path&) { return std::string("ftp://host/a.mp4"); },
                    "'ftp' is not supported"},
        FailureCase{"NoSource", [](const std::filesystem::path&) { return std::string(); },
                    "no video source"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Apart from the final wait, nothing is asserted: the test passes if the frames after each
// destruction run without a crash.
TEST_F(VideoPlayerTest, DestroyingThePlayerWhileItDecodesIsSafe) {
    // While opening, then while decoding ahead of playback, then while playing.
    for (const int framesBeforeDestroying : {0, 3, 40}) {
        auto& object = world.Create("Doomed");
        auto& doomed = object.AddComponent<VideoPlayer>();
        doomed.SetUrl(SampleVideo().string());
        doomed.SetIsLooping(true);
        doomed.Play();
        world.Step(framesBeforeDestroying);
        world.engine().world().DestroyImmediate(object);
        // Gives work still under way for the destroyed player a chance to arrive.
        world.Step(2);
    }
    // And a player that another object's handler destroys as its video ends.
    player.SetUrl(SampleVideo("VideoNative").string());
    // Runs after the fixture's counting handler, and asks for the destruction while the player is
    // still raising its own event.
    player.loopPointReached.Add(
        [this](VideoPlayer& ended) { world.engine().world().Destroy(ended.gameObject()); });
    player.Play();
    // Waits on the fixture's counter and not on the player, which may be gone by then.
    EXPECT_TRUE(world.StepUntil([&] { return loopPoints > 0; }));
    world.Step(3);
}

}  // namespace
