#include "arith/ucieczka_xml.h"

#include <cstddef>
#include <cstdint>

namespace dreiecke {

namespace {

constexpr char ZASTEPCZY[] = "\xEF\xBF\xBD";   // U+FFFD

bool kontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 character at t[i], or 0 when its bytes are not one
// (a stray byte, a cut-off sequence, an overlong form, a surrogate, beyond U+10FFFF).
size_t dlugosc_znaku(std::string_view t, size_t i, uint32_t& kod) {
    const auto b = static_cast<unsigned char>(t[i]);
    size_t n = 0;
    uint32_t najmniejszy = 0;
    if (b < 0x80) {
        kod = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) n = 2, kod = b & 0x1Fu, najmniejszy = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, kod = b & 0x0Fu, najmniejszy = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, kod = b & 0x07u, najmniejszy = 0x10000;
    else return 0;
    if (t.size() - i < n) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(t[i + k]);
        if (!kontynuacja(c)) return 0;
        kod = (kod << 6) | (c & 0x3Fu);
    }
    if (kod < najmniejszy || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return 0;
    return n;
}

// C0 but tab and line feed, DEL and C1: not allowed in XML or a parse error in HTML.
bool sterujacy(uint32_t kod) { return (kod < 0x20 && kod != '\t' && kod != '\n') || (kod >= 0x7F && kod <= 0x9F); }

// Each character of t in turn as (code, its bytes); what is no valid UTF-8
// or a control character comes as U+FFFD.
template <typename Znak>
void po_znakach(std::string_view t, Znak&& znak) {
    for (size_t i = 0; i < t.size();) {
        uint32_t kod = 0;
        const size_t n = dlugosc_znaku(t, i, kod);
        if (n == 0 || sterujacy(kod)) {
            znak(0xFFFDu, std::string_view(ZASTEPCZY));
            i += n == 0 ? 1 : n;
            continue;
        }
        znak(kod, t.substr(i, n));
        i += n;
    }
}

}  // namespace

std::string napis_css(std::string_view t) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string w = "\"";
    po_znakach(t, [&w](uint32_t kod, std::string_view bajty) {
        if (kod == '"' || kod == '\\' || kod == '<' || kod == '>' || kod == '&' || kod == '\n' || kod == '\t') {
            w += '\\';
            if (kod >= 16) w += HEX[kod >> 4];
            w += HEX[kod & 15];
            w += ' ';
        } else {
            w.append(bajty);
        }
    });
    return w + "\"";
}

std::string ucieczka_xml(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    dopisz_ucieczke_xml(w, t);
    return w;
}

void dopisz_ucieczke_xml(std::string& w, std::string_view t) {
    po_znakach(t, [&w](uint32_t kod, std::string_view bajty) {
        switch (kod) {
            case '&': w += "&amp;"; break;
            case '<': w += "&lt;"; break;
            case '>': w += "&gt;"; break;
            case '"': w += "&quot;"; break;
            default: w.append(bajty);
        }
    });
}

}  // namespace dreiecke
