// The question bank for Moodle as written: which questions, in which
// categories, their answer fields, the text escaped for XML and for Cloze,
// the pictures, the solution, the marks. Moodle's own reading of it is
// test_moodle_e2e.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/polecenie_blatt.h"
#include "blatt/bank_pytan.h"
#include "blatt/katalog_blatt.h"
#include "blatt/pytania_moodle.h"
#include "blatt/szkice_pytan.h"
#include "wspolne/pliki.h"
#ifndef _WIN32
#include "blatt/wydruk.h"
#endif

namespace {

namespace fs = std::filesystem;
using dreiecke::RodzajZadania;

std::string bez_encji_xml(std::string t) {
    for (const auto& [encja, znak] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        for (size_t i = t.find(encja); i != std::string::npos; i = t.find(encja, i + znak.size()))
            t.replace(i, encja.size(), znak);
    return t;
}

std::string z_base64(const std::string& t) {
    static const std::string ZNAKI = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string w;
    uint32_t bufor = 0;
    int bity = 0;
    for (const char z : t) {
        const size_t i = ZNAKI.find(z);
        if (i == std::string::npos) break;   // padding
        bufor = bufor << 6 | static_cast<uint32_t>(i);
        bity += 6;
        if (bity >= 8) {
            bity -= 8;
            w += static_cast<char>((bufor >> bity) & 0xFF);
        }
    }
    return w;
}

// One question of the file, read back with the XML escaping undone.
struct Pytanie {
    std::string nazwa, tekst, rozwiazanie;
    std::vector<std::pair<std::string, std::string>> pliki;   // name, bytes
};

struct Plik {
    std::vector<std::string> kategorie;
    std::vector<std::string> info;
    std::vector<std::vector<Pytanie>> pytania;   // per category
};

Plik czytaj(const std::string& xml) {
    Plik p;
    const std::regex pytanie(R"re(<question type="(category|cloze)">([\s\S]*?)</question>)re");
    const std::regex tekst(R"re(<(name|questiontext|generalfeedback|category|info)[^>]*>\s*<text>([\s\S]*?)</text>)re");
    const std::regex plik(R"re(<file name="([^"]+)" path="/" encoding="base64">([^<]*)</file>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), pytanie); it != std::sregex_iterator(); ++it) {
        const std::string wnetrze = (*it)[2];
        std::map<std::string, std::string> czesci;
        for (auto t = std::sregex_iterator(wnetrze.begin(), wnetrze.end(), tekst); t != std::sregex_iterator(); ++t)
            czesci[(*t)[1]] = bez_encji_xml((*t)[2]);
        if ((*it)[1] == "category") {
            p.kategorie.push_back(czesci["category"]);
            p.info.push_back(czesci["info"]);
            p.pytania.emplace_back();
            continue;
        }
        Pytanie q{czesci["name"], czesci["questiontext"], czesci["generalfeedback"], {}};
        for (auto f = std::sregex_iterator(wnetrze.begin(), wnetrze.end(), plik); f != std::sregex_iterator(); ++f)
            q.pliki.emplace_back((*f)[1], z_base64((*f)[2]));
        if (p.pytania.empty()) ADD_FAILURE() << "a question before any category";
        else p.pytania.back().push_back(q);
    }
    return p;
}

std::string pytania(const dreiecke::OpcjeBlatt& o) {
    const auto s = testy::stan_blatt();
    const dreiecke::BankPytan b = dreiecke::uloz_bank(*s, o, o.zufall.value_or(0));
    EXPECT_EQ(b.blad, "");
    return dreiecke::pytania_moodle(b, *s);
}

// The answer fields of a question text: "name = {weight:NUMERICAL:=answer:tolerance} unit",
// a subscript written "h_b" as in the program's texts.
std::vector<std::string> pola(const std::string& tekst) {
    std::vector<std::string> w;
    const std::regex pole(R"re(([A-Za-z0-9]+)(?:<sub>([A-Za-z0-9])</sub>)? = (\{[^}]*\})\xC2\xA0([^<\n]*))re");
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), pole); it != std::sregex_iterator(); ++it)
        w.push_back((*it)[1].str() + ((*it)[2].matched ? "_" + (*it)[2].str() : "") + " = " + (*it)[3].str() + " " +
                    (*it)[4].str());
    return w;
}

// Each kind for triangle 38 (a1 35, a2 9, ha 12; a 44, b 37, c 15, F 264,
// U 96, hb 14 10/37, hc 35 1/5, g 22), worked out by hand: the fields are the
// asked values in the order the text asks them, each with its unit, whole
// ones exact, fractions rounded to two places within 0.005, the
// construction's c within 1 mm at its 3 mm per cm; with points each field
// weighs what its step is worth (a sum 1, Pythagoras 2, Heron 3, ...), the
// construction's c its own point, its drawing staying on paper.
TEST(PytaniaMoodle, PolaJakPytaZadanie) {
    const struct {
        RodzajZadania rodzaj;
        std::vector<std::string> pola;
        std::vector<std::string> z_punktami = {};   // where the marks differ
    } przypadki[] = {
        {RodzajZadania::berechnen,
         {"a = {1:NUMERICAL:=44:0} cm", "b = {1:NUMERICAL:=37:0} cm", "c = {1:NUMERICAL:=15:0} cm",
          "U = {1:NUMERICAL:=96:0} cm", "F = {1:NUMERICAL:=264:0} cm²", "h_b = {1:NUMERICAL:=14.27:0.005} cm",
          "h_c = {1:NUMERICAL:=35.20:0.005} cm"},
         {"a = {1:NUMERICAL:=44:0} cm", "b = {2:NUMERICAL:=37:0} cm", "c = {2:NUMERICAL:=15:0} cm",
          "U = {1:NUMERICAL:=96:0} cm", "F = {1:NUMERICAL:=264:0} cm²", "h_b = {2:NUMERICAL:=14.27:0.005} cm",
          "h_c = {2:NUMERICAL:=35.20:0.005} cm"}},
        {RodzajZadania::konstruieren, {"c = {1:NUMERICAL:=15:0.3333333333333333} cm"}},
        {RodzajZadania::trapez,
         {"a = {1:NUMERICAL:=66:0} cm", "b = {1:NUMERICAL:=15:0} cm", "d = {1:NUMERICAL:=37:0} cm",
          "F = {1:NUMERICAL:=528:0} cm²", "U = {1:NUMERICAL:=140:0} cm"},
         {"a = {1:NUMERICAL:=66:0} cm", "b = {2:NUMERICAL:=15:0} cm", "d = {2:NUMERICAL:=37:0} cm",
          "F = {2:NUMERICAL:=528:0} cm²", "U = {1:NUMERICAL:=140:0} cm"}},
        {RodzajZadania::rueckwaerts,
         {"a_1 = {1:NUMERICAL:=35:0} cm", "a_2 = {1:NUMERICAL:=9:0} cm", "a = {1:NUMERICAL:=44:0} cm",
          "U = {1:NUMERICAL:=96:0} cm", "F = {1:NUMERICAL:=264:0} cm²"},
         {"a_1 = {2:NUMERICAL:=35:0} cm", "a_2 = {2:NUMERICAL:=9:0} cm", "a = {1:NUMERICAL:=44:0} cm",
          "U = {1:NUMERICAL:=96:0} cm", "F = {1:NUMERICAL:=264:0} cm²"}},
        {RodzajZadania::heron,
         {"F = {1:NUMERICAL:=264:0} cm²", "h_a = {1:NUMERICAL:=12:0} cm", "h_b = {1:NUMERICAL:=14.27:0.005} cm",
          "h_c = {1:NUMERICAL:=35.20:0.005} cm"},
         {"F = {3:NUMERICAL:=264:0} cm²", "h_a = {2:NUMERICAL:=12:0} cm", "h_b = {2:NUMERICAL:=14.27:0.005} cm",
          "h_c = {2:NUMERICAL:=35.20:0.005} cm"}},
        {RodzajZadania::parallelogramm,
         {"F_1 = {1:NUMERICAL:=420:0} cm²", "F_2 = {1:NUMERICAL:=108:0} cm²", "U_1 = {1:NUMERICAL:=144:0} cm",
          "U_2 = {1:NUMERICAL:=48:0} cm"},
         {"F_1 = {1:NUMERICAL:=420:0} cm²", "F_2 = {1:NUMERICAL:=108:0} cm²", "U_1 = {3:NUMERICAL:=144:0} cm",
          "U_2 = {3:NUMERICAL:=48:0} cm"}},
        {RodzajZadania::rechtwinklig,
         {"F_1 = {1:NUMERICAL:=474:0} cm²", "F_2 = {1:NUMERICAL:=318:0} cm²", "U_1 = {1:NUMERICAL:=128:0} cm",
          "U_2 = {1:NUMERICAL:=80:0} cm"},
         {"F_1 = {3:NUMERICAL:=474:0} cm²", "F_2 = {3:NUMERICAL:=318:0} cm²", "U_1 = {3:NUMERICAL:=128:0} cm",
          "U_2 = {3:NUMERICAL:=80:0} cm"}},
        {RodzajZadania::hoehen,
         {"h_a = {1:NUMERICAL:=12:0} cm", "h_b = {1:NUMERICAL:=14.27:0.005} cm", "h_c = {1:NUMERICAL:=35.20:0.005} cm"},
         {"h_a = {2:NUMERICAL:=12:0} cm", "h_b = {2:NUMERICAL:=14.27:0.005} cm", "h_c = {2:NUMERICAL:=35.20:0.005} cm"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(dreiecke::nazwa_rodzaju(p.rodzaj));
        for (const bool punkte : {false, true}) {
            dreiecke::OpcjeBlatt o = testy::numery({38});
            o.aufgaben = {p.rodzaj};
            o.punkte = punkte;
            const Plik f = czytaj(pytania(o));
            ASSERT_EQ(f.pytania.size(), 1u);
            ASSERT_EQ(f.pytania[0].size(), 1u);
            EXPECT_EQ(pola(f.pytania[0][0].tekst), punkte && !p.z_punktami.empty() ? p.z_punktami : p.pola)
                << f.pytania[0][0].tekst;
        }
    }
}

// The text says how fractions are asked: decimals rounded to two places, or
// to --dezimal's, each field taking half a unit of its last place; the unit
// of --einheit after every field, areas in its square (LE: FE); a
// construction is measured in the task's unit, its tolerance 1 mm at the
// task's scale in that unit.
TEST(PytaniaMoodle, JednostkiIMiejscaPoPrzecinku) {
    const struct {
        std::optional<int32_t> dezimal;
        dreiecke::Jednostka einheit;
        const char* slowa;                     // how the text asks the heights
        std::vector<std::string> pola;         // F and hb of hoehen... of heron: F, h_a, h_b, h_c
        const char* skala;                     // the construction's
        const char* c;
    } przypadki[] = {
        {std::nullopt, dreiecke::Jednostka::cm, "als Dezimalzahlen, auf zwei Stellen nach dem Komma gerundet",
         {"F = {1:NUMERICAL:=264:0} cm²", "h_a = {1:NUMERICAL:=12:0} cm", "h_b = {1:NUMERICAL:=14.27:0.005} cm",
          "h_c = {1:NUMERICAL:=35.20:0.005} cm"},
         "1 cm ≙ 3 mm", "c = {1:NUMERICAL:=15:0.3333333333333333} cm"},
        {1, dreiecke::Jednostka::mm, "als Dezimalzahlen, auf eine Stelle nach dem Komma gerundet",
         {"F = {1:NUMERICAL:=264:0} mm²", "h_a = {1:NUMERICAL:=12:0} mm", "h_b = {1:NUMERICAL:=14.3:0.05} mm",
          "h_c = {1:NUMERICAL:=35.2:0.05} mm"},
         "1 mm ≙ 3 mm", "c = {1:NUMERICAL:=15:0.3333333333333333} mm"},
        {4, dreiecke::Jednostka::LE, "als Dezimalzahlen, auf vier Stellen nach dem Komma gerundet",
         {"F = {1:NUMERICAL:=264:0} FE", "h_a = {1:NUMERICAL:=12:0} LE", "h_b = {1:NUMERICAL:=14.2703:0.00005} LE",
          "h_c = {1:NUMERICAL:=35.2000:0.00005} LE"},
         "1 LE ≙ 3 mm", "c = {1:NUMERICAL:=15:0.3333333333333333} LE"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.slowa);
        dreiecke::OpcjeBlatt o = testy::numery({38});
        o.aufgaben = {RodzajZadania::heron, RodzajZadania::konstruieren};
        o.dezimal = p.dezimal;
        o.einheit = p.einheit;
        const Plik f = czytaj(pytania(o));
        ASSERT_EQ(f.pytania.size(), 2u);
        const std::string& heron = f.pytania[0].at(0).tekst;
        EXPECT_NE(heron.find(std::string("die Höhen h<sub>b</sub> und h<sub>c</sub> (") + p.slowa + ")."),
                  std::string::npos)
            << heron;
        EXPECT_EQ(heron.find("gemischte"), std::string::npos);
        EXPECT_EQ(pola(heron), p.pola) << heron;
        const std::string& konstruieren = f.pytania[1].at(0).tekst;
        EXPECT_NE(konstruieren.find(std::string("Maßstab ") + p.skala), std::string::npos) << konstruieren;
        EXPECT_EQ(pola(konstruieren), std::vector<std::string>{p.c}) << konstruieren;
    }
    // The construction's givens as it is drawn: a, a1 and ha.
    dreiecke::OpcjeBlatt o = testy::numery({38});
    o.aufgaben = {RodzajZadania::konstruieren};
    EXPECT_NE(czytaj(pytania(o)).pytania.at(0).at(0).tekst.find(
                  "<p><strong>Gegeben:</strong> a\u00a0=\u00a044\u00a0cm, a<sub>1</sub>\u00a0=\u00a035\u00a0cm und "
                  "h<sub>a</sub>\u00a0=\u00a012\u00a0cm</p>"),
              std::string::npos);
}

// A category per kind in the order of --aufgaben, a question per triangle in
// the order named; a triangle or kind named twice is asked once.
TEST(PytaniaMoodle, KategorieINazwy) {
    dreiecke::OpcjeBlatt o = testy::numery({38, 6, 38});
    o.aufgaben = {RodzajZadania::rueckwaerts, RodzajZadania::hoehen, RodzajZadania::rueckwaerts};
    const Plik f = czytaj(pytania(o));
    EXPECT_EQ(f.kategorie, (std::vector<std::string>{"$course$/Dreiecke/Rückwärts", "$course$/Dreiecke/Höhen"}));
    ASSERT_EQ(f.pytania.size(), 2u);
    std::vector<std::string> nazwy;
    for (const auto& k : f.pytania)
        for (const Pytanie& q : k) nazwy.push_back(q.nazwa);
    EXPECT_EQ(nazwy, (std::vector<std::string>{"Rückwärts – Dreieck Nr. 38", "Rückwärts – Dreieck Nr. 6",
                                               "Höhen – Dreieck Nr. 38", "Höhen – Dreieck Nr. 6"}));
    // The default kinds, as on the sheet.
    EXPECT_EQ(czytaj(pytania(testy::numery({6}))).kategorie,
              (std::vector<std::string>{"$course$/Dreiecke/Berechnen", "$course$/Dreiecke/Konstruieren",
                                        "$course$/Dreiecke/Trapez"}));
}

// --anzahl K: K different triangles in every kind's category, all through
// the filters; the same seed gives the same bytes, and the category says how
// to make them again.
TEST(PytaniaMoodle, LosowanieITeSameBajty) {
    dreiecke::OpcjeBlatt o = testy::losowanie(5, 77);
    o.aufgaben = {RodzajZadania::heron, RodzajZadania::trapez};
    o.filtr.od = 100;
    o.filtr.do_ = 200;
    o.format = dreiecke::FormatBlatt::moodle;
    const std::string xml = pytania(o);
    EXPECT_EQ(xml, pytania(o));
    dreiecke::OpcjeBlatt inny = o;
    inny.zufall = 78;
    EXPECT_NE(xml, pytania(inny));
    const Plik f = czytaj(xml);
    ASSERT_EQ(f.pytania.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        std::set<int> numery;
        for (const Pytanie& q : f.pytania[k]) {
            const int nr = std::stoi(q.nazwa.substr(q.nazwa.rfind(' ') + 1));
            EXPECT_GE(nr, 100);
            EXPECT_LE(nr, 200);
            numery.insert(nr);
        }
        EXPECT_EQ(numery.size(), 5u);
        EXPECT_NE(f.info[k].find("Dieses Blatt erneut erzeugen: dreiecke blatt --anzahl 5 --zufall 77 --aufgaben "
                                 "heron,trapez --format moodle --von 100 --bis 200"),
                  std::string::npos)
            << f.info[k];
    }
}

// A heading with what XML, HTML and Cloze read specially stays text: the
// file is well-formed XML, the question's HTML has the characters as
// entities, braces too, so the only answer fields are the task's five.
TEST(PytaniaMoodle, TytulZeZnakamiSpecjalnymi) {
    dreiecke::OpcjeBlatt o = testy::numery({6});
    o.aufgaben = {RodzajZadania::trapez};
    o.titel = "8b <{1:NUMERICAL:=5}> & {#1} #~=: ]]> \"x\" 'y'";
    const std::string xml = pytania(o);
    const Plik f = czytaj(xml);
    const std::string& tekst = f.pytania.at(0).at(0).tekst;
    EXPECT_EQ(tekst.rfind("<p><strong>8b &lt;&#123;1:NUMERICAL:=5&#125;&gt; &amp; &#123;#1&#125; #~=: ]]&gt; "
                          "&quot;x&quot; 'y'</strong></p>\n",
                          0),
              0u)
        << tekst;
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '{'), 5);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '}'), 5);
#ifndef _WIN32
    testy::TymczasowyFolder folder;
    testy::zapisz_plik(folder.sciezka() / "fragen.xml", xml);
    testy::wyjscie("xmllint --noout '" + (folder.sciezka() / "fragen.xml").string() + "'", folder.sciezka());
#endif
    // Without a heading the text starts with the task.
    o.titel.clear();
    EXPECT_EQ(czytaj(pytania(o)).pytania.at(0).at(0).tekst.rfind("<p>Ein Dreieck wird", 0), 0u);
}

// Each sketch of the task as an SVG file of the question, named in the text
// with a text alternative that reads its labels; a construction's, the
// Planfigur the pupil draws, with the solution. A sketch gives no answer
// away: a label with a value is a given one, every other label a name.
TEST(PytaniaMoodle, SzkiceBezRozwiazan) {
    dreiecke::OpcjeBlatt o = testy::numery({38, 644, 120});
    for (size_t r = 0; r < dreiecke::NAZWY_RODZAJOW.size(); ++r) o.aufgaben.push_back(static_cast<RodzajZadania>(r));
    const auto s = testy::stan_blatt();
    const dreiecke::BankPytan b = dreiecke::uloz_bank(*s, o, 0);
    const Plik f = czytaj(dreiecke::pytania_moodle(b, *s));
    ASSERT_EQ(f.pytania.size(), b.rodzaje.size());
    for (size_t k = 0; k < b.rodzaje.size(); ++k)
        for (size_t i = 0; i < b.rodzaje[k].size(); ++i) {
            const dreiecke::Zadanie& z = b.rodzaje[k][i];
            const Pytanie& q = f.pytania[k].at(i);
            SCOPED_TRACE(q.nazwa);
            const bool dwa = z.rodzaj == RodzajZadania::parallelogramm || z.rodzaj == RodzajZadania::rechtwinklig;
            ASSERT_EQ(q.pliki.size(), dwa ? 2u : 1u);
            const bool konstrukcja = z.rodzaj == RodzajZadania::konstruieren;
            EXPECT_EQ(q.tekst.find("<img") == std::string::npos, konstrukcja) << q.tekst;
            for (const auto& [plik, svg] : q.pliki) {
                SCOPED_TRACE(plik);
                const std::string& gdzie = konstrukcja ? q.rozwiazanie : q.tekst;
                EXPECT_NE(gdzie.find("<img src=\"@@PLUGINFILE@@/" + plik + "\" alt=\"Skizze (nicht maßstäblich): "),
                          std::string::npos)
                    << gdzie;
                EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
                EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
                EXPECT_GE(testy::napisy_svg(svg).size(), 5u);
                EXPECT_EQ(testy::zdradzone_w_szkicu(svg, z), std::vector<std::string>{});
            }
        }
    EXPECT_EQ(f.pytania.at(5).at(1).pliki.at(1).first, "parallelogramm-644-2.svg");
}

// The sheet's worked solution as the general feedback, with units and
// subscripts, a fraction also rounded as asked; a construction's with its
// Planfigur, its description in the order it is drawn and the side measured
// within 1 mm.
TEST(PytaniaMoodle, RozwiazanieJakNaArkuszu) {
    dreiecke::OpcjeBlatt o = testy::numery({38});
    o.aufgaben = {RodzajZadania::berechnen, RodzajZadania::konstruieren};
    const Plik f = czytaj(pytania(o));
    const struct {
        size_t rodzaj;
        std::vector<const char*> wiersze;
    } przypadki[] = {
        {0,
         {"<li><strong>a\u00a0=\u00a044\u00a0cm</strong> (a<sub>1</sub> + a<sub>2</sub> = 35 + 9)</li>",
          "<li><strong>b\u00a0=\u00a037\u00a0cm</strong> (√(a<sub>1</sub>² + h<sub>a</sub>²) = √(35² + 12²) = √1369)</li>",
          "<li><strong>h<sub>b</sub>\u00a0=\u00a014\u202f10/37\u00a0cm\u00a0≈\u00a014,27\u00a0cm</strong> (2F : b = 528 : 37)</li>",
          "<li><strong>h<sub>c</sub>\u00a0=\u00a035\u202f1/5\u00a0cm\u00a0≈\u00a035,20\u00a0cm</strong> (2F : c = 528 : 15)</li>"}},
        {1,
         {"<p><strong>Planfigur</strong></p>\n<p><img src=\"@@PLUGINFILE@@/konstruieren-38.svg\"",
          "<p><strong>Konstruktionsbeschreibung</strong></p>\n<ol>\n<li>Zeichne die Seite a = 44\u00a0cm ≙ 132 mm als "
          "Strecke BC.</li>\n<li>Trage a<sub>1</sub> = 35\u00a0cm ≙ 105 mm von C aus auf BC ab: der Fußpunkt H.</li>",
          "<li><strong>c\u00a0=\u00a015\u00a0cm</strong> (gemessen 45 mm auf dem Blatt, richtig von 44 mm bis 46 mm;"}},
    };
    for (const auto& p : przypadki) {
        const std::string& r = f.pytania.at(p.rodzaj).at(0).rozwiazanie;
        for (const char* wiersz : p.wiersze) EXPECT_NE(r.find(wiersz), std::string::npos) << wiersz << "\n" << r;
    }
}

// The marks of the fields: one each; with points each its step's, so that a
// question is worth its task's points, a construction only its measured
// side's. --test gives the points as --punkte does.
TEST(PytaniaMoodle, WagiPol) {
    for (const bool test : {false, true}) {
        dreiecke::OpcjeBlatt o = testy::numery({38, 120});
        for (size_t r = 0; r < dreiecke::NAZWY_RODZAJOW.size(); ++r) o.aufgaben.push_back(static_cast<RodzajZadania>(r));
        (test ? o.test : o.punkte) = true;
        const auto s = testy::stan_blatt();
        const dreiecke::BankPytan b = dreiecke::uloz_bank(*s, o, 0);
        ASSERT_TRUE(b.punkte);
        for (const auto& rodzaj : b.rodzaje)
            for (const dreiecke::Zadanie& z : rodzaj) {
                SCOPED_TRACE(dreiecke::nazwa_rodzaju(z.rodzaj));
                EXPECT_EQ(dreiecke::wagi_pol(z, false), std::vector<int32_t>(z.gefragt.size(), 1));
                int32_t suma = 0;
                for (const int32_t w : dreiecke::wagi_pol(z, true)) suma += w;
                EXPECT_EQ(suma, z.rodzaj == RodzajZadania::konstruieren ? 1 : z.punkte);
            }
    }
}

// Through the command: fragen.xml named on the output; a bank has no
// groups, and the sheet's usage errors hold, with nothing written.
TEST(PytaniaMoodle, Polecenie) {
    testy::TymczasowyFolder folder;
    auto s = testy::stan_blatt();
    s->folder_zapisu = folder.sciezka().string();
    dreiecke::OpcjeBlatt o = testy::numery({6, 38});
    o.format = dreiecke::FormatBlatt::moodle;
    std::ostringstream wy, bledy;
    EXPECT_EQ(dreiecke::polecenie_blatt(*s, o, wy, bledy), 0) << bledy.str();
    EXPECT_EQ(wy.str(), (folder.sciezka() / "fragen.xml").string() + "\n");
    EXPECT_EQ(testy::zawartosc_folderu(folder.sciezka()), std::set<std::string>{"fragen.xml"});

    // What only a sheet on paper has is a usage error that says where Moodle sets it.
    const auto z = [](auto zmiana) {
        dreiecke::OpcjeBlatt o = testy::numery({6});
        zmiana(o);
        return o;
    };
    const std::pair<dreiecke::OpcjeBlatt, const char*> zle[] = {
        {testy::losowanie(3, 1, 2), "--gruppen: ein Fragenpool (--format moodle) hat keine Gruppen"},
        {z([](auto& o) { o.anzahl = 2; }), "entweder Dreiecksnummern oder --anzahl"},
        {z([](auto& o) { o.karos = true; }), "--karos: ein Fragenpool (--format moodle) hat keine Antwortfelder"},
        {z([](auto& o) { o.loesungen = dreiecke::Loesungen::getrennt; }),
         "--loesungen: ein Fragenpool (--format moodle) gibt die Lösung als allgemeines Feedback"},
        {z([](auto& o) {
             o.test = true;
             o.notenschluessel = dreiecke::KLUCZ_DOMYSLNY;
         }),
         "--notenschluessel: ein Fragenpool (--format moodle) hat keinen Notenschlüssel; die Bewertungsgrenzen"},
        {z([](auto& o) {
             o.test = true;
             o.zeit = 45;
         }),
         "--zeit: ein Fragenpool (--format moodle) hat keine Bearbeitungszeit; die Zeitbegrenzung"},
        {z([](auto& o) {
             o.test = true;
             o.hilfsmittel = "Zirkel";
         }),
         "--hilfsmittel: ein Fragenpool (--format moodle) nennt keine Hilfsmittel"},
    };
    for (auto [o, blad] : zle) {
        SCOPED_TRACE(blad);
        o.format = dreiecke::FormatBlatt::moodle;
        testy::TymczasowyFolder pusty;
        s->folder_zapisu = pusty.sciezka().string();
        std::ostringstream wy2, bledy2;
        EXPECT_EQ(dreiecke::polecenie_blatt(*s, o, wy2, bledy2), 2);
        EXPECT_EQ(wy2.str(), "");
        EXPECT_NE(bledy2.str().find(std::string("dreiecke blatt: ") + blad), std::string::npos) << bledy2.str();
        EXPECT_TRUE(testy::zawartosc_folderu(pusty.sciezka()).empty());
    }
}

}  // namespace
