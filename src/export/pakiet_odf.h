// An OpenDocument text as a package: the mimetype entry first and stored, so
// that a reader recognises it at a fixed offset, then content.xml, styles.xml,
// meta.xml and the manifest that lists them, deflated. Pure data, no I/O.
#pragma once

#include <optional>
#include <string>

namespace dreiecke::odf {

inline constexpr char WERSJA[] = "1.3";
inline constexpr char TYP_TEKSTU[] = "application/vnd.oasis.opendocument.text";

// The namespace declarations the parts of a text document use.
inline constexpr char PRZESTRZENIE[] =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";

// meta.xml with the title, the language and fixed times: the same document
// gives the same bytes whenever it is made.
std::string meta_xml(const std::string& tytul, const std::string& program);

// The package; empty when the archive cannot be made.
std::optional<std::string> pakiet_tekstu(const std::string& content_xml, const std::string& styles_xml,
                                         const std::string& meta_xml);

}  // namespace dreiecke::odf
