// The OpenDocument sheet as a package: what a strict reader checks
// (tests/blatt/sprawdz_odt.py: the mimetype entry, the manifest, well-formed
// parts, every style defined), the same bytes for the same sheet, and the
// figures' shapes at the scale the task states. Linux only: Python and
// xmllint do not run beside the Windows tests.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "app/polecenie_blatt.h"
#include "blatt/arkusz.h"
#include "blatt/dokument_odt.h"
#include "blatt/katalog_blatt.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/wydruk.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;

dreiecke::OpcjeBlatt jako_odt(dreiecke::OpcjeBlatt o) {
    o.format = dreiecke::FormatBlatt::odt;
    return o;
}

// Writes the sheet through the command and returns the file.
fs::path zapisz(const fs::path& folder, const dreiecke::OpcjeBlatt& o) {
    fs::create_directories(folder);
    auto s = testy::stan_blatt();
    s->folder_zapisu = folder.string();
    std::ostringstream wy, bledy;
    EXPECT_EQ(dreiecke::polecenie_blatt(*s, o, wy, bledy), 0) << bledy.str();
    EXPECT_EQ(wy.str(), (folder / "arbeitsblatt.odt").string() + "\n");
    return folder / "arbeitsblatt.odt";
}

TEST(DokumentOdt, PakietDlaScislegoCzytnika) {
    testy::TymczasowyFolder folder;
    dreiecke::OpcjeBlatt grupy = testy::losowanie(4, 7, 3);
    grupy.titel = "Dreiecke & Trapeze <8b> – \"Übung\"";
    const std::pair<const char*, dreiecke::OpcjeBlatt> przypadki[] = {{"numery", testy::numery({6, 38, 120})},
                                                                      {"grupy", grupy}};
    for (const auto& [nazwa, o] : przypadki) {
        const fs::path plik = zapisz(folder.sciezka() / nazwa, jako_odt(o));
        const fs::path raport = folder.sciezka() / "raport.txt";
        EXPECT_EQ(testy::uruchom("python3 '" + (testy::zrodla() / "tests/blatt/sprawdz_odt.py").string() + "' '" +
                                     plik.string() + "'",
                                 raport),
                  0)
            << nazwa << ": " << testy::czytaj_plik(raport);
    }
}

TEST(DokumentOdt, TenSamArkuszTeSameBajty) {
    testy::TymczasowyFolder folder;
    const dreiecke::OpcjeBlatt o = jako_odt(testy::losowanie(3, 2024, 2));
    const std::string pierwszy = testy::czytaj_plik(zapisz(folder.sciezka() / "1", o));
    EXPECT_EQ(testy::czytaj_plik(zapisz(folder.sciezka() / "2", o)), pierwszy);
    auto s = testy::stan_blatt();
    EXPECT_EQ(dreiecke::dokument_odt(dreiecke::uloz_arkusz(*s, o, 2024), *s), pierwszy);
}

// Unpacks one part with Python's zip reader.
std::string czesc(const fs::path& plik, const char* nazwa) {
    const fs::path wynik = plik.parent_path() / "czesc.xml";
    EXPECT_EQ(testy::uruchom("python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1])"
                             ".read(sys.argv[2]))' '" +
                                 plik.string() + "' '" + nazwa + "'",
                             wynik),
              0);
    return testy::czytaj_plik(wynik);
}

// The construction's figure in the document: its segments span the base,
// the foot of ha lying on it, a · (the stated millimetres per unit) wide to
// the document's thousandth of a millimetre; every figure is a group of
// shapes. Triangle 38 (a = 44) is set at 3 mm: 132 mm.
TEST(DokumentOdt, KonstrukcjaWPodanejSkali) {
    testy::TymczasowyFolder folder;
    const std::string tresc = czesc(zapisz(folder.sciezka(), jako_odt(testy::numery({6, 38, 120}))), "content.xml");
    EXPECT_NE(tresc.find("im Maßstab 1 LE ≙ 3 mm. Der Fußpunkt"), std::string::npos);
    const std::regex grupa(R"re(<draw:g [^>]*draw:name="Figur A(\d)">([\s\S]*?)</draw:g>)re");
    const std::regex linia(
        R"re(<draw:line [^>]*svg:x1="([-0-9.]+)mm" svg:y1="([-0-9.]+)mm" svg:x2="([-0-9.]+)mm" svg:y2="([-0-9.]+)mm")re");
    std::vector<double> szerokosci;
    for (auto g = std::sregex_iterator(tresc.begin(), tresc.end(), grupa); g != std::sregex_iterator(); ++g) {
        const std::string ksztalty = (*g)[2];
        double x0 = INFINITY, x1 = -INFINITY;
        for (auto l = std::sregex_iterator(ksztalty.begin(), ksztalty.end(), linia); l != std::sregex_iterator(); ++l)
            for (const int i : {1, 3}) {
                x0 = std::min(x0, std::stod((*l)[i]));
                x1 = std::max(x1, std::stod((*l)[i]));
            }
        EXPECT_NE(ksztalty.find("<draw:circle"), std::string::npos);
        EXPECT_NE(ksztalty.find("<draw:polyline"), std::string::npos) << "the right angle's mark";
        EXPECT_NE(ksztalty.find("<draw:frame"), std::string::npos) << "the labels";
        szerokosci.push_back(x1 - x0);
    }
    ASSERT_EQ(szerokosci.size(), 3u);
    EXPECT_NEAR(szerokosci[1], 44 * 3.0, 0.002);
}

}  // namespace
#endif
