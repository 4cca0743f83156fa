// The command line parsed and run in the process: positional numbers, also
// negative ones, the global options on either side of the subcommand, the
// exit statuses, the help texts, and every kind of wrong call with its exact
// message. The target folder is a fresh one for each call.
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/wykonanie.h"
#include "terminal/pliki_eksport.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

// What one call left behind. wy stays empty when the test passes its own output stream, because
// the text then goes there.
struct Wynik {
    std::optional<int> status;   // none: the interactive program would start
    std::string wy, bledy;
};

// Runs whole command lines through the same function for parsing and execution, without starting a
// process. The calls within one test share folder_, so files of an earlier call are still there
// for the next unless the test removes them.
class WierszPolecen : public ::testing::Test {
protected:
    // The arguments after the program's name; --ziel is put in front.
    Wynik uruchom(std::vector<std::string> argumenty, std::ostream* wyjscie = nullptr) {
        // A new state for each call, so that options of an earlier call cannot carry over. It is
        // kept in the member because tests look at its fields after the call.
        stan_ = std::make_unique<dreiecke::Stan>();
        // With {"liste"} the call becomes: dreiecke --ziel FOLDER liste. The test's own arguments
        // follow the inserted ones, so a global option placed first among them still stands before
        // the subcommand.
        argumenty.insert(argumenty.begin(), {"dreiecke", "--ziel", folder_.sciezka().string()});
        // The pointers borrow the strings' memory, so argumenty must not change from here until
        // the call has returned. No null pointer closes the array; its length is passed as the
        // count.
        std::vector<const char*> argv;
        for (const std::string& a : argumenty) argv.push_back(a.c_str());
        std::ostringstream wy, bledy;
        Wynik w;
        // Errors always go to the local stream; only standard output can be replaced by the
        // caller.
        w.status = dreiecke::wykonaj_wiersz_polecen(static_cast<int>(argv.size()), argv.data(), *stan_,
                                                    {wyjscie ? *wyjscie : wy, bledy})
                       .status;
        w.wy = wy.str();
        w.bledy = bledy.str();
        return w;
    }
    std::set<std::string> pliki() const { return pliki_w(folder_.sciezka()); }
    std::string w_folderze(const std::string& nazwa) const { return (folder_.sciezka() / nazwa).string(); }

    TymczasowyFolder folder_;
    // Null until the first call of uruchom, and replaced by each further one.
    std::unique_ptr<dreiecke::Stan> stan_;
};

TEST_F(WierszPolecen, PaarPiszeIKonczyStatusem) {
    // A plus sign and leading zeros are allowed and the number stays decimal: 012 is triangle 12,
    // not the octal 10, as the second file name shows.
    const Wynik w = uruchom({"paar", "6", "38", "+7", "012"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wy, w_folderze("dreieck_6_38.zir") + "\n" + w_folderze("dreieck_7_12.zir") + "\n");
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(pliki(), (std::set<std::string>{"dreieck_6_38.zir", "dreieck_7_12.zir"}));
    // The same reference as in the handlers' test, so parsing must not change the bytes of the
    // file.
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "dreieck_6_38.zir"), wzorzec_dwoch_trojkatow(6, 38));
}

// The last triangle at both places.
TEST_F(WierszPolecen, Trojkat973NaGranicy) {
    // One triangle may stand at both places of a pair, and 973 is the highest number accepted.
    EXPECT_EQ(uruchom({"paar", "973", "973"}).status, 0);
    EXPECT_EQ(pliki(), std::set<std::string>{"dreieck_973_973.zir"});
    // Without --bis the range runs to the end of the catalogue, which leaves one row. In it a =
    // 210 + 15 = 225, U = 225 + 238 + 113 = 576 and F = 225 * 112 / 2 = 12600; erstes is 0 for the
    // mirrored triangle.
    const Wynik w = uruchom({"liste", "--von", "973", "--format", "csv"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    // The last class: 973 is 972 mirrored (113, 225, 238: 238² < 113² + 225²).
    EXPECT_EQ(w.wy,
              "nr,a1,a2,ha,a,b,c,hb,hc,U,F,klasse,erstes,gleichschenklig,winkel,ganzes_hb,ganzes_hc,max_seite\r\n"
              "973,210,15,112,225,238,113,105 15/17,223 1/113,576,12600,574,0,,spitz,0,0,238\r\n");
}

// Negative bases are numbers, not options; --svg counts on either side.
TEST_F(WierszPolecen, UjemnePodstawyISvgPrzedIPo) {
    // The option stands before the subcommand, after its numbers, and between the name and a "--"
    // that ends the options. The last base is the smallest value allowed.
    for (auto argumenty : {std::vector<std::string>{"--svg", "trapez", "7", "-5", "0", "-2147483648"},
                           std::vector<std::string>{"trapez", "7", "-5", "0", "-2147483648", "--svg"},
                           std::vector<std::string>{"trapez", "--svg", "--", "7", "-5", "0", "-2147483648"}}) {
        const Wynik w = uruchom(argumenty);
        EXPECT_EQ(w.status, 0) << w.bledy;
        EXPECT_TRUE(stan_->rysunki);
        // Three drawings with one .zir and one .svg each make six files, which also shows that
        // --svg took effect.
        EXPECT_EQ(pliki().size(), 6u) << w.wy;
        EXPECT_EQ(etykiety(czytaj_plik(folder_.sciezka() / "dreieck_7_trapez.zir"))["Text21"],
                  "a=9, b =-5, h =12");
        // Empties the shared folder for the next round. Otherwise the six files of this round
        // would satisfy the count even if the next call wrote nothing.
        fs::remove_all(folder_.sciezka());
        fs::create_directory(folder_.sciezka());
    }
}

TEST_F(WierszPolecen, BezPoleceniaProgramInteraktywny) {
    // Without a subcommand the status stays empty, which tells the caller to start the interactive
    // program. The global options must already be in the state by then.
    Wynik w = uruchom({"--svg", "--ggb"});
    EXPECT_EQ(w.status, std::nullopt);
    EXPECT_TRUE(stan_->rysunki);
    EXPECT_TRUE(stan_->geogebra);
    EXPECT_EQ(stan_->folder_zapisu, folder_.sciezka().string());
    // The second call has a fresh state, so both switches must be off again; only the inserted
    // --ziel remains.
    w = uruchom({});
    EXPECT_EQ(w.status, std::nullopt);
    EXPECT_FALSE(stan_->rysunki);
    EXPECT_FALSE(stan_->geogebra);
    EXPECT_EQ(w.wy + w.bledy, "");
}

// Calls of global options alone, the usual starts, are decided without the
// subcommands' parser: each value as given, the last of a repeated option,
// nothing for no arguments at all.
TEST_F(WierszPolecen, TylkoOpcjeGlobalne) {
    // This test calls the function itself, because uruchom would always add --ziel and the call
    // without arguments could not be tried.
    const std::string d = folder_.sciezka().string();
    fs::create_directory(folder_.sciezka() / "b");
    // A second path, so that the last --ziel can be told from the first one.
    const std::string b = (folder_.sciezka() / "b").string();
    // The arguments and what must come of them. An empty daten means the option was not given; the
    // target folder and the two switches are read from the state, but daten from the returned
    // value.
    struct Przypadek {
        std::vector<std::string> argumenty;
        std::optional<std::string> daten;
        std::string ziel;
        bool svg, ggb;
    };
    // The third row repeats --ziel, and the later folder b wins. The fourth writes the value after
    // an equals sign and ends with a lone "--", which must not count as an argument.
    const Przypadek przypadki[] = {
        {{}, std::nullopt, "", false, false},
        {{"--svg"}, std::nullopt, "", true, false},
        {{"--daten", d, "--ziel", d, "--ziel", b, "--ggb"}, d, b, false, true},
        {{"--daten=" + b, "--svg", "--ggb", "--"}, b, "", true, true},
    };
    for (const Przypadek& p : przypadki) {
        // The first entry is the program's name, as in main; the given arguments start at index 1.
        std::vector<const char*> argv{"dreiecke"};
        for (const std::string& a : p.argumenty) argv.push_back(a.c_str());
        dreiecke::Stan s;
        std::ostringstream wy, bledy;
        const dreiecke::Przebieg w =
            dreiecke::wykonaj_wiersz_polecen(static_cast<int>(argv.size()), argv.data(), s, {wy, bledy});
        // Adds the arguments to the message of each check that fails below, since all rows run
        // through the same lines.
        SCOPED_TRACE(testing::PrintToString(p.argumenty));
        EXPECT_EQ(w.status, std::nullopt) << bledy.str();
        EXPECT_EQ(w.daten, p.daten);
        EXPECT_EQ(s.folder_zapisu, p.ziel);
        EXPECT_EQ(s.rysunki, p.svg);
        EXPECT_EQ(s.geogebra, p.ggb);
        EXPECT_EQ(wy.str() + bledy.str(), "");
    }
}

TEST_F(WierszPolecen, ListeZFiltrami) {
    // The numbers of --von and --bis may carry a plus sign too.
    const Wynik w = uruchom({"liste", "--format", "csv", "--von", "+6", "--bis", "7"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    // Cuts the output just before the row of triangle 7. If that row were missing, find would give
    // npos, the whole text would remain with its final CR LF, and the comparison would fail.
    EXPECT_EQ(w.wy.substr(0, w.wy.find("\r\n7,")),
              "nr,a1,a2,ha,a,b,c,hb,hc,U,F,klasse,erstes,gleichschenklig,winkel,ganzes_hb,ganzes_hc,max_seite\r\n"
              "6,5,9,12,14,13,15,12 12/13,11 1/5,42,84,6,1,,spitz,0,0,15");
    // ha = 12 and whole hb, hc: triangles 16 and 17 (a = 25, b and c 15 and 20).
    const Wynik h = uruchom({"liste", "--ha", "12", "--ganze-hoehen", "--von", "16", "--bis", "17"});
    // Without --format the table is plain text in aligned columns, with ja and nein where the CSV
    // has 1 and 0, and a dash for its empty field. For both rows F = 25 * 12 / 2 = 150, so the
    // heights are 300/15 = 20 and 300/20 = 15; the mirrored triangle swaps them.
    EXPECT_EQ(h.wy,
              "Nr  a1  a2  ha   a   b   c  hb  hc   U    F  klasse  erstes  gleichschenklig  winkel  ganzes_hb  ganzes_hc"
              "  max_seite\n"
              "16   9  16  12  25  15  20  20  15  60  150      13      ja                -   recht         ja         ja"
              "         25\n"
              "17  16   9  12  25  20  15  15  20  60  150      13    nein                -   recht         ja         ja"
              "         25\n");
}

// --aufgaben reads the kinds as the page's field does: any case, the umlauts,
// blanks around the names; the sheet is the one of the plain names.
TEST_F(WierszPolecen, AufgabenWKazdejPisowni) {
    const fs::path plik = folder_.sciezka() / "arbeitsblatt.html";
    // Makes a worksheet for the same three triangles with the given extra arguments and returns
    // its text, so two results can differ only through those arguments.
    auto arkusz = [&](std::vector<std::string> aufgaben) {
        // Removes the sheet of the call before. A call that wrote nothing would otherwise be
        // compared with the old file and seem to agree.
        fs::remove(plik);
        std::vector<std::string> argumenty = {"blatt", "6", "38", "120"};
        argumenty.insert(argumenty.end(), aufgaben.begin(), aufgaben.end());
        const Wynik w = uruchom(argumenty);
        EXPECT_EQ(w.status, 0) << w.bledy;
        return czytaj_plik(plik);
    };
    const std::string wzor = arkusz({"--aufgaben", "trapez,heron,rueckwaerts,hoehen"});
    // The chosen kinds must give another sheet than the default. Without this check the
    // comparisons below would hold even if --aufgaben had no effect.
    EXPECT_NE(wzor, arkusz({}));
    // The spellings differ in blanks, in case, and in ü, ä and ö against ue, ae and oe. Capital
    // umlauts follow below; in UTF-8 they take two bytes, so lowering single ASCII letters is not
    // enough for them.
    for (const char* pisownia : {"trapez, heron, rueckwaerts, hoehen", "Trapez,HERON, Rückwärts ,Höhen",
                                 "TRAPEZ,heron,RUECKWAERTS,hoehen"})
        EXPECT_EQ(arkusz({"--aufgaben", pisownia}), wzor) << pisownia;
    // Unlike --gruppen, this option may be repeated: the lists are joined in the order given, so
    // two lists of two kinds equal the one list of four.
    EXPECT_EQ(arkusz({"--aufgaben", "trapez, Heron", "--aufgaben", "RÜCKWÄRTS,höhen"}), wzor);
}

// A stream that takes nothing, as standard output on a full disk.
class PelnyBufor : public std::streambuf {
protected:
    // Called when a single character finds no room. Returning eof reports the failure to the
    // stream.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Called for a run of characters. Taking 0 of them makes the stream's output fail, so text is
    // refused on this path as well as on the other.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(WierszPolecen, NieudanyZapisWyjsciaToStatus1) {
    // A table, a list of written files and the help text: each prints to standard output in its
    // own way, and each must notice that nothing was taken.
    for (auto argumenty : {std::vector<std::string>{"liste"}, std::vector<std::string>{"paar", "6", "38"},
                           std::vector<std::string>{"--help"}}) {
        // A new buffer and stream for each call, because a stream that has failed stays failed and
        // would spoil the next round.
        PelnyBufor bufor;
        std::ostream pelne(&bufor);
        const Wynik w = uruchom(argumenty, &pelne);
        // Even --help, which otherwise ends with 0, must report the lost output. The message goes
        // to the error stream, which still works.
        EXPECT_EQ(w.status, 1) << argumenty.front();
        EXPECT_EQ(w.bledy, "dreiecke: Fehler: Standardausgabe nicht geschrieben\n");
    }
}

// --- wrong calls: the exact message, status 2, nothing written anywhere ---

struct ZleWywolanie {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits or underscores, as GoogleTest requires.
    const char* nazwa;
    std::vector<std::string> argumenty;
    const char* polecenie;   // whose help the hint names; "" the program's
    // Only the middle of the message. The test itself adds the program's name before it and the
    // line with the hint after it.
    const char* tekst;
};

// GoogleTest finds this operator through the type's namespace and prints the row's name when it
// shows the parameter.
std::ostream& operator<<(std::ostream& os, const ZleWywolanie& z) { return os << z.nazwa; }

// Each row is run as a test of its own. The third field need not be the subcommand in the call: a
// missing folder after --daten belongs to the program even when it follows paar. Range checks
// stand at both edges, such as 0 and 974, or one beyond either 32-bit limit. Empty values appear
// as "" in the message, while a blank inside a value is shown as given.
const ZleWywolanie ZLE_WYWOLANIA[] = {
    // a value missing
    {"FormatBezWartosci", {"liste", "--format"}, "liste", "--format: Format fehlt"},
    {"VonBezWartosci", {"liste", "--von"}, "liste", "--von: Zahl fehlt"},
    {"DatenBezOrdnera", {"paar", "6", "38", "--daten"}, "", "--daten: Ordner fehlt"},
    {"TitelBezTekstu", {"blatt", "--titel"}, "blatt", "--titel: Text fehlt"},
    // an option given twice that allows one
    {"HaDwaRazy", {"liste", "--ha", "5", "--ha", "6"}, "liste", "--ha: nur einmal erlaubt"},
    {"GruppenDwaRazy", {"blatt", "--gruppen", "1", "--gruppen", "2"}, "blatt", "--gruppen: nur einmal erlaubt"},
    // out of range
    {"PaarZero", {"paar", "0", "5"}, "paar", "Dreiecksnummer nicht zwischen 1 und 973: 0"},
    {"Paar974", {"paar", "5", "974"}, "paar", "Dreiecksnummer nicht zwischen 1 und 973: 974"},
    {"PaarUjemny", {"paar", "--", "-6", "5"}, "paar", "Dreiecksnummer nicht zwischen 1 und 973: -6"},
    {"TrapezNumer", {"trapez", "974", "1", "2", "3"}, "trapez", "Dreiecksnummer nicht zwischen 1 und 973: 974"},
    {"TrapezZlaDrugaGrupa", {"trapez", "6", "1", "2", "3", "0", "1", "2", "3"}, "trapez",
     "Dreiecksnummer nicht zwischen 1 und 973: 0"},
    {"TrapezPonad32Bity", {"trapez", "6", "1", "2", "2147483648"}, "trapez",
     "ganze Zahl nicht zwischen -2147483648 und 2147483647: 2147483648"},
    {"TrapezPod32Bitami", {"trapez", "6", "-2147483649", "2", "3"}, "trapez",
     "ganze Zahl nicht zwischen -2147483648 und 2147483647: -2147483649"},
    {"Von974", {"liste", "--von", "974"}, "liste", "--von: Dreiecksnummer nicht zwischen 1 und 973: 974"},
    {"BisZero", {"liste", "--bis=0"}, "liste", "--bis: Dreiecksnummer nicht zwischen 1 und 973: 0"},
    {"Gruppen5", {"blatt", "--gruppen", "5"}, "blatt", "--gruppen: Gruppenzahl nicht zwischen 1 und 4: 5"},
    {"AnzahlZero", {"blatt", "--anzahl", "0"}, "blatt", "--anzahl: Anzahl nicht zwischen 1 und 973: 0"},
    {"Anzahl974", {"blatt", "--anzahl", "974"}, "blatt", "--anzahl: Anzahl nicht zwischen 1 und 973: 974"},
    {"BlattNumer", {"blatt", "6", "974"}, "blatt", "Dreiecksnummer nicht zwischen 1 und 973: 974"},
    // not a number
    {"TrapezPlusMinus", {"trapez", "6", "+-5", "+-7", "+-2147483648"}, "trapez", "keine ganze Zahl: +-5"},
    {"TrapezTekst", {"trapez", "6", "1", "2", "x"}, "trapez", "keine ganze Zahl: x"},
    {"PaarTekst", {"paar", "sechs", "5"}, "paar", "keine Dreiecksnummer: sechs"},
    {"PaarUlamek", {"paar", "6", "3.5"}, "paar", "keine Dreiecksnummer: 3.5"},
    {"PaarPusty", {"paar", "6", ""}, "paar", "keine Dreiecksnummer: \"\""},
    {"PaarSzesnastkowo", {"paar", "6", "0x10"}, "paar", "keine Dreiecksnummer: 0x10"},
    {"PaarZeSpacja", {"paar", "6", " 7"}, "paar", "keine Dreiecksnummer:  7"},
    {"PaarZlaDrugaPara", {"paar", "6", "38", "7", "x"}, "paar", "keine Dreiecksnummer: x"},
    {"Von5x", {"liste", "--von", "5x"}, "liste", "--von: keine Dreiecksnummer: 5x"},
    {"VonPusty", {"liste", "--von", ""}, "liste", "--von: keine Dreiecksnummer: \"\""},
    {"SeiteSlowo", {"liste", "--seite", "dreizehn"}, "liste", "--seite: keine ganze Zahl: dreizehn"},
    {"ZufallUjemny", {"blatt", "--zufall", "-1"}, "blatt", "--zufall: Startwert nicht zwischen 0 und 4294967295: -1"},
    // a value not among the choices
    {"FormatXml", {"liste", "--format", "xml"}, "liste", "--format: unbekanntes Format: xml (text, csv oder json)"},
    {"AufgabenZle", {"blatt", "--aufgaben", "berechnen,rechnen"}, "blatt",
     "--aufgaben: unbekannte Aufgabenart: rechnen (berechnen, konstruieren, trapez, rueckwaerts, heron, "
     "parallelogramm, rechtwinklig oder hoehen)"},
    // an empty kind, wherever it stands
    {"AufgabenPuste", {"blatt", "--aufgaben", ""}, "blatt",
     "--aufgaben: unbekannte Aufgabenart: \"\" (berechnen, konstruieren, trapez, rueckwaerts, heron, "
     "parallelogramm, rechtwinklig oder hoehen)"},
    {"AufgabenPrzecinekNaKoncu", {"blatt", "--aufgaben", "heron,"}, "blatt",
     "--aufgaben: unbekannte Aufgabenart: \"\" (berechnen, konstruieren, trapez, rueckwaerts, heron, "
     "parallelogramm, rechtwinklig oder hoehen)"},
    {"AufgabenPustePomiedzy", {"blatt", "6", "--aufgaben", ",heron,,hoehen"}, "blatt",
     "--aufgaben: unbekannte Aufgabenart: \"\" (berechnen, konstruieren, trapez, rueckwaerts, heron, "
     "parallelogramm, rechtwinklig oder hoehen)"},
    {"AufgabenBezPrzecinka", {"blatt", "--aufgaben", "heron trapez"}, "blatt",
     "--aufgaben: unbekannte Aufgabenart: heron trapez (berechnen, konstruieren, trapez, rueckwaerts, heron, "
     "parallelogramm, rechtwinklig oder hoehen)"},
    {"BlattFormatPdf", {"blatt", "--format", "pdf"}, "blatt", "--format: unbekanntes Format: pdf (html, odt oder moodle)"},
    // groups of numbers incomplete
    {"PaarBezLiczb", {"paar"}, "paar", "erwartet Paare von Dreiecksnummern (N M), erhalten: 0 Zahlen"},
    {"PaarJedna", {"paar", "6"}, "paar", "erwartet Paare von Dreiecksnummern (N M), erhalten: 1 Zahl"},
    {"PaarTrzy", {"paar", "6", "38", "7"}, "paar", "erwartet Paare von Dreiecksnummern (N M), erhalten: 3 Zahlen"},
    {"TrapezTrzy", {"trapez", "6", "1", "2"}, "trapez",
     "erwartet Gruppen aus Dreiecksnummer und drei Grundseiten (N G0 G1 G2), erhalten: 3 Zahlen"},
    {"TrapezPiec", {"trapez", "6", "1", "2", "3", "7"}, "trapez",
     "erwartet Gruppen aus Dreiecksnummer und drei Grundseiten (N G0 G1 G2), erhalten: 5 Zahlen"},
    // unknown options and stray arguments
    {"NieznanaOpcja", {"--farbe"}, "", "unbekannte Option: --farbe"},
    {"NieznanaOpcjaListy", {"liste", "--farbe"}, "liste", "unbekannte Option: --farbe"},
    {"ZbednyArgumentListy", {"liste", "sechs"}, "liste", "überzähliges Argument: sechs"},
    {"ZbednyArgument", {"Daten"}, "", "überzähliges Argument: Daten"},
    {"PoleceniePoMyslnikach", {"--", "paar", "6", "38"}, "", "überzähliges Argument: paar"},
    {"SlowoPoMyslnikach", {"--", "foo"}, "", "überzähliges Argument: foo"},
    {"DrugiePolecenie", {"paar", "6", "38", "liste"}, "paar", "keine Dreiecksnummer: liste"},
    {"VonZaBis", {"liste", "--von", "10", "--bis", "9"}, "liste", "--von 10 liegt hinter --bis 9"},
    // the catalogue's properties
    {"FlaecheOdwrotnie", {"liste", "--flaeche", "300-100"}, "liste", "--flaeche: leerer Bereich: 300-100 (VON größer als BIS)"},
    {"BlattFlaecheOdwrotnie", {"blatt", "--anzahl", "2", "--flaeche", "300-100"}, "blatt",
     "--flaeche: leerer Bereich: 300-100 (VON größer als BIS)"},
    {"WinkelBreit", {"liste", "--winkel", "breit"}, "liste", "--winkel: unbekannte Winkelart: breit (spitz, recht oder stumpf)"},
    {"BlattWinkelBreit", {"blatt", "--winkel", "breit"}, "blatt",
     "--winkel: unbekannte Winkelart: breit (spitz, recht oder stumpf)"},
    {"MaxSeiteZero", {"liste", "--max-seite", "0"}, "liste", "--max-seite: Seitenlänge nicht zwischen 1 und 2147483647: 0"},
    {"BlattMaxSeiteZero", {"blatt", "--max-seite", "0"}, "blatt",
     "--max-seite: Seitenlänge nicht zwischen 1 und 2147483647: 0"},
    {"MinSeiteUjemna", {"liste", "--min-seite", "-3"}, "liste", "--min-seite: Seitenlänge nicht zwischen 1 und 2147483647: -3"},
    {"MinNadMax", {"liste", "--min-seite", "40", "--max-seite", "30"}, "liste", "--min-seite 40 liegt über --max-seite 30"},
    {"BlattMinNadMax", {"blatt", "--min-seite", "40", "--max-seite", "30"}, "blatt", "--min-seite 40 liegt über --max-seite 30"},
    {"UmfangKreska", {"liste", "--umfang", "-"}, "liste", "--umfang: kein Bereich: - (VON-BIS, VON-, -BIS oder eine Zahl)"},
    {"UmfangDwieKreski", {"liste", "--umfang", "1-2-3"}, "liste",
     "--umfang: kein Bereich: 1-2-3 (VON-BIS, VON-, -BIS oder eine Zahl)"},
    {"UmfangTekst", {"liste", "--umfang=100-abc"}, "liste",
     "--umfang: kein Bereich: 100-abc (VON-BIS, VON-, -BIS oder eine Zahl)"},
    {"FlaecheZaDuzo", {"liste", "--flaeche", "99999999999-"}, "liste",
     "--flaeche: Grenze nicht zwischen 0 und 2147483647: 99999999999"},
    {"StufeZla", {"blatt", "--stufe", "leicht"}, "blatt", "--stufe: unbekannte Stufe: leicht (basis, standard oder experte)"},
    {"SortierenZle", {"liste", "--sortieren", "groesse"}, "liste",
     "--sortieren: unbekannte Sortierung: groesse (nr, umfang, flaeche oder seite)"},
    {"SortierenTylkoListe", {"blatt", "--sortieren"}, "blatt", "unbekannte Option: --sortieren"},
    {"WinkelBezWartosci", {"liste", "--winkel"}, "liste", "--winkel: Winkelart fehlt"},
    {"FlaecheBezWartosci", {"liste", "--flaeche"}, "liste", "--flaeche: Bereich fehlt"},
    {"StufeBezWartosci", {"liste", "--stufe"}, "liste", "--stufe: Stufe fehlt"},
    {"SortierenBezWartosci", {"liste", "--sortieren"}, "liste", "--sortieren: Sortierung fehlt"},
    {"UmfangDwaRazy", {"liste", "--umfang", "1-", "--umfang", "2-"}, "liste", "--umfang: nur einmal erlaubt"},
    {"BlattNumeryIStufe", {"blatt", "6", "--stufe", "basis"}, "blatt", "die Filter wählen nur mit --anzahl aus"},
    {"BlattNumeryIFlaga", {"blatt", "6", "--ohne-spiegelbilder"}, "blatt", "die Filter wählen nur mit --anzahl aus"},
};

// Takes uruchom and the folder from the fixture above and adds the table row as parameter, which
// TEST_P needs.
class BladWywolania : public WierszPolecen, public ::testing::WithParamInterface<ZleWywolanie> {};

// Every argument is checked before the first file: a bad last group writes
// nothing, not even the good groups before it.
TEST_P(BladWywolania, KomunikatIStatus2) {
    const ZleWywolanie& z = GetParam();
    const Wynik w = uruchom(z.argumenty);
    // The first character of polecenie is tested, which is the closing zero for an empty text. The
    // result is "dreiecke" alone or, for instance, "dreiecke liste", and both the message and the
    // hint use it.
    const std::string kto = std::string("dreiecke") + (*z.polecenie ? std::string(" ") + z.polecenie : "");
    // A call that would start the interactive program has no status and fails here too.
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wy, "");
    // The row VonBezWartosci gives "dreiecke liste: --von: Zahl fehlt" and then the line Hilfe mit
    // "dreiecke liste --help". Comparing the whole text also rules out a second message.
    EXPECT_EQ(w.bledy, kto + ": " + z.tekst + "\nHilfe mit \"" + kto + " --help\".\n");
    // The folder belongs to this one test and its single call, so any file found in it would come
    // from the wrong call.
    EXPECT_EQ(pliki(), std::set<std::string>{});
}

// The second argument names the tests after their rows instead of numbering them, as in
// Przypadki/BladWywolania.KomunikatIStatus2/PaarZero.
INSTANTIATE_TEST_SUITE_P(Przypadki, BladWywolania, ::testing::ValuesIn(ZLE_WYWOLANIA),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// --- help ---

TEST_F(WierszPolecen, PomocKazdegoPoleceniaPoNiemiecku) {
    for (const char* nazwa : {"paar", "trapez", "liste", "blatt"}) {
        // The subcommand gets no numbers here although paar alone would be a wrong call: --help
        // must win over the check for missing ones.
        const Wynik w = uruchom({nazwa, "--help"});
        EXPECT_EQ(w.status, 0);
        EXPECT_NE(w.wy.find(std::string("Beispiel")), std::string::npos) << w.wy;
        // The blank after the name asks for a call with something behind it, not just the bare
        // name of the subcommand.
        EXPECT_NE(w.wy.find(std::string("dreiecke ") + nazwa + " "), std::string::npos) << w.wy;
        // The whole line is compared with its spacing, so a change of the column width shows up
        // here.
        EXPECT_NE(w.wy.find("-h,--help         diese Hilfe zeigen und beenden"), std::string::npos) << w.wy;
        // English words that must not appear in the German help. The search minds upper and lower
        // case and also finds them inside longer words.
        for (const char* angielskie : {"Print", "REQUIRED", "Usage", "OPTIONS", "Positionals"})
            EXPECT_EQ(w.wy.find(angielskie), std::string::npos) << angielskie << " in\n" << w.wy;
        // The note on --daten belongs to the help of the program as a whole and must not be
        // repeated under each subcommand.
        EXPECT_EQ(w.wy.find("Ohne --daten"), std::string::npos) << "the program's footer in\n" << w.wy;
    }
    // The program's own help has to name the menu, both switches and the German usage line. The
    // blank after --svg and --ggb makes sure the name ends there.
    const Wynik w = uruchom({"--help"});
    for (const char* tekst : {"Blättert im Katalog", "Menü", "--svg ", "--ggb ", "Aufruf: dreiecke [OPTIONEN] [BEFEHL]\n"})
        EXPECT_NE(w.wy.find(tekst), std::string::npos) << tekst << " missing in\n" << w.wy;
}

}  // namespace
}  // namespace testy
