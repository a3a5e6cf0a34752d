/*
 * Checks when the interface's draw list can skip everything below a quad that hides the whole
 * screen, and when a command can be drawn without blending. Both rest on knowing that a quad has
 * one solid, opaque colour, so the quads here mostly sample a single texture point. The tests
 * build small lists and ask for the start of the last cover, the opacity of a command or the
 * colour a quad paints.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

using engine::UiDrawList;

namespace {

constexpr glm::vec2 kScreen{320, 240};

struct Quad {
    glm::vec2 min;
    glm::vec2 max;
    float alpha;
    const engine::Texture* texture;
    glm::vec2 uv;  // every corner samples this point
    std::optional<glm::vec4> clip;
};

Quad MakeQuad(glm::vec2 min, glm::vec2 max, float alpha = 1.0f, const engine::Texture* texture = nullptr,
              glm::vec2 uv = glm::vec2(0.5f), std::optional<glm::vec4> clip = std::nullopt) {
    return Quad{min, max, alpha, texture, uv, clip};
}

// Corners run around the quad from min, and all four share one texture point, so the quad gets a
// single colour.
void Add(UiDrawList& list, const Quad& quad) {
    const glm::vec2 corners[4] = {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}};
    const glm::vec2 uvs[4] = {quad.uv, quad.uv, quad.uv, quad.uv};
    list.AddQuad(quad.texture, corners, uvs, {0.1f, 0.2f, 0.3f, quad.alpha}, quad.clip);
}

// A 4x4 texture, opaque but for its left column, like an atlas with a white block beside clear glyph edges.
struct Atlas : engine::Texture {
    // The lowest byte is alpha, so column 0 is white but fully clear and columns 1 to 3 are solid
    // white.
    Atlas() : engine::Texture("atlas", 4, 4) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x)
                SetPixel(x, y, x == 0 ? 0xFFFFFF00u : 0xFFFFFFFFu);
        }
    }
};

TEST(UiDrawListCoverTest, OnlyAnOpaqueUnclippedQuadOverTheWholeScreenHidesWhatIsBelowIt) {
    const Atlas atlas;
    const glm::vec2 past{-2, -2};
    const glm::vec2 beyond = kScreen + glm::vec2(2);
    struct Case {
        std::string what;
        Quad quad;
        bool covers;
    };
    // The texture points depend on filtering. On a width of 4, u = 0.625 is 2.5, the centre of
    // column 2, so only opaque texels are read. u = 0.25 is 1.0, the border of columns 0 and 1,
    // where half of the clear column mixes in.
    const std::vector<Case> cases = {
        {"exactly the screen", MakeQuad({0, 0}, kScreen), true},
        {"past every edge", MakeQuad(past, beyond), true},
        {"a pixel short on the right", MakeQuad({0, 0}, kScreen - glm::vec2(1, 0)), false},
        {"a pixel short at the bottom", MakeQuad({0, 1}, kScreen), false},
        {"nearly opaque", MakeQuad({0, 0}, kScreen, 0.99f), false},
        {"clipped", MakeQuad({0, 0}, kScreen, 1.0f, nullptr, glm::vec2(0.5f), glm::vec4(0, 0, 100, 100)),
         false},
        {"the atlas's opaque block", MakeQuad({0, 0}, kScreen, 1.0f, &atlas, {0.625f, 0.5f}), true},
        {"next to the atlas's clear column", MakeQuad({0, 0}, kScreen, 1.0f, &atlas, {0.25f, 0.5f}), false},
    };
    for (const Case& c : cases) {
        // A new list for each case, so an earlier cover cannot answer for a later quad.
        UiDrawList list;
        Add(list, c.quad);
        EXPECT_EQ(list.ScreenCoverStart(kScreen).has_value(), c.covers) << c.what;
    }
}

TEST(UiDrawListCoverTest, DrawingStartsAtTheLastCoverWhateverCameBeforeIt) {
    const Atlas atlas;
    UiDrawList list;
    Add(list, MakeQuad({0, 0}, kScreen));
    Add(list, MakeQuad({10, 10}, {20, 20}));
    Add(list, MakeQuad({0, 0}, kScreen, 1.0f, &atlas, {0.625f, 0.5f}));  // a command of its own
    Add(list, MakeQuad({0, 0}, kScreen, 0.5f));                          // a see-through veil over it
    Add(list, MakeQuad({30, 30}, {40, 40}));
    // The result is a position in the index list. Each quad takes six indices for its two
    // triangles, so the third quad starts at 2 * 6 = 12. The veil and the small quad after it do
    // not move the start.
    EXPECT_EQ(list.ScreenCoverStart(kScreen), std::optional<std::uint32_t>(12));

    // A quad turned on its side spans the screen's box without filling it.
    UiDrawList turned;
    // The box around these corners runs from -200 to 520 and from -200 to 440, which holds the
    // whole screen, so a check of the box alone would take it for a cover.
    const glm::vec2 corners[4] = {{160, -200}, {520, 120}, {160, 440}, {-200, 120}};
    const glm::vec2 uvs[4] = {};
    turned.AddQuad(nullptr, corners, uvs, glm::vec4(1.0f));
    EXPECT_FALSE(turned.ScreenCoverStart(kScreen).has_value());
}

TEST(UiDrawListCoverTest, APictureOrARenderTargetNeverCounts) {
    engine::Texture target("target", 4, 4);
    target.SetRenderTarget(true);
    UiDrawList list;
    Add(list, MakeQuad({0, 0}, kScreen, 1.0f, &target, {0.625f, 0.5f}));
    EXPECT_FALSE(list.ScreenCoverStart(kScreen).has_value());

    UiDrawList picture;
    const glm::vec2 corners[4] = {{0, 0}, {kScreen.x, 0}, kScreen, {0, kScreen.y}};
    // The corners lie over the opaque columns 2 and 3 but sample different points, so the quad
    // counts as a picture and not as one plain colour.
    const glm::vec2 uvs[4] = {{0.6f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.6f, 0.9f}};
    const Atlas atlas;
    picture.AddQuad(&atlas, corners, uvs, glm::vec4(1.0f));
    EXPECT_FALSE(picture.ScreenCoverStart(kScreen).has_value());
}

// A command draws without blending only when every quad of it is opaque; opacity never splits a batch.
TEST(UiDrawListCoverTest, ACommandIsOpaqueOnlyWhenEveryQuadOfItIs) {
    const Atlas atlas;
    struct Case {
        std::string what;
        Quad quad;
        bool opaque;
    };
    const std::vector<Case> cases = {
        {"plain colour", MakeQuad({0, 0}, {10, 10}), true},
        {"the atlas's opaque block", MakeQuad({0, 0}, {10, 10}, 1.0f, &atlas, {0.625f, 0.5f}), true},
        {"nearly opaque", MakeQuad({0, 0}, {10, 10}, 0.99f), false},
        {"next to the atlas's clear column", MakeQuad({0, 0}, {10, 10}, 1.0f, &atlas, {0.25f, 0.5f}), false},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        Add(list, c.quad);
        // An opaque quad with the same texture joins the first one's command, so the result
        // depends on the case's quad alone.
        Add(list, MakeQuad({20, 0}, {30, 10}, 1.0f, c.quad.texture, {0.625f, 0.5f}));
        ASSERT_EQ(list.commands().size(), 1u) << c.what;
        EXPECT_EQ(list.commands()[0].opaque, c.opaque) << c.what;
    }
}

TEST(UiDrawListCoverTest, ACoverPaintsItsTintTimesTheTexelItSamples) {
    engine::Texture swatch("swatch", 2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            swatch.SetPixel(x, y, 0xFF8033FFu);
    }
    UiDrawList list;
    // The point lies where all four texels meet, but they are equal, so the filtered colour is
    // still exact.
    Add(list, MakeQuad({0, 0}, kScreen, 1.0f, &swatch, {0.5f, 0.5f}));
    ASSERT_EQ(list.ScreenCoverStart(kScreen), std::optional<std::uint32_t>(0));
    const glm::vec4 painted = list.PlainColorOfQuad(0);
    // The tint is 0.1, 0.2, 0.3; the texel 255, 128, 51.
    EXPECT_NEAR(painted.r, 0.1f, 1e-3f);
    // Tint times texel gives about 0.100 for green and 0.06 for blue.
    EXPECT_NEAR(painted.g, 0.2f * 128.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(painted.b, 0.3f * 51.0f / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(painted.a, 1.0f);

    // Where the filtered read mixes two colours the quad is not one colour, and covers nothing.
    engine::Texture halves("halves", 2, 1);
    // Both texels are opaque, so the refusal comes from their colours and not from alpha: u = 0.5
    // on a width of 2 falls on their border and mixes them evenly.
    halves.SetPixel(0, 0, 0xFF0000FFu);
    halves.SetPixel(1, 0, 0x0000FFFFu);
    UiDrawList mixed;
    Add(mixed, MakeQuad({0, 0}, kScreen, 1.0f, &halves, {0.5f, 0.5f}));
    EXPECT_FALSE(mixed.ScreenCoverStart(kScreen).has_value());
}

}  // namespace
