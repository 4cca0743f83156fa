// Bytes as base64 text (RFC 4648, with padding, no line breaks), as XML
// formats carry embedded files. Pure text, no I/O.
#pragma once

#include <string>
#include <string_view>

namespace dreiecke {

std::string base64(std::string_view bajty);

}  // namespace dreiecke
