/*
 * Paints the video frames and icons of the sample creatives, each a fixed function of the moment
 * asked for. PaintVideoFrame lays a gradient over the whole picture, then the game's moving scene,
 * the title and, near the end, a call to play; PaintIcon reuses one such frame. Nothing is kept
 * between calls, so frames may be painted in any order.
 */
#include "tools/promo-creatives/CreativeArt.h"

#include <algorithm>
#include <cmath>

namespace promo {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShadow{20, 20, 30};

// A second creative of the same game is told apart by a darker, night-time palette.
Rgb Shade(Rgb colour, int creative) {
    // For other creatives red and green halve, and blue drops to three quarters plus 40, at most
    // 231, so nothing overflows: {255, 140, 30} becomes {127, 70, 62}.
    if (creative == 0) return colour;
    return {static_cast<std::uint8_t>(colour.r / 2), static_cast<std::uint8_t>(colour.g / 2),
            static_cast<std::uint8_t>(colour.b * 3 / 4 + 40)};
}

void PaintBricks(Picture& picture, const AppStyle& app, int creative, double seconds) {
    const int w = picture.width();
    const int h = picture.height();
    const int brickW = w / 8;
    const int brickH = h / 14;
    const int rows = 4;
    // Bricks go one by one as the ball hits them.
    const int gone = static_cast<int>(seconds * 3.0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 8; ++column) {
            // The sum gives each of the 32 bricks its own number from 0 to 31, so they vanish one
            // at a time in scattered order: at 1.5 seconds `gone` is 4 and numbers 0 to 3 are
            // missing.
            if ((row * 8 + column * 5) % 32 < gone) continue;
            const Rgb colour = row % 2 == 0 ? Shade(app.accent, creative) : kWhite;
            picture.FillRect(column * brickW + 2, h / 10 + row * (brickH + 3), brickW - 4, brickH, colour);
        }
    }
    const float paddleX = static_cast<float>(w / 2 + std::sin(seconds * 2.3) * w * 0.3);
    picture.FillRect(static_cast<int>(paddleX) - w / 12, h * 3 / 4, w / 6, h / 30 + 2, kWhite);
    // A ball bouncing between the walls and the paddle.
    const double phaseX = std::fmod(seconds * 0.7, 2.0);
    // Above 1 a phase is folded back, 1.5 giving 0.5, so the ball turns at each edge without a
    // jump.
    const double phaseY = std::fmod(seconds * 1.1, 2.0);
    const float ballX = static_cast<float>((phaseX < 1.0 ? phaseX : 2.0 - phaseX) * (w - 20) + 10);
    const float ballY = static_cast<float>(h * 0.4 + (phaseY < 1.0 ? phaseY : 2.0 - phaseY) * h * 0.33);
    picture.FillCircle(ballX, ballY, h / 30.0f + 2, Shade(app.accent, creative));
}

void PaintCrops(Picture& picture, const AppStyle& app, double seconds) {
    const int w = picture.width();
    const int h = picture.height();
    const float sunX = static_cast<float>(w * (0.1 + 0.8 * std::fmod(seconds / 6.0, 1.0)));
    picture.FillCircle(sunX, h * 0.18f, h * 0.08f, {255, 220, 80});
    picture.FillRect(0, h * 11 / 20, w, h, {110, 70, 40});  // the soil
    for (int plant = 0; plant < 7; ++plant) {
        const float x = w * (0.1f + plant * 0.133f);
        // Each plant starts a quarter of a second after the one to its left: at 1.5 seconds the
        // first is at 0.9 and the seventh is only about to start.
        const double growth = std::clamp(seconds * 0.6 - plant * 0.15, 0.0, 1.0);
        const int stem = static_cast<int>(growth * h * 0.22);
        picture.FillRect(static_cast<int>(x) - 2, h * 11 / 20 - stem, 4, stem, {40, 140, 40});
        if (growth > 0.3)
            picture.FillCircle(x, h * 0.55f - stem, static_cast<float>(h * 0.05 * growth), app.accent);
    }
}

void PaintRoad(Picture& picture, const AppStyle& app, double seconds) {
    const int w = picture.width();
    const int h = picture.height();
    picture.FillRect(w / 4, 0, w / 2, h, {60, 60, 66});
    // Lane stripes running down the screen, faster and faster.
    const double travel = seconds * seconds * 40.0 + seconds * 120.0;
    const int stripe = h / 6;
    for (int i = -1; i < 8; ++i) {
        // The pattern repeats every two stripes, so the wrap is not seen: with h 180 a stripe is
        // 30, and a travel of 160 leaves 40. Starting above the top edge lets stripes slide in.
        const int y = static_cast<int>(std::fmod(travel, 2.0 * stripe)) + i * 2 * stripe - 2 * stripe;
        picture.FillRect(w / 2 - 3, y, 6, stripe, kWhite);
    }
    const float carX = static_cast<float>(w / 2 + std::sin(seconds * 1.7) * w * 0.12);
    picture.FillRect(static_cast<int>(carX) - w / 28, h * 3 / 5, w / 14, h / 5, app.accent);
    picture.FillRect(static_cast<int>(carX) - w / 36, h * 3 / 5 + h / 30, w / 18, h / 20, kShadow);
}

void PaintTitle(Picture& picture, const AppStyle& app, float scale) {
    const float size = picture.height() * 0.16f * scale;
    const float x = picture.width() / 2.0f;
    const float y = picture.height() * 0.93f;
    picture.DrawText(app.title, x + 2, y + 2, size, kShadow);
    picture.DrawText(app.title, x, y, size, kWhite);
}

}  // namespace

const std::vector<AppStyle>& SampleApps() {
    static const std::vector<AppStyle> apps{
        {"BrickFall", "Brick Fall", {30, 60, 160}, {90, 20, 120}, {255, 140, 30}, Motion::BouncingBall, 2},
        {"TinyFarm", "Tiny Farm", {120, 200, 255}, {200, 240, 255}, {230, 50, 60}, Motion::GrowingCrops, 1},
        {"RoadRush", "Road Rush", {60, 160, 70}, {30, 110, 40}, {240, 200, 20}, Motion::RoadStripes, 1},
    };
    return apps;
}

void PaintVideoFrame(Picture& picture, const AppStyle& app, int creative, double seconds, double length) {
    // The gradient covers every pixel and must come first: WriteMp4 hands over the same picture
    // for each frame, still holding the last one.
    picture.FillGradient(Shade(app.top, creative), Shade(app.bottom, creative));
    switch (app.motion) {
        case Motion::BouncingBall:
            PaintBricks(picture, app, creative, seconds);
            break;
        case Motion::GrowingCrops:
            PaintCrops(picture, app, seconds);
            break;
        case Motion::RoadStripes:
            PaintRoad(picture, app, seconds);
            break;
    }
    PaintTitle(picture, app, 1.0f);
    // The last second calls the player to the store.
    if (seconds > length - 1.0) {
        const float size = picture.height() * 0.12f;
        picture.DrawText(creative == 0 ? "PLAY NOW" : "NEW LEVELS", picture.width() / 2.0f,
                         picture.height() * 0.5f, size, kWhite);
    }
}

void PaintIcon(Picture& picture, const AppStyle& app, int creative) {
    // 1.5 seconds of a nominal 10 shows the scene under way and keeps clear of the last second, so
    // no call text lands on the icon.
    PaintVideoFrame(picture, app, creative, 1.5, 10.0);
    // The title over the picture again, larger: an icon is seen small.
    PaintTitle(picture, app, 1.2f);
}

}  // namespace promo
