/*
 * Builds two interface trees in code: the catalogue, a window with rows of auctions, and the live
 * auction, made of a start, a bidding, a lose and a win screen. In both, the component is added to
 * the root first, and the helpers then create the elements, store pointers to them in its fields
 * and bind the buttons to its methods. The catalogue root and the four live screens are left
 * inactive, and nothing here shows them. Coin icons depend on the GameSprites service at build
 * time: without it they are left out and the rest of the layout stays the same.
 */
#include "content/interface/AuctionScreens.h"

#include <algorithm>
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "content/hud/GameHud.h"
#include "content/ui/GameSprites.h"
#include "content/ui/GameWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"

namespace content {

namespace {

using engine::ui::RectTransform;

constexpr glm::vec4 kBackdrop{0.02f, 0.03f, 0.05f, 0.62f};
constexpr glm::vec4 kWindow{0.11f, 0.13f, 0.19f, 0.97f};
constexpr glm::vec4 kRow{0.20f, 0.23f, 0.31f, 1.0f};
constexpr glm::vec4 kWell{0.07f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.25f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kMuted{0.66f, 0.70f, 0.80f, 1.0f};
constexpr glm::vec4 kGreen{0.20f, 0.68f, 0.32f, 1.0f};
constexpr glm::vec4 kRed{0.82f, 0.25f, 0.24f, 1.0f};
constexpr glm::vec4 kBlue{0.22f, 0.52f, 0.92f, 1.0f};
constexpr glm::vec4 kGrey{0.40f, 0.43f, 0.52f, 1.0f};
constexpr glm::vec4 kBarFill{1.0f, 0.62f, 0.16f, 1.0f};

// The catalogue window and its two columns of rows.
constexpr glm::vec2 kWindowSize{1500.0f, 940.0f};
// Top and bottom margins inside the window: 940 less 170 and 40 leaves 730 units of height for the
// rows. Across, two columns of 680 and the gap of 40 take 1400 of the window's 1500.
constexpr float kRowsTop = 170.0f;
constexpr float kRowsBottom = 40.0f;
constexpr float kColumnWidth = 680.0f;
constexpr float kColumnGap = 40.0f;
constexpr float kRowGap = 20.0f;
constexpr float kMaxRowHeight = 160.0f;

// The player's raise choices, lowering first.
constexpr std::array kRaises{-10, 1, 5, 10, 50};

engine::ui::Text& TextBox(engine::Transform& parent, std::string name, std::string text, int fontSize,
                          const glm::vec4& color, const glm::vec2& size, engine::ui::TextAnchor alignment,
                          bool bold = false) {
    // Text boxes take no raycasts, so a label lying over a button or a card never catches the tap
    // meant for it.
    engine::ui::Text& line = engine::ui::Label(parent, std::move(name), std::move(text), fontSize, color);
    line.SetAlignment(alignment);
    if (bold) line.SetFontStyle(engine::ui::FontStyle::Bold);
    line.SetRaycastTarget(false);
    RectOf(line).SetSizeDelta(size);
    return line;
}

engine::ui::Text& CentredLine(engine::Transform& parent, std::string name, std::string text, int fontSize,
                              const glm::vec4& color, float width, float top, bool bold = false) {
    // The box is 1.4 times the font size high, so size 50 gets 70 units. `top` counts downwards
    // from the parent's top edge, hence the minus sign below.
    engine::ui::Text& line = TextBox(parent, std::move(name), std::move(text), fontSize, color,
                                     {width, fontSize * 1.4f}, engine::ui::TextAnchor::MiddleCenter, bold);
    PlaceAt(RectOf(line), {0.5f, 1.0f}, {0.0f, -top});
    return line;
}

void Shade(RectTransform& screen) {
    engine::ui::Image& shade = engine::ui::MakeImage(screen, "Backdrop", kBackdrop);
    RectOf(shade).StretchToParent();
}

// --- The catalogue ------------------------------------------------------------------------------------

AuctionPanel& BuildRow(engine::Transform& list, int index, const glm::vec2& size) {
    // Lays a row out from left to right: the level badge, the title above the price, and the
    // button at the right edge. Only the row's size varies, so most places hang on its left or
    // right edge at half height.
    engine::ui::Image& card = MakeRoundedPanel(list, "AuctionPanel " + std::to_string(index), kRow, size);
    auto& panel = card.gameObject().AddComponent<AuctionPanel>();

    // Leaves 14 units above and below the badge: a row 130 high gets a badge of 102.
    const float badgeHeight = size.y - 28.0f;
    engine::ui::Image& badge = MakeRoundedPanel(card.transform(), "Tier", kWell, {112.0f, badgeHeight});
    badge.SetRaycastTarget(false);
    PlaceAt(RectOf(badge), {0.0f, 0.5f}, {14.0f, 0.0f});
    engine::ui::Text& lvlCaption =
        CentredLine(badge.transform(), "LvlCaption", "LEVEL", 20, kMuted, 112.0f, 10.0f);
    (void)lvlCaption;
    engine::ui::Text& lvl =
        TextBox(badge.transform(), "auctionLvl", "1", 54, kGold, {112.0f, badgeHeight - 34.0f},
                engine::ui::TextAnchor::MiddleCenter, true);
    PlaceAt(RectOf(lvl), {0.5f, 0.0f}, {0.0f, 6.0f});
    panel.auctionLvl = &lvl;

    constexpr glm::vec2 kButton{190.0f, 84.0f};
    const float textLeft = 146.0f;
    // What is left between the badge and the right-hand side: in a row 680 wide, 680 - 146 - 190 -
    // 36 = 308 units.
    const float textWidth = size.x - textLeft - kButton.x - 36.0f;
    // A long place name wraps onto a second line above the price.
    engine::ui::Text& title = TextBox(card.transform(), "auctionTitle", "", 30, kWhite, {textWidth, 76.0f},
                                      engine::ui::TextAnchor::LowerLeft, true);
    title.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    PlaceAt(RectOf(title), {0.0f, 0.5f}, {textLeft, 0.0f});
    // The pivot goes to the bottom left after PlaceAt, so the box stands on the row's middle line.
    // With the lower-left alignment a short title stays close to the price and a long one grows
    // upwards.
    RectOf(title).SetPivot({0.0f, 0.0f});
    panel.auctionTitle = &title;

    // The fee beside the coin icon; while the coins fall short the line says how many are missing.
    constexpr float kCoinSize = 34.0f;
    // The sprites are looked up once, while the row is built. Without them the icon is missing,
    // but the price keeps its indent.
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        engine::ui::Image& coin =
            engine::ui::MakeImage(card.transform(), "Coin", glm::vec4(1.0f), {kCoinSize, kCoinSize});
        coin.SetSprite(sprites->Coin());
        coin.SetRaycastTarget(false);
        PlaceAt(RectOf(coin), {0.0f, 0.5f}, {textLeft, -10.0f});
        RectOf(coin).SetPivot({0.0f, 1.0f});
    }
    const float priceLeft = textLeft + kCoinSize + 8.0f;
    engine::ui::Text& price =
        TextBox(card.transform(), "openingPrice", "", 26, kMuted, {textWidth - kCoinSize - 8.0f, 44.0f},
                engine::ui::TextAnchor::UpperLeft);
    PlaceAt(RectOf(price), {0.0f, 0.5f}, {priceLeft, -6.0f});
    // The mirror of the title: with its pivot at the top left, the price hangs down from just
    // below the middle line.
    RectOf(price).SetPivot({0.0f, 1.0f});
    panel.openingPrice = &price;
    // The group sits on the card itself, so dimming it affects everything in the row, the button
    // included.
    panel.dimmer = &card.gameObject().AddComponent<engine::ui::CanvasGroup>();

    auto& button =
        MakeGameButton(card.transform(), "button", AuctionPanel::kSignIn, {210.0f, 84.0f}, kGreen, 30);
    PlaceAt(RectOf(button), {1.0f, 0.5f}, {-20.0f, 0.0f});
    button.onClick += engine::Bind(&panel, &AuctionPanel::SelectAuction);
    panel.button = &button.transform();

    // Takes the same spot at the right edge as the button and therefore starts hidden. Whoever
    // shows the status should hide the button, or the two overlap.
    engine::ui::Text& status = TextBox(card.transform(), "auctionStatusText", "", 30, kWhite, kButton,
                                       engine::ui::TextAnchor::MiddleCenter, true);
    PlaceAt(RectOf(status), {1.0f, 0.5f}, {-20.0f, 0.0f});
    status.gameObject().SetActive(false);
    panel.auctionStatusText = &status;
    return panel;
}

void BuildRows(engine::Transform& window, AuctionScreen& screen, int rows) {
    // Rounds up, so an odd count puts the extra row on the left: 7 rows give 4 and 3. The minimum
    // of 1 keeps the divisions below from dividing by zero when there are no rows.
    const int perColumn = std::max(1, (rows + 1) / 2);
    const float available = kWindowSize.y - kRowsTop - kRowsBottom;
    // Rows shrink to fit but never grow past the maximum. Ten rows make 5 per column: (730 - 80) /
    // 5 = 130 units each. Eight rows would get 167.5 and are held at 160.
    const float rowHeight =
        std::min(kMaxRowHeight, (available - static_cast<float>(perColumn - 1) * kRowGap) / perColumn);

    RectTransform& list = engine::ui::CreateElement(window.gameObject().scene(), "Rows", &window);
    list.SetSizeDelta({2.0f * kColumnWidth + kColumnGap, available});
    PlaceAt(list, {0.5f, 1.0f}, {0.0f, -kRowsTop});
    for (int i = 0; i < rows; ++i) {
        AuctionPanel& row = BuildRow(list, i, {kColumnWidth, rowHeight});
        const float column = static_cast<float>(i / perColumn);
        const float line = static_cast<float>(i % perColumn);
        PlaceAt(RectOf(row), {0.0f, 1.0f},
                {column * (kColumnWidth + kColumnGap), -line * (rowHeight + kRowGap)});
        // Added in build order, so a panel's position in this list matches the index in its name.
        screen.auctionPanels.emplace_back(&row);
    }
}

// --- The live auction ---------------------------------------------------------------------------------

void BuildStartScreen(engine::Transform& root, AuctionUi& ui) {
    RectTransform& screen = engine::ui::Panel(root, "startScreen");
    engine::ui::Image& card = MakeRoundedPanel(screen, "Card", kWindow, {980.0f, 290.0f});
    PlaceAt(RectOf(card), {0.5f, 0.0f}, {0.0f, 40.0f});
    CentredLine(card.transform(), "Header", "AUCTION SITE", 50, kGold, 900.0f, 22.0f, true);
    CentredLine(card.transform(), "Hint", "The unit is open. Look inside, then start the bidding.", 28,
                kMuted, 900.0f, 96.0f);

    auto& start = MakeGameButton(card.transform(), "Start", "START", {320.0f, 104.0f}, kGreen, 44);
    // The buttons are 320 wide and their places 360 apart, which leaves a gap of 40 between them.
    // Widening one means moving both.
    PlaceAt(RectOf(start), {0.5f, 0.0f}, {-180.0f, 28.0f});
    start.onClick += engine::Bind(&ui, &AuctionUi::AuctionStart);

    auto& leave = MakeGameButton(card.transform(), "leaveAuctionStart", "LEAVE", {320.0f, 104.0f}, kRed, 44);
    PlaceAt(RectOf(leave), {0.5f, 0.0f}, {180.0f, 28.0f});
    // The bidding screen's leave button calls the same method, but the two are stored in separate
    // fields, so each can be addressed on its own.
    leave.onClick += engine::Bind(&ui, &AuctionUi::LeaveAuction);

    ui.startScreen = &screen.gameObject();
    ui.leaveAuctionStart = &leave;
    screen.gameObject().SetActive(false);
}

engine::ui::Slider& BuildCountdownBar(engine::Transform& parent, const glm::vec2& size) {
    engine::ui::Image& track = MakeRoundedPanel(parent, "timerBid", kWell, size);
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    RectTransform& area =
        engine::ui::CreateElement(parent.gameObject().scene(), "Fill Area", &track.transform());
    area.StretchToParent();
    // Insets the fill by 6 units on every side, so the track stays visible as a frame around it.
    area.SetOffsetMin({6.0f, 6.0f});
    area.SetOffsetMax({-6.0f, -6.0f});
    engine::ui::Image& fill = MakeRoundedPanel(area, "Fill", kBarFill, {0.0f, 0.0f});
    fill.SetRaycastTarget(false);
    // With a zero size delta the fill is exactly as large as its anchors span; any other value
    // would add a fixed amount to the bar at every countdown value.
    RectOf(fill).SetSizeDelta({0.0f, 0.0f});
    slider.SetFillRect(&RectOf(fill));
    slider.SetTargetGraphic(&track);
    // The bar shows the countdown; the player cannot drag it.
    slider.SetInteractable(false);
    // A slider that is not interactable could otherwise tint its target graphic, the track, as
    // disabled.
    slider.SetTransition(engine::ui::Selectable::Transition::None);
    slider.SetValue(1.0f);
    return slider;
}

void BuildPriceBoard(engine::Transform& screen, AuctionUi& ui) {
    engine::ui::Image& board = MakeRoundedPanel(screen, "PriceBoard", kWindow, {600.0f, 236.0f});
    // Below the HUD's clock line, which stays up during the auction.
    PlaceAt(RectOf(board), {0.5f, 1.0f}, {0.0f, -148.0f});
    CentredLine(board.transform(), "Caption", "HIGHEST BID", 28, kMuted, 560.0f, 16.0f, true);

    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        engine::ui::Image& coin =
            engine::ui::MakeImage(board.transform(), "Coin", glm::vec4(1.0f), {64.0f, 64.0f});
        coin.SetSprite(sprites->Coin());
        coin.SetRaycastTarget(false);
        PlaceAt(RectOf(coin), {0.5f, 1.0f}, {-150.0f, -72.0f});
    }
    engine::ui::Text& price = TextBox(board.transform(), "highestBidTxt", "0", 76, kGold, {360.0f, 100.0f},
                                      engine::ui::TextAnchor::MiddleCenter, true);
    PlaceAt(RectOf(price), {0.5f, 1.0f}, {30.0f, -54.0f});
    ui.highestBidTxt = &price;

    engine::ui::Slider& bar = BuildCountdownBar(board.transform(), {520.0f, 36.0f});
    PlaceAt(RectOf(bar), {0.5f, 0.0f}, {0.0f, 24.0f});
    ui.timerBid = &bar;

    // Who leads, and the coins the player has to bid with, right under the price.
    engine::ui::Image& strip = MakeRoundedPanel(screen, "BidStatus", kWell, {600.0f, 64.0f});
    strip.SetRaycastTarget(false);
    // The board's offset of 148, its height of 236 and a gap of 12 add up to 396. Moving or
    // resizing the board means changing this number too.
    PlaceAt(RectOf(strip), {0.5f, 1.0f}, {0.0f, -396.0f});
    engine::ui::Text& leader = TextBox(strip.transform(), "leaderTxt", "", 34, kWhite, {280.0f, 64.0f},
                                       engine::ui::TextAnchor::MiddleCenter, true);
    PlaceAt(RectOf(leader), {0.0f, 0.5f}, {10.0f, 0.0f});
    ui.leaderTxt = &leader;
    engine::ui::Text& coins = TextBox(strip.transform(), "coinsTxt", "", 30, kMuted, {290.0f, 64.0f},
                                      engine::ui::TextAnchor::MiddleRight);
    // The two boxes meet exactly: the leader runs from 10 to 290, and the coins from 290 to 580 of
    // the strip's 600 units. Widening either one makes them overlap.
    PlaceAt(RectOf(coins), {1.0f, 0.5f}, {-20.0f, 0.0f});
    ui.coinsTxt = &coins;
}

std::string RaiseLabel(int amount) {
    // to_string already writes the minus sign, so only positive amounts get a prefix: 5 becomes
    // "+5" and -10 stays "-10".
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

void BuildBidControls(engine::Transform& screen, AuctionUi& ui) {
    engine::ui::Image& tray = MakeRoundedPanel(screen, "BidControls", kWindow, {1500.0f, 210.0f});
    PlaceAt(RectOf(tray), {0.5f, 0.0f}, {0.0f, 30.0f});
    engine::ui::Text& caption = TextBox(tray.transform(), "Caption", "YOUR RAISE", 26, kMuted,
                                        {400.0f, 36.0f}, engine::ui::TextAnchor::MiddleLeft, true);
    PlaceAt(RectOf(caption), {0.0f, 1.0f}, {40.0f, -14.0f});

    constexpr glm::vec2 kRaiseButton{150.0f, 104.0f};
    constexpr float kGap = 18.0f;
    // Running left edge of the next control. It goes 40 for -10, 208 for the chosen bid, then 446,
    // 614, 782 and 950 for the raises, the last ending at 1100. The BID button starts at 1160, so
    // another raise of this width does not fit without a wider tray.
    float x = 40.0f;
    auto addRaise = [&](int amount) {
        const glm::vec4& color = amount < 0 ? kGrey : kBlue;
        auto& button = MakeGameButton(tray.transform(), "Raise " + RaiseLabel(amount), RaiseLabel(amount),
                                      kRaiseButton, color, 40);
        PlaceAt(RectOf(button), {0.0f, 0.0f}, {x, 32.0f});
        // The click outlives this function, so it keeps its own copy of the amount and a Ref to
        // the component instead of the locals that addRaise captures by reference. The check makes
        // a click do nothing once the component is gone.
        button.onClick.Add([target = engine::Ref<AuctionUi>(&ui), amount] {
            if (target) target->AddAmountPlayer(amount);
        });
        x += kRaiseButton.x + kGap;
    };

    // The lowering button goes left of the chosen bid and the others right of it, so the first
    // entry of kRaises has to stay the lowering one.
    addRaise(kRaises.front());
    engine::ui::Image& well =
        MakeRoundedPanel(tray.transform(), "PlayerBid", kWell, {220.0f, kRaiseButton.y});
    well.SetRaycastTarget(false);
    PlaceAt(RectOf(well), {0.0f, 0.0f}, {x, 32.0f});
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        engine::ui::Image& coin =
            engine::ui::MakeImage(well.transform(), "Coin", glm::vec4(1.0f), {48.0f, 48.0f});
        coin.SetSprite(sprites->Coin());
        coin.SetRaycastTarget(false);
        PlaceAt(RectOf(coin), {0.0f, 0.5f}, {22.0f, 0.0f});
    }
    engine::ui::Text& chosen = TextBox(well.transform(), "playerBidTxt", "0", 48, kWhite,
                                       {140.0f, kRaiseButton.y}, engine::ui::TextAnchor::MiddleCenter, true);
    // The number's box takes the right 150 units of the well, margin included, and so begins at
    // 70, just where the coin ends (22 + 48).
    PlaceAt(RectOf(chosen), {1.0f, 0.5f}, {-10.0f, 0.0f});
    ui.playerBidTxt = &chosen;
    // The 220 repeats the well's width above; change both together, or the raises after it drift
    // or overlap.
    x += 220.0f + kGap;
    for (std::size_t i = 1; i < kRaises.size(); ++i)
        addRaise(kRaises[i]);

    auto& bid = MakeGameButton(tray.transform(), "Bid", "BID", {300.0f, 130.0f}, kGreen, 56);
    PlaceAt(RectOf(bid), {1.0f, 0.0f}, {-40.0f, 32.0f});
    bid.onClick += engine::Bind(&ui, &AuctionUi::PutMoneyInAuction);
    ui.bidButton = &bid;
}

void BuildAuctionScreen(engine::Transform& root, AuctionUi& ui) {
    RectTransform& screen = engine::ui::Panel(root, "auctionScreen");
    BuildPriceBoard(screen, ui);
    BuildBidControls(screen, ui);

    // Over the HUD's level badge, which the bidding has no use for.
    auto& leave = MakeGameButton(screen, "leaveAuctionScreen", "LEAVE", kLevelBadgeSize, kRed, 40);
    // Size and place both come from the HUD's constants, so the button follows when the badge is
    // moved or resized.
    PlaceAt(RectOf(leave), {0.0f, 1.0f}, kLevelBadgePosition);
    leave.onClick += engine::Bind(&ui, &AuctionUi::LeaveAuction);

    ui.auctionScreen = &screen.gameObject();
    ui.leaveAuctionScreen = &leave;
    screen.gameObject().SetActive(false);
}

void BuildLoseScreen(engine::Transform& root, AuctionUi& ui) {
    RectTransform& screen = engine::ui::Panel(root, "loseScreen");
    engine::ui::Image& card = MakeRoundedPanel(screen, "Card", kWindow, {860.0f, 260.0f});
    // The card lets touches through and the screen has no button, so the player cannot close it
    // here; it stays up until other code hides it. The win screen is built the same way.
    card.SetRaycastTarget(false);
    CentredLine(card.transform(), "Header", "AUCTION LOST", 70, kRed, 800.0f, 40.0f, true);
    engine::ui::Text& reason =
        CentredLine(card.transform(), "loseTxt", "Another bidder took the unit.", 34, kMuted, 800.0f, 150.0f);
    // The screen object goes into a field of the component itself, its text into the nested
    // win_lose member. The default reason stands until something writes another.
    ui.loseScreen = &screen.gameObject();
    ui.win_lose.loseTxt = &reason;
    screen.gameObject().SetActive(false);
}

void BuildWinScreen(engine::Transform& root, AuctionUi& ui) {
    RectTransform& screen = engine::ui::Panel(root, "winScreen");
    engine::ui::Image& card = MakeRoundedPanel(screen, "Card", kWindow, {980.0f, 320.0f});
    card.SetRaycastTarget(false);
    CentredLine(card.transform(), "Header", "AUCTION WON", 70, kGold, 900.0f, 30.0f, true);
    // Starts empty and is handed over to be filled in later, while the next-step line under it is
    // fixed when the screen is built.
    engine::ui::Text& sold = CentredLine(card.transform(), "winTxt", "", 44, kWhite, 900.0f, 136.0f, true);
    CentredLine(card.transform(), "NextStep", AuctionUi::kNextAfterWin, 32, kMuted, 900.0f, 226.0f);
    ui.winScreen = &screen.gameObject();
    ui.win_lose.winTxt = &sold;
    screen.gameObject().SetActive(false);
}

}  // namespace

AuctionScreen& BuildAuctionCatalogue(engine::Transform& canvasRoot, int rows) {
    RectTransform& root = engine::ui::Panel(canvasRoot, "AuctionScreen");
    // Hidden before the screen's component joins: showing the catalogue reads the auction manager, which the
    // scene may create after its interface.
    root.gameObject().SetActive(false);
    // Made before the window, so that it lies behind it.
    Shade(root);
    auto& screen = root.gameObject().AddComponent<AuctionScreen>();

    engine::ui::Image& window = MakeRoundedPanel(root, "Window", kWindow, kWindowSize);
    CentredLine(window.transform(), "Header", "AUCTIONS", 60, kGold, 900.0f, 30.0f, true);
    CentredLine(window.transform(), "Subtitle", "Pay the opening price to sign in, then bid at the site", 28,
                kMuted, 1100.0f, 112.0f);
    auto& close = MakeGameButton(window.transform(), "CloseButton", "X", {96.0f, 96.0f}, kRed, 48);
    PlaceAt(RectOf(close), {1.0f, 1.0f}, {-28.0f, -28.0f});
    // Closing only deactivates the root, so the rows and their bindings remain for the next
    // opening. The Ref is checked first, in case the object is already gone.
    close.onClick.Add([object = engine::Ref<engine::GameObject>(&root.gameObject())] {
        if (object) object->SetActive(false);
    });
    BuildRows(window.transform(), screen, rows);
    return screen;
}

AuctionUi& BuildAuctionUi(engine::Transform& canvasRoot) {
    RectTransform& root = engine::ui::Panel(canvasRoot, "AuctionUi");
    // Has to exist before the four builders run, since they write into its fields and bind buttons
    // to it. Unlike the catalogue's, this root stays active; only the screens under it are hidden.
    auto& ui = root.gameObject().AddComponent<AuctionUi>();
    BuildStartScreen(root, ui);
    BuildAuctionScreen(root, ui);
    BuildLoseScreen(root, ui);
    BuildWinScreen(root, ui);
    return ui;
}

}  // namespace content
