// A catalogue file that is no regular file, or stops being one at the moment
// it is opened, never makes the loader wait. Each case runs in a child with an
// alarm (testy::pod_alarmem), so a blocking open fails the test instead of
// hanging the suite.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "katalog/odczyt.h"
#include "katalog/plik_katalogu.h"
#include "wspolne/pliki.h"
#include "wspolne/pod_alarmem.h"

namespace {

namespace fs = std::filesystem;
using Odczyt = dreiecke::RaportPliku::Odczyt;

// The open of a FIFO with no writer: with a blocking open this waits forever.
TEST(PlikKatalogu, FifoOtwieraSieOdRazuJakoNieczytelny) {
    testy::TymczasowyFolder folder;
    const fs::path fifo = folder.sciezka() / "bok_a1.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    testy::pod_alarmem(testy::SEKUNDY_DO_ALARMU, [&] {
        const dreiecke::OtwartyPlik p = dreiecke::otworz_plik_katalogu(fifo.string());
        EXPECT_EQ(p.odczyt, Odczyt::nieczytelny);
        EXPECT_FALSE(p.strumien);
    });
}

TEST(PlikKatalogu, RodzajeWpisow) {
    testy::TymczasowyFolder folder;
    const fs::path zwykly = folder.sciezka() / "zwykly.txt";
    testy::zapisz_plik(zwykly, "7;\n8;\n");
    fs::create_directory(folder.sciezka() / "folder");
    fs::create_symlink("nie_ma", folder.sciezka() / "wiszacy");
    struct Przypadek {
        fs::path sciezka;
        Odczyt odczyt;
    };
    const Przypadek przypadki[] = {
        {zwykly, Odczyt::czytany},
        {folder.sciezka() / "nie_ma.txt", Odczyt::brak},
        {folder.sciezka() / "wiszacy", Odczyt::brak},
        {zwykly / "pod_plikiem", Odczyt::brak},
        {folder.sciezka() / "folder", Odczyt::nieczytelny},
        {"/dev/null", Odczyt::nieczytelny},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.sciezka.string());
        const dreiecke::OtwartyPlik otwarty = dreiecke::otworz_plik_katalogu(p.sciezka.string());
        EXPECT_EQ(otwarty.odczyt, p.odczyt);
        EXPECT_EQ(otwarty.strumien != nullptr, p.odczyt == Odczyt::czytany);
    }
    std::string tresc;
    const dreiecke::OtwartyPlik otwarty = dreiecke::otworz_plik_katalogu(zwykly.string());
    ASSERT_TRUE(otwarty.strumien);
    std::getline(*otwarty.strumien, tresc, '\0');
    EXPECT_EQ(tresc, "7;\n8;\n");
}

// bok_a1.txt swapped between a regular file and a FIFO while the catalogue is
// loaded again and again: every load ends, whatever it met.
TEST(PlikKatalogu, ZamianaNaFifoWTrakcieOdczytu) {
    testy::TymczasowyFolder folder;
    testy::kopiuj_katalog(folder.sciezka());
    const fs::path daten = folder.sciezka() / "Daten";
    const std::string tresc = testy::czytaj_plik(daten / "bok_a1.txt");
    testy::pod_alarmem(testy::SEKUNDY_DO_ALARMU, [&] {
        std::atomic<bool> koniec{false};
        std::thread zamiana([&] {
            const fs::path cel = daten / "bok_a1.txt", fifo = daten / "f.tmp", zwykly = daten / "z.tmp";
            while (!koniec) {
                ::mkfifo(fifo.c_str(), 0644);
                ::rename(fifo.c_str(), cel.c_str());
                testy::zapisz_plik(zwykly, tresc);
                ::rename(zwykly.c_str(), cel.c_str());
            }
        });
        for (int i = 0; i < 300; ++i) {
            dreiecke::Stan s;
            dreiecke::odczyt_zbiorow_a1_a2_ha(s, daten.string());
        }
        koniec = true;
        zamiana.join();
    });
}

}  // namespace

#endif
