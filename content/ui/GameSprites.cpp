/*
 * Creates the interface textures and gives each a painter that computes its pixels from distances
 * to a shape's edge. The painters capture nothing and receive the texture as an argument, so they
 * can run long after the Draw function has returned. The panel and the disc are pure white with
 * their shape in the alpha channel alone.
 */
#include "content/ui/GameSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

namespace {
constexpr int kCoinSize = 64;
// Must stay above twice the corner radius: 48 - 2 * 20 leaves 8 straight pixels in the middle to
// stretch.
constexpr int kRoundedSize = 48;
constexpr int kDiscSize = 128;
constexpr float kCornerRadius = 20.0f;

// Coverage of a pixel by a disc, smoothed over one pixel so the edge is not jagged.
float DiscCoverage(float distance, float radius) {
    // A pixel right on the radius gets 0.5, one half a pixel inside gets 1 and one half a pixel
    // outside gets 0.
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

std::unique_ptr<engine::Texture> DrawCoin() {
    auto texture = std::make_unique<engine::Texture>("coin", kCoinSize, kCoinSize);
    texture->PaintWhenFirstUsed([](engine::Texture& coin) {
        const float centre = (kCoinSize - 1) / 2.0f;
        // One pixel short of the half size, so the smoothed edge fades out before the texture's
        // border cuts it off.
        const float outer = kCoinSize / 2.0f - 1.0f;
        for (int y = 0; y < kCoinSize; ++y) {
            for (int x = 0; x < kCoinSize; ++x) {
                const float dx = static_cast<float>(x) - centre;
                const float dy = static_cast<float>(y) - centre;
                const float distance = std::sqrt(dx * dx + dy * dy);
                const float alpha = DiscCoverage(distance, outer);
                // A darker rim, a lighter face lit from the top left, and a raised inner ring.
                const float light = 0.5f + 0.5f * (-dx + dy) / (outer * 1.41f);
                // With an outer radius of 31, the rim starts at about 25.4 pixels and the ring
                // lies between about 17.6 and 20.8, so the two never meet.
                const bool rim = distance > outer * 0.82f;
                const bool ring = std::abs(distance - outer * 0.62f) < 1.6f;
                const float shade = rim ? 0.78f : (ring ? 0.86f : 0.95f + 0.1f * light);
                coin.SetPixel(x, y, glm::vec4(1.0f * shade, 0.78f * shade, 0.18f * shade, alpha));
            }
        }
    });
    return texture;
}

std::unique_ptr<engine::Texture> DrawRoundedPanel() {
    auto texture = std::make_unique<engine::Texture>("rounded", kRoundedSize, kRoundedSize);
    texture->PaintWhenFirstUsed([](engine::Texture& panel) {
        const float half = kRoundedSize / 2.0f;
        for (int y = 0; y < kRoundedSize; ++y) {
            for (int x = 0; x < kRoundedSize; ++x) {
                // Distance to the rounded rectangle's edge, measured from the corner circles' centres.
                const float px = std::abs(static_cast<float>(x) + 0.5f - half) - (half - kCornerRadius);
                const float py = std::abs(static_cast<float>(y) + 0.5f - half) - (half - kCornerRadius);
                // Negative distances count as 0, so along a straight side only one axis matters.
                // The pixel at (0, 24) gets 19.5 and is opaque; the corner pixel (0, 0) gets about
                // 27.6, beyond the radius of 20, and is clear.
                const float outside = std::sqrt(std::max(px, 0.0f) * std::max(px, 0.0f) +
                                                std::max(py, 0.0f) * std::max(py, 0.0f));
                panel.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, DiscCoverage(outside, kCornerRadius)));
            }
        }
    });
    return texture;
}

std::unique_ptr<engine::Texture> DrawDisc() {
    auto texture = std::make_unique<engine::Texture>("disc", kDiscSize, kDiscSize);
    texture->PaintWhenFirstUsed([](engine::Texture& disc) {
        // With an even size the middle falls between two pixels, at 63.5.
        const float centre = (kDiscSize - 1) / 2.0f;
        for (int y = 0; y < kDiscSize; ++y) {
            for (int x = 0; x < kDiscSize; ++x) {
                const float distance =
                    std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
                disc.SetPixel(x, y,
                              glm::vec4(1.0f, 1.0f, 1.0f, DiscCoverage(distance, kDiscSize / 2.0f - 1.0f)));
            }
        }
    });
    return texture;
}
}  // namespace

// Each painted when first drawn, so a headless run paints none of them.
GameSprites::GameSprites() : m_Coin(DrawCoin()), m_Rounded(DrawRoundedPanel()), m_Disc(DrawDisc()) {}

engine::ui::Sprite GameSprites::RoundedPanel() const {
    // The slice border equals the painted corner radius, so the round corners stay whole and only
    // the straight middle stretches.
    return engine::ui::Sprite::Whole(*m_Rounded, glm::vec4(kCornerRadius));
}

}  // namespace content
