/*
 * Checks a printed worksheet PDF against the sheet model it came from, by running the poppler
 * tools through the shell and comparing what they report. Text checks go from a command's captured
 * output through flattening to a pattern search, and walk the pages in order: each group's task
 * pages first, then the solutions. Pixel checks, built only with DREIECKE_PNG, render pages at 10
 * pixels per mm and look for drawn figures, grid squares and page filling. The commands share one
 * output file in the working directory, so they must run one after another. Mismatches are
 * reported as GoogleTest failures rather than returned, and none of it is built on Windows.
 */
#ifndef _WIN32
#include "blatt/wydruk.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "arith/indeksy.h"
#include "blatt/katalog_blatt.h"
#include "blatt/klucz_ocen.h"
#include "blatt/tresc_zadania.h"
#include "blatt/zawartosc_arkusza.h"
#include "export/uklad_rysunku.h"
#include "wspolne/pliki.h"

namespace testy {

namespace {

// The regular expression of a text of the sheet: its characters as they are,
// a blank where a lowered letter may stand apart.
std::string wzor(const std::string& napis) {
    // Builds the pattern run by run: a lowered run gets an optional blank in front, so "a1" is
    // found as "a1" and as "a 1". Characters with a meaning in regular expressions are escaped, so
    // the "/" and "+" of a value stand for themselves.
    std::string w;
    for (const dreiecke::Bieg& b : dreiecke::biegi(zwykly(napis))) {
        if (b.indeks) w += " ?";
        for (const char z : b.tekst) {
            if (std::string_view("\\^$.|?*+()[]{}/").find(z) != std::string_view::npos) w += '\\';
            w += z;
        }
    }
    // ECMAScript patterns have no lookbehind, so the character before the text is matched as a
    // group of its own; it keeps "a = 6 cm" from being found inside "ha = 6 cm". The lookahead
    // refuses a longer number or a fraction and consumes nothing, which leaves the separator free
    // for the next match.
    return "(^|[^A-Za-z0-9])(" + w + ")(?![0-9/])";
}

std::vector<dreiecke::Zadanie> zadania(const dreiecke::Arkusz& a, size_t g) { return a.grupy.at(g); }

// The words of a page as pdftotext -bbox finds them.
struct Slowo {
    std::string tekst;
    double x0, y0, x1, y1;
};
std::vector<Slowo> slowa(const std::filesystem::path& pdf, int nr, const std::filesystem::path& robocze) {
    // The same number for -f and -l picks a single page, counted from 1, and the final "-" sends
    // the result to standard output, where wyjscie collects it.
    const std::string bbox = wyjscie("pdftotext -bbox -f " + std::to_string(nr) + " -l " + std::to_string(nr) + " '" +
                                         pdf.string() + "' -",
                                     robocze);
    // The delimiter "re" lets the pattern contain quotes and brackets unescaped. Group 5 is the
    // word itself and stays as written in the markup, with entities not decoded.
    const std::regex slowo(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Slowo> w;
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), slowo); it != std::sregex_iterator(); ++it)
        w.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return w;
}

}  // namespace

int uruchom(const std::string& polecenie, const std::filesystem::path& wyjscie) {
    // The order of the redirections matters: standard error follows standard output into the file
    // only because that one is redirected first. A command running longer than 120 seconds is
    // ended by timeout, which then exits with 124.
    const std::string pelne = "timeout 120 " + polecenie + " >'" + wyjscie.string() + "' 2>&1";
    const int status = std::system(pelne.c_str());
    // -1 means the shell could not be started; otherwise the exit code is taken out of the wait
    // status.
    return status == -1 ? -1 : WEXITSTATUS(status);
}

// Reduces each run of blanks, line breaks and form feeds to one space and drops those at the
// start, so that line wrapping in the PDF does not affect a search. One space may remain at the
// end.
std::string splaszcz(const std::string& t) {
    std::string w;
    for (size_t i = 0; i < t.size(); ++i) {
        // The cast is needed because std::isspace is undefined for negative values, which the
        // bytes of UTF-8 text have where char is signed.
        bool bialy = std::isspace(static_cast<unsigned char>(t[i])) != 0;
        // U+00A0 and U+202F, the blanks that never break.
        if (t.compare(i, 2, "\xC2\xA0") == 0) bialy = true, i += 1;
        // The index moves to the last byte of the sequence and the loop's own step passes it, so
        // the three bytes give one blank.
        if (t.compare(i, 3, "\xE2\x80\xAF") == 0) bialy = true, i += 2;
        if (bialy && (w.empty() || w.back() == ' ')) continue;
        w += bialy ? ' ' : t[i];
    }
    return w;
}

size_t ile_razy(const std::string& tekst, const std::string& napis) {
    // The regex needs a name: the iterators keep a pointer to it, so it must outlive the counting.
    const std::regex r(wzor(napis));
    return static_cast<size_t>(std::distance(std::sregex_iterator(tekst.begin(), tekst.end(), r), std::sregex_iterator()));
}

bool zawiera(const std::string& tekst, const std::string& napis) { return ile_razy(tekst, napis) > 0; }

std::string wyjscie(const std::string& polecenie, const std::filesystem::path& robocze) {
    // Each call overwrites this file, so the text is returned as a string and stays valid after
    // the next command.
    const std::filesystem::path plik = robocze / "wyjscie.txt";
    // A failing command is recorded with its output but does not stop the test; the caller goes on
    // with whatever was written.
    EXPECT_EQ(uruchom(polecenie, plik), 0) << polecenie << "\n" << czytaj_plik(plik);
    return czytaj_plik(plik);
}

std::string strona_pdf(const std::filesystem::path& pdf, int nr, const std::filesystem::path& robocze) {
    return splaszcz(wyjscie("pdftotext -f " + std::to_string(nr) + " -l " + std::to_string(nr) + " '" + pdf.string() +
                                "' -",
                            robocze));
}

int liczba_stron(const std::filesystem::path& pdf, const std::filesystem::path& robocze) {
    std::smatch m;
    // Kept in a variable because the match holds iterators into the string. Output without a
    // "Pages:" line counts as 0 pages.
    const std::string info = wyjscie("pdfinfo '" + pdf.string() + "'", robocze);
    return std::regex_search(info, m, std::regex("Pages: +([0-9]+)\n")) ? std::stoi(m[1]) : 0;
}

// The number of task pages of each group, in group order, taken from the program's own layout.
std::vector<int> strony_zadan(const dreiecke::Arkusz& a) {
    std::vector<int> w;
    for (const dreiecke::GrupaArkusza& g : dreiecke::zawartosc_arkusza(a, *stan_blatt())) w.push_back(g.strony);
    return w;
}

// strony_grup holds the task pages per group: {2, 1} means pages 1 and 2 for the first group, 3
// for the second and solutions from page 4. It may be empty, and then no page is treated as a task
// page.
void sprawdz_strony(const std::filesystem::path& plik, const dreiecke::Arkusz& a, const std::vector<int>& strony_grup,
                    bool rozwiazania, const std::filesystem::path& robocze) {
    const std::string info = wyjscie("pdfinfo '" + plik.string() + "'", robocze);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    int strony_zadan = 0;
    for (const int n : strony_grup) strony_zadan += n;
    const int strony = liczba_stron(plik, robocze);
    if (rozwiazania) {
        // Each group's solutions begin on a page of their own, so two groups with three task pages
        // need at least five pages. The exact number depends on the length of the solutions.
        EXPECT_GE(strony, strony_zadan + static_cast<int>(a.grupy.size()));
    } else {
        EXPECT_EQ(strony, strony_zadan);
    }
    // One entry more than there are pages, so that the index is the page number; entry 0 stays
    // empty.
    std::vector<std::string> teksty(static_cast<size_t>(strony) + 1);
    for (int s = 1; s <= strony; ++s) {
        teksty[static_cast<size_t>(s)] = strona_pdf(plik, s, robocze);
        EXPECT_NE(teksty[static_cast<size_t>(s)].find("Seite " + std::to_string(s) + " von " + std::to_string(strony)),
                  std::string::npos)
            << "page " << s;
    }
    const bool kilka = a.grupy.size() > 1;

    // Every given value on its group's task pages, no solution there.
    std::set<std::string> dane;
    for (const auto& g : a.grupy)
        for (const auto& z : g)
            for (const auto& v : z.gegeben) dane.insert(zwykly(v.napis()));
    // The loop below uses one index for both lists, so their sizes must agree unless there are no
    // task pages.
    ASSERT_TRUE(strony_grup.empty() || strony_grup.size() == a.grupy.size());
    int pierwsza = 1;
    // The step adds the pages of the group just finished before moving on: with {2, 1} the first
    // pages are 1 and then 3.
    for (size_t g = 0; g < strony_grup.size(); pierwsza += strony_grup[g++]) {
        SCOPED_TRACE("Gruppe " + dreiecke::nazwa_grupy(g));
        std::string tekst;
        for (int n = 0; n < strony_grup[g]; ++n) {
            const std::string& strona = teksty.at(static_cast<size_t>(pierwsza + n));
            // Position 0 works because the flattened text has no leading blanks.
            EXPECT_EQ(strona.find(a.titel), 0u) << strona.substr(0, 200);
            if (kilka) {
                EXPECT_NE(strona.find("Gruppe " + dreiecke::nazwa_grupy(g)), std::string::npos) << n;
            }
            // The added blank keeps the last word of one page apart from the first word of the
            // next.
            tekst += strona + " ";
            // Each subscript lowered: no name of a height or a part stands as one word.
            for (const Slowo& s : slowa(plik, pierwsza + n, robocze))
                EXPECT_FALSE(std::regex_match(s.tekst, std::regex("(h[abc]|a[12]|[FU][12])[.,:)]?"))) << s.tekst;
        }
        EXPECT_NE(tekst.find(dreiecke::POLE_NAME), std::string::npos);
        EXPECT_NE(tekst.find(dreiecke::POLE_KLASSE), std::string::npos);
        EXPECT_EQ(tekst.find("Lösungen"), std::string::npos);
        size_t szkice = 0;
        std::map<std::string, size_t> obok;   // a given length, how often its task's sketch labels it too
        for (const auto& z : a.grupy[g]) {
            // A construction task shows no sketch among the tasks, since drawing is what it asks
            // for; its lengths are therefore expected only in the text.
            const bool szkic = z.rodzaj != dreiecke::RodzajZadania::konstruieren;
            szkice += szkic;
            for (const auto& v : z.gegeben) {
                EXPECT_TRUE(zawiera(tekst, v.napis())) << zwykly(v.napis()) << "\n" << tekst;
                // A given length is expected twice, in the task's text and on its sketch; two
                // tasks sharing it make four. Areas are not counted this way: they are recognised
                // by "²", or by "FE" when the unit is LE.
                if (szkic && v.tekst.find("²") == std::string::npos && v.tekst.find("FE") == std::string::npos)
                    obok[v.napis()] += 2;
            }
            for (const auto& v : z.loesung) {
                // A value that some task gives may rightly be printed, even if it is a solution
                // elsewhere: F = 84 cm² is given in a hoehen task and asked for in a berechnen
                // task of triangle 6.
                if (!dane.count(zwykly(v.napis()))) {
                    EXPECT_FALSE(zawiera(tekst, v.napis())) << zwykly(v.napis()) << "\n" << tekst;
                }
            }
        }
        EXPECT_EQ(ile_razy(tekst, "Skizze (nicht maßstäblich)"), szkice);
        // At least, not exactly, because the count covers the text of the whole group.
        for (const auto& [napis, ile] : obok) EXPECT_GE(ile_razy(tekst, napis), ile) << zwykly(napis);
    }
    if (!rozwiazania) return;
    // Each group's solutions from a page of their own, headed on every page,
    // with every solution value.
    std::vector<std::string> grup(a.grupy.size());
    // The group whose solutions are being read. It moves on when a page no longer names it, which
    // relies on the groups being printed in order; with a single group it stays 0.
    size_t g = 0;
    for (int s = strony_zadan + 1; s <= strony; ++s) {
        const std::string& strona = teksty.at(static_cast<size_t>(s));
        EXPECT_EQ(strona.find("Lösungen – " + a.titel), 0u) << strona.substr(0, 200);
        if (kilka) {
            while (g + 1 < a.grupy.size() && strona.find("Gruppe " + dreiecke::nazwa_grupy(g)) == std::string::npos) ++g;
            EXPECT_NE(strona.find("Gruppe " + dreiecke::nazwa_grupy(g)), std::string::npos) << "page " << s;
        }
        grup[g] += strona + " ";
    }
    for (size_t i = 0; i < a.grupy.size(); ++i) {
        // A group that got no solution page has an empty text and fails here.
        EXPECT_NE(grup[i].find("Lösungen"), std::string::npos) << "Gruppe " << dreiecke::nazwa_grupy(i);
        for (const auto& z : zadania(a, i))
            for (const auto& v : z.loesung) EXPECT_TRUE(zawiera(grup[i], v.napis())) << zwykly(v.napis());
    }
}

// Looks for the lines of a class test on the first page of each group only. punkte_grup must have
// an entry for each group in strony_grup; time and aids are expected only if they are set.
void sprawdz_wiersze_testu(const std::filesystem::path& pdf, const dreiecke::Arkusz& a, const std::vector<int>& strony_grup,
                           const std::filesystem::path& robocze) {
    int pierwsza = 1;
    for (size_t g = 0; g < strony_grup.size(); pierwsza += strony_grup[g++]) {
        const std::string tekst = strona_pdf(pdf, pierwsza, robocze);
        std::vector<std::string> wiersze = {"______ / " + std::to_string(a.punkte_grup[g]) + " Punkte", "Note: ____"};
        if (a.zeit) wiersze.push_back("Bearbeitungszeit: " + std::to_string(*a.zeit) + " Minuten");
        if (!a.hilfsmittel.empty()) wiersze.push_back("Hilfsmittel: " + a.hilfsmittel);
        for (const std::string& t : wiersze) EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
    }
}

// pierwsza is the first solution page. The pages are joined into one text and read from front to
// back, group by group: total, key on a test, then the tasks in order.
void sprawdz_punkty_i_klucz(const std::filesystem::path& pdf, const dreiecke::Arkusz& a, int pierwsza,
                            const std::filesystem::path& robocze) {
    std::string tekst;
    for (int s = pierwsza; s <= liczba_stron(pdf, robocze); ++s) tekst += strona_pdf(pdf, s, robocze) + " ";
    // The reading position in the joined text. It only moves forward, so a heading that recurs in
    // every group is found in the current one.
    size_t od = 0;
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        SCOPED_TRACE("Gruppe " + dreiecke::nazwa_grupy(g));
        std::smatch m;
        // The match refers to this copy, so it needs a name, and its positions count from od;
        // adding them to od gives the place in the whole text.
        const std::string reszta = tekst.substr(od);
        ASSERT_TRUE(std::regex_search(reszta, m, std::regex("Insgesamt ([0-9]+) Punkte"))) << reszta.substr(0, 300);
        const int suma = std::stoi(m[1]);
        od += static_cast<size_t>(m.position(0) + m.length(0));
        if (a.test) {
            // The key as printed, against the bounds worked out anew: each the
            // share of the total, rounded half up to halves; the band up to
            // the bound before.
            std::smatch k;
            const std::string po = tekst.substr(od);
            // The table arrives as one line after flattening. The lazy group stops at the first
            // "Aufgabe 1 ", so it takes in the bands and nothing of the tasks.
            ASSERT_TRUE(std::regex_search(po, k, std::regex("Note 1 2 3 4 5 6 Punkte (.*?) Aufgabe 1 ")))
                << po.substr(0, 300);
            const std::string pasma = k[1];
            // The range must be tried first; otherwise "20 – 22" would be read as three entries, a
            // number, a dash and a number.
            const std::regex pasmo(R"re(([0-9]+(?:,5)?) – ([0-9]+(?:,5)?)|([0-9]+(?:,5)?)|–)re");
            std::vector<std::string> wydrukowane;
            for (auto it = std::sregex_iterator(pasma.begin(), pasma.end(), pasmo); it != std::sregex_iterator(); ++it)
                wydrukowane.push_back((*it)[0]);
            std::vector<std::string> oczekiwane;
            double gora = suma;
            // Takes multiples of a half: 9.5 becomes "9,5" and 10 becomes "10".
            const auto tekst_liczby = [](double v) {
                const bool pol = v != std::floor(v);
                return std::to_string(static_cast<int>(std::floor(v))) + (pol ? ",5" : "");
            };
            for (size_t i = 0; i < 6; ++i) {
                // Doubling before rounding and halving after it gives half points: 67 % of 20 is
                // 13.4, doubled 26.8, rounded 27, so the bound is 13.5. The sixth band reaches
                // down to 0.
                const double dol = i < 5 ? std::round(2.0 * suma * a.klucz[i] / 100.0) / 2 : 0.0;
                // The band before has already taken these scores. With a total of 1, shares of 92
                // % and 81 % both round to 1; the first leaves 0.5 as the top, so the second gets
                // a dash and the top stays for the next grade.
                if (dol > gora) {
                    oczekiwane.push_back("–");
                    continue;
                }
                oczekiwane.push_back(dol == gora ? tekst_liczby(dol) : tekst_liczby(dol) + " – " + tekst_liczby(gora));
                // Scores go in half points, so the next band ends one half below this bound.
                gora = dol - 0.5;
            }
            EXPECT_EQ(wydrukowane, oczekiwane) << pasma;
        }
        // Each task: its points are its steps' together; the total theirs.
        int zadania = 0;
        for (size_t i = 0; i < a.grupy[g].size(); ++i) {
            const std::string glowa = dreiecke::tytul_rozwiazania(a.grupy[g][i], i);
            const size_t p = tekst.find(glowa, od);
            ASSERT_NE(p, std::string::npos) << glowa;
            // A task's text ends at the next task's heading or, for the last task of a group, at
            // the next group's total. A heading not found gives npos, the largest value, so the
            // minimum picks the other; if both are missing, substr reads to the end.
            size_t koniec = tekst.find("Aufgabe ", p + glowa.size());
            const size_t nastepna = tekst.find("Insgesamt ", p);
            koniec = std::min(koniec, nastepna);
            const std::string fragment = tekst.substr(p + glowa.size(), koniec - p - glowa.size());
            std::smatch t;
            ASSERT_TRUE(std::regex_search(fragment, t, std::regex("([0-9]+) Punkte"))) << fragment.substr(0, 100);
            int kroki = 0;
            // The full stop tells the points of a step, "2 P.", from the task's own "11 Punkte".
            const std::regex krok("([0-9]+) P\\.");
            for (auto it = std::sregex_iterator(fragment.begin(), fragment.end(), krok); it != std::sregex_iterator(); ++it)
                kroki += std::stoi((*it)[1]);
            EXPECT_EQ(kroki, std::stoi(t[1])) << glowa;
            EXPECT_EQ(std::stoi(t[1]), a.grupy[g][i].punkte) << glowa;
            zadania += std::stoi(t[1]);
            // Continuing behind the heading keeps the next search from finding the same one again.
            od = p + glowa.size();
        }
        EXPECT_EQ(zadania, suma);
        EXPECT_EQ(suma, a.punkte_grup[g]);
    }
}

// Reads the printed scale as millimetres per unit: "1 cm ≙ 5 mm" gives 5 and "1 m ≙ 1,5 cm" gives
// 15. Returns 0 if the text names no scale.
double skala_zadania(const std::string& tekst) {
    std::smatch m;
    if (!std::regex_search(tekst, m, std::regex("im Maßstab 1 (?:mm|cm|m|LE) ≙ ([0-9]+(?:,[0-9]+)?) (mm|cm)"))) return 0;
    // The decimal comma becomes a point because std::stod in the default locale would stop at the
    // comma and read 1,5 as 1.
    return std::stod(std::regex_replace(m[1].str(), std::regex(","), ".")) * (m[2] == "cm" ? 10 : 1);
}

#ifdef DREIECKE_PNG
// True if the pixel or one of its eight neighbours is darker than 110, which allows for a pixel of
// rounding in the rendering. Neighbours outside the image are skipped, so points at or beyond the
// edge may be asked for.
bool Obraz::ciemny(long x, long y) const {
    for (long dy = -1; dy <= 1; ++dy)
        for (long dx = -1; dx <= 1; ++dx) {
            const long px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= static_cast<long>(szer) || py >= static_cast<long>(wys)) continue;
            if (piksele[static_cast<size_t>(py) * szer + static_cast<size_t>(px)] < 110) return true;
        }
    return false;
}

Obraz czytaj_obraz(const std::filesystem::path& plik) { return {czytaj_png(plik)}; }

// Places the first point on each pixel in turn, row by row, and returns the first shift at which
// all points are dark. The result is a shift, which equals the first point's position only if that
// point is (0, 0). Leaving at the first light point keeps the scan affordable.
std::optional<Px> znajdz_figure(const Obraz& o, const std::vector<Px>& w) {
    if (w.empty()) return std::nullopt;
    for (long y = 0; y < static_cast<long>(o.wys); ++y)
        for (long x = 0; x < static_cast<long>(o.szer); ++x) {
            const double dx = static_cast<double>(x) - w[0].x, dy = static_cast<double>(y) - w[0].y;
            bool wszystkie = true;
            for (const Px& p : w)
                if (!o.ciemny(std::lround(p.x + dx), std::lround(p.y + dy))) {
                    wszystkie = false;
                    break;
                }
            if (wszystkie) return Px{dx, dy};
        }
    return std::nullopt;
}

// The expected drawing as points in pixels, with C at the origin and y growing downwards, so the
// apex has a negative y. Triangle 6 at 5 mm and 10 pixels per mm has its base 700 long, the foot
// at 250 and the apex at (250, −600).
std::vector<Px> konstrukcja(const dreiecke::Zadanie& z, double mm, double px_na_mm) {
    const double a = (z.a1 + z.a2) * mm * px_na_mm;
    const double stopa = z.a1 * mm * px_na_mm;
    const Px c{0, 0}, b{a, 0}, w{stopa, -z.ha * mm * px_na_mm}, h{stopa, 0};
    std::vector<Px> p = {c, b, w, h};
    // Nine inner points on each of the three sides and the height; the ends are already in the
    // list. These 40 points keep a figure with matching corners but missing lines from being
    // accepted.
    for (const auto& [od, do_] : {std::pair{c, b}, std::pair{c, w}, std::pair{w, b}, std::pair{w, h}})
        for (int i = 1; i < 10; ++i) p.push_back({od.x + (do_.x - od.x) * i / 10, od.y + (do_.y - od.y) * i / 10});
    return p;
}

std::vector<Obraz> strony_png(const std::filesystem::path& pdf, int od, int do_, const std::filesystem::path& robocze) {
    std::vector<Obraz> strony;
    for (int nr = od; nr <= do_; ++nr) {
        // The images are written beside the PDF, not into the working directory. With -singlefile
        // the tool adds only ".png" to this name, no page number.
        const std::filesystem::path png = pdf.parent_path() / ("strona" + std::to_string(nr));
        // 254 dots per inch are exactly 10 per mm, so an A4 page is about 2100 by 2970 pixels; the
        // pixel checks depend on this scale.
        wyjscie("pdftoppm -f " + std::to_string(nr) + " -l " + std::to_string(nr) + " -r 254 -gray -png -singlefile '" +
                    pdf.string() + "' '" + png.string() + "'",
                robocze);
        strony.push_back(czytaj_obraz(png.string() + ".png"));
        EXPECT_NEAR(strony.back().szer, 2100, 2);
        EXPECT_NEAR(strony.back().wys, 2970, 2);
    }
    return strony;
}

void sprawdz_wypelnienie(const std::vector<Obraz>& strony) {
    constexpr long PX_NA_MM = 10;
    const long koniec = (297 - 15) * PX_NA_MM;   // the text area's foot; the page number stands below
    for (size_t s = 0; s < strony.size(); ++s) {
        const Obraz& o = strony[s];
        // Stays 0 on a page with nothing dark in the text area, which then fails the check.
        long najnizej = 0;
        for (long y = 20 * PX_NA_MM; y < koniec && y < static_cast<long>(o.wys); ++y)
            for (size_t x = 0; x < o.szer; ++x)
                if (o.piksele[static_cast<size_t>(y) * o.szer + x] < 110) {
                    najnizej = y;
                    break;
                }
        // At most a seventh of the 267 mm text height may stay empty at the foot: 2820 − 381 puts
        // the limit at pixel row 2439, about 244 mm.
        EXPECT_GE(najnizej, koniec - (297 - 30) * PX_NA_MM / 7) << "task page " << s + 1 << " ends at "
                                                                << najnizej / PX_NA_MM << " mm";
    }
}

// Counts the pixel rows that cross the vertical lines of the squares. A row running along a
// horizontal line is one long grey run and does not count.
size_t wiersze_kratek(const Obraz& o) {
    size_t w = 0;
    for (size_t y = 0; y < o.wys; ++y) {
        // The starts of the grey runs, then how many follow the one before by 5 mm.
        std::vector<long> poczatki;
        bool szary = false;
        for (size_t x = 0; x < o.szer; ++x) {
            const uint8_t p = o.piksele[y * o.szer + x];
            // The range leaves out both black print and the white paper.
            const bool teraz = p >= 90 && p <= 220;
            if (teraz && !szary) poczatki.push_back(static_cast<long>(x));
            szary = teraz;
        }
        size_t co_5mm = 0;
        // 5 mm are 50 pixels, with 2 allowed either way. 25 such gaps mean squares over at least
        // 125 mm of the row.
        for (size_t i = 1; i < poczatki.size(); ++i) co_5mm += std::labs(poczatki[i] - poczatki[i - 1] - 50) <= 2;
        w += co_5mm >= 25;
    }
    return w;
}

void sprawdz_kratki(const std::filesystem::path& pdf, int strony, const std::filesystem::path& robocze) {
    // 200 pixel rows correspond to 20 mm of squares on every page looked at.
    for (const Obraz& o : strony_png(pdf, 1, strony, robocze)) EXPECT_GE(wiersze_kratek(o), 200u);
}

// Finds the page with the figure at the given scale and measures its base and height there.
// Finding it only proves that the lines are long enough; the measuring shows that they do not run
// on.
void sprawdz_konstrukcje(const std::vector<Obraz>& strony, const dreiecke::Zadanie& z, double mm) {
    constexpr double PX_NA_MM = 10;
    const std::vector<Px> f = konstrukcja(z, mm, PX_NA_MM);
    for (const Obraz& o : strony) {
        const auto p = znajdz_figure(o, f);
        if (!p) continue;
        // Tests a single pixel, unlike Obraz::ciemny, whose tolerance would lengthen the measured
        // line at both ends.
        const auto ciemny = [&](long x, long y) {
            return x >= 0 && y >= 0 && x < static_cast<long>(o.szer) && y < static_cast<long>(o.wys) &&
                   o.piksele[static_cast<size_t>(y) * o.szer + static_cast<size_t>(x)] < 110;
        };
        // The base along its row, from the left dot's edge to the right one's.
        const long y = std::lround(p->y);
        long lewy = std::lround(p->x), prawy = std::lround(p->x + (z.a1 + z.a2) * mm * PX_NA_MM);
        while (ciemny(lewy - 1, y)) --lewy;
        while (ciemny(prawy + 1, y)) ++prawy;
        // Both end pixels belong to the line, hence the 1. The dots at the ends add a radius each:
        // triangle 6 at 5 mm is expected to measure 70 mm plus two radii.
        EXPECT_NEAR(static_cast<double>(prawy + 1 - lewy) / PX_NA_MM,
                    (z.a1 + z.a2) * mm + 2 * dreiecke::rysunek::SVG_PROMIEN_MM, 0.5);
        // The height up the foot's column, from under the base's dot to over the apex's.
        const long x = std::lround(p->x + z.a1 * mm * PX_NA_MM);
        long dol = y, gora = std::lround(p->y - z.ha * mm * PX_NA_MM);
        while (ciemny(x, dol + 1)) ++dol;
        while (ciemny(x, gora - 1)) --gora;
        EXPECT_NEAR(static_cast<double>(dol + 1 - gora) / PX_NA_MM, z.ha * mm + 2 * dreiecke::rysunek::SVG_PROMIEN_MM,
                    0.5);
        return;
    }
    // Reached only if no page contains the figure.
    ADD_FAILURE() << "the construction of triangle " << z.nr << " is not drawn at 1 LE = " << mm << " mm";
}

// For a sheet with a single group whose PDF includes the solutions: the constructions are drawn
// there, so only the pages after the group's task pages are rendered, and each task is checked at
// its own scale.
void sprawdz_arkusz_konstrukcji(const std::filesystem::path& pdf, const dreiecke::Arkusz& a,
                                const std::filesystem::path& robocze) {
    const std::vector<int> strony = strony_zadan(a);
    sprawdz_strony(pdf, a, strony, true, robocze);
    const std::vector<Obraz> obrazy = strony_png(pdf, strony.at(0) + 1, liczba_stron(pdf, robocze), robocze);
    for (const dreiecke::Zadanie& z : a.grupy.at(0)) sprawdz_konstrukcje(obrazy, z, z.mm_na_jednostke);
}
#endif

}  // namespace testy
#endif
