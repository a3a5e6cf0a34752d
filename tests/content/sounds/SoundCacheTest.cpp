/*
 * Checks that clips stored on disk come back sample for sample, and that a missing, damaged or
 * mismatched file reads as no value instead of wrong sound. Tests that write files do so in
 * temporary directories of their own, so no clip leaks from one to another. The last test puts
 * GameSoundLibrary on top of the cache and shows that a second library takes its clips from the
 * files the first one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "content/sounds/GameSound.h"
#include "content/sounds/cache/SoundCache.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using content::SoundCache;

// Binary floats hold these values exactly and they include both ends of the range, so results can
// be compared without tolerance. Read as stereo they make three frames.
const std::vector<float> kSamples{0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 0.125f};

TEST(SoundCacheTest, ReadsBackWhatItStoredUnderTheClipsNameAndChannels) {
    const testing_support::TempDirectory dir;
    // The folder does not exist yet: loading from it must simply find nothing, and the first store
    // has to create it.
    const SoundCache cache(dir.path() / "made-on-first-store");
    EXPECT_FALSE(cache.Load("pop", 2).has_value());

    cache.Store("pop", 2, kSamples);
    EXPECT_EQ(cache.Load("pop", 2), kSamples);
    EXPECT_FALSE(cache.Load("pop", 1).has_value()) << "mono and stereo are different clips";
    EXPECT_FALSE(cache.Load("click", 2).has_value());
    EXPECT_NE(cache.FileFor("pop", 1), cache.FileFor("pop", 2));
}

TEST(SoundCacheTest, ADamagedFileReadsAsNothingAndIsReplacedByTheNextStore) {
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> apply;
    };
    // The cut of 3 bytes is smaller than one float, and the two overwrites keep the file's length,
    // so a check of the size alone would not catch them.
    const Damage damages[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); }},
        {"a sample changed",
         [](const fs::path& file) {
             // Opening for both reading and writing keeps the existing contents; opening for
             // writing alone would empty the file.
             std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(-2, std::ios::end);
             io.put('\x7f');
         }},
        {"emptied", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); }},
        {"another format",
         [](const fs::path& file) {
             std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
             io.put('X');
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const testing_support::TempDirectory dir;
        const SoundCache cache(dir.path());
        cache.Store("cash", 1, kSamples);
        damage.apply(cache.FileFor("cash", 1));
        EXPECT_FALSE(cache.Load("cash", 1).has_value());

        // Stores over the damaged file without removing it first, so a bad file must not block its
        // replacement.
        cache.Store("cash", 1, kSamples);
        EXPECT_EQ(cache.Load("cash", 1), kSamples);
    }
}

TEST(SoundCacheTest, StoringAClipClearsWhatOlderRecipesAndInterruptedStoresOfItLeft) {
    const testing_support::TempDirectory dir;
    // The four names probe what the cleanup matches. Both leftovers of pop must go, the pick file
    // belongs to another clip, and the notes share the pop- prefix, so matching on the prefix
    // alone would delete too much.
    const fs::path older = dir.path() / "pop-0123456789abcdef.pcm";
    const fs::path interrupted = dir.path() / "pop-fedcba9876543210.pcm.part42";
    const fs::path otherClip = dir.path() / "pick-0123456789abcdef.pcm";
    const fs::path notOurs = dir.path() / "pop-notes.txt";
    for (const fs::path& file : {older, interrupted, otherClip, notOurs})
        std::ofstream(file) << "x";

    const SoundCache cache(dir.path());
    cache.Store("pop", 1, kSamples);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(interrupted));
    EXPECT_TRUE(fs::exists(otherClip));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(cache.Load("pop", 1), kSamples);
}

TEST(SoundCacheTest, WithoutAFolderItKeepsNothing) {
    // Braces are needed here: with parentheses the line would declare a function instead of a
    // cache.
    const SoundCache cache{fs::path()};
    cache.Store("pop", 1, kSamples);
    EXPECT_FALSE(cache.Load("pop", 1).has_value());
}

TEST(GameSoundLibraryTest, ALaterLibraryReadsTheSameClipsFromItsCache) {
    const testing_support::TempDirectory dir;
    const content::GameSoundLibrary made(dir.path());
    // The files are read directly below, so the library must have finished making its clips first.
    made.WaitUntilMade();

    const SoundCache cache(dir.path());
    for (content::GameSound sound : content::kAllGameSounds) {
        const auto& clip = made.Get(sound);
        const std::vector<float> synthesised(clip->samples().begin(), clip->samples().end());
        EXPECT_EQ(cache.Load(clip->name(), clip->channels()), synthesised) << clip->name();
        // A stored clip that differs from what synthesis gives shows the later library read the file.
        std::vector<float> marked = synthesised;
        // Effects begin within 0.05 of zero, so 0.75 stands out clearly. Only the first sample
        // changes, which keeps the frame counts equal for the comparison below.
        marked.front() = 0.75f;
        cache.Store(clip->name(), clip->channels(), marked);
    }

    const content::GameSoundLibrary read(dir.path());
    for (content::GameSound sound : content::kAllGameSounds) {
        EXPECT_EQ(read.Get(sound)->samples().front(), 0.75f) << content::GameSoundName(sound);
        EXPECT_EQ(read.Get(sound)->frameCount(), made.Get(sound)->frameCount());
    }
}

}  // namespace
