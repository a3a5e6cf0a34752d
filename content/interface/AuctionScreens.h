#pragma once

#include "engine/core/Transform.h"

class AuctionScreen;
class AuctionUi;

namespace content {

// The auction catalogue under `canvasRoot` (a landscape canvas laid out for 1920 x 1080), hidden until the
// HUD's tab button opens it: a window with `rows` catalogue rows ("AuctionPanel <i>", each with the labels
// "auctionTitle", "openingPrice", "auctionStatusText", "auctionLvl" and the sign-in button "button") and the
// close button "CloseButton".
AuctionScreen& BuildAuctionCatalogue(engine::Transform& canvasRoot, int rows);

// The screens of a live auction under `canvasRoot`, all hidden: "startScreen" (buttons "Start" and
// "leaveAuctionStart"), "auctionScreen" (the price "highestBidTxt", the countdown bar "timerBid", the raise
// selector "Raise -10", "Raise +1", "Raise +5", "Raise +10", "Raise +50" around "playerBidTxt", the button
// "Bid" and "leaveAuctionScreen") and "loseScreen".
AuctionUi& BuildAuctionUi(engine::Transform& canvasRoot);

}  // namespace content
