/*
 * Joins the content and styles given by the caller with metadata and a manifest into one zip
 * archive, built in memory. pakiet_tekstu lists the entries first, has the manifest written from
 * that list and appends it last, so a part added to the list is declared without further work.
 * With its times fixed, meta_xml depends on the title and program name alone.
 */
#include "export/pakiet_odf.h"

#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "export/zip.h"

namespace dreiecke::odf {

namespace {

// The zip entries' time as well: the earliest a zip holds.
constexpr char CZAS[] = "1980-01-01T00:00:00";

std::string manifest(const std::vector<zip::Wpis>& wpisy) {
    std::string w = zlacz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
                          " manifest:version=\"",
                          WERSJA, "\">\n <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"", WERSJA,
                          "\" manifest:media-type=\"", TYP_TEKSTU, "\"/>\n");
    // Each listed part is declared as text/xml, so a picture or other binary part would need its
    // own media type here. Names go in unescaped and must hold no XML special characters.
    for (const zip::Wpis& e : wpisy)
        if (e.nazwa != "mimetype")
            w += zlacz(" <manifest:file-entry manifest:full-path=\"", e.nazwa,
                       "\" manifest:media-type=\"text/xml\"/>\n");
    return w + "</manifest:manifest>\n";
}

}  // namespace

std::string meta_xml(const std::string& tytul, const std::string& program) {
    return zlacz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta", PRZESTRZENIE,
                 " office:version=\"", WERSJA, "\">\n<office:meta>\n<meta:generator>", ucieczka_xml(program),
                 "</meta:generator>\n<dc:title>", ucieczka_xml(tytul),
                 "</dc:title>\n<dc:language>de-DE</dc:language>\n<meta:creation-date>", CZAS,
                 "</meta:creation-date>\n<dc:date>", CZAS, "</dc:date>\n</office:meta>\n</office:document-meta>\n");
}

std::optional<std::string> pakiet_tekstu(const std::string& content_xml, const std::string& styles_xml,
                                         const std::string& meta) {
    std::vector<zip::Wpis> wpisy = {{"mimetype", TYP_TEKSTU, false},
                                    {"content.xml", content_xml},
                                    {"styles.xml", styles_xml},
                                    {"meta.xml", meta}};
    // The argument is built before push_back runs, so the manifest doesn't list itself.
    wpisy.push_back({"META-INF/manifest.xml", manifest(wpisy)});
    return zip::archiwum(wpisy);
}

}  // namespace dreiecke::odf
