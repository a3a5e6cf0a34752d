#pragma once

#include <string>

// The one way the game writes an amount of coins: the whole number with its thousands grouped ("82",
// "1,250", "-40"). Where a price stands alone the coin icon goes beside it; in a sentence the number alone
// reads as coins.
std::string CoinText(int coins);
