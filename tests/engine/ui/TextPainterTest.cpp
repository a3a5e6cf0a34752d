/*
 * Paints short texts onto a board of one flat colour and reads the pixels back to see where the
 * ink went and how large the letters came out. Board makes the surface, PaintText draws on it and
 * returns the font size it chose, and InkOf reduces the changed pixels to a count and a bounding
 * box. The fixture's style supplies the ink and the margin that the position checks rely on. A
 * returned size of 0 means that nothing was painted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/log/Logger.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextPainter.h"

namespace {

// InkOf takes a pixel as painted only when it differs from this value, so a test must not paint
// with ink of the same colour. The fixture's ink is white.
constexpr std::uint32_t kBoard = 0x204080ffu;

// Where the paint went: the box around every pixel that is no longer the board's colour.
struct InkBox {
    int count = 0;
    // The minimums start above any board coordinate used here and the maximums below 0, so the
    // first painted pixel replaces all four. With no ink the box stays inverted, so check count
    // before trusting the edges.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

class TextPainterTest : public testing::Test {
protected:
    engine::Texture Board(int width, int height) {
        engine::Texture board("sign", width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                board.SetPixel(x, y, kBoard);
        return board;
    }

    // Partly covered pixels at a letter's edge count as ink too, since they no longer equal the
    // board colour. The maximums are inclusive: they name the last painted column and row.
    static InkBox InkOf(const engine::Texture& texture) {
        InkBox box;
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                if (texture.GetPixel(x, y) == kBoard) continue;
                ++box.count;
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
        }
        return box;
    }

    engine::Logger log;
    // Built from log, so log has to stay declared above it; members are initialised in declaration
    // order and destroyed in reverse.
    engine::ui::FontLibrary fonts{log, engine::ui::kDefaultFontPath, engine::ui::kDefaultBoldFontPath};
    // The margin of 10 reappears as a plain number in the bounds the tests check, so change them
    // together. Each test gets its own fixture object, so one may alter the style without
    // affecting another.
    engine::ui::PaintedTextStyle style{.ink = {1.0f, 1.0f, 1.0f, 1.0f}, .margin = 10};
};

TEST_F(TextPainterTest, TheTextIsCentredInsideTheMarginsInTheInksColour) {
    ASSERT_NE(fonts.Default(), nullptr);
    engine::Texture board = Board(256, 128);
    const int size = engine::ui::PaintText(board, fonts.Default(), "SALE", style);
    EXPECT_GT(size, 40) << "a short word takes a large size";
    const InkBox ink = InkOf(board);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.minX, 10);
    EXPECT_GE(ink.minY, 10);
    // maxX is inclusive, hence the strict comparison: on a 256-wide board the ink may use columns
    // 10 to 245.
    EXPECT_LT(ink.maxX, 256 - 10);
    EXPECT_LT(ink.maxY, 128 - 10);
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 128.0, 6.0);
    // The vertical tolerance is wider because the box measures ink, not the line: capitals leave
    // the room for descenders empty, which shifts their centre.
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 64.0, 12.0);
    // Full coverage inside a letter is the ink itself.
    bool solid = false;
    for (int y = ink.minY; y <= ink.maxY && !solid; ++y)
        for (int x = ink.minX; x <= ink.maxX && !solid; ++x)
            solid = board.GetPixel(x, y) == 0xffffffffu;
    EXPECT_TRUE(solid);
}

TEST_F(TextPainterTest, ALongerTextWrapsAndShrinksToFitWhole) {
    ASSERT_NE(fonts.Default(), nullptr);
    engine::Texture shortBoard = Board(288, 160);
    engine::Texture longBoard = Board(288, 160);
    // Both boards have the same dimensions and style, so a difference in size can only come from
    // the text.
    const int shortSize = engine::ui::PaintText(shortBoard, fonts.Default(), "Units", style);
    const int longSize = engine::ui::PaintText(longBoard, fonts.Default(), "Harbor Container Yard", style);
    EXPECT_GT(longSize, 0);
    EXPECT_LT(longSize, shortSize);
    const InkBox ink = InkOf(longBoard);
    EXPECT_GE(ink.minX, 10);
    EXPECT_LT(ink.maxX, 288 - 10);
    // Ink spanning more than one font size from top to bottom cannot come from a single line.
    EXPECT_GT(ink.maxY - ink.minY, longSize) << "more than one line";
}

// A tall, narrow board: a large size would fit its height by splitting "Riverside" over two lines.
TEST_F(TextPainterTest, ASignBreaksItsLinesAtSpacesNeverInsideAWord) {
    ASSERT_NE(fonts.Default(), nullptr);
    engine::Texture board = Board(300, 420);
    // With sizes up to 300 allowed, the limit that bites is the 280 pixels between the margins,
    // which the longest word has to fit.
    style.largestSize = 300;
    constexpr const char* kName = "Riverside Self Storage";
    const int size = engine::ui::PaintText(board, fonts.Default(), kName, style);
    ASSERT_GT(size, 0);
    // PaintText reports only the size, so the layout is worked out again at that size to see its
    // line breaks. The rectangle must match the painted one: 300 - 2 * 10 = 280 wide and 400 high,
    // starting at 10, 10.
    engine::ui::TextLayoutSettings settings;
    settings.font = fonts.Default();
    settings.fontSize = static_cast<float>(size);
    const engine::ui::TextLayout layout =
        engine::ui::LayOutText(engine::ui::ParseRichText(kName, false, false), settings, {10, 10, 280, 400});
    EXPECT_FALSE(layout.breaksInsideWord) << "painted at " << size;
    EXPECT_EQ(layout.lines.size(), 3u) << "one word a line";
}

TEST_F(TextPainterTest, NothingIsPaintedWithoutAFontOrRoom) {
    // Two margins of 10 need 20 pixels, more than the 16 there are.
    engine::Texture tiny = Board(16, 16);
    EXPECT_EQ(engine::ui::PaintText(tiny, fonts.Default(), "SALE", style), 0) << "no room inside the margins";
    engine::Texture board = Board(128, 64);
    EXPECT_EQ(engine::ui::PaintText(board, nullptr, "SALE", style), 0);
    // Counts are never negative, so a sum of 0 proves both boards untouched.
    EXPECT_EQ(InkOf(tiny).count + InkOf(board).count, 0);
}

}  // namespace
