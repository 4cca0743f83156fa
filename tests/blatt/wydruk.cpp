/*
 * Drives command-line tools through the shell and judges a printed sheet by what they report. Each
 * command's output goes into a file that is read back, page text is flattened to single spaces,
 * and the sheet check then walks the pages in order: size and count, the task pages group by
 * group, and last the solutions. All commands given the same working folder write to the same
 * output file, so they must run one after another. Where PNG support is built in, a separate part
 * looks for a figure's points among the dark pixels of a rendered page.
 */
#ifndef _WIN32
#include "blatt/wydruk.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>

#include "wspolne/pliki.h"

namespace testy {

int uruchom(const std::string& polecenie, const std::filesystem::path& wyjscie) {
    // Error output is sent to the same file, so a tool's own message can be shown when it fails.
    // On running out of time, timeout itself exits with 124, which callers see as an ordinary
    // failure.
    const std::string pelne = "timeout 120 " + polecenie + " >'" + wyjscie.string() + "' 2>&1";
    const int status = std::system(pelne.c_str());
    return status == -1 ? -1 : WEXITSTATUS(status);
}

std::string splaszcz(const std::string& t) {
    std::string w;
    for (const char z : t) {
        // The cast matters for UTF-8 text: where char is signed, the bytes of "ö" are negative,
        // and isspace is undefined for such values.
        const bool bialy = std::isspace(static_cast<unsigned char>(z)) != 0;
        // White space at the start is dropped altogether, which lets the sheet check demand its
        // heading at position 0. A run at the end still leaves one space.
        if (bialy && (w.empty() || w.back() == ' ')) continue;
        w += bialy ? ' ' : z;
    }
    return w;
}

bool zawiera(const std::string& tekst, const std::string& napis) {
    // A rejected hit does not end the search: in "ha = 14 a = 14" the first "a = 14" follows an h
    // and is passed over, the second counts.
    for (size_t i = tekst.find(napis); i != std::string::npos; i = tekst.find(napis, i + 1)) {
        const bool przed = i == 0 || !std::isalnum(static_cast<unsigned char>(tekst[i - 1]));
        const size_t k = i + napis.size();
        // The slash is refused as well as a digit, so a whole number is not found where it is only
        // the numerator of a fraction.
        const bool po = k == tekst.size() || (!std::isdigit(static_cast<unsigned char>(tekst[k])) && tekst[k] != '/');
        if (przed && po) return true;
    }
    return false;
}

std::string wyjscie(const std::string& polecenie, const std::filesystem::path& robocze) {
    const std::filesystem::path plik = robocze / "wyjscie.txt";
    EXPECT_EQ(uruchom(polecenie, plik), 0) << polecenie << "\n" << czytaj_plik(plik);
    return czytaj_plik(plik);
}

std::string strona_pdf(const std::filesystem::path& pdf, int nr, const std::filesystem::path& robocze) {
    // The same number as first and last page picks out one page, and "-" makes pdftotext write to
    // standard output, where the redirection catches it.
    return splaszcz(wyjscie("pdftotext -f " + std::to_string(nr) + " -l " + std::to_string(nr) + " '" + pdf.string() +
                                "' -",
                            robocze));
}

void sprawdz_strony(const std::filesystem::path& plik, const dreiecke::Arkusz& a, const std::vector<int>& strony_grup,
                    int strony_rozwiazan, const std::filesystem::path& robocze) {
    const std::string info = wyjscie("pdfinfo '" + plik.string() + "'", robocze);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    int strony_zadan = 0;
    for (const int n : strony_grup) strony_zadan += n;
    const int strony = strony_zadan + strony_rozwiazan;
    // The line feed after the number keeps an expected 1 from matching "Pages: 12".
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(strony) + "\n"))) << info;

    // Every given value on its group's task pages, no solution there.
    std::set<std::string> dane;
    for (const auto& g : a.grupy)
        for (const auto& z : g)
            for (const auto& v : z.gegeben) dane.insert(v.napis());
    // The loop below indexes strony_grup by group, so the sizes must agree before it starts.
    ASSERT_EQ(strony_grup.size(), a.grupy.size());
    // pierwsza is the PDF page, counted from 1, on which group g begins; the step adds that
    // group's page count and then moves on. With 2 and 1 pages, group 0 has pages 1 and 2 and
    // group 1 has page 3.
    for (size_t g = 0, pierwsza = 1; g < a.grupy.size(); pierwsza += static_cast<size_t>(strony_grup[g++])) {
        std::string tekst;
        for (int n = 0; n < strony_grup[g]; ++n) tekst += strona_pdf(plik, static_cast<int>(pierwsza) + n, robocze) + " ";
        EXPECT_EQ(tekst.find(a.titel), 0u) << tekst.substr(0, 200);
        if (a.grupy.size() > 1) {
            EXPECT_NE(tekst.find("Gruppe " + dreiecke::nazwa_grupy(g)), std::string::npos);
        }
        EXPECT_EQ(tekst.find("Lösungen"), std::string::npos);
        for (const auto& z : a.grupy[g]) {
            for (const auto& v : z.gegeben) EXPECT_TRUE(zawiera(tekst, v.napis())) << v.napis() << "\n" << tekst;
            for (const auto& v : z.loesung) {
                // dane holds the given values of all groups, so a value that is asked for in one
                // task but given in another is not taken for a leaked solution: "a = 14" is given
                // when triangle 6 is constructed and asked for when it is calculated.
                if (!dane.count(v.napis())) {
                    EXPECT_FALSE(zawiera(tekst, v.napis())) << v.napis() << "\n" << tekst;
                }
            }
        }
    }
    // Every solution value on the solution pages.
    std::string rozwiazania;
    for (int s = strony_zadan + 1; s <= strony; ++s) rozwiazania += strona_pdf(plik, s, robocze) + " ";
    EXPECT_EQ(rozwiazania.find("Lösungen"), 0u) << rozwiazania.substr(0, 200);
    for (const auto& g : a.grupy)
        for (const auto& z : g)
            for (const auto& v : z.loesung) EXPECT_TRUE(zawiera(rozwiazania, v.napis())) << v.napis();
}

#ifdef DREIECKE_PNG
bool Obraz::ciemny(long x, long y) const {
    // Looks at the 3 × 3 block around the point. Neighbours beyond the edge are skipped, so points
    // on or just outside the border may be asked about; values below 110 count as dark.
    for (long dy = -1; dy <= 1; ++dy)
        for (long dx = -1; dx <= 1; ++dx) {
            const long px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= static_cast<long>(szer) || py >= static_cast<long>(wys)) continue;
            if (piksele[static_cast<size_t>(py) * szer + static_cast<size_t>(px)] < 110) return true;
        }
    return false;
}

Obraz czytaj_obraz(const std::filesystem::path& plik) { return {czytaj_png(plik)}; }

std::optional<Px> znajdz_figure(const Obraz& o, const std::vector<Px>& w) {
    // The first point anchors the search below, so an empty list has to leave here.
    if (w.empty()) return std::nullopt;
    for (long y = 0; y < static_cast<long>(o.wys); ++y)
        for (long x = 0; x < static_cast<long>(o.szer); ++x) {
            // Tries the first point on every pixel, row by row, and moves the others by the same
            // amount. If w[0] is (10, 5) and fits at pixel (110, 205), the origin returned is
            // (100, 200); of several fits the topmost row wins.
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
#endif

}  // namespace testy
#endif
