#include "game/common/Money.h"

#include <cmath>

Money::Money(double value) : m_Cents(ToCents(value)) {}

void Money::SetValue(double value) {
    m_Cents = ToCents(value);
}

std::int64_t Money::ToCents(double value) {
    // nearbyint in the default rounding mode sends halves to the even neighbour, as money rounding does.
    return static_cast<std::int64_t>(std::nearbyint(value * 100.0));
}
