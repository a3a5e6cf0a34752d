/*
 * Draws the tier summaries into a texture in memory and saves it as a PNG. Rows count upwards, so
 * a larger y is higher in the picture. A first pass over the tiers finds the range of values, and
 * `yOf` maps that range to rows for the grid, bars, whiskers and labels alike. Later drawing
 * covers earlier drawing, which is why the grid and the axis come before the bars, and each bar
 * before its whisker.
 */
#include "app/economy/EconomyChart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextPainter.h"
#include "game/common/CoinText.h"

namespace app::economy {

namespace {

// With the margins below, the plot area is 1200 - 70 - 30 = 1100 pixels wide and 675 - 110 - 90 =
// 475 high.
constexpr int kWidth = 1200;
constexpr int kHeight = 675;
constexpr int kLeft = 70;
constexpr int kRight = 30;
constexpr int kBottom = 90;
constexpr int kTop = 110;

constexpr glm::vec4 kBackground{0.09f, 0.10f, 0.14f, 1.0f};
constexpr glm::vec4 kAxis{0.55f, 0.58f, 0.66f, 1.0f};
constexpr glm::vec4 kGrid{0.17f, 0.19f, 0.25f, 1.0f};
constexpr glm::vec4 kText{0.92f, 0.93f, 0.96f, 1.0f};
constexpr glm::vec4 kCost{0.86f, 0.33f, 0.30f, 1.0f};
constexpr glm::vec4 kValue{0.30f, 0.58f, 0.95f, 1.0f};
constexpr glm::vec4 kProfit{0.33f, 0.80f, 0.42f, 1.0f};
// Replaces the profit colour when a tier's mean profit is below zero.
constexpr glm::vec4 kLoss{0.98f, 0.62f, 0.22f, 1.0f};

// A fixed-size picture whose drawing calls drop pixels outside its edges, so callers may pass
// coordinates that run over. The font may be null; the chart then comes out without words.
class Canvas {
public:
    Canvas(const engine::ui::Font* font) : m_Font(font), m_Texture("Economy chart", kWidth, kHeight) {
        m_Texture.Fill(kBackground);
    }

    // The corners may come in either order and are both included. Equal y values therefore draw a
    // line one pixel thick, and a bar that runs down from zero needs no special case.
    void Box(int x0, int y0, int x1, int y1, const glm::vec4& color) {
        for (int y = std::max(0, std::min(y0, y1)); y <= std::min(kHeight - 1, std::max(y0, y1)); ++y)
            for (int x = std::max(0, std::min(x0, x1)); x <= std::min(kWidth - 1, std::max(x0, x1)); ++x)
                m_Texture.SetPixel(x, y, color);
    }

    // Words centred on (x, y), `height` pixels tall, painted on a patch of the background.
    void Words(const std::string& text, int x, int y, int width, int height, const glm::vec4& ink) {
        if (m_Font == nullptr) return;
        engine::Texture patch("Label", width, height);
        patch.Fill(kBackground);
        // The largest size leaves the margin of 2 free above and below: a label 24 high gets type
        // of at most 20. The margin also keeps ink off the corner pixel, whose colour is taken as
        // blank below.
        engine::ui::PaintText(patch, m_Font, text,
                              {.ink = ink, .margin = 2, .largestSize = height - 4, .smallestSize = 8});
        const int left = x - width / 2;
        const int bottom = y - height / 2;
        // Only the inked pixels move over, so a label never cuts into a bar beside it.
        const std::uint32_t blank = patch.GetPixel(0, 0);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                const int tx = left + px;
                const int ty = bottom + py;
                const std::uint32_t pixel = patch.GetPixel(px, py);
                if (pixel != blank && tx >= 0 && tx < kWidth && ty >= 0 && ty < kHeight)
                    m_Texture.SetPixel(tx, ty, pixel);
            }
    }

    engine::Image ToImage() const { return {kWidth, kHeight, m_Texture.pixels()}; }

private:
    const engine::ui::Font* m_Font;
    engine::Texture m_Texture;
};

}  // namespace

bool WriteEconomyChart(const std::vector<TierSummary>& tiers, const engine::ui::Font* font,
                       const std::filesystem::path& file, std::string& failure) {
    Canvas canvas(font);
    canvas.Words(
        "Per auction tier: mean cost, sale value of a won unit and profit, with one standard deviation",
        kWidth / 2, kHeight - 34, kWidth - 60, 40, kText);

    // The scale holds every whisker, and zero.
    double top = 1.0;
    // Starting from 1 and 0 keeps the range at least 1 wide, so `yOf` does not divide by zero when
    // there are no tiers or all figures are zero.
    double bottom = 0.0;
    for (const TierSummary& tier : tiers) {
        for (const Spread* spread : {&tier.cost, &tier.saleValue, &tier.profit}) {
            top = std::max(top, spread->mean + spread->deviation);
            bottom = std::min(bottom, spread->mean - spread->deviation);
        }
    }
    const int plotHeight = kHeight - kTop - kBottom;
    // Puts `bottom` on row 90 and `top` on row 565. For a range of -500 to 1500, zero lands on 90
    // + 500 / 2000 * 475, which rounds to row 209.
    const auto yOf = [&](double value) {
        return kBottom + static_cast<int>(std::lround((value - bottom) / (top - bottom) * plotHeight));
    };
    // Grid lines at round steps of coins.
    const double range = top - bottom;
    // The step starts as the power of ten at or below a quarter of the range and is widened by 2
    // or 5 if that gives too many lines. A range of 2000 gives 100, hence 20 steps, and is widened
    // to 200; a range of 3000 gives 30 steps and is widened to 500.
    const double step = std::pow(10.0, std::floor(std::log10(range / 4.0)));
    const double niceStep = range / step > 20.0 ? step * 5.0 : range / step > 8.0 ? step * 2.0 : step;
    // Starts at the first multiple of the step inside the range, so the lines fall on round
    // values: from -500 with a step of 200 the first is -400.
    for (double value = std::ceil(bottom / niceStep) * niceStep; value <= top; value += niceStep) {
        canvas.Box(kLeft, yOf(value), kWidth - kRight, yOf(value), kGrid);
        canvas.Words(CoinText(static_cast<int>(value)), kLeft / 2, yOf(value), kLeft - 6, 22, kAxis);
    }
    // Drawn after the grid and two pixels thick, so that it covers the grid line at zero.
    canvas.Box(kLeft, yOf(0.0), kWidth - kRight, yOf(0.0) + 1, kAxis);

    const int plotWidth = kWidth - kLeft - kRight;
    // Counts at least one group, so the division below holds for an empty list.
    const int groups = std::max<int>(1, static_cast<int>(tiers.size()));
    const int groupWidth = plotWidth / groups;
    // Five slots per group: three bars and an empty slot at either side. Four tiers give groups of
    // 275 and slots of 55 pixels, of which a bar fills 50.
    const int barWidth = groupWidth / 5;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const TierSummary& tier = tiers[i];
        const int groupLeft = kLeft + static_cast<int>(i) * groupWidth;
        const Spread* bars[] = {&tier.cost, &tier.saleValue, &tier.profit};
        for (int b = 0; b < 3; ++b) {
            const Spread& spread = *bars[b];
            const glm::vec4& color = b == 0 ? kCost : b == 1 ? kValue : (spread.mean >= 0 ? kProfit : kLoss);
            const int x0 = groupLeft + barWidth * (b + 1);
            const int x1 = x0 + barWidth - 6;
            // Bars grow from the zero line, so a negative mean hangs below the axis.
            canvas.Box(x0, yOf(0.0), x1, yOf(spread.mean), color);
            const int middle = (x0 + x1) / 2;
            const int high = yOf(spread.mean + spread.deviation);
            const int low = yOf(spread.mean - spread.deviation);
            canvas.Box(middle - 1, low, middle + 1, high, kText);
            canvas.Box(middle - 8, high, middle + 8, high + 1, kText);
            canvas.Box(middle - 8, low, middle + 8, low + 1, kText);
            // The label goes 16 pixels beyond the whisker's end, above it for a mean of zero or
            // more and below it for a negative one, to stay clear of the bar.
            const int labelY = spread.mean >= 0 ? std::max(high, yOf(spread.mean)) + 16 : low - 16;
            canvas.Words(CoinText(static_cast<int>(std::lround(spread.mean))), middle, labelY, barWidth + 20,
                         24, kText);
        }
        canvas.Words("Tier " + std::to_string(tier.tier) + " (" + std::to_string(tier.won) + "/" +
                         std::to_string(tier.auctions) + " won)",
                     groupLeft + groupWidth / 2, kBottom - 30, groupWidth - 10, 30, kText);
    }

    // The legend, under the title.
    const struct {
        const char* name;
        glm::vec4 color;
    } legend[] = {{"cost", kCost}, {"sale value", kValue}, {"profit", kProfit}, {"loss", kLoss}};
    // Entries are 180 apart. Each name is centred in a box from x + 30 to x + 150, which clears
    // its own swatch and the next one.
    int x = kWidth / 2 - 330;
    for (const auto& entry : legend) {
        canvas.Box(x, kHeight - 86, x + 22, kHeight - 64, entry.color);
        canvas.Words(entry.name, x + 90, kHeight - 75, 120, 28, kText);
        x += 180;
    }

    // The error code overload reports a failure here instead of throwing. A bare file name has no
    // parent path and needs no folder.
    std::error_code folderError;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError) {
        failure = "cannot create " + file.parent_path().string() + ": " + folderError.message();
        return false;
    }
    return engine::WritePng(canvas.ToImage(), file, failure);
}

}  // namespace app::economy
