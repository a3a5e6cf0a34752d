/*
 * Copies the digits from left to right and puts a comma wherever the digits still to come form
 * whole groups of three.
 */
#include "game/common/CoinText.h"

#include <cstdlib>

std::string CoinText(int coins) {
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(coins)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1250 the comma comes at i = 1, with 3 digits left; i > 0 keeps "250" from starting
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return coins < 0 ? "-" + grouped : grouped;
}
