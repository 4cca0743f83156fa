// Text for XML and HTML: the characters that would end a text or an attribute
// written as entities. Pure text, no I/O. The pages are declared UTF-8 and XML
// forbids most control characters, so whatever is no valid UTF-8 and every
// control character but tab and line feed becomes U+FFFD; valid text other
// than those keeps every byte.
#pragma once

#include <string>
#include <string_view>

namespace dreiecke {

std::string ucieczka_xml(std::string_view t);
// The same appended to cel.
void dopisz_ucieczke_xml(std::string& cel, std::string_view t);

// A piece for dopisz() (arith/zlacz.h): t escaped.
struct Xml {
    std::string_view t;
};
inline void dopisz_czesc(std::string& cel, Xml x) { dopisz_ucieczke_xml(cel, x.t); }

// t as a quoted CSS string for a page's style sheet, made valid UTF-8 the
// same way; quotes, backslashes and what could end the style element are
// escaped as hex.
std::string napis_css(std::string_view t);

}  // namespace dreiecke
