/*
 * Writes the options back as a command line, leaving out those at their defaults but spelling out
 * the count and the seed in every case. The parts are appended in a fixed order, whatever order
 * they were once typed in. Free text passes through opcja_z_tekstem, which picks the joint to the
 * option's name, and slowo_powloki, which quotes it.
 */
#include "blatt/polecenie_powtorki.h"

#include <algorithm>

#include "arith/zlacz.h"
#include "blatt/klucz_ocen.h"
#include "blatt/wybor_trojkatow.h"

namespace dreiecke {

std::string slowo_powloki(const std::string& t) {
    // An empty text is quoted too, as '', or the shell would see no word at all.
    const bool zwykle = !t.empty() && std::all_of(t.begin(), t.end(), [](char z) {
        return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9') ||
               std::string_view("_-+.,:/=%@").find(z) != std::string_view::npos;
    });
    if (zwykle) return t;
    std::string w = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char z : t) w += z == '\'' ? std::string("'\\''") : std::string(1, z);
    return w + "'";
}

namespace {

// The value of an option that takes a text: one that starts with a dash would
// read as an option of its own.
std::string opcja_z_tekstem(const std::string& t) {
    return zlacz(!t.empty() && t[0] == '-' ? "=" : " ", slowo_powloki(t));
}

}  // namespace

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
    if (o.einheit != Jednostka::cm) w += zlacz(" --einheit ", NAZWY_JEDNOSTEK[static_cast<size_t>(o.einheit)]);
    // The test is whether a value is set, not what it is, so a 0 would be written too.
    if (o.dezimal) w += zlacz(" --dezimal ", std::to_string(*o.dezimal));
    if (o.karos) w += " --karos";
    if (o.loesungen != Loesungen::zusammen) w += zlacz(" --loesungen ", NAZWY_LOESUNGEN[static_cast<size_t>(o.loesungen)]);
    if (o.test) w += " --test";
    if (o.notenschluessel) w += zlacz(" --notenschluessel ", tekst_klucza(*o.notenschluessel));
    if (o.zeit) w += zlacz(" --zeit ", std::to_string(*o.zeit));
    if (o.hilfsmittel) w += zlacz(" --hilfsmittel", opcja_z_tekstem(*o.hilfsmittel));
    w += opcje_filtra(o.filtr);
    if (!o.titel.empty()) w += zlacz(" --titel", opcja_z_tekstem(o.titel));
    return w;
}

}  // namespace dreiecke
