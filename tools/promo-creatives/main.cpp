// Paints and encodes the sample cross-promotion creatives into a content tree: for every sample game and each
// of its numbered creatives, a small and a medium JPEG icon and three short MP4 videos (the native tile's,
// the more-games panel's and the full-screen interstitial's, which has sound).
//
// Usage: lockup_promo_creatives OUTPUT_DIR          the folder whose IconS/, IconM/ and Video*/ it fills
//        lockup_promo_creatives --sound-only FILE   an MP4 with a sound track and no pictures, for the tests

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "tools/promo-creatives/CreativeArt.h"
#include "tools/promo-creatives/Mp4Writer.h"

namespace {

struct VideoKind {
    const char* folder;
    promo::VideoSpec spec;
};

void WriteCreative(const std::filesystem::path& root, const promo::AppStyle& app, int creative) {
    const std::string file = app.name + (creative > 0 ? std::to_string(creative) : "");
    for (const auto& [folder, side] : {std::pair{"IconS", 128}, std::pair{"IconM", 256}}) {
        promo::Picture icon(side, side);
        promo::PaintIcon(icon, app, creative);
        std::filesystem::create_directories(root / folder);
        icon.SaveJpeg(root / folder / (file + ".jpg"), 85);
    }
    const VideoKind kinds[] = {
        {"VideoNative",
         {.width = 320, .height = 180, .framesPerSecond = 25, .seconds = 3.0, .withSound = false}},
        {"VideoMoreGames",
         {.width = 320, .height = 180, .framesPerSecond = 25, .seconds = 3.0, .withSound = false}},
        {"VideoInterstitial",
         {.width = 480, .height = 270, .framesPerSecond = 25, .seconds = 4.0, .withSound = true}},
    };
    for (const VideoKind& kind : kinds) {
        std::filesystem::create_directories(root / kind.folder);
        promo::WriteMp4(root / kind.folder / (file + ".mp4"), kind.spec,
                        [&](promo::Picture& picture, double t) {
                            promo::PaintVideoFrame(picture, app, creative, t, kind.spec.seconds);
                        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool soundOnly = argc == 3 && std::string(argv[1]) == "--sound-only";
    if (argc != 2 && !soundOnly) {
        std::cerr << "usage: lockup_promo_creatives OUTPUT_DIR | --sound-only FILE\n";
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);  // the encoders' statistics are noise here
    try {
        if (soundOnly) {
            promo::WriteMp4(argv[2], {.seconds = 1.0, .withSound = true, .withPictures = false}, {});
            return 0;
        }
        for (const promo::AppStyle& app : promo::SampleApps())
            for (int creative = 0; creative < app.creatives; ++creative)
                WriteCreative(argv[1], app, creative);
    } catch (const std::exception& failure) {
        std::cerr << "lockup_promo_creatives: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
