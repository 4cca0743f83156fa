// The blatt command: the file it writes, the path it prints, the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/polecenie_blatt.h"
#include "blatt/katalog_blatt.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;

class PolecenieBlatt : public ::testing::Test {
protected:
    void SetUp() override { stan_->folder_zapisu = folder_.sciezka().string(); }
    int uruchom(const dreiecke::OpcjeBlatt& o) { return dreiecke::polecenie_blatt(*stan_, o, wy_, bledy_); }
    fs::path plik() const { return folder_.sciezka() / "arbeitsblatt.html"; }

    testy::TymczasowyFolder folder_;
    std::unique_ptr<dreiecke::Stan> stan_ = testy::stan_blatt();
    std::ostringstream wy_, bledy_;
};

TEST_F(PolecenieBlatt, ZapisujeArkuszIPodajeSciezke) {
    dreiecke::OpcjeBlatt o = testy::numery({6, 38});
    o.titel = "Klasse 8b – Dreiecke & Trapeze";
    EXPECT_EQ(uruchom(o), 0);
    EXPECT_EQ(wy_.str(), plik().string() + "\n");
    EXPECT_EQ(bledy_.str(), "");
    const std::string html = testy::czytaj_plik(plik());
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
    EXPECT_NE(html.find("<title>Klasse 8b – Dreiecke &amp; Trapeze</title>"), std::string::npos);
    EXPECT_NE(html.find("Lösungen"), std::string::npos);
    // Self-contained: nothing fetched, nothing run, no XML prolog inside the page.
    for (const char* obce : {"<script", "src=", "href=", "<link", "@import", "url(", "<?xml"})
        EXPECT_EQ(html.find(obce), std::string::npos) << obce;
    EXPECT_EQ(html.find("Dieses Blatt erneut erzeugen"), std::string::npos);
}

TEST_F(PolecenieBlatt, BezTytuluDomyslnyIZiarnoNaStronieRozwiazan) {
    EXPECT_EQ(uruchom(testy::losowanie(2, 77)), 0);
    const std::string html = testy::czytaj_plik(plik());
    EXPECT_NE(html.find("<h1>Dreiecke mit ganzzahligen Seiten</h1>"), std::string::npos);
    EXPECT_NE(html.find("Dieses Blatt erneut erzeugen: dreiecke blatt --anzahl 2 --zufall 77</p>"), std::string::npos);
}

// The note names every option that shapes the sheet, the heading quoted for
// the shell and escaped for the page (the built program runs it again in the
// end-to-end test).
TEST_F(PolecenieBlatt, NotatkaPodajeCalePolecenie) {
    dreiecke::OpcjeBlatt o = testy::losowanie(3, 55, 2);
    o.titel = "8b's \"Test\" & <Trapez>";
    o.aufgaben = {dreiecke::RodzajZadania::trapez, dreiecke::RodzajZadania::berechnen};
    o.filtr.od = 10;
    o.filtr.do_ = 700;
    o.filtr.ha = 12;
    EXPECT_EQ(uruchom(o), 0) << bledy_.str();
    EXPECT_NE(testy::czytaj_plik(plik()).find(
                  "Dieses Blatt erneut erzeugen: dreiecke blatt --anzahl 3 --zufall 55 --gruppen 2 --aufgaben "
                  "trapez,berechnen --von 10 --bis 700 --ha 12 --titel '8b'\\''s &quot;Test&quot; &amp; &lt;Trapez&gt;'</p>"),
              std::string::npos);
    // Every option of a class test too, beside the query's filters; an aid that starts with a dash stays its value.
    o.titel.clear();
    o.filtr.max_bok = 400;
    o.filtr.bez_odbic = true;
    o.einheit = dreiecke::Jednostka::LE;
    o.dezimal = 2;
    o.karos = true;
    o.loesungen = dreiecke::Loesungen::getrennt;
    o.test = true;
    o.notenschluessel = dreiecke::Notenschluessel{90, 80, 65, 50, 25};
    o.zeit = 45;
    o.hilfsmittel = "-Taschenrechner, Zirkel";
    EXPECT_EQ(uruchom(o), 0) << bledy_.str();
    EXPECT_NE(testy::czytaj_plik(folder_.sciezka() / "loesungen.html")
                  .find("Dieses Blatt erneut erzeugen: dreiecke blatt --anzahl 3 --zufall 55 --gruppen 2 --aufgaben "
                        "trapez,berechnen --einheit LE --dezimal 2 --karos --loesungen getrennt --test "
                        "--notenschluessel 90,80,65,50,25 --zeit 45 --hilfsmittel='-Taschenrechner, Zirkel' --von 10 "
                        "--bis 700 --ha 12 --max-seite 400 --ohne-spiegelbilder</p>"),
              std::string::npos);
}

// --punkte: each task's points beside its heading and again in the
// solutions, each step's there too, the group's total on its first page and
// above its solutions. Without it the page says nothing of points.
TEST_F(PolecenieBlatt, PunkteTylkoNaZadanie) {
    dreiecke::OpcjeBlatt o = testy::numery({6, 38, 120, 1});
    o.gruppen = 2;
    o.aufgaben = {dreiecke::RodzajZadania::konstruieren, dreiecke::RodzajZadania::rueckwaerts};
    EXPECT_EQ(uruchom(o), 0);
    const std::string bez = testy::czytaj_plik(plik());
    // (A construction's steps name its points: "der Punkt A".)
    EXPECT_EQ(bez.find("Punkte"), std::string::npos);
    EXPECT_EQ(bez.find(" P.<"), std::string::npos);
    EXPECT_EQ(bez.find("punkte"), std::string::npos);

    o.punkte = true;
    EXPECT_EQ(uruchom(o), 0);
    const std::string html = testy::czytaj_plik(plik());
    for (const char* tekst :
         {"Datum: ________________<span class=\"punkte\">______ / 14 Punkte</span></p>\n",
          "<h2>Aufgabe 1<span class=\"punkte\">7 Punkte</span></h2>", "<h2>Aufgabe 2<span class=\"punkte\">7 Punkte</span></h2>",
          "<p class=\"hinweis\">Insgesamt 14 Punkte</p>",
          "<h3>Aufgabe 2 (Dreieck Nr. 1)<span class=\"punkte\">7 Punkte</span></h3>", ".punkte { float: right;",
          "<p><span class=\"punkte\">2 P.</span><strong>Konstruktionsbeschreibung</strong></p>",
          "<li><span class=\"punkte\">1 P.</span><strong>a\u00A0=\u00A06\u00A0cm</strong> (a<sub>1</sub> + a<sub>2</sub> = 3 + 3)</li>"})
        EXPECT_NE(html.find(tekst), std::string::npos) << tekst;
    // Twice the total (one per group on its first page, one above its solutions), and each task twice.
    size_t ile = 0;
    for (size_t i = html.find("/ 14 Punkte"); i != std::string::npos; i = html.find("/ 14 Punkte", i + 1)) ++ile;
    EXPECT_EQ(ile, 2u);
    ile = 0;
    for (size_t i = html.find("class=\"punkte\""); i != std::string::npos; i = html.find("class=\"punkte\"", i + 1)) ++ile;
    // The totals, each task twice, a construction's four steps and a backwards task's five.
    EXPECT_EQ(ile, 2u + 4u * 2u + 2u * (4u + 5u));
    // Apart from the points, the same page.
    std::string ohne = html;
    for (const std::string& weg : {std::string(".punkte { float: right; font-weight: normal; margin-left: 3mm; }\n"),
                                   std::string("<p class=\"hinweis\">Insgesamt 14 Punkte</p>\n")})
        for (size_t i = ohne.find(weg); i != std::string::npos; i = ohne.find(weg)) ohne.erase(i, weg.size());
    for (size_t i = ohne.find("<span class=\"punkte\">"); i != std::string::npos; i = ohne.find("<span class=\"punkte\">"))
        ohne.erase(i, ohne.find("</span>", i) + 7 - i);
    EXPECT_EQ(ohne, bez);
}

// Fewer triangles than groups: the sheet is written, standard error says why
// the groups are alike.
TEST_F(PolecenieBlatt, UwagaGdyGrupyTakieSame) {
    dreiecke::OpcjeBlatt o = testy::losowanie(1, 3, 2);
    o.filtr.od = o.filtr.do_ = 6;
    EXPECT_EQ(uruchom(o), 0);
    EXPECT_EQ(wy_.str(), plik().string() + "\n");
    EXPECT_EQ(bledy_.str(), "dreiecke blatt: Hinweis: die Filter lassen nur 1 Dreieck für 2 Gruppen übrig: Gruppen "
                            "haben dieselben Aufgaben in derselben Reihenfolge\n");
    EXPECT_TRUE(fs::exists(plik()));
}

// A construction whose given lengths cannot all be whole millimetres at any
// scale that fits states the scale it has and says on standard error which
// are not, with exit 0 and the sheet written; one that can says nothing.
// 470 (a 175, a1 15, ha 36) at 0.5 mm per unit; 737 (a 42, a1 21, ha 220) at
// 0.4 mm as a group's first task, at 0.5 mm where it may take its page alone;
// 6 and 260 (a 30, a1 15, ha 112, whole at 1 mm on a page of its own) none.
TEST_F(PolecenieBlatt, UwagaGdyKonstrukcjaBezCalychMilimetrow) {
    using dreiecke::RodzajZadania;
    const auto o = [](std::initializer_list<int32_t> numery, int32_t gruppen, dreiecke::Jednostka einheit,
                      dreiecke::FormatBlatt format) {
        dreiecke::OpcjeBlatt w = testy::numery(numery);
        w.gruppen = gruppen;
        w.einheit = einheit;
        w.format = format;
        w.aufgaben = {RodzajZadania::konstruieren};
        return w;
    };
    using enum dreiecke::Jednostka;
    using enum dreiecke::FormatBlatt;
    const std::pair<dreiecke::OpcjeBlatt, std::string> przypadki[] = {
        {o({6, 470, 260, 737}, 1, cm, html),
         "dreiecke blatt: Hinweis: Aufgabe 2 (Dreieck Nr. 470): im Maßstab 1 cm ≙ 0,5 mm keine ganzen Millimeter: "
         "a = 175 cm ≙ 87,5 mm und a1 = 15 cm ≙ 7,5 mm\n"
         "dreiecke blatt: Hinweis: Aufgabe 4 (Dreieck Nr. 737): im Maßstab 1 cm ≙ 0,5 mm keine ganzen Millimeter: "
         "a1 = 21 cm ≙ 10,5 mm\n"},
        {o({737, 6}, 2, mm, odt),
         "dreiecke blatt: Hinweis: Gruppe A, Aufgabe 1 (Dreieck Nr. 737): im Maßstab 1 mm ≙ 0,4 mm keine ganzen "
         "Millimeter: a = 42 mm ≙ 16,8 mm und a1 = 21 mm ≙ 8,4 mm\n"},
        {o({470, 6}, 1, LE, moodle),
         "dreiecke blatt: Hinweis: Konstruieren – Dreieck Nr. 470: im Maßstab 1 LE ≙ 0,5 mm keine ganzen Millimeter: "
         "a = 175 LE ≙ 87,5 mm und a1 = 15 LE ≙ 7,5 mm\n"},
        {o({6, 260}, 1, cm, html), ""},
    };
    for (const auto& [opcje, uwaga] : przypadki) {
        SCOPED_TRACE(uwaga);
        wy_.str("");
        bledy_.str("");
        EXPECT_EQ(uruchom(opcje), 0);
        EXPECT_EQ(bledy_.str(), uwaga);
        EXPECT_NE(wy_.str(), "");
    }
    // The sheet states the scale the notice names.
    EXPECT_NE(testy::czytaj_plik(plik()).find("im Maßstab 1 cm ≙ 1 mm"), std::string::npos);
}

// A heading with control characters and bytes that are no UTF-8 still gives
// a page that is valid UTF-8.
TEST_F(PolecenieBlatt, TytulZeZnakamiSterujacymi) {
    dreiecke::OpcjeBlatt o = testy::numery({6});
    o.titel = "a\x01" "b\x0b" "c\xff";
    EXPECT_EQ(uruchom(o), 0);
    EXPECT_NE(testy::czytaj_plik(plik()).find("<h1>a\uFFFDb\uFFFDc\uFFFD</h1>"), std::string::npos);
}

TEST_F(PolecenieBlatt, BladWywolaniaNicNieZapisuje) {
    dreiecke::OpcjeBlatt o = testy::losowanie(5, 1);
    o.filtr.ha = 4;
    o.filtr.cale_wysokosci = true;
    EXPECT_EQ(uruchom(o), 2);
    EXPECT_EQ(wy_.str(), "");
    EXPECT_NE(bledy_.str().find("dreiecke blatt: die Filter lassen"), std::string::npos) << bledy_.str();
    EXPECT_NE(bledy_.str().find("Hilfe mit \"dreiecke blatt --help\""), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder_.sciezka()));
}

TEST_F(PolecenieBlatt, NiezapisanyPlikToStatus1) {
    stan_->folder_zapisu = (folder_.sciezka() / "fehlt").string();
    EXPECT_EQ(uruchom(testy::numery({6})), 1);
    EXPECT_EQ(wy_.str(), "");
    EXPECT_NE(bledy_.str().find("arbeitsblatt.html nicht geschrieben"), std::string::npos) << bledy_.str();
}

}  // namespace
