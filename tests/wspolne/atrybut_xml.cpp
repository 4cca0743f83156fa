/*
 * Finds an attribute by plain text search; the space before the name keeps "x" from matching
 * inside "rx".
 */
#include "wspolne/atrybut_xml.h"

namespace testy {

std::string atrybut(const std::string& tag, const std::string& nazwa) {
    const std::string klucz = " " + nazwa + "=\"";
    const size_t p = tag.find(klucz);
    if (p == std::string::npos) return {};
    const size_t od = p + klucz.size();
    return tag.substr(od, tag.find('"', od) - od);
}

}  // namespace testy
