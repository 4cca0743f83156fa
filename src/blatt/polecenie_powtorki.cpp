#include "blatt/polecenie_powtorki.h"

#include <algorithm>

#include "arith/zlacz.h"
#include "blatt/wybor_trojkatow.h"

namespace dreiecke {

std::string slowo_powloki(const std::string& t) {
    const bool zwykle = !t.empty() && std::all_of(t.begin(), t.end(), [](char z) {
        return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9') ||
               std::string_view("_-+.,:/=%@").find(z) != std::string_view::npos;
    });
    if (zwykle) return t;
    std::string w = "'";
    for (const char z : t) w += z == '\'' ? std::string("'\\''") : std::string(1, z);
    return w + "'";
}

std::string polecenie_powtorki(const OpcjeBlatt& o, uint32_t ziarno) {
    std::string w = zlacz("dreiecke blatt --anzahl ", std::to_string(o.anzahl.value_or(ZADANIA_DOMYSLNIE)),
                          " --zufall ", std::to_string(ziarno));
    if (o.gruppen != 1) w += zlacz(" --gruppen ", std::to_string(o.gruppen));
    if (!o.aufgaben.empty()) {
        w += " --aufgaben ";
        for (size_t i = 0; i < o.aufgaben.size(); ++i) w += zlacz(i > 0 ? "," : "", nazwa_rodzaju(o.aufgaben[i]));
    }
    if (o.punkte) w += " --punkte";
    if (o.format != FormatBlatt::html) w += zlacz(" --format ", nazwa_formatu(o.format));
    w += opcje_filtra(o.filtr);
    // A heading that starts with a dash would read as an option of its own.
    if (!o.titel.empty()) w += zlacz(o.titel[0] == '-' ? " --titel=" : " --titel ", slowo_powloki(o.titel));
    return w;
}

}  // namespace dreiecke
