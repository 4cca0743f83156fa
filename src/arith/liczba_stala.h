// A number with a fixed count of decimals and a full stop, as drawings and
// style sheets write sizes: "12.500"; never "-0.000". Pure text, no I/O.
#pragma once

#include <string>

namespace dreiecke {

std::string liczba_stala(double v, int miejsca);

}  // namespace dreiecke
