// Text for XML and HTML: the characters that would end a text or an attribute
// written as entities. Pure text, no I/O.
#pragma once

#include <string>
#include <string_view>

namespace dreiecke {

std::string ucieczka_xml(std::string_view t);

}  // namespace dreiecke
