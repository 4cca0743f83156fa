// Reading keys and numbers from input that is not a terminal: the same parsing
// serves a real terminal, where the bytes arrive the same way.
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "terminal/konsola_posix.h"
#include "wspolne/pliki.h"

namespace dreiecke {
namespace {

struct Zapis : Wyjscie {
    std::vector<std::string> zapisy;
    void zapisz(std::string_view bajty) override { zapisy.emplace_back(bajty); }
};

// The bytes as scripted input: a pipe whose write end is closed, so the script
// ends with the end of input.
class Skrypt {
public:
    explicit Skrypt(const std::string& bajty) {
        int rury[2];
        if (pipe(rury) != 0) throw std::runtime_error("pipe");
        const ssize_t n = write(rury[1], bajty.data(), bajty.size());
        EXPECT_EQ(n, static_cast<ssize_t>(bajty.size()));
        close(rury[1]);
        fd_ = rury[0];
    }
    ~Skrypt() { close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
};

// More bytes than a pipe holds: written by a thread of its own while the
// console reads, the write end closed after the last.
class DlugiSkrypt {
public:
    explicit DlugiSkrypt(std::string bajty) : bajty_(std::move(bajty)) {
        int rury[2];
        if (pipe(rury) != 0) throw std::runtime_error("pipe");
        fd_ = rury[0];
        pisarz_ = std::thread([this, wy = rury[1]] {
            // A reader that stopped early gives EPIPE here, not the signal.
            sigset_t sygnaly;
            sigemptyset(&sygnaly);
            sigaddset(&sygnaly, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &sygnaly, nullptr);
            for (std::size_t zapisane = 0; zapisane < bajty_.size();) {
                const ssize_t n = write(wy, bajty_.data() + zapisane, bajty_.size() - zapisane);
                if (n <= 0) break;
                zapisane += static_cast<std::size_t>(n);
            }
            close(wy);
        });
    }
    ~DlugiSkrypt() {
        close(fd_);
        pisarz_.join();
    }
    DlugiSkrypt(const DlugiSkrypt&) = delete;
    DlugiSkrypt& operator=(const DlugiSkrypt&) = delete;
    int fd() const { return fd_; }

private:
    std::string bajty_;
    int fd_ = -1;
    std::thread pisarz_;
};

// A key as the screens see it: the code, or KONIEC_WEJSCIA.
int klawisz(Konsola& k) {
    const Zdarzenie z = k.czekaj_na_klawisz();
    return z.rodzaj == Zdarzenie::Rodzaj::klawisz ? z.kod : KONIEC_WEJSCIA;
}

Wpis liczba(Konsola& k) {
    const Zdarzenie z = k.czekaj_na_wpis();
    return z.rodzaj == Zdarzenie::Rodzaj::wpis ? z.wpis : Wpis{Wpis::Rodzaj::koniec, 0};
}

std::vector<int> wszystkie_klawisze(const std::string& bajty) {
    Skrypt skrypt(bajty);
    Zapis zapis;
    KonsolaPosix k(skrypt.fd(), zapis, true);
    std::vector<int> klawisze;
    for (int kod = klawisz(k); kod != KONIEC_WEJSCIA; kod = klawisz(k)) klawisze.push_back(kod);
    return klawisze;
}

constexpr int S = KLAWISZ_SPECJALNY;

struct PrzypadekKlawiszy {
    const char* opis;
    std::string bajty;
    std::vector<int> klawisze;
};

TEST(KlawiszePosix, SpecialKeysAreConsumedWhole) {
    const PrzypadekKlawiszy przypadki[] = {
        {"plain keys", "nN1e", {'n', 'N', '1', 'e'}},
        {"arrow up (CSI)", "\x1b[An", {S, 'n'}},
        {"arrow in application mode (SS3)", "\x1bOBn", {S, 'n'}},
        {"F5 with parameter", "\x1b[15~n", {S, 'n'}},
        {"shift+arrow with two parameters", "\x1b[1;2Cn", {S, 'n'}},
        {"Home and End", "\x1b[H\x1b[F", {S, S}},
        {"lone Esc at the end", "n\x1b", {'n', S}},
        {"Esc Esc then an arrow", "\x1b\x1b[Dn", {S, S, 'n'}},
        {"Alt+n", "\x1bnN", {S, 'N'}},
        {"a-umlaut in UTF-8", "\xc3\xa4n", {S, 'n'}},
        {"euro sign, three bytes", "\xe2\x82\xacn", {S, 'n'}},
        {"Latin-1 a-umlaut, one byte", "\xe4n", {S, 'n'}},
        {"control byte 0 is an ordinary unaccepted key", std::string("\0n", 2), {0, 'n'}},
        {"Enter and space", "\n n", {'\n', ' ', 'n'}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(wszystkie_klawisze(p.bajty), p.klawisze) << p.opis;
}

struct PrzypadekLiczby {
    const char* opis;
    std::string bajty;
    Wpis::Rodzaj rodzaj;
    int32_t wartosc;
};

TEST(LiczbyPosix, OneEntryPerLine) {
    using R = Wpis::Rodzaj;
    const PrzypadekLiczby przypadki[] = {
        {"number", "500\n", R::liczba, 500},
        {"blanks before", "  \t42\n", R::liczba, 42},
        {"empty lines are passed over", "\n\n  \n7\n", R::liczba, 7},
        {"sign", "-12\n", R::liczba, -12},
        {"plus sign", "+3\n", R::liczba, 3},
        {"rest of the line dropped", "12abc 99\n", R::liczba, 12},
        {"CRLF line end", "8\r\n", R::liczba, 8},
        {"not a number", "abc\n", R::nie_liczba, 0},
        {"sign alone", "-\n", R::nie_liczba, 0},
        {"beyond the 32-bit range", "99999999999999999999\n", R::liczba, 2147483647},
        {"below the 32-bit range", "-99999999999999999999\n", R::liczba, -2147483647 - 1},
        {"exact limits", "-2147483648\n", R::liczba, -2147483647 - 1},
        {"last line without line end", "973", R::liczba, 973},
        {"end of input", "", R::koniec, 0},
        {"only blank lines, then the end", "\n \n", R::koniec, 0},
        // Only the Windows console takes Ctrl+Z for the end of input.
        {"Ctrl+Z is no end of input", "\x1a\n", R::nie_liczba, 0},
    };
    for (const auto& p : przypadki) {
        Skrypt skrypt(p.bajty);
        Zapis zapis;
        KonsolaPosix k(skrypt.fd(), zapis, true);
        const Wpis w = liczba(k);
        EXPECT_EQ(w.rodzaj, p.rodzaj) << p.opis;
        EXPECT_EQ(w.wartosc, p.wartosc) << p.opis;
    }
}

TEST(LiczbyPosix, TheNextEntryAndKeyStartOnTheNextLine) {
    Skrypt skrypt("5 6\nx7\nn");
    Zapis zapis;
    KonsolaPosix k(skrypt.fd(), zapis, true);
    EXPECT_EQ(liczba(k).wartosc, 5);
    const Wpis drugi = liczba(k);
    EXPECT_EQ(drugi.rodzaj, Wpis::Rodzaj::nie_liczba);
    EXPECT_EQ(klawisz(k), 'n');
    EXPECT_EQ(klawisz(k), KONIEC_WEJSCIA);
    EXPECT_EQ(liczba(k).rodzaj, Wpis::Rodzaj::koniec);
}

// A line far longer than any block the console reads at once: the number is
// read to its end (clamped, or its last digits after many zeros), nothing of
// it is echoed, and what follows the line (the next keys, a key sequence, the
// next entry) comes next, however the blocks fell.
TEST(LiczbyPosix, LongLinesFromAPipeAndTheKeysAfterThem) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    const std::size_t MB = std::size_t{1} << 20;
    struct Przypadek {
        const char* opis;
        std::string bajty;
        int32_t wartosc;
        std::vector<int> klawisze;   // after the entry, up to the end of input
    };
    const Przypadek przypadki[] = {
        {"a megabyte of nines", std::string(MB, '9') + "\nn", MAX, {'n'}},
        {"below the range, then an arrow", "-" + std::string(MB, '9') + "\n\x1b[Ae", MIN, {S, 'e'}},
        {"zeros before the last digits", " " + std::string(MB, '0') + "42x\n12", 42, {'1', '2'}},
        {"a line ending at a block's end",
         std::string(BuforWejscia::ROZMIAR - 1, '7') + "\n" + std::string(100000, 'n'), MAX,
         std::vector<int>(100000, 'n')},
    };
    for (const Przypadek& p : przypadki) {
        DlugiSkrypt skrypt(p.bajty);
        Zapis zapis;
        KonsolaPosix k(skrypt.fd(), zapis, true);
        k.pisz("Nummer: ");
        const Wpis w = liczba(k);
        EXPECT_EQ(w.rodzaj, Wpis::Rodzaj::liczba) << p.opis;
        EXPECT_EQ(w.wartosc, p.wartosc) << p.opis;
        EXPECT_EQ(zapis.zapisy, std::vector<std::string>{"Nummer: "}) << p.opis;
        std::vector<int> klawisze;
        for (int kod = klawisz(k); kod != KONIEC_WEJSCIA; kod = klawisz(k)) klawisze.push_back(kod);
        EXPECT_TRUE(klawisze == p.klawisze) << p.opis << ": " << klawisze.size() << " keys after the entry";
    }
}

// A file read ahead is left where the keys used so far end: whoever reads it
// next (a script's next command) gets the rest.
TEST(LiczbyPosix, AFileIsLeftAfterTheLastKeyUsed) {
    testy::TymczasowyFolder folder;
    const std::string plik = (folder.sciezka() / "wejscie").string();
    testy::zapisz_plik(plik, "12\nn" + std::string(100000, 'x'));
    const int fd = open(plik.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        Zapis zapis;
        KonsolaPosix k(fd, zapis, true);
        EXPECT_EQ(liczba(k).wartosc, 12);
        EXPECT_EQ(klawisz(k), 'n');
    }
    EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 4);
    close(fd);
}

TEST(WyjsciePosix, TextGoesOutInOneWriteBeforeEachRead) {
    Skrypt skrypt("ab");
    Zapis zapis;
    {
        KonsolaPosix k(skrypt.fd(), zapis, true);
        k.czysc_ekran();
        k.gotoxy(70, 12);
        k.pisz("U\x1e = 16");
        EXPECT_TRUE(zapis.zapisy.empty());
        klawisz(k);
        ASSERT_EQ(zapis.zapisy.size(), 1u);
        EXPECT_EQ(zapis.zapisy[0], "\x1b[2J\x1b[H\x1b[12;70HU\xe2\x96\xb2 = 16");
        klawisz(k);   // nothing new to show: no empty write
        EXPECT_EQ(zapis.zapisy.size(), 1u);
    }
    // Leaving puts the cursor below the screens.
    ASSERT_EQ(zapis.zapisy.size(), 2u);
    EXPECT_EQ(zapis.zapisy[1], "\x1b[28;1H");
}

TEST(WyjsciePosix, GlyphWithoutUtf8IsACaret) {
    Skrypt skrypt("");
    Zapis zapis;
    {
        KonsolaPosix k(skrypt.fd(), zapis, false);
        k.pisz("F\x1e = 12");
    }
    ASSERT_FALSE(zapis.zapisy.empty());
    EXPECT_EQ(zapis.zapisy[0].substr(0, 7), "F^ = 12");
}

}  // namespace
}  // namespace dreiecke
