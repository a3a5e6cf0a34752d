/*
 * Builds the pawn shop: a dim backdrop carrying the ShopScreen, and on it a window with a header,
 * a grid of item cells on the left and the details of an item on the right. The builders run in
 * turn on the same window and each fills in its part of the ShopScreen: the cells, the detail
 * panel and the summary text. Presses go from a cell to its ItemCell, from the sell button to the
 * ItemCellDetail and from the close button to the ShopScreen. Cell positions are not fixed at
 * build time but worked out again by ShopGridLayout in each late update.
 */
#include "content/interface/ShopScreenBuilder.h"

#include <string>

#include <glm/glm.hpp>

#include "content/ui/GameSprites.h"
#include "content/ui/GameWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/shop/ItemCell.h"
#include "game/shop/ItemCellDetail.h"
#include "game/shop/ShopScreen.h"

namespace content {

namespace {

using engine::ui::RectTransform;

// Twelve cells in four columns make three rows. BuildGrid has that row count written into its
// height, so change them together.
constexpr int kCellCount = 12;
constexpr int kGridColumns = 4;
constexpr glm::vec2 kCellSize{200.0f, 200.0f};
constexpr float kCellSpacing = 22.0f;

constexpr glm::vec4 kBackdrop{0.02f, 0.03f, 0.05f, 0.62f};
constexpr glm::vec4 kWindow{0.11f, 0.13f, 0.19f, 0.97f};
constexpr glm::vec4 kWell{0.07f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 kCell{0.20f, 0.23f, 0.31f, 1.0f};
constexpr glm::vec4 kDetail{0.16f, 0.18f, 0.26f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.25f, 1.0f};
constexpr glm::vec4 kMuted{0.66f, 0.70f, 0.80f, 1.0f};
constexpr glm::vec4 kSellGreen{0.20f, 0.68f, 0.32f, 1.0f};
constexpr glm::vec4 kCloseRed{0.82f, 0.25f, 0.24f, 1.0f};

// Lays the shown cells out row by row in their sibling order, so a sold cell (moved to the end and hidden)
// leaves no gap, and shows the hint while no cell is shown.
class ShopGridLayout : public engine::Component {
public:
    // The hint must live outside the grid, since every active child of the grid is counted and
    // placed as a cell.
    engine::Ref<engine::GameObject> emptyHint;

protected:
    void LateUpdate() override {
        int shown = 0;
        for (engine::Transform* child : transform().Children()) {
            // Looks at the cell's own flag, so the result does not depend on whether the shop
            // around it is open. Hidden cells use up no slot.
            if (!child->gameObject().activeSelf()) continue;
            // The remainder gives the column and the whole division the row. The sixth shown cell
            // has shown = 5, so column 1 and row 1, which puts it at (222, -222) with a step of
            // 200 + 22.
            const glm::vec2 slot{static_cast<float>(shown % kGridColumns),
                                 static_cast<float>(shown / kGridColumns)};
            // The cast is unchecked, so only interface elements, which have a RectTransform, may
            // be put under the grid.
            static_cast<RectTransform&>(*child).SetAnchoredPosition(
                {slot.x * (kCellSize.x + kCellSpacing), -slot.y * (kCellSize.y + kCellSpacing)});
            ++shown;
        }
        if (engine::GameObject* hint = emptyHint.Get()) hint->SetActive(shown == 0);
    }
};

engine::ui::Text& TextLine(engine::Transform& parent, std::string name, std::string text, int fontSize,
                           const glm::vec4& color, float top, bool bold = false) {
    engine::ui::Text& line = engine::ui::Label(parent, std::move(name), std::move(text), fontSize, color);
    line.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    if (bold) line.SetFontStyle(engine::ui::FontStyle::Bold);
    line.SetRaycastTarget(false);
    // The height follows the font size, for instance 84 for size 60. The width of 440 suits the
    // detail panel, so callers with longer texts set a larger size afterwards.
    RectOf(line).SetSizeDelta({440.0f, fontSize * 1.4f});
    PlaceAt(RectOf(line), {0.5f, 1.0f}, {0.0f, -top});
    return line;
}

void BuildHeader(engine::Transform& window, ShopScreen& screen) {
    TextLine(window, "Header", "PAWN SHOP", 60, kGold, 24.0f, true);
    engine::ui::Text& subtitle =
        TextLine(window, "Subtitle", "Pick an item from your vehicle to see the offer", 28, kMuted, 102.0f);
    RectOf(subtitle).SetSizeDelta({900.0f, 40.0f});

    auto& close = MakeGameButton(window, "CloseButton", "X", {96.0f, 96.0f}, kCloseRed, 48);
    PlaceAt(RectOf(close), {1.0f, 1.0f}, {-28.0f, -28.0f});
    close.onClick += engine::Bind(&screen, &ShopScreen::CloseScreen);
}

ItemCell& BuildCell(engine::Transform& grid, int index) {
    auto& button = MakeGameButton(grid, "Cell " + std::to_string(index), "", kCellSize, kCell, 20);
    // Every cell starts in the top left corner and the layout moves it from there. Its positions
    // count from this anchor, with y going down as a negative number.
    PlaceAt(RectOf(button), {0.0f, 1.0f}, {0.0f, 0.0f});
    engine::ui::RawImage& icon =
        engine::ui::MakeRawImage(button.transform(), "Icon", nullptr, {168.0f, 168.0f});
    // The icon covers most of the button, 168 of 200, so it has to let presses through for the
    // cell to be selected.
    icon.SetRaycastTarget(false);
    auto& cell = button.gameObject().AddComponent<ItemCell>();
    cell.icon = &icon;
    button.onClick += engine::Bind(&cell, &ItemCell::SelectCell);
    return cell;
}

void BuildGrid(engine::Transform& window, ShopScreen& screen) {
    // Comes to 4 * 200 + 3 * 22 = 866 wide and 3 * 200 + 2 * 22 = 644 high. The well adds 24 on
    // each side, giving 914 x 692, the height the detail panel is built with.
    const glm::vec2 gridSize{kGridColumns * kCellSize.x + (kGridColumns - 1) * kCellSpacing,
                             3 * kCellSize.y + 2 * kCellSpacing};
    engine::ui::Image& well = MakeRoundedPanel(window, "Stock", kWell, gridSize + glm::vec2{48.0f});
    well.SetRaycastTarget(false);
    PlaceAt(RectOf(well), {0.0f, 0.0f}, {48.0f, 48.0f});

    RectTransform& grid = engine::ui::CreateElement(window.gameObject().scene(), "Grid", &well.transform());
    grid.SetSizeDelta(gridSize);
    PlaceAt(grid, {0.0f, 1.0f}, {24.0f, -24.0f});
    auto& layout = grid.gameObject().AddComponent<ShopGridLayout>();
    for (int i = 0; i < kCellCount; ++i)
        screen.itemCell.emplace_back(&BuildCell(grid, i));

    engine::ui::Text& hint =
        engine::ui::Label(well.transform(), "EmptyHint",
                          "Nothing to sell yet.\nLoad items into your vehicle first.", 34, kMuted);
    hint.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    hint.SetRaycastTarget(false);
    // Fills the well rather than the grid, so the layout does not take it for a cell.
    RectOf(hint).StretchToParent();
    layout.emptyHint = &hint.gameObject();
}

void BuildDetail(engine::Transform& window, ShopScreen& screen) {
    engine::ui::Image& panel = MakeRoundedPanel(window, "CellDetail", kDetail, {500.0f, 692.0f});
    PlaceAt(RectOf(panel), {1.0f, 0.0f}, {-48.0f, 48.0f});
    auto& detail = panel.gameObject().AddComponent<ItemCellDetail>();

    detail.title = &TextLine(panel.transform(), "title", "", 44, glm::vec4(1.0f), 56.0f, true);
    TextLine(panel.transform(), "OfferLabel", "OFFER", 26, kMuted, 170.0f);
    engine::ui::Text& price = TextLine(panel.transform(), "price", "", 88, kGold, 214.0f, true);
    // The offer beside the coin icon, as every amount of coins in the game.
    price.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    // Narrower than the other lines to make room for the coin. Centred at 50, the price runs from
    // -100 to 200, and the coin, centred at -150, ends at -108, so 8 remain between them.
    RectOf(price).SetSizeDelta({300.0f, 88 * 1.4f});
    PlaceAt(RectOf(price), {0.5f, 1.0f}, {50.0f, -214.0f});
    // Without the sprite service there is no coin, and the price keeps its shifted place.
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        engine::ui::Image& coin =
            engine::ui::MakeImage(panel.transform(), "Coin", glm::vec4(1.0f), {84.0f, 84.0f});
        coin.SetSprite(sprites->Coin());
        coin.SetRaycastTarget(false);
        PlaceAt(RectOf(coin), {0.5f, 1.0f}, {-150.0f, -232.0f});
    }
    detail.price = &price;
    TextLine(panel.transform(), "QualityLabel", "QUALITY", 26, kMuted, 370.0f);
    detail.quality = &TextLine(panel.transform(), "quality", "", 40, glm::vec4(1.0f), 412.0f);

    auto& sell = MakeGameButton(panel.transform(), "SellButton", "SELL", {380.0f, 110.0f}, kSellGreen, 48);
    PlaceAt(RectOf(sell), {0.5f, 0.0f}, {0.0f, 48.0f});
    // The button acts on the detail panel, not on a cell, so selling depends on what
    // ItemCellDetail holds at that moment.
    sell.onClick += engine::Bind(&detail, &ItemCellDetail::SellItem);
    screen.cellDetail = &detail;
}

}  // namespace

ShopScreen& BuildShopScreen(engine::Transform& canvasRoot) {
    // The dim backdrop takes every tap, so nothing behind the open shop reacts.
    engine::ui::Image& backdrop = engine::ui::MakeImage(canvasRoot, "ShopScreen", kBackdrop);
    RectOf(backdrop).StretchToParent();
    auto& screen = backdrop.gameObject().AddComponent<ShopScreen>();

    engine::ui::Image& window = MakeRoundedPanel(backdrop.transform(), "Window", kWindow, {1560.0f, 900.0f});
    // Taps between the buttons fall through the window to the backdrop, which stops them.
    window.SetRaycastTarget(false);
    BuildHeader(window.transform(), screen);
    BuildGrid(window.transform(), screen);
    BuildDetail(window.transform(), screen);
    // What the load fetched so far against what the unit cost, under the subtitle; made last so it draws
    // over the top margin of the stock.
    engine::ui::Text& summary = TextLine(window.transform(), "Summary", "", 26, kGold, 144.0f, true);
    // The line ends at 144 + 36 = 180 from the top. The stock begins at 900 - 48 - 692 = 160 and
    // its cells 24 lower, at 184, so only the margin is covered.
    RectOf(summary).SetSizeDelta({1300.0f, 36.0f});
    summary.gameObject().SetActive(false);
    screen.summaryTxt = &summary;

    backdrop.gameObject().SetActive(false);
    return screen;
}

}  // namespace content
