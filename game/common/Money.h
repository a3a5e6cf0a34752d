#pragma once

#include <cstdint>

// An amount of money to the cent. Built from a number it rounds to the nearest cent (ties to even).
class Money {
public:
    Money() = default;
    Money(double value);  // NOLINT: converts implicitly, rounding
    Money(const Money&) = default;
    Money& operator=(const Money&) = default;

    double Value() const { return static_cast<double>(m_Cents) / 100.0; }
    void SetValue(double value);
    operator double() const { return Value(); }  // NOLINT: converts implicitly

private:
    static std::int64_t ToCents(double value);

    std::int64_t m_Cents = 0;
};
