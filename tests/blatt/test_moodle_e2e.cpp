// The question bank read by Moodle itself: a headless Moodle 4.5 (its
// importer and question engine, ../shared/tools/moodle) imports fragen.xml as
// a teacher's "Import questions" page does and grades attempts. Skipped where
// that folder is absent. Linux only: the Windows build's tests run under Wine.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/polecenie_blatt.h"
#include "blatt/bank_pytan.h"
#include "blatt/katalog_blatt.h"
#include "blatt/polecenie_powtorki.h"
#include "blatt/obraz_pytania.h"
#include "blatt/pytania_moodle.h"
#include "blatt/szkice_pytan.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/wydruk.h"
#include "export/teksty_indeksow.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using dreiecke::RodzajZadania;

const fs::path NARZEDZIA = DREIECKE_MOODLE_NARZEDZIA;
const fs::path MOODLE = DREIECKE_MOODLE_DIR;

// One answer field as the task asks it, worked out from the task's exact value.
struct Pole {
    std::string nazwa;
    double odpowiedz;     // the value the field must take
    double tolerancja;    // whole: 0; a fraction: half a unit of its last place; measured: 1 mm on paper
    std::string jednostka;
};

std::vector<Pole> pola(const dreiecke::Zadanie& z, int miejsca) {
    std::vector<Pole> p;
    const double skala = std::pow(10.0, miejsca);
    for (const std::string& nazwa : z.gefragt) {
        const dreiecke::Wartosc* w = dreiecke::wartosc_rozwiazania(z, nazwa);
        if (!w) {
            ADD_FAILURE() << nazwa << " is asked but not in the solution";
            continue;
        }
        const double dokladnie = static_cast<double>(w->calosc) + static_cast<double>(w->licznik) / w->mianownik;
        const double tolerancja = z.rodzaj == RodzajZadania::konstruieren ? 1 / z.mm_na_jednostke
                                  : w->calkowita()                         ? 0
                                                                           : 0.5 / skala;
        p.push_back({nazwa, w->calkowita() ? dokladnie : std::round(dokladnie * skala) / skala, tolerancja,
                     dreiecke::jednostka(z.zapis, w->wielkosc)});
    }
    return p;
}

// A number as a pupil types it into this Moodle: its language is English,
// whose decimal separator is the full stop (a German Moodle's is the comma,
// and there a comma is what the field reads).
std::string wpis(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string t = buf;
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
}

// The HTML entities Moodle's text keeps, decoded.
std::string bez_encji(std::string t) {
    for (const auto& [encja, znak] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#123;", "{"}, {"&#125;", "}"}, {"&amp;", "&"}})
        for (size_t i = t.find(encja); i != std::string::npos; i = t.find(encja, i + znak.size()))
            t.replace(i, encja.size(), znak);
    return t;
}

class Moodle : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(NARZEDZIA / "import.php"))
            GTEST_SKIP() << "no Moodle in " << NARZEDZIA << " (a clone without ../shared/tools)";
        // Made once (about half a minute), then only checked; it installs what is missing.
        testy::wyjscie("sh '" + (NARZEDZIA / "setup.sh").string() + "' '" + MOODLE.string() + "'", folder_.sciezka());
    }

    // Moodle's answer, as JSON, to importing `plik` with these responses.
    json importuj(const fs::path& plik, const json& odpowiedzi, const fs::path& render = {}) {
        const std::string wynik = testy::wyjscie(
            "php '" + (NARZEDZIA / "import.php").string() + "' --dir='" + MOODLE.string() + "' --json" +
                (render.empty() ? "" : " --render='" + render.string() + "'") +
                " --responses=" + dreiecke::slowo_powloki(odpowiedzi.dump()) + " '" + plik.string() + "'",
            folder_.sciezka());
        const size_t poczatek = wynik.find('{');
        EXPECT_NE(poczatek, std::string::npos) << wynik;
        return json::parse(wynik.substr(poczatek == std::string::npos ? 0 : poczatek), nullptr, false);
    }

    testy::TymczasowyFolder folder_;
};

// The SHA-1 of each file in folder, as Moodle stores it (contenthash), by name.
std::map<std::string, std::string> sha1_plikow(const fs::path& folder) {
    std::string polecenie = "sha1sum --";
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) polecenie += " '" + e.path().string() + "'";
    std::map<std::string, std::string> w;
    std::istringstream wiersze(testy::wyjscie(polecenie, folder.parent_path()));
    // "<40 hex digits>  <path>"
    for (std::string wiersz; std::getline(wiersze, wiersz);)
        if (wiersz.size() > 42) w[fs::path(wiersz.substr(42)).filename().string()] = wiersz.substr(0, 40);
    return w;
}

// Every kind for the triangles 1, 6, 38 and 120 and for a drawn set, with and
// without points (--punkte, --test), in each unit, with fractions to two
// places and to --dezimal's, one heading full of what Cloze and XML treat
// specially. Moodle imports every question without a message, as written:
// type, category, name, one numerical field per asked value with its answer,
// tolerance and unit, the marks (a question worth its task's points, each
// field its step's), the sketches stored as the files written, none showing
// an answer. Then it grades: the right values get full marks, one wrong value
// loses that field's marks only; answers within the tolerance keep full
// marks, a rounding just outside it loses that field.
TEST_F(Moodle, ImportIOcenianie) {
    using enum RodzajZadania;
    const std::vector<RodzajZadania> wszystkie = {berechnen, konstruieren, trapez,       rueckwaerts,
                                                  heron,     parallelogramm, rechtwinklig, hoehen};
    struct Przypadek {
        const char* nazwa;
        dreiecke::OpcjeBlatt o;
    };
    dreiecke::OpcjeBlatt nazwane = testy::numery({1, 6, 38, 120});
    nazwane.aufgaben = wszystkie;
    dreiecke::OpcjeBlatt z_punktami = nazwane;
    z_punktami.punkte = true;
    z_punktami.einheit = dreiecke::Jednostka::mm;
    z_punktami.dezimal = 3;
    z_punktami.titel = "Klasse 8b <{1:NUMERICAL:=5}> & {#1} #~=: ]]> \"Test\"";
    dreiecke::OpcjeBlatt losowane = testy::losowanie(3, 2024);
    losowane.aufgaben = wszystkie;
    losowane.filtr.od = 100;
    losowane.filtr.do_ = 700;
    losowane.einheit = dreiecke::Jednostka::LE;
    dreiecke::OpcjeBlatt losowane_z_testem = losowane;
    losowane_z_testem.test = true;
    losowane_z_testem.einheit = dreiecke::Jednostka::m;
    losowane_z_testem.dezimal = 1;
    const Przypadek przypadki[] = {{"nazwane", nazwane},
                                   {"nazwane z punktami", z_punktami},
                                   {"losowane", losowane},
                                   {"losowane z testem", losowane_z_testem}};

    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        dreiecke::OpcjeBlatt o = p.o;
        o.format = dreiecke::FormatBlatt::moodle;
        const bool punkte = o.punkte || o.test;
        const int miejsca = o.dezimal.value_or(dreiecke::MIEJSCA_PYTAN);
        const fs::path folder = folder_.sciezka() / p.nazwa;
        fs::create_directories(folder / "obrazy");
        auto s = testy::stan_blatt();
        s->folder_zapisu = folder.string();
        std::ostringstream wy, bledy;
        ASSERT_EQ(dreiecke::polecenie_blatt(*s, o, wy, bledy), 0) << bledy.str();
        const fs::path plik = folder / "fragen.xml";
        const dreiecke::BankPytan bank = dreiecke::uloz_bank(*s, o, o.zufall.value_or(0));

        // The responses: by name, run 1 right and one value wrong, run 2 within
        // the tolerances and one just outside. The marks each should get. The
        // sketches as written, and the tasks they belong to.
        const auto roboczy = testy::stan_blatt();
        json odpowiedzi[2];
        std::map<std::string, std::pair<double, double>> oczekiwane[2];   // name: right, wrong
        std::map<std::string, const dreiecke::Zadanie*> zadania;
        std::map<std::string, const dreiecke::Zadanie*> szkice;   // file name: its task
        size_t pytan = 0;
        for (const auto& rodzaj : bank.rodzaje) {
            ASSERT_EQ(rodzaj.size(), o.numery.empty() ? 3u : 4u);
            for (const dreiecke::Zadanie& z : rodzaj) {
                ++pytan;
                const std::string nazwa = dreiecke::tytul_rodzaju(z.rodzaj) + " – Dreieck Nr. " + std::to_string(z.nr);
                zadania[nazwa] = &z;
                for (const dreiecke::ObrazPytania& obraz :
                     dreiecke::obrazy_pytania(z, dreiecke::rysunek_zadania(*roboczy, z, ""))) {
                    testy::zapisz_plik(folder / "obrazy" / obraz.nazwa, obraz.svg);
                    szkice[obraz.nazwa] = &z;
                    EXPECT_EQ(testy::zdradzone_w_szkicu(obraz.svg, z), std::vector<std::string>{}) << obraz.nazwa;
                }
                const std::vector<Pole> pp = pola(z, miejsca);
                const std::vector<int32_t> wagi = dreiecke::wagi_pol(z, punkte);
                ASSERT_EQ(wagi.size(), pp.size());
                int32_t razem = 0;
                for (const int32_t w : wagi) razem += w;
                json prawe, zle, w_tolerancji, obok;
                // The field that goes wrong: the first; just outside: the last fraction, else the last.
                const size_t zly = 0;
                size_t poza = pp.size() - 1;
                for (size_t i = 0; i < pp.size(); ++i)
                    if (pp[i].tolerancja > 0 && z.rodzaj != konstruieren) poza = i;
                for (size_t i = 0; i < pp.size(); ++i) {
                    const std::string klucz = "sub" + std::to_string(i + 1) + "_answer";
                    const double t = pp[i].tolerancja;
                    prawe[klucz] = wpis(pp[i].odpowiedz);
                    zle[klucz] = wpis(i == zly ? pp[i].odpowiedz + t + 1 : pp[i].odpowiedz);
                    w_tolerancji[klucz] = wpis(pp[i].odpowiedz + 0.8 * t);
                    obok[klucz] = wpis(i == poza ? pp[i].odpowiedz + t + 0.001 : pp[i].odpowiedz);
                }
                odpowiedzi[0][nazwa] = {{"right", prawe}, {"wrong", zle}};
                odpowiedzi[1][nazwa] = {{"right", w_tolerancji}, {"wrong", obok}};
                oczekiwane[0][nazwa] = {razem, razem - wagi[zly]};
                oczekiwane[1][nazwa] = {razem, razem - wagi[poza]};
            }
        }
        ASSERT_EQ(pytan, 8 * (o.numery.empty() ? 3u : 4u));
        const std::map<std::string, std::string> sha1 = sha1_plikow(folder / "obrazy");

        for (int przebieg = 0; przebieg < 2; ++przebieg) {
            SCOPED_TRACE(przebieg == 0 ? "right and wrong" : "within and just outside the tolerance");
            const fs::path render = folder / ("render" + std::to_string(przebieg));
            const json wynik = importuj(plik, odpowiedzi[przebieg], render);
            ASSERT_TRUE(wynik.is_object());
            EXPECT_TRUE(wynik["ok"].get<bool>());
            EXPECT_TRUE(wynik["problems"].empty()) << wynik["problems"].dump(1);
            EXPECT_TRUE(wynik["notimported"].empty());
            EXPECT_EQ(wynik["log"].get<std::string>().find("!!"), std::string::npos) << wynik["log"];
            EXPECT_EQ(wynik["questionsinfile"].get<size_t>(), pytan);
            ASSERT_EQ(wynik["questions"].size(), pytan);
            std::cout << "[ Moodle   ] " << p.nazwa << ": " << pytan << " questions, " << fs::file_size(plik)
                      << " bytes, imported in " << wynik["importseconds"].get<double>() << " s\n";

            for (const json& q : wynik["questions"]) {
                const std::string nazwa = q["name"];
                SCOPED_TRACE(nazwa);
                ASSERT_EQ(zadania.count(nazwa), 1u);
                const dreiecke::Zadanie& z = *zadania[nazwa];
                const std::vector<Pole> pp = pola(z, miejsca);
                const std::vector<int32_t> wagi = dreiecke::wagi_pol(z, punkte);
                const std::string tekst = q["questiontext"];
                EXPECT_EQ(q["qtype"], "multianswer");
                EXPECT_EQ(q["category"], dreiecke::tytul_rodzaju(z.rodzaj));
                double razem = 0;
                for (const int32_t w : wagi) razem += w;
                // A question is worth its task's points; a construction its measured side's, the drawing on paper.
                const double wart = !punkte ? static_cast<double>(pp.size()) : z.rodzaj == konstruieren ? 1 : z.punkte;
                EXPECT_EQ(q["defaultmark"].get<double>(), wart);
                EXPECT_EQ(razem, q["defaultmark"].get<double>());

                // A construction's tolerance is 1 mm at the scale its text states.
                if (z.rodzaj == konstruieren) {
                    std::smatch m;
                    const std::regex skala("1 (?:mm|cm|m|LE) ≙ ([0-9]+(?:,[0-9]+)?) (mm|cm)");
                    ASSERT_TRUE(std::regex_search(tekst, m, skala)) << tekst;
                    std::string liczba = m[1];
                    std::replace(liczba.begin(), liczba.end(), ',', '.');
                    EXPECT_NEAR(pp.at(0).tolerancja, 1.0 / (std::stod(liczba) * (m[2] == "cm" ? 10 : 1)), 1e-12);
                }
                const json& podpytania = q["subquestions"];
                ASSERT_EQ(podpytania.size(), pp.size());
                for (size_t i = 0; i < pp.size(); ++i) {
                    SCOPED_TRACE(pp[i].nazwa);
                    const json& pod = podpytania[i];
                    EXPECT_EQ(pod["qtype"], "numerical");
                    EXPECT_EQ(pod["defaultmark"].get<double>(), wagi[i]);
                    // Labelled as the text asks it, in that order, its unit after it.
                    EXPECT_NE(tekst.find(dreiecke::rysunek::tekst_html(pp[i].nazwa) + " = " +
                                         pod["placeholder"].get<std::string>() + "\u00a0" + pp[i].jednostka),
                              std::string::npos)
                        << tekst;
                    ASSERT_EQ(pod["answers"].size(), 1u);
                    const json& a = pod["answers"][0];
                    EXPECT_EQ(a["fraction"].get<double>(), 1);
                    EXPECT_NEAR(std::stod(a["answer"].get<std::string>()), pp[i].odpowiedz, 1e-9);
                    EXPECT_NEAR(std::stod(a["tolerance"].get<std::string>()), pp[i].tolerancja, 1e-12);
                }

                // Each picture referenced is stored with the question as the file written: the
                // sketches, a construction's with its solution, each with a text alternative.
                const bool konstrukcja = z.rodzaj == konstruieren;
                const std::string& gdzie = konstrukcja ? q["generalfeedback"].get_ref<const std::string&>() : tekst;
                const std::regex obraz("<img src=\"@@PLUGINFILE@@/([^\"]+)\" alt=\"Skizze \\(nicht maßstäblich\\): [^\"]+\">");
                std::vector<std::string> obrazy;
                for (auto it = std::sregex_iterator(gdzie.begin(), gdzie.end(), obraz); it != std::sregex_iterator(); ++it)
                    obrazy.push_back((*it)[1].str());
                const bool dwa = z.rodzaj == parallelogramm || z.rodzaj == rechtwinklig;
                EXPECT_EQ(obrazy.size(), dwa ? 2u : 1u) << gdzie;
                std::vector<std::string> pliki;
                for (const json& f : q["files"]) {
                    const std::string nazwa_pliku = f["path"].get<std::string>().substr(1);
                    EXPECT_EQ(f["area"], konstrukcja ? "generalfeedback" : "questiontext");
                    EXPECT_EQ(f["mimetype"], "image/svg+xml");
                    EXPECT_EQ(szkice[nazwa_pliku], &z) << nazwa_pliku;
                    EXPECT_EQ(f["sha1"], sha1.count(nazwa_pliku) ? sha1.at(nazwa_pliku) : "") << nazwa_pliku;
                    pliki.push_back(nazwa_pliku);
                }
                std::sort(obrazy.begin(), obrazy.end());
                EXPECT_EQ(pliki, obrazy);

                // The worked solution as the general feedback.
                const std::string rozwiazanie = bez_encji(q["generalfeedback"].get<std::string>());
                for (const dreiecke::Wartosc& w : z.loesung)
                    EXPECT_NE(rozwiazanie.find(dreiecke::rysunek::tekst_html(w.napis())), std::string::npos) << w.napis();

                // The heading reads as typed, and adds no answer field.
                if (!o.titel.empty()) {
                    EXPECT_EQ(tekst.rfind("<p><strong>Klasse 8b &lt;&#123;1:NUMERICAL:=5&#125;&gt; &amp; &#123;#1&#125; "
                                          "#~=: ]]&gt; &quot;Test&quot;</strong></p>",
                                          0),
                              0u)
                        << tekst;
                    const std::string widok = testy::czytaj_plik(render / (nazwa + "-right.html"));
                    const size_t p0 = widok.find("<p><strong>"), p1 = widok.find("</strong></p>", p0);
                    ASSERT_NE(p1, std::string::npos);
                    EXPECT_EQ(bez_encji(widok.substr(p0 + 11, p1 - p0 - 11)), o.titel);
                    size_t wejsc = 0;
                    for (size_t i = widok.find("<input type=\"text\""); i != std::string::npos;
                         i = widok.find("<input type=\"text\"", i + 1))
                        ++wejsc;
                    EXPECT_EQ(wejsc, pp.size());
                }

                const json& proba = q["attempt"];
                const auto [prawa, zla] = oczekiwane[przebieg][nazwa];
                EXPECT_EQ(proba["right"]["maxmark"].get<double>(), prawa);
                EXPECT_NEAR(proba["right"]["mark"].get<double>(), prawa, 1e-9) << proba["right"]["response"];
                EXPECT_NEAR(proba["wrong"]["mark"].get<double>(), zla, 1e-9) << proba["wrong"]["response"];
            }
        }
    }
}

}  // namespace
#endif
