/*
 * Checks the steps from text to glyphs: decoding UTF-8, reading bold tags, breaking and aligning
 * lines, loading fonts and packing glyphs into an atlas. Decoding and parsing are tested on
 * literal strings, while layout and atlas tests load real fonts. Expected positions are therefore
 * worked out from the font's own measurements or from the width of another text, not written as
 * fixed numbers. In layout, y points up, so the first line has the highest baseline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Logger.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

using engine::ui::DecodeUtf8;
using engine::ui::Font;
using engine::ui::FontLibrary;
using engine::ui::HorizontalWrapMode;
using engine::ui::LayOutText;
using engine::ui::ParseRichText;
using engine::ui::Rect;
using engine::ui::StyledCharacter;
using engine::ui::TextAnchor;
using engine::ui::TextLayout;
using engine::ui::TextLayoutSettings;
using engine::ui::VerticalWrapMode;
using testing::ElementsAre;

namespace {

constexpr char32_t kBad = engine::ui::kReplacementCharacter;

struct Utf8Case {
    // Ends at the first zero byte, so a case cannot hold one.
    const char* bytes;
    std::u32string codes;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

// Decoding does not stop at bad input. Each byte that cannot be used yields one replacement
// character and decoding goes on with the next byte, so the two bytes left of a cut-off sequence
// give two marks.
TEST_P(Utf8Test, DecodesValidTextAndMarksEachBadSequence) {
    const std::vector<char32_t> decoded = DecodeUtf8(GetParam().bytes);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), GetParam().codes);
}

// The first three cases cover sequences of one to four bytes: E2 82 AC, for example, is the single
// code U+20AC. The literal with FF is split in two because a hex escape would otherwise take in
// the letter b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Test,
    testing::Values(Utf8Case{"Coins", U"Coins"}, Utf8Case{"caf\xC3\xA9 \xE2\x82\xAC", U"caf\u00E9 \u20AC"},
                    Utf8Case{"\xF0\x9F\x92\xB0!", U"\U0001F4B0!"},
                    Utf8Case{"a\xFF"
                             "b",
                             std::u32string{U'a', kBad, U'b'}},                    // not a lead byte
                    Utf8Case{"a\xE2\x82", std::u32string{U'a', kBad, kBad}},       // cut short
                    Utf8Case{"\xC0\x80z", std::u32string{kBad, kBad, U'z'}},       // overlong
                    Utf8Case{"\xED\xA0\x80", std::u32string{kBad, kBad, kBad}}));  // a surrogate half

// Drops the style, so a test can compare the remaining characters on their own.
std::u32string Codes(const std::vector<StyledCharacter>& text) {
    std::u32string codes;
    for (const StyledCharacter& character : text)
        codes.push_back(character.code);
    return codes;
}

// Writes one sign per character, B for bold and a dot for regular, so a mask lines up with the
// text from Codes().
std::string BoldMask(const std::vector<StyledCharacter>& text) {
    std::string mask;
    for (const StyledCharacter& character : text)
        mask.push_back(character.bold ? 'B' : '.');
    return mask;
}

// The second argument turns markup on, the third makes the whole text bold. In the nested case the
// inner closing tag ends only the inner pair, so c is still bold and the mask is BBB followed by a
// dot.
TEST(RichTextTest, BoldTagsSetTheirContentInBoldAndDisappear) {
    const auto text = ParseRichText("Win <b>500</b> coins", true, false);
    EXPECT_EQ(Codes(text), U"Win 500 coins");
    EXPECT_EQ(BoldMask(text), "....BBB......");
    EXPECT_EQ(BoldMask(ParseRichText("<b>a<b>b</b>c</b>d", true, false)), "BBB.");
}

// A tag counts as markup only when it has its partner; otherwise its characters are kept and
// shown, so no typed text is lost.
TEST(RichTextTest, UnpairedTagsAndMarkupSwitchedOffStayAsText) {
    EXPECT_EQ(Codes(ParseRichText("<b>open", true, false)), U"<b>open");
    EXPECT_EQ(Codes(ParseRichText("close</b>", true, false)), U"close</b>");
    EXPECT_EQ(Codes(ParseRichText("<i>x</i>", true, false)), U"<i>x</i>") << "only bold is markup";
    EXPECT_EQ(Codes(ParseRichText("<b>x</b>", false, false)), U"<b>x</b>");
    EXPECT_EQ(BoldMask(ParseRichText("ab", false, true)), "BB") << "a bold style makes every character bold";
}

// Laying out with the DejaVu fonts the project installs.
class TextLayoutTest : public testing::Test {
protected:
    // The order of these members matters: the library is built with the logger, the font comes
    // from the library and the settings point to the font.
    engine::Logger log;
    FontLibrary fonts{log, engine::ui::kDefaultFontPath, engine::ui::kDefaultBoldFontPath};
    const Font* font = fonts.Default();
    TextLayoutSettings settings{font, 20.0f};

    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use font
        // without checking it for null.
        ASSERT_NE(font, nullptr) << "fonts-dejavu-core is installed by scripts/install-deps.sh";
    }

    TextLayout Lay(std::string_view text, const Rect& rect) {
        return LayOutText(ParseRichText(text, true, false), settings, rect);
    }
    // Measures a text on one line by switching wrapping off for the call. It then sets Wrap rather
    // than the earlier mode, so a test that wants Overflow has to set it after its last call to
    // Width().
    float Width(std::string_view text) {
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        const float width = Lay(text, {}).width;
        settings.horizontalOverflow = HorizontalWrapMode::Wrap;
        return width;
    }
    // Cuts each line out of the source by character index. This holds only for plain ASCII without
    // tags, where characters and bytes have the same positions.
    static std::vector<std::string> LineTexts(std::string_view text, const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const auto& line : layout.lines)
            lines.emplace_back(text.substr(line.firstCharacter, line.characterCount));
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesSoNoLineIsWiderThanTheRectangle) {
    const std::string text = "Sign in to the auction for 500 coins";
    // Wide enough for either of the first two lines, with 1 to spare for rounding. The two checks
    // below make sure that one more word would not fit, whatever the font's measurements are.
    const float width = std::max(Width("Sign in to the"), Width("auction for 500")) + 1.0f;
    ASSERT_GT(Width("Sign in to the auction"), width);
    ASSERT_GT(Width("auction for 500 coins"), width);
    const TextLayout layout = Lay(text, {0, 0, width, 1000});
    EXPECT_THAT(LineTexts(text, layout), ElementsAre("Sign in to the", "auction for 500", "coins"));
    for (const auto& line : layout.lines)
        EXPECT_LE(line.width, width);
    // The space at the break belongs to neither line, so the first line is as wide as its words
    // alone.
    EXPECT_FLOAT_EQ(layout.lines[0].width, Width("Sign in to the")) << "trailing spaces do not count";
}

// A text that changes is laid out again into the buffers of its last layout and parse.
TEST_F(TextLayoutTest, LayingOutAgainIntoUsedBuffersLeavesNothingOfTheLastText) {
    engine::ui::RichTextParser parser;
    TextLayout reused;
    const Rect rect{0, 0, Width("Wednesday") + 1.0f, 1000};
    // Starts with a long text containing bold so that the buffers hold more lines and glyphs than
    // the texts that follow need.
    LayOutText(parser.Parse("<b>Wednesday</b> / Week 12 and more words to wrap", true, false), settings, rect,
               reused);
    ASSERT_GT(reused.lines.size(), 2u);
    // A shorter text, an empty one and one that starts in bold: each is compared with a layout
    // made from scratch, so leftover lines, glyphs or fonts would show.
    for (const std::string_view text : {"Mon", "", "<b>x</b> y"}) {
        SCOPED_TRACE(text);
        LayOutText(parser.Parse(text, true, false), settings, rect, reused);
        const TextLayout fresh = Lay(text, rect);
        // The sizes are checked fatally first, since the loop uses the same index in both layouts.
        ASSERT_EQ(reused.lines.size(), fresh.lines.size());
        ASSERT_EQ(reused.glyphs.size(), fresh.glyphs.size());
        for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
            EXPECT_EQ(reused.glyphs[i].font, fresh.glyphs[i].font);
            EXPECT_EQ(reused.glyphs[i].pen, fresh.glyphs[i].pen);
        }
        EXPECT_EQ(reused.width, fresh.width);
        EXPECT_EQ(reused.height, fresh.height);
    }
}

TEST_F(TextLayoutTest, AWordLongerThanALineBreaksInsideAndNewlinesAlwaysBreak) {
    const std::string text = "Storageunit\n\nok";
    // Half a unit more than the first seven letters, so the u no longer fits and the word is cut
    // there. The two newlines then give an empty line of their own.
    const TextLayout layout = Lay(text, {0, 0, Width("Storage") + 0.5f, 1000});
    EXPECT_THAT(LineTexts(text, layout), ElementsAre("Storage", "unit", "", "ok"));
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    // With overflow on, a width of 10 breaks nothing, and only a newline could start a second
    // line.
    EXPECT_EQ(Lay("a long line that runs on", {0, 0, 10, 1000}).lines.size(), 1u);
}

struct AlignmentCase {
    TextAnchor anchor;
    // Each number is the share of the free space that lies to the left of the line, or below the
    // block.
    float horizontal;  // 0 left, 0.5 centre, 1 right
    float vertical;    // 1 top, 0.5 middle, 0 bottom
};

class TextAlignmentTest : public TextLayoutTest, public testing::WithParamInterface<AlignmentCase> {};

// A single line is as high as ascent plus descent. The rectangle lies around the origin, so a
// layout that ignored its x and y would be placed wrongly.
TEST_P(TextAlignmentTest, PlacesTheBlockByTheAnchor) {
    settings.alignment = GetParam().anchor;
    const Rect rect{-200, -50, 400, 100};
    const TextLayout layout = Lay("Hi", rect);
    ASSERT_EQ(layout.lines.size(), 1u);
    const float width = layout.lines[0].width;
    const float ascent = font->Ascent(20);
    const float blockHeight = ascent + font->Descent(20);
    EXPECT_NEAR(layout.glyphs[0].pen.x, rect.x + (rect.width - width) * GetParam().horizontal, 1e-3f);
    // At 1 this gives the rectangle's top, -50 + 100 = 50; at 0 it gives -50 plus the block's
    // height, so the block stands on the bottom edge.
    const float top = rect.y + blockHeight + (rect.height - blockHeight) * GetParam().vertical;
    EXPECT_NEAR(layout.lines[0].baseline, top - ascent, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(NineAnchors, TextAlignmentTest,
                         testing::Values(AlignmentCase{TextAnchor::UpperLeft, 0, 1},
                                         AlignmentCase{TextAnchor::UpperCenter, 0.5f, 1},
                                         AlignmentCase{TextAnchor::UpperRight, 1, 1},
                                         AlignmentCase{TextAnchor::MiddleLeft, 0, 0.5f},
                                         AlignmentCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                         AlignmentCase{TextAnchor::MiddleRight, 1, 0.5f},
                                         AlignmentCase{TextAnchor::LowerLeft, 0, 0},
                                         AlignmentCase{TextAnchor::LowerCenter, 0.5f, 0},
                                         AlignmentCase{TextAnchor::LowerRight, 1, 0}));

TEST_F(TextLayoutTest, EachLineOfACentredBlockIsCentredOnItsOwn) {
    settings.alignment = TextAnchor::MiddleCenter;
    const TextLayout layout = Lay("Wide first line\nok", {0, 0, 400, 200});
    ASSERT_EQ(layout.lines.size(), 2u);
    // Spaces produce no glyphs, so the 13 letters of the first line take indices 0 to 12 and index
    // 13 is the o of the second line.
    const float secondLineStart = layout.glyphs[std::string("Widefirstline").size()].pen.x;
    EXPECT_NEAR(secondLineStart, (400 - layout.lines[1].width) / 2, 1e-3f);
}

TEST_F(TextLayoutTest, TruncateDropsLinesThatDoNotFitAndOverflowKeepsThem) {
    const float lineHeight = font->LineHeight(20);
    // The first line needs ascent and descent, and each further one adds a line height. The
    // rectangle gets 1 more than two lines need, so the third has no room.
    const float twoLines = font->Ascent(20) + font->Descent(20) + lineHeight;
    const Rect rect{0, 0, 1000, twoLines + 1};
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    const TextLayout truncated = Lay("one\ntwo\nthree", rect);
    EXPECT_EQ(truncated.lines.size(), 2u);
    // The full height is reported even when lines are dropped, so a caller can see how much room
    // the text wants.
    EXPECT_NEAR(truncated.height, twoLines + lineHeight, 1e-3f) << "the height counts every line";
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lay("one\ntwo\nthree", rect).lines.size(), 3u);
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_TRUE(Lay("one", {0, 0, 1000, 5}).lines.empty()) << "a rectangle too low for one line shows none";
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    settings.lineSpacing = 2.0f;
    const TextLayout layout = Lay("a\nb", {0, 0, 100, 1000});
    // The first baseline is the higher one, so the difference is positive.
    EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, 2 * font->LineHeight(20), 1e-3f);
}

// The bold face is a font of its own, reached through the regular one, and each glyph records
// which of the two it came from. The tags leave no glyphs behind, hence two in all.
TEST_F(TextLayoutTest, BoldCharactersAreSetInTheBoldFace) {
    const TextLayout layout = Lay("<b>W</b>W", {0, 0, 1000, 100});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].font, &font->bold());
    EXPECT_NE(&font->bold(), font);
    EXPECT_EQ(layout.glyphs[1].font, font);
    EXPECT_GT(Width("<b>WWW</b>"), Width("WWW")) << "the bold face is wider";
}

TEST(FontLibraryTest, AMissingFontFileIsReportedOnceAndGivesNoFont) {
    engine::Logger log;
    std::vector<std::string> errors;
    // The message is a view, so it is copied into a string that lasts beyond the call.
    log.SetSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    FontLibrary fonts(log, "/no/such/font.ttf", "/no/such/bold.ttf");
    EXPECT_EQ(fonts.Default(), nullptr);
    // The second call gives null again without another error, so the failed load is remembered and
    // not reported afresh.
    EXPECT_EQ(fonts.Default(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("/no/such/font.ttf"));
    std::string error;
    // Bad font data gives null and puts the reason into the string passed in, rather than
    // throwing.
    EXPECT_EQ(engine::ui::TrueTypeFont::FromBytes(
                  {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!'}, error),
              nullptr);
    EXPECT_EQ(error, "not a TrueType font");
}

TEST(GlyphAtlasTest, GrowsKeepingItsGlyphsAndStartsOverWhenFullAtItsLargestSize) {
    engine::Logger log;
    FontLibrary fonts(log, engine::ui::kDefaultFontPath, engine::ui::kDefaultBoldFontPath);
    const Font* font = fonts.Default();
    ASSERT_NE(font, nullptr);
    // Starts at 64 × 64 and may grow up to 256.
    engine::ui::GlyphAtlas atlas(64, 256);
    // The entry is copied because the lookups below add glyphs and make the atlas grow. Its old
    // position is what the later lookup is compared with.
    const auto first = *atlas.Find(*font, font->GlyphIndex(U'A'), 40);
    const std::uint32_t firstPixel =
        atlas.texture().GetPixel(first.x + first.width / 2, first.y + first.height / 2);
    for (char32_t code = U'B'; code <= U'Z'; ++code)
        ASSERT_NE(atlas.Find(*font, font->GlyphIndex(code), 40), nullptr);
    // The 26 capitals at size 40 do not fit into 64 × 64, so the texture must have grown. Glyphs
    // already placed keep their pixel position, though their share of the larger texture changes.
    EXPECT_GT(atlas.texture().width() * atlas.texture().height(), 64 * 64);
    const auto again = *atlas.Find(*font, font->GlyphIndex(U'A'), 40);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(atlas.texture().GetPixel(first.x + first.width / 2, first.y + first.height / 2), firstPixel)
        << "pixels survive the growth";
    EXPECT_FALSE(atlas.TakeOverflow());

    const std::uint64_t generation = atlas.generation();
    bool overflowed = false;
    // Much larger glyphs use up the room at the largest size. A null result means there is no
    // space left, and the loop stops at the first one.
    for (char32_t code = U'a'; code <= U'z' && !overflowed; ++code) {
        overflowed = atlas.Find(*font, font->GlyphIndex(code), 120) == nullptr;
    }
    EXPECT_TRUE(overflowed);
    EXPECT_TRUE(atlas.TakeOverflow());
    atlas.Clear();
    // Clear() changes the generation, which lets holders of old glyph positions notice that these
    // no longer apply.
    EXPECT_NE(atlas.generation(), generation);
    EXPECT_EQ(atlas.glyphCount(), 0u);
    EXPECT_EQ(atlas.texture().width(), 64);
    // The white spot is given as a fraction of the texture, so it is multiplied by the size after
    // clearing, 64, to find its pixel. Plain colours are drawn from this spot, so it has to be
    // written again.
    const glm::vec2 white = atlas.whiteUv() * glm::vec2(64, 64);
    EXPECT_EQ(atlas.texture().GetPixel(int(white.x), int(white.y)), 0xFFFFFFFFu) << "the white block is back";
}

}  // namespace
