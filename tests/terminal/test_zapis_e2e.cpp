// A save through the built program under a file-size limit, as `ulimit -f`
// sets one. The program starts with SIGXFSZ at its default, which would end it
// at the first write past the limit; it must ignore the signal itself, report
// the failure in the save menu, keep the older file and leave nothing behind.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "terminal/pliki_eksport.h"
#include "terminal/pty_program.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

// A key goes out only while the program reads keys, a number only while it
// reads a line: the terminal echoes what arrives in the line mode only.
struct Krok {
    const char* klawisze;
    const char* czekaj_na;
    bool linia;
};

// Selections 6 and 38, B for the description and B again to save it.
const Krok ZAPIS_6_38[] = {
    {"", "3/1/2 - beschreiben", false},
    {"r", "Gib die Nummer (od 1 do 973): ", true},
    {"6\r", "3/1/2 - beschreiben", false},
    {"1", "Beschreiben nr 1: 6", false},
    {"r", "Gib die Nummer (od 1 do 973): ", true},
    {"38\r", "3/1/2 - beschreiben", false},
    {"2", "Beschreiben nr 2: 38", false},
    {"b", "N - nicht beschreibung und zeig Liste", false},
    {"b", "Weiter mit einer beliebigen Taste.", false},
};

bool czeka(ProgramPty& p, const Krok& k) {
    return p.czekaj([&] {
        const bool kanoniczny = (p.ustawienia().c_lflag & ICANON) != 0;
        return p.ekran().zawiera(k.czekaj_na) && kanoniczny == k.linia;
    });
}

// The program is started with the signal at its default, whatever the test
// process had, so that only the program's own handling can save it.
class DomyslnySygnal {
public:
    DomyslnySygnal() : poprzedni_(::signal(SIGXFSZ, SIG_DFL)) {}
    ~DomyslnySygnal() { ::signal(SIGXFSZ, poprzedni_); }
    DomyslnySygnal(const DomyslnySygnal&) = delete;
    DomyslnySygnal& operator=(const DomyslnySygnal&) = delete;

private:
    void (*poprzedni_)(int);
};

TEST(ZapisPodLimitemPliku, BladWMenuStaryPlikZostajeBezPlikuTymczasowego) {
    TymczasowyFolder folder;
    kopiuj_katalog(folder.sciezka());
    const std::string stary = "alte Datei, die bleiben muss\n";
    zapisz_plik(folder.sciezka() / "dreieck_6_38.zir", stary);

    std::unique_ptr<ProgramPty> p;
    {
        DomyslnySygnal sygnal;
        p = std::make_unique<ProgramPty>(folder.sciezka());
    }
    // One block of `ulimit -f 1`: the first write is cut short at the limit,
    // the next one fails. Set on the program alone; limits outlast its exec.
    rlimit limit{};
    ASSERT_EQ(::prlimit(p->pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = 512;
    ASSERT_EQ(::prlimit(p->pid(), RLIMIT_FSIZE, &limit, nullptr), 0);

    for (const Krok& k : ZAPIS_6_38) {
        p->wyslij(k.klawisze);
        ASSERT_TRUE(czeka(*p, k)) << "after \"" << k.klawisze << "\"\n" << p->ekran().obraz();
    }
    EXPECT_EKRAN(p->ekran(), (Obszar{11, 12, 70, RozmiarOkna{}.kolumny}), R"(
        |Fehler: dreieck_6_38.zir nicht geschrieben:
        |Datei zu groß
    )");

    p->wyslij(" ");
    ASSERT_TRUE(czeka(*p, ZAPIS_6_38[0])) << p->ekran().obraz();
    p->wyslij("e");
    ASSERT_TRUE(p->czekaj_na_koniec()) << "the program did not end and was killed";
    EXPECT_TRUE(WIFEXITED(p->status()) && WEXITSTATUS(p->status()) == 0) << "status " << p->status();
    EXPECT_EQ(czytaj_plik(folder.sciezka() / "dreieck_6_38.zir"), stary);
    EXPECT_EQ(pliki_w(folder.sciezka()), (std::set<std::string>{"Daten", "dreieck_6_38.zir"}));
}

}  // namespace
}  // namespace testy
