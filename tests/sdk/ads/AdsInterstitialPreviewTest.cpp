#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/ads/overlays/AdsInterstitialPreview.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::AdsInterstitialPreview;

namespace {

// A preview with its overlay and label found by name, as the scene builds it, stepped an eighth of a second
// a frame (exact in binary, so no wait ends a frame early or late).
struct PreviewRig {
    explicit PreviewRig(int steps) {
        engine::GameObject& object = world.Create("Preview");
        object.SetActive(false);
        engine::ui::RectTransform& root =
            engine::ui::CreateElement(object.scene(), "Root", &object.transform());
        engine::ui::Label(root, "Count", "");
        preview = &object.AddComponent<AdsInterstitialPreview>();
        preview->StepCount = steps;
        object.SetActive(true);
    }
    std::string Label() const { return preview->CountText->text(); }
    bool Showing() const { return preview->Root->activeSelf(); }

    testing_support::TestWorld world{{.frameSeconds = 0.125}};
    AdsInterstitialPreview* preview = nullptr;
};

// What the preview shows in each frame after Show, and when it asks for the ad and closes.
struct Timeline {
    std::string first;                // the label as Show leaves it
    std::vector<std::string> labels;  // one per frame while it shows
    int showFrame = -1;               // the frame in which the show callback ran
    int closeFrame = -1;              // the frame in which the close callback ran
};

Timeline RunPreview(PreviewRig& rig, int frames) {
    Timeline seen;
    int frame = 0;
    rig.preview->Show([&] { seen.showFrame = frame; }, [&] { seen.closeFrame = frame; });
    seen.first = rig.Label();
    for (frame = 1; frame <= frames; ++frame) {
        rig.world.Step();
        if (rig.Showing()) seen.labels.push_back(rig.Label());
    }
    return seen;
}

TEST(AdsInterstitialPreviewTest, CountsDownInHalfSecondsAndAsksForTheAdAsOneEnds) {
    struct Case {
        int steps;
        std::vector<std::string> labels;  // every label, in frames of 0.125 s
        int showFrame;
        int closeFrame;
    };
    auto repeat = [](std::initializer_list<const char*> values) {
        std::vector<std::string> out;
        for (const char* value : values)
            for (int i = 0; i < 4; ++i)
                out.emplace_back(value);
        return out;
    };
    const Case cases[] = {
        // 3, 2, 1 for half a second each; the ad as "1" ends; "0" behind it; closed 2 s after opening.
        {3, repeat({"3", "2", "1", "0"}), 12, 16},
        {1, repeat({"1", "0"}), 4, 8},
        // Nothing counts down to "1", so the ad is never asked for.
        {0, repeat({"0"}), -1, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.steps);
        PreviewRig rig(test.steps);
        const Timeline seen = RunPreview(rig, 24);
        EXPECT_EQ(seen.first, std::to_string(test.steps)) << "the label is set before the first frame";
        // The frame in which a wait ends draws the next label, so the first one shows one frame less.
        std::vector<std::string> expected(test.labels.begin() + 1, test.labels.end());
        EXPECT_EQ(seen.labels, expected);
        EXPECT_EQ(seen.showFrame, test.showFrame);
        EXPECT_EQ(seen.closeFrame, test.closeFrame);
        EXPECT_FALSE(rig.Showing());
    }
}

TEST(AdsInterstitialPreviewTest, ASecondRequestRestartsTheCountdownAndOnlyItsAdIsAskedFor) {
    PreviewRig rig(3);
    int first = 0;
    int firstClosed = 0;
    int second = 0;
    rig.preview->Show([&] { ++first; }, [&] { ++firstClosed; });
    rig.world.StepSeconds(1.25);  // into "1"
    rig.preview->Show([&] { ++second; });
    EXPECT_EQ(rig.Label(), "3");
    rig.world.StepSeconds(1.375);
    EXPECT_EQ(second, 0);
    rig.world.StepSeconds(0.25);
    EXPECT_EQ(second, 1);
    rig.world.StepSeconds(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(firstClosed, 0) << "the replaced close callback is forgotten too";
    EXPECT_FALSE(rig.Showing());
}

// The countdown runs in real time: a paused game (time scale 0) still sees its ad.
TEST(AdsInterstitialPreviewTest, CountsWhileTheGameIsPausedAndShowsNothingWhenSwitchedOff) {
    PreviewRig rig(3);
    rig.world.engine().time().SetTimeScale(0.0f);
    int shown = 0;
    rig.preview->Show([&] { ++shown; });
    rig.world.StepSeconds(2.1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(rig.Showing());

    rig.preview->IsEnabled = false;
    int closed = 0;
    rig.preview->Show([&] { ++shown; }, [&] { ++closed; });
    EXPECT_EQ(shown, 2) << "asked for at once";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig.Showing());
}

}  // namespace
