#include "arith/ucieczka_xml.h"

namespace dreiecke {

std::string ucieczka_xml(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    for (const char z : t) {
        switch (z) {
            case '&': w += "&amp;"; break;
            case '<': w += "&lt;"; break;
            case '>': w += "&gt;"; break;
            case '"': w += "&quot;"; break;
            default: w += z;
        }
    }
    return w;
}

}  // namespace dreiecke
