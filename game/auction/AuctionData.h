#pragma once

// The settings asset of the auctions; it carries no values yet.
struct AuctionData {};
