/*
 * Zeroes a value too small for the requested decimals before formatting: with 3 places, -0.0004
 * gives "0.000".
 */
#include "arith/liczba_stala.h"

#include <charconv>
#include <cmath>

namespace dreiecke {

std::string liczba_stala(double v, int miejsca) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -miejsca)) v = 0;
    char buf[64];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, miejsca);
    return std::string(buf, wynik.ptr);
}

}  // namespace dreiecke
