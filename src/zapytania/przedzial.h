// A range of whole numbers as a teacher types it for the area or the
// perimeter: VON-BIS, either end left open (100-, -300), or one number for
// both ends.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "arith/liczba_z_tekstu.h"

namespace dreiecke {

// The bounds of either end and their message words.
inline constexpr ZakresLiczby GRANICA_PRZEDZIALU{0, std::numeric_limits<int32_t>::max(), "kein Bereich", "Grenze"};

struct Przedzial {
    std::optional<int64_t> od{}, do_{};   // none: open at that end
    bool zawiera(int64_t v) const { return (!od || v >= *od) && (!do_ || v <= *do_); }
    bool otwarty() const { return !od && !do_; }   // holds every value: no filter
    bool operator==(const Przedzial&) const = default;
};

struct OdczytPrzedzialu {
    std::optional<Przedzial> wartosc;   // set when the text is a range that holds a value
    std::string blad;                   // otherwise the German message
};

// "100-300", "100-", "-300" or "84". Each end as arith/liczba_z_tekstu reads a
// number, without a minus (it is the dash); no end at all, or VON above BIS,
// is a usage error.
OdczytPrzedzialu przedzial_z_tekstu(std::string_view tekst);

// The range as przedzial_z_tekstu reads it back; empty for an open one.
std::string tekst_przedzialu(const Przedzial& p);

}  // namespace dreiecke
