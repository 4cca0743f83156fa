// The POSIX console on a pseudo-terminal of its own, and the screens' answer
// to its events: what it reports (keys, Ctrl+L, a new window size, the end),
// the modes it sets, and what it leaves behind.
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ekrany/zdarzenia.h"
#include "terminal/ekran_model.h"
#include "terminal/ekran_vterm.h"
#include "terminal/konsola_posix.h"

namespace testy {
namespace {

using dreiecke::Zdarzenie;
using R = Zdarzenie::Rodzaj;

// A pseudo-terminal whose keys are typed before the console reads them; the
// console writes into an emulator of the same size.
class Terminal {
public:
    Terminal(int kolumny, int wiersze) : ekran(wiersze, kolumny) {
        winsize okno{};
        okno.ws_col = static_cast<unsigned short>(kolumny);
        okno.ws_row = static_cast<unsigned short>(wiersze);
        if (::openpty(&master_, &slave_, nullptr, nullptr, &okno) != 0) throw std::runtime_error("openpty");
        termios t{};
        ::tcgetattr(slave_, &t);
        t.c_iflag |= IXON;
        ::tcsetattr(slave_, TCSANOW, &t);
        ::tcgetattr(slave_, &przed);
    }
    ~Terminal() {
        konsola.reset();
        ::close(master_);
        ::close(slave_);
    }
    dreiecke::KonsolaPosix& otworz() {
        konsola = std::make_unique<dreiecke::KonsolaPosix>(slave_, ekran, true);
        return *konsola;
    }
    void wpisz(const std::string& klawisze) {
        ASSERT_EQ(::write(master_, klawisze.data(), klawisze.size()), static_cast<ssize_t>(klawisze.size()));
    }
    void zmien_rozmiar(int kolumny, int wiersze) {
        winsize okno{};
        okno.ws_col = static_cast<unsigned short>(kolumny);
        okno.ws_row = static_cast<unsigned short>(wiersze);
        ::ioctl(master_, TIOCSWINSZ, &okno);
        ::raise(SIGWINCH);   // the pty is not our controlling terminal
    }
    termios ustawienia() const {
        termios t{};
        ::tcgetattr(slave_, &t);
        return t;
    }
    // Ends the console: what it leaves behind is the last write.
    std::string zamknij() {
        konsola.reset();
        return ekran.zapisy().empty() ? std::string() : ekran.zapisy().back();
    }

    EkranVterm ekran;
    termios przed{};
    std::unique_ptr<dreiecke::KonsolaPosix> konsola;

private:
    int master_ = -1;
    int slave_ = -1;
};

// A console that waits for a key that never comes would hang the test run;
// this ends the test program with a message instead.
void za_dlugo(int) {
    static const char komunikat[] = "\nthe console waited past its time limit\n";
    ssize_t n = ::write(2, komunikat, sizeof komunikat - 1);
    (void)n;
    ::_exit(3);
}

class KonsolaZdarzenia : public ::testing::Test {
protected:
    void SetUp() override {
        ::signal(SIGALRM, za_dlugo);
        ::alarm(20);
    }
    void TearDown() override { ::alarm(0); }
};

std::string opis(const Zdarzenie& z) {
    switch (z.rodzaj) {
        case R::klawisz: return "klawisz " + std::to_string(z.kod);
        case R::wpis: return "wpis " + std::to_string(z.wpis.wartosc);
        case R::rozmiar: return "rozmiar " + std::to_string(z.rozmiar.kolumny) + "x" + std::to_string(z.rozmiar.wiersze);
        case R::odswiez: return "odswiez";
        case R::koniec: return "koniec";
        case R::cisza: return "cisza";
    }
    return "?";
}

TEST_F(KonsolaZdarzenia, KlawiszeCtrlLRozmiarICisza) {
    Terminal t(120, 30);
    auto& k = t.otworz();
    t.wpisz("n\x0c\x1b[A");
    EXPECT_EQ(opis(k.czekaj_na_klawisz()), "klawisz 110");
    EXPECT_EQ(opis(k.czekaj_na_klawisz()), "odswiez");
    EXPECT_EQ(opis(k.czekaj_na_klawisz()), "klawisz -1");
    EXPECT_EQ(opis(k.czekaj_na_klawisz(20)), "cisza");
    t.zmien_rozmiar(100, 24);
    EXPECT_EQ(opis(k.czekaj_na_klawisz(20)), "rozmiar 100x24");
    EXPECT_EQ(opis(k.czekaj_na_klawisz(20)), "cisza");
    k.zakoncz_wejscie();
    EXPECT_EQ(opis(k.czekaj_na_klawisz()), "koniec");
}

// An event in the middle of a number entry: answered, the entry goes on with
// what was typed before it.
TEST_F(KonsolaZdarzenia, WpisPrzerwanyIDalszy) {
    Terminal t(120, 30);
    auto& k = t.otworz();
    k.gotoxy(70, 14);
    k.pisz("Gib die Nummer (od 1 do 973): ");
    t.wpisz("12\x0c" "3\r");
    EXPECT_EQ(opis(k.czekaj_na_wpis()), "odswiez");
    k.odswiez();
    EXPECT_EQ(opis(k.czekaj_na_wpis()), "wpis 123");
    EXPECT_TRUE(t.ekran.zawiera("973): 123"));
}

// A resize that comes while keys read ahead in one block wait: reported
// before them, so that what they do is drawn for the window there is now,
// and then the keys in their order, a number entry among them.
TEST_F(KonsolaZdarzenia, RozmiarPrzedKlawiszamiZBloku) {
    struct Przypadek {
        const char* opis;
        const char* klawisze;   // typed at once: the first one is read with the rest
        bool wpis;              // then a number entry is read, not keys
        const char* po_pierwszym;
    };
    const Przypadek przypadki[] = {
        {"keys", "nfr", false, "rozmiar 100x24|klawisz 102|klawisz 114|cisza|"},
        {"number entry", "n12\r", true, "rozmiar 100x24|wpis 12|"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Terminal t(120, 30);
        auto& k = t.otworz();
        EXPECT_EQ(opis(k.czekaj_na_klawisz(0)), "cisza");   // key mode set before the keys come
        t.wpisz(p.klawisze);
        ASSERT_EQ(opis(k.czekaj_na_klawisz(2000)), "klawisz 110");
        t.zmien_rozmiar(100, 24);
        std::string dalej;
        for (int i = 0; i < 4; ++i) {
            const Zdarzenie z = p.wpis ? k.czekaj_na_wpis() : k.czekaj_na_klawisz(20);
            dalej += opis(z) + "|";
            if (z.rodzaj == R::wpis || z.rodzaj == R::cisza) break;
        }
        EXPECT_EQ(dalej, p.po_pierwszym);
    }
}

// Key mode: no echo, no line, and Ctrl+S and Ctrl+Q reach the program (no
// XON/XOFF) in keys and in number entries; the shell's settings come back.
TEST_F(KonsolaZdarzenia, TrybKlawiszyBezXonXoffIUstawieniaWracaja) {
    Terminal t(120, 30);
    ASSERT_NE(t.przed.c_iflag & IXON, 0u);
    auto& k = t.otworz();
    EXPECT_EQ(opis(k.czekaj_na_klawisz(0)), "cisza");   // the mode set, then the keys typed
    t.wpisz("\x13\x11" "5\r");
    // With XON/XOFF on, the terminal itself would take both keys.
    EXPECT_EQ(opis(k.czekaj_na_klawisz(2000)), "klawisz 19");
    termios w_programie = t.ustawienia();
    EXPECT_EQ(w_programie.c_iflag & IXON, 0u);
    EXPECT_EQ(w_programie.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(opis(k.czekaj_na_klawisz(2000)), "klawisz 17");
    EXPECT_EQ(opis(k.czekaj_na_wpis()), "wpis 5");
    EXPECT_EQ(t.ustawienia().c_iflag & IXON, 0u) << "in a number entry";
    t.zamknij();
    const termios po = t.ustawienia();
    EXPECT_EQ(po.c_iflag, t.przed.c_iflag);
    EXPECT_EQ(po.c_lflag, t.przed.c_lflag);
}

// Leaving: attributes reset, the cursor in column 1 of the row below the
// screens, or of the window's last row when it has no row below them.
TEST_F(KonsolaZdarzenia, NaKoniecKursorWOstatnimWierszuOkna) {
    struct Przypadek {
        int wiersze;
        int wiersz_kursora;
    };
    for (const Przypadek p : {Przypadek{30, 28}, Przypadek{28, 28}, Przypadek{27, 27}}) {
        Terminal t(117, p.wiersze);
        auto& k = t.otworz();
        k.gotoxy(70, 14);
        k.pisz("Gib die Nummer");
        k.wyslij();
        t.ekran.wpisz("\x1b[7m");
        const std::string koniec = t.zamknij();
        EXPECT_TRUE(koniec.ends_with("\x1b[0m\x1b[" + std::to_string(p.wiersz_kursora) + ";1H"))
            << p.wiersze << " rows: " << koniec.substr(koniec.size() > 20 ? koniec.size() - 20 : 0);
        EXPECT_EQ(t.ekran.kursor_wiersz(), p.wiersz_kursora);
        EXPECT_TRUE(t.ekran.pioro_domyslne());
    }
    // A window that shrank to 27 rows while the program ran.
    Terminal t(120, 30);
    auto& k = t.otworz();
    t.zmien_rozmiar(117, 27);
    EXPECT_EQ(opis(k.czekaj_na_klawisz(20)), "rozmiar 117x27");
    EXPECT_TRUE(t.zamknij().ends_with("\x1b[27;1H"));
}

// Events from a script, the screen in a model: what the screens do with them.
class KonsolaSkryptowa : public dreiecke::Konsola {
public:
    explicit KonsolaSkryptowa(std::vector<Zdarzenie> zdarzenia) : zdarzenia_(std::move(zdarzenia)) {}
    void gotoxy(int kolumna, int wiersz) override { model_.gotoxy(kolumna, wiersz); }
    void pisz(std::string_view tekst) override { model_.pisz(tekst); }
    void czysc_ekran() override { model_.czysc(); }
    void wyslij() override {}
    void odswiez() override { ++odswiezenia; }
    dreiecke::RozmiarOkna rozmiar_okna() const override { return rozmiar_; }
    Zdarzenie czekaj_na_klawisz(int) override { return nastepne(); }
    Zdarzenie czekaj_na_wpis() override { return nastepne(); }
    void zakoncz_wejscie() override { zakonczone = true; }
    void zachowaj_ekran() override { zachowany_ = model_.obraz(); }
    void przywroc_ekran() override { model_.przywroc(zachowany_); }

    // Row 1 of the screen as it was at each wait for an event, and at the end.
    std::string widziane;
    int odswiezenia = 0;
    bool zakonczone = false;

    std::string wiersz_1() const {
        std::string w;
        for (int k = 1; k <= 40; ++k) w += model_.komorka(k, 1);
        while (!w.empty() && w.back() == ' ') w.pop_back();
        return w;
    }

private:
    Zdarzenie nastepne() {
        widziane += wiersz_1() + "|";
        if (nastepny_ >= zdarzenia_.size()) return Zdarzenie{R::koniec};
        const Zdarzenie z = zdarzenia_[nastepny_++];
        if (z.rodzaj == R::rozmiar) rozmiar_ = z.rozmiar;
        return z;
    }

    dreiecke::EkranModel model_{117, 27, true};
    dreiecke::EkranModel::Obraz zachowany_;
    std::vector<Zdarzenie> zdarzenia_;
    std::size_t nastepny_ = 0;
    dreiecke::RozmiarOkna rozmiar_{120, 30};
};

Zdarzenie klawisz(int kod) {
    Zdarzenie z{R::klawisz};
    z.kod = kod;
    return z;
}

Zdarzenie rozmiar(int kolumny, int wiersze) {
    Zdarzenie z{R::rozmiar};
    z.rozmiar = {kolumny, wiersze};
    return z;
}

Zdarzenie wpis(int32_t wartosc) {
    Zdarzenie z{R::wpis};
    z.wpis = {dreiecke::Wpis::Rodzaj::liczba, wartosc};
    return z;
}

// The screens' answer: a window too small shows the notice until it is large
// enough again, then the screen comes back; Ctrl+L repaints; E at the notice
// or the end of input there ends the input. The key or the entry that the
// screen waited for is then read as if nothing had happened.
TEST(EkranyZdarzenia, OdpowiadajaNaZdarzenia) {
    const std::string NOTICE = "Das Fenster ist zu klein.";
    struct Przypadek {
        const char* opis;
        bool liczba;   // a number entry, not a key
        std::vector<Zdarzenie> zdarzenia;
        int wynik;     // the key, the number, or KONIEC_WEJSCIA
        std::string widziane;
        int odswiezenia;
        bool zakonczone;
    };
    const int KONIEC = dreiecke::KONIEC_WEJSCIA;
    const Przypadek przypadki[] = {
        {"key after Ctrl+L", false, {Zdarzenie{R::odswiez}, klawisz('n')}, 'n', "DREIECKE|DREIECKE|DREIECKE", 1, false},
        {"resize that still fits", false, {rozmiar(130, 40), klawisz('n')}, 'n', "DREIECKE|DREIECKE|DREIECKE", 1, false},
        {"too small, then large again", false, {rozmiar(80, 24), klawisz('x'), rozmiar(120, 30), klawisz('n')}, 'n',
         "DREIECKE|" + NOTICE + "|" + NOTICE + "|DREIECKE|DREIECKE", 1, false},
        {"Ctrl+L at the notice", false, {rozmiar(80, 24), Zdarzenie{R::odswiez}, rozmiar(120, 30), klawisz('n')}, 'n',
         "DREIECKE|" + NOTICE + "|" + NOTICE + "|DREIECKE|DREIECKE", 2, false},
        {"E at the notice", false, {rozmiar(80, 24), klawisz('e'), klawisz('n')}, KONIEC,
         "DREIECKE|" + NOTICE + "|" + NOTICE, 0, true},
        {"end of input at the notice", false, {rozmiar(80, 24)}, KONIEC, "DREIECKE|" + NOTICE + "|" + NOTICE, 0, true},
        {"entry across the notice", true, {rozmiar(80, 24), rozmiar(120, 30), wpis(500)}, 500,
         "DREIECKE|" + NOTICE + "|DREIECKE|DREIECKE", 1, false},
        {"end of input in an entry", true, {}, KONIEC, "DREIECKE|DREIECKE", 0, false},
    };
    for (const auto& p : przypadki) {
        KonsolaSkryptowa k(p.zdarzenia);
        k.pisz_w(1, 1, "DREIECKE");
        int wynik = 0;
        if (p.liczba) {
            const dreiecke::Wpis w = dreiecke::czytaj_liczbe(k);
            wynik = w.rodzaj == dreiecke::Wpis::Rodzaj::koniec ? KONIEC : w.wartosc;
        } else {
            wynik = dreiecke::czytaj_klawisz(k);
        }
        EXPECT_EQ(wynik, p.wynik) << p.opis;
        EXPECT_EQ(k.widziane + k.wiersz_1(), p.widziane) << p.opis;
        EXPECT_EQ(k.odswiezenia, p.odswiezenia) << p.opis;
        EXPECT_EQ(k.zakonczone, p.zakonczone) << p.opis;
    }
}

}  // namespace
}  // namespace testy
