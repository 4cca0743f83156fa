/*
 * Builds the groups in two passes, because rooms and page breaks can be planned only after the
 * whole group has been measured. The first pass prepares words and figures and collects their
 * measures, the second copies the plan back by the same index. The test's head lines enter the
 * plan through their number alone.
 */
#include "blatt/zawartosc_arkusza.h"

#include <memory>

#include "arith/zlacz.h"
#include "blatt/uklad_stron.h"

namespace dreiecke {

std::vector<std::vector<std::string>> wiersze_testu(const Arkusz& a, size_t grupa) {
    if (!a.test) return {};
    std::vector<std::string> czas;
    if (a.zeit) czas.push_back(tekst_czasu(*a.zeit));
    if (!a.hilfsmittel.empty()) czas.push_back(tekst_pomocy(a.hilfsmittel));
    std::vector<std::vector<std::string>> w;
    if (!czas.empty()) w.push_back(czas);
    w.push_back({pole_punktow(a.punkte_grup[grupa]), POLE_NOTE});
    return w;
}

std::vector<GrupaArkusza> zawartosc_arkusza(const Arkusz& a, const Stan& s) {
    // The figures are laid out in a copy: the record is the caller's state.
    const auto roboczy = std::make_unique<Stan>(s);
    std::vector<GrupaArkusza> grupy;
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        GrupaArkusza grupa;
        std::vector<MiaryZadania> miary;
        for (size_t i = 0; i < a.grupy[g].size(); ++i) {
            // The result keeps a pointer to this task, so the sheet must outlive it with a.grupy
            // unchanged.
            const Zadanie& z = a.grupy[g][i];
            ZadanieArkusza za{&z, tresc_zadania(z),
                              rysunek_zadania(*roboczy, z, zlacz("g", nazwa_grupy(g), std::to_string(i + 1), "-")), 0,
                              false};
            miary.push_back(miary_zadania(z, za.tresc, za.rysunek));
            grupa.zadania.push_back(std::move(za));
        }
        // A test with a time but no aids counts 2 rows, one with neither 1, a sheet without a test
        // 0.
        const PlanGrupy plan = plan_grupy(miary, wysokosc_naglowka(wiersze_testu(a, g).size()), a.karos);
        for (size_t i = 0; i < grupa.zadania.size(); ++i) {
            grupa.zadania[i].platz_mm = plan.platz_mm[i];
            grupa.zadania[i].nowa_strona = plan.nowa_strona[i];
        }
        grupa.strony = plan.strony;
        grupy.push_back(std::move(grupa));
    }
    return grupy;
}

}  // namespace dreiecke
