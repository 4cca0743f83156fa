// The command line's batches (eksportuj_pary, eksportuj_grupy) against the
// same selections saved one by one: the same files with the same bytes, the
// same list of attempted files, and on failure the same message per file,
// the older files kept and no temporary file left.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "katalog/wbudowany.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
using dreiecke::Grupa;
using dreiecke::Para;
using dreiecke::Stan;
using dreiecke::Zapisane;

// The pair 7, 8 comes twice, so a repeated selection has to be saved and listed again just as in
// single saves.
const std::vector<Para> PARY = {{7, 8}, {1, 973}, {7, 8}};
const std::vector<Grupa> GRUPY = {{7, {10, 20, 4}}, {973, {-5, 0, 2147483647}}};

// Only names the target folder and does not create it; the case without a folder depends on that.
std::unique_ptr<Stan> stan_do(const fs::path& folder, bool rysunki) {
    auto s = std::make_unique<Stan>();
    dreiecke::wczytaj_wbudowany(*s);
    s->folder_zapisu = folder.string();
    s->rysunki = rysunki;
    return s;
}

// Pairs first, then groups: pojedynczo keeps the same order, because the two result lists are
// compared entry by entry.
Zapisane wsadem(Stan& s) {
    Zapisane wynik = dreiecke::eksportuj_pary(s, PARY);
    const Zapisane grupy = dreiecke::eksportuj_grupy(s, GRUPY);
    wynik.insert(wynik.end(), grupy.begin(), grupy.end());
    return wynik;
}

Zapisane pojedynczo(Stan& s) {
    Zapisane wynik;
    for (const Para& p : PARY) {
        const Zapisane pliki = dreiecke::eksportuj_pare(s, p.n, p.m);
        wynik.insert(wynik.end(), pliki.begin(), pliki.end());
    }
    for (const Grupa& g : GRUPY) {
        const Zapisane pliki = dreiecke::eksportuj_jeden(s, g.n, g.g);
        wynik.insert(wynik.end(), pliki.begin(), pliki.end());
    }
    return wynik;
}

// Paths relative to their folder, so that two folders compare.
std::vector<std::pair<std::string, dreiecke::BladZapisu>> bez_folderu(const Zapisane& z, const fs::path& folder) {
    std::vector<std::pair<std::string, dreiecke::BladZapisu>> wynik;
    const std::string przedrostek = folder.string();
    for (const dreiecke::ZapisanyPlik& p : z) {
        // Works on the path's text alone, so it also serves when the folder does not exist.
        std::string sciezka = fs::path(p.sciezka).lexically_relative(folder).string();
        dreiecke::BladZapisu blad = p.blad;
        if (blad) {
            // Error messages contain the full path, which differs between the two folders. Each
            // occurrence of the folder becomes <f>, so "<folder>/dreieck_7_8.zir" reads
            // "<f>/dreieck_7_8.zir" on both sides. The loop ends because each pass removes one
            // occurrence; the folder must not be an empty path, which would be found forever.
            for (std::size_t i; (i = blad->find(przedrostek)) != std::string::npos;)
                blad->replace(i, przedrostek.size(), "<f>");
        }
        wynik.emplace_back(sciezka, blad);
    }
    return wynik;
}

void oczekuj_tych_samych_plikow(const fs::path& a, const fs::path& b) {
    const std::set<std::string> nazwy = testy::zawartosc_folderu(a);
    EXPECT_EQ(testy::zawartosc_folderu(b), nazwy);
    for (const std::string& n : nazwy) {
        // Directories, such as the one planted as an obstacle, are compared by name only, since
        // they have no bytes to read.
        if (fs::is_regular_file(fs::symlink_status(a / n))) {
            EXPECT_EQ(testy::czytaj_plik(a / n), testy::czytaj_plik(b / n)) << n;
        }
    }
}

// What stands in the folder before the save.
enum class Przeszkoda { zadna, folder_na_nazwie, brak_folderu };

// The description also becomes the test's name, so it must stay unique once spaces are dropped.
struct Przypadek {
    const char* opis;
    bool rysunki;
    Przeszkoda przeszkoda;
};

class EksportWsadem : public ::testing::TestWithParam<Przypadek> {};

TEST_P(EksportWsadem, JakPojedynczo) {
    const Przypadek& p = GetParam();
    testy::TymczasowyFolder korzen;
    const fs::path a = korzen.sciezka() / "wsad", b = korzen.sciezka() / "pojedynczo";
    for (const fs::path& f : {a, b}) {
        if (p.przeszkoda == Przeszkoda::brak_folderu) continue;
        fs::create_directory(f);
        // PARY contains 1, 973, so this older file lies where the save will write.
        testy::zapisz_plik(f / "dreieck_1_973.zir", "OLD\n");
        // Blocks a single file of the group for triangle 7; the other files must still be written.
        if (p.przeszkoda == Przeszkoda::folder_na_nazwie) fs::create_directory(f / "parallel_aus_dreieck_7.zir");
    }
    auto sa = stan_do(a, p.rysunki), sb = stan_do(b, p.rysunki);
    const Zapisane wa = wsadem(*sa), wb = pojedynczo(*sb);

    EXPECT_EQ(bez_folderu(wa, a), bez_folderu(wb, b));
    // Counting the batch's errors is enough, as the lists were just compared. The comparison alone
    // would also pass if both ways failed alike, hence the expected numbers: the blocked name
    // occurs once in the selections, so one error, and without a folder every attempted file
    // fails.
    std::size_t bledne = 0;
    for (const dreiecke::ZapisanyPlik& z : wa) bledne += z.blad ? 1 : 0;
    switch (p.przeszkoda) {
        case Przeszkoda::zadna: EXPECT_EQ(bledne, 0u); break;
        case Przeszkoda::folder_na_nazwie: EXPECT_EQ(bledne, 1u); break;
        case Przeszkoda::brak_folderu: EXPECT_EQ(bledne, wa.size()); break;
    }
    if (p.przeszkoda != Przeszkoda::brak_folderu) {
        // The older file was replaced by the new bytes in both, the same way.
        oczekuj_tych_samych_plikow(a, b);
        // Two folders that both kept the old file would have compared equal, so the replacement is
        // checked separately.
        EXPECT_NE(testy::czytaj_plik(a / "dreieck_1_973.zir"), "OLD\n");
    } else {
        // A save must report the missing folder, not create it.
        EXPECT_FALSE(fs::exists(a));
    }
}

const Przypadek PRZYPADKI[] = {
    {"zir", false, Przeszkoda::zadna},
    {"zir and svg", true, Przeszkoda::zadna},
    {"folder at a final name", true, Przeszkoda::folder_na_nazwie},
    {"no folder", false, Przeszkoda::brak_folderu},
};

// gtest allows no spaces in test names, so "zir and svg" becomes "zirandsvg". The cast is needed
// because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Przypadki, EksportWsadem, ::testing::ValuesIn(PRZYPADKI), [](const auto& info) {
    std::string nazwa;
    for (const char* c = info.param.opis; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nazwa += *c;
    return nazwa;
});

}  // namespace
