// The safe save seen through its system calls: the data of every temporary
// file reaches the disk before the file takes its final name, and the folder
// after the renames; the batch's writer thread keeps the ending signals
// blocked; a known
// temporary name with something planted there is never opened; a folder
// renamed in the middle takes all files along and keeps no temporary file;
// an ending signal in the middle of a batch removes the temporary files.
// POSIX only: the calls are replaced through zapis_atomowy_posix.h.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "wspolne/pliki.h"
#include "zapis/zapis_atomowy.h"
#include "zapis/zapis_atomowy_posix.h"
#include "zapis/zapis_atomowy_system.h"

namespace {

namespace fs = std::filesystem;
namespace za = dreiecke::zapis_atomowy;
using dreiecke::BladZapisu;

// --- a recording set of system calls -------------------------------------

// What is known of the temporary files: which are written but not yet on
// the disk. A rename of such a file is the fault.
struct Zapisy {
    std::map<int, std::string> nazwa_deskryptora;
    std::set<std::string> niezapisane;   // written since their last flush
    std::vector<std::string> przedwczesne;
    // The calls on the folder in order: 'o' a file created in it, 'r' a
    // rename in it, 'f' the folder flushed. The folder is the one the last
    // creation was made in; it stays open while its files are saved.
    int folder = -1;
    std::string w_folderze;
    int zapisy = 0;
    std::function<void(int)> po_zapisie;   // called after every write, with its count
    int otwarcia = 0;
    std::function<void(int)> po_otwarciu;  // called after every creation, with its count
};
Zapisy* g_zapisy = nullptr;

int otworz(int folder, const char* nazwa, int flagi, mode_t tryb) {
    const int fd = za::wywolania_systemu().otworz(folder, nazwa, flagi, tryb);
    if (fd >= 0) g_zapisy->nazwa_deskryptora[fd] = nazwa;
    g_zapisy->folder = folder;
    g_zapisy->w_folderze += 'o';
    ++g_zapisy->otwarcia;
    if (g_zapisy->po_otwarciu) g_zapisy->po_otwarciu(g_zapisy->otwarcia);
    return fd;
}
ssize_t pisz(int fd, const void* dane, std::size_t ile) {
    const ssize_t n = za::wywolania_systemu().pisz(fd, dane, ile);
    g_zapisy->niezapisane.insert(g_zapisy->nazwa_deskryptora[fd]);
    ++g_zapisy->zapisy;
    if (g_zapisy->po_zapisie) g_zapisy->po_zapisie(g_zapisy->zapisy);
    return n;
}
int utrwal(int fd) {
    if (fd == g_zapisy->folder) g_zapisy->w_folderze += 'f';
    if (auto it = g_zapisy->nazwa_deskryptora.find(fd); it != g_zapisy->nazwa_deskryptora.end())
        g_zapisy->niezapisane.erase(it->second);
    return za::wywolania_systemu().utrwal(fd);
}
int utrwal_wszystko(int fd) {
    g_zapisy->niezapisane.clear();
    return za::wywolania_systemu().utrwal_system_plikow(fd);
}
int zamien(int folder, const char* z, const char* na) {
    if (g_zapisy->niezapisane.count(z)) g_zapisy->przedwczesne.push_back(z);
    if (folder == g_zapisy->folder) g_zapisy->w_folderze += 'r';
    return za::wywolania_systemu().zamien(folder, z, na);
}

// Puts the recording calls in for its lifetime. Descriptors are closed by
// the save itself, so a number may come back for another file: the open
// records the newest name.
class Nagrywanie {
public:
    Nagrywanie() {
        g_zapisy = &zapisy;
        za::wywolania() = {otworz, pisz, utrwal, utrwal_wszystko, zamien};
    }
    ~Nagrywanie() {
        za::wywolania() = za::wywolania_systemu();
        g_zapisy = nullptr;
    }
    Nagrywanie(const Nagrywanie&) = delete;
    Nagrywanie& operator=(const Nagrywanie&) = delete;
    Zapisy zapisy;
};

// Each file meets the fixed suffix on its first `ile` tries in a row, then a
// random one. Files are tried one after another, so the pattern repeats every
// ile + 1 tries; at PROBY_NAZWY every try meets it.
int g_stale_proby = 0;
int g_proba = 0;
std::string staly_przyrostek() {
    const int proba = g_proba++;
    if (g_stale_proby >= za::PROBY_NAZWY || proba % (g_stale_proby + 1) < g_stale_proby) return ".AAAAAAAA";
    return za::losowy_przyrostek();
}

class StalaNazwa {
public:
    explicit StalaNazwa(int ile) {
        g_stale_proby = ile;
        g_proba = 0;
        za::przyrostek_tymczasowy = staly_przyrostek;
    }
    ~StalaNazwa() { za::przyrostek_tymczasowy = za::losowy_przyrostek; }
    StalaNazwa(const StalaNazwa&) = delete;
    StalaNazwa& operator=(const StalaNazwa&) = delete;
};

const char* const NAZWY[] = {"a.zir", "a.svg", "b.zir"};
std::string tresc(const std::string& nazwa) { return "<" + nazwa + ">\n"; }

// One save per file, or all in one batch; the results in order.
enum class Sposob { pojedynczo, wsadem };

std::vector<BladZapisu> zapisz(Sposob sposob, const fs::path& folder) {
    std::vector<BladZapisu> wyniki;
    if (sposob == Sposob::pojedynczo) {
        for (const char* n : NAZWY) wyniki.push_back(dreiecke::zapisz_plik(folder.string(), n, tresc(n)));
        return wyniki;
    }
    dreiecke::ZapisWsadowy wsad(folder.string());
    for (const char* n : NAZWY) wsad.dodaj(n, tresc(n));
    return wsad.zakoncz();
}

std::set<std::string> wszystkie_nazwy() { return {std::begin(NAZWY), std::end(NAZWY)}; }

void sprawdz_pliki(const fs::path& folder) {
    EXPECT_EQ(testy::zawartosc_folderu(folder), wszystkie_nazwy()) << "temporary file left";
    for (const char* n : NAZWY) EXPECT_EQ(testy::czytaj_plik(folder / n), tresc(n)) << n;
}

class ZapisWywolania : public ::testing::TestWithParam<Sposob> {};

std::string nazwa_sposobu(const ::testing::TestParamInfo<Sposob>& info) {
    return info.param == Sposob::pojedynczo ? "Pojedynczo" : "Wsadem";
}

// No file is renamed while data written to it may still be only in memory.
TEST_P(ZapisWywolania, DaneNaDyskuPrzedZmianaNazwy) {
    testy::TymczasowyFolder folder;
    Nagrywanie n;
    for (const BladZapisu& b : zapisz(GetParam(), folder.sciezka())) EXPECT_FALSE(b) << *b;
    EXPECT_EQ(n.zapisy.przedwczesne, std::vector<std::string>{}) << "renamed before its data was flushed";
    EXPECT_GE(n.zapisy.zapisy, 3);
    sprawdz_pliki(folder.sciezka());
}

// The renames reach the disk too: after a rename the folder is flushed
// before the next file is created in it and before the save returns. One
// flush serves a whole batch.
TEST_P(ZapisWywolania, FolderUtrwalonyPoZmianachNazw) {
    testy::TymczasowyFolder folder;
    Nagrywanie n;
    for (const BladZapisu& b : zapisz(GetParam(), folder.sciezka())) EXPECT_FALSE(b) << *b;
    const std::string& w = n.zapisy.w_folderze;
    SCOPED_TRACE("calls on the folder: " + w);
    EXPECT_EQ(std::count(w.begin(), w.end(), 'r'), std::ssize(NAZWY));
    for (std::size_t r = w.find('r'); r != std::string::npos; r = w.find('r', r + 1)) {
        const std::size_t f = w.find('f', r);
        ASSERT_NE(f, std::string::npos) << "the rename at call " << r << " never flushed";
        EXPECT_EQ(w.find('o', r), w.find('o', f)) << "a file created before the rename at call " << r << " was flushed";
    }
    if (GetParam() == Sposob::wsadem) {
        EXPECT_EQ(std::count(w.begin(), w.end(), 'f'), 1);
    }
    sprawdz_pliki(folder.sciezka());
}

// Whatever stands at a temporary name that is known in advance: never opened,
// never followed, never replaced. A clash on some tries is overcome; on every
// try the save fails as "File exists", keeping an older file.
struct Podrzut {
    const char* opis;
    void (*podrzuc)(const fs::path& gdzie, const fs::path& obcy);
};
const Podrzut PODRZUTY[] = {
    {"file", [](const fs::path& gdzie, const fs::path&) { testy::zapisz_plik(gdzie, "PLANTED\n"); }},
    {"link", [](const fs::path& gdzie, const fs::path& obcy) { fs::create_symlink(obcy, gdzie); }},
    {"dangling link", [](const fs::path& gdzie, const fs::path& obcy) { fs::create_symlink(obcy.string() + ".nowy", gdzie); }},
};

TEST_P(ZapisWywolania, PodrzuconeNaZnanejNazwieTymczasowej) {
    for (const Podrzut& p : PODRZUTY) {
        for (const int stale : {1, za::PROBY_NAZWY - 1, za::PROBY_NAZWY}) {
            SCOPED_TRACE(::testing::Message() << p.opis << ", " << stale << " tries at the known name");
            testy::TymczasowyFolder korzen;
            const fs::path folder = korzen.sciezka() / "f", obcy = korzen.sciezka() / "obcy.txt";
            fs::create_directory(folder);
            testy::zapisz_plik(obcy, "VICTIM\n");
            for (const char* nazwa : NAZWY) {
                p.podrzuc(folder / (std::string(nazwa) + ".AAAAAAAA"), obcy);
                testy::zapisz_plik(folder / nazwa, "OLD\n");
            }
            const std::set<std::string> przed = testy::zawartosc_folderu(folder);

            std::vector<BladZapisu> wyniki;
            {
                // Each file meets the known name `stale` times in a row.
                if (GetParam() == Sposob::pojedynczo) {
                    for (const char* nazwa : NAZWY) {
                        StalaNazwa s(stale);
                        wyniki.push_back(dreiecke::zapisz_plik(folder.string(), nazwa, tresc(nazwa)));
                    }
                } else {
                    // The batch's writer tries the files in order, after dodaj() returns.
                    StalaNazwa s(stale);
                    dreiecke::ZapisWsadowy wsad(folder.string());
                    for (const char* nazwa : NAZWY) wsad.dodaj(nazwa, tresc(nazwa));
                    wyniki = wsad.zakoncz();
                }
            }

            EXPECT_EQ(testy::czytaj_plik(obcy), "VICTIM\n") << "written through a link";
            EXPECT_FALSE(fs::exists(fs::symlink_status(obcy.string() + ".nowy"))) << "created through a link";
            EXPECT_EQ(testy::zawartosc_folderu(folder), przed) << "temporary file left or planted entry gone";
            ASSERT_EQ(wyniki.size(), std::size(NAZWY));
            for (std::size_t i = 0; i < wyniki.size(); ++i) {
                const fs::path plik = folder / NAZWY[i];
                const fs::path podrzut = folder / (std::string(NAZWY[i]) + ".AAAAAAAA");
                if (fs::is_regular_file(fs::symlink_status(podrzut))) {
                    EXPECT_EQ(testy::czytaj_plik(podrzut), "PLANTED\n");
                }
                if (stale < za::PROBY_NAZWY) {
                    EXPECT_FALSE(wyniki[i]) << *wyniki[i];
                    EXPECT_EQ(testy::czytaj_plik(plik), tresc(NAZWY[i]));
                } else {
                    EXPECT_EQ(wyniki[i], "Fehler: " + plik.string() + " nicht geschrieben: File exists");
                    EXPECT_EQ(testy::czytaj_plik(plik), "OLD\n");
                }
            }
        }
    }
}

// The folder moves after the first write: the saves go on in the folder
// they opened, under its new name, and nothing is left under either name.
TEST_P(ZapisWywolania, FolderPrzemianowanyWTrakcie) {
    testy::TymczasowyFolder korzen;
    const fs::path folder = korzen.sciezka() / "g", nowy = korzen.sciezka() / "g2";
    fs::create_directory(folder);
    Nagrywanie n;
    n.zapisy.po_zapisie = [&](int ktory) {
        if (ktory == 1) fs::rename(folder, nowy);
    };
    const std::vector<BladZapisu> wyniki = zapisz(GetParam(), folder);
    ASSERT_TRUE(fs::exists(nowy));
    // One file at a time, the later saves name the old path, which is gone.
    for (std::size_t i = 0; i < wyniki.size(); ++i) {
        if (GetParam() == Sposob::pojedynczo && i > 0) {
            EXPECT_EQ(wyniki[i], "Fehler: " + (folder / NAZWY[i]).string() + " nicht geschrieben: Ordner nicht vorhanden");
        } else {
            EXPECT_FALSE(wyniki[i]) << *wyniki[i];
        }
    }
    EXPECT_FALSE(fs::exists(folder));
    if (GetParam() == Sposob::wsadem) {
        sprawdz_pliki(nowy);
    } else {
        EXPECT_EQ(testy::zawartosc_folderu(nowy), std::set<std::string>{NAZWY[0]}) << "temporary file left";
    }
}

// --- the reason a save gives ------------------------------------------------

// One system call of the save fails with an error number; the others are real.
enum class Krok { otwarcie, zapis, utrwalenie, zamiana };
const char* const NAZWY_KROKOW[] = {"openat", "write", "fsync", "renameat"};

struct Awaria {
    Krok krok;
    int numer;
};
Awaria g_awaria{};

bool zawodzi(Krok krok) {
    if (g_awaria.krok != krok) return false;
    errno = g_awaria.numer;
    return true;
}
int otworz_z_awaria(int folder, const char* nazwa, int flagi, mode_t tryb) {
    return zawodzi(Krok::otwarcie) ? -1 : za::wywolania_systemu().otworz(folder, nazwa, flagi, tryb);
}
ssize_t pisz_z_awaria(int fd, const void* dane, std::size_t ile) {
    return zawodzi(Krok::zapis) ? -1 : za::wywolania_systemu().pisz(fd, dane, ile);
}
// A file's own flush and a batch's flush of all alike; the folder's flush
// after the renames fails no save.
int utrwal_z_awaria(int fd) { return zawodzi(Krok::utrwalenie) ? -1 : za::wywolania_systemu().utrwal(fd); }
int utrwal_wszystko_z_awaria(int fd) {
    return zawodzi(Krok::utrwalenie) ? -1 : za::wywolania_systemu().utrwal_system_plikow(fd);
}
int zamien_z_awaria(int folder, const char* z, const char* na) {
    return zawodzi(Krok::zamiana) ? -1 : za::wywolania_systemu().zamien(folder, z, na);
}

class ZAwaria {
public:
    explicit ZAwaria(Awaria awaria) {
        g_awaria = awaria;
        za::wywolania() = {otworz_z_awaria, pisz_z_awaria, utrwal_z_awaria, utrwal_wszystko_z_awaria, zamien_z_awaria};
    }
    ~ZAwaria() { za::wywolania() = za::wywolania_systemu(); }
    ZAwaria(const ZAwaria&) = delete;
    ZAwaria& operator=(const ZAwaria&) = delete;
};

// The common causes, each where it arises, in German; any other as the
// system says it. Nothing is left, under the final name or another.
TEST_P(ZapisWywolania, PrzyczynaPoNiemiecku) {
    struct Przypadek {
        Awaria awaria;
        const char* przyczyna;
    };
    const Przypadek przypadki[] = {
        {{Krok::zapis, ENOSPC}, "kein Platz mehr auf dem Datenträger"},
        {{Krok::utrwalenie, ENOSPC}, "kein Platz mehr auf dem Datenträger"},
        {{Krok::otwarcie, EACCES}, "keine Berechtigung"},
        {{Krok::zamiana, EPERM}, "keine Berechtigung"},
        {{Krok::zamiana, EISDIR}, "Ordner gleichen Namens im Weg"},
        {{Krok::otwarcie, EROFS}, "Datenträger schreibgeschützt"},
        {{Krok::otwarcie, ENOENT}, "Ordner nicht vorhanden"},
        {{Krok::otwarcie, ENOTDIR}, "Ordner nicht vorhanden"},
        {{Krok::zapis, EFBIG}, "Datei zu groß"},
        {{Krok::zapis, EDQUOT}, "Disk quota exceeded"},
        {{Krok::utrwalenie, EIO}, "Input/output error"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << ::strerrorname_np(p.awaria.numer) << " from "
                                          << NAZWY_KROKOW[static_cast<int>(p.awaria.krok)]);
        testy::TymczasowyFolder folder;
        std::vector<BladZapisu> wyniki;
        {
            ZAwaria awaria(p.awaria);
            wyniki = zapisz(GetParam(), folder.sciezka());
        }
        ASSERT_EQ(wyniki.size(), std::size(NAZWY));
        for (std::size_t i = 0; i < wyniki.size(); ++i)
            EXPECT_EQ(wyniki[i], "Fehler: " + (folder.sciezka() / NAZWY[i]).string() + " nicht geschrieben: " + p.przyczyna);
        EXPECT_EQ(testy::zawartosc_folderu(folder.sciezka()), std::set<std::string>{}) << "a file left";
    }
}

INSTANTIATE_TEST_SUITE_P(Sposoby, ZapisWywolania, ::testing::Values(Sposob::pojedynczo, Sposob::wsadem), nazwa_sposobu);

// --- ending signals ---------------------------------------------------------

int g_znacznik = -1;
void poprzednia_obsluga(int) {
    const char bajt = 'p';
    ssize_t n = ::write(g_znacznik, &bajt, 1);
    (void)n;
    ::_exit(7);
}

struct Sygnal {
    const char* opis;
    int sygnal;
    bool wlasna_obsluga;   // a handler set before the batch, which must still run
    bool przy_tworzeniu;   // arrives between a file's creation and its entry in the list
};
const Sygnal SYGNALY[] = {
    {"TERM", SIGTERM, false, false},
    {"INT", SIGINT, false, false},
    {"HUP", SIGHUP, false, false},
    {"QUIT", SIGQUIT, false, false},
    {"TERM after a handler", SIGTERM, true, false},
    {"TERM while a file is created", SIGTERM, false, true},
};

// In a child: a batch of files p0, p1, ... holding "x", which a signal is
// to end; the child ends with status 0 only when it does not.
[[noreturn]] void wsad_do_sygnalu(const fs::path& folder, int ile) {
    dreiecke::ZapisWsadowy wsad(folder.string());
    for (int i = 0; i < ile; ++i) {
        std::string nazwa = std::to_string(i);
        nazwa.insert(0, 1, 'p');
        wsad.dodaj(nazwa, "x");
    }
    wsad.zakoncz();
    ::_exit(0);
}

class SygnalWTrakcieWsadu : public ::testing::TestWithParam<Sygnal> {};

// A child writes a batch of 50 files and gets the signal after the 20th
// write (all 20 temporary files exist then), or right after the 20th file
// was created, before the save has noted it. It must end as the signal says,
// with none of them left.
TEST_P(SygnalWTrakcieWsadu, UsuwaTymczasowe) {
    const Sygnal& s = GetParam();
    testy::TymczasowyFolder folder;
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(rura[0]);
        g_znacznik = rura[1];
        if (s.wlasna_obsluga) ::signal(s.sygnal, poprzednia_obsluga);
        Nagrywanie n;
        std::function<void(int)>& kiedy = s.przy_tworzeniu ? n.zapisy.po_otwarciu : n.zapisy.po_zapisie;
        kiedy = [&](int ktory) {
            // To the process, as a kill from outside: the batch's writer
            // thread, where this runs, keeps the ending signals blocked.
            if (ktory == 20) ::kill(::getpid(), s.sygnal);
        };
        wsad_do_sygnalu(folder.sciezka(), 50);
    }
    ::close(rura[1]);
    char bajt = 0;
    const ssize_t odebrane = ::read(rura[0], &bajt, 1);
    ::close(rura[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (s.wlasna_obsluga) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "the earlier handler did not run: " << status;
        EXPECT_EQ(odebrane, 1);
    } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == s.sygnal) << "status " << status;
    }
    EXPECT_EQ(testy::zawartosc_folderu(folder.sciezka()), std::set<std::string>{}) << "temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, SygnalWTrakcieWsadu, ::testing::ValuesIn(SYGNALY), [](const auto& info) {
    std::string nazwa;
    for (const char* c = info.param.opis; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nazwa += *c;
    return nazwa;
});

// The race behind the signal's end: the earlier handler, as the terminal's
// does, sets the default action and raises the signal again once the
// temporary files are gone. The process must end before the writer makes
// another file; the writer here sets out for its next file the moment that
// handler is done, which is when a writer let go too early makes one. Each
// run is a new child; the first run that leaves a file fails.
std::atomic<bool> g_koniec_obslugi{false};
bool g_sygnal_wyslany = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set in a signal handler");

void jak_terminal(int sygnal) {
    ::signal(sygnal, SIG_DFL);
    ::raise(sygnal);
    g_koniec_obslugi.store(true);
}

// The first two processors this process may use; nothing when it has one.
std::optional<std::pair<int, int>> dwa_procesory() {
    cpu_set_t wolno;
    if (::sched_getaffinity(0, sizeof wolno, &wolno) != 0) return std::nullopt;
    std::vector<int> procesory;
    for (int i = 0; i < CPU_SETSIZE && procesory.size() < 2; ++i)
        if (CPU_ISSET(i, &wolno)) procesory.push_back(i);
    if (procesory.size() < 2) return std::nullopt;
    return std::pair{procesory[0], procesory[1]};
}

// The calling thread on that processor alone.
void na_procesorze(int procesor) {
    cpu_set_t jeden;
    CPU_ZERO(&jeden);
    CPU_SET(procesor, &jeden);
    ::sched_setaffinity(0, sizeof jeden, &jeden);
}

// The next file's temporary name, given once the earlier handler is done.
std::string po_obsludze() {
    std::string przyrostek = za::losowy_przyrostek();
    for (int proba = 0; g_sygnal_wyslany && !g_koniec_obslugi.load(); ++proba)
        if (proba > 100000) ::sched_yield();   // the main thread may need this processor
    return przyrostek;
}

TEST(SygnalPoSprzataniu, PisarzNieTworzyPlikuPrzedKoncem) {
    constexpr int PRZEBIEGI = 500;
    // The writer overtakes the main thread only beside it, not in turns with it.
    const auto procesory = dwa_procesory();
    if (!procesory) GTEST_SKIP() << "needs two processors";
    testy::TymczasowyFolder korzen;
    for (int przebieg = 1; przebieg <= PRZEBIEGI; ++przebieg) {
        const fs::path folder = korzen.sciezka() / std::to_string(przebieg);
        fs::create_directory(folder);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::signal(SIGTERM, jak_terminal);
            na_procesorze(procesory->first);
            Nagrywanie n;
            n.zapisy.po_zapisie = [&](int ktory) {
                if (ktory == 1) na_procesorze(procesory->second);
                if (ktory != 3) return;
                g_sygnal_wyslany = true;
                ::kill(::getpid(), SIGTERM);
            };
            za::przyrostek_tymczasowy = po_obsludze;
            wsad_do_sygnalu(folder, 10);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "run " << przebieg << ": status " << status;
        ASSERT_EQ(testy::zawartosc_folderu(folder), std::set<std::string>{})
            << "temporary file left in run " << przebieg << " of " << PRZEBIEGI;
    }
}

// The batch's writer thread keeps every ending signal blocked, so that one
// from outside reaches the main thread, whose handler holds the writer before
// it removes the temporary files. Seen from inside the writer at each write;
// the main thread's mask stays as it was.
const int SYGNALY_KONCA[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};

// The ending signals that the mask lets through, by name.
std::string otwarte(const sigset_t& maska) {
    std::string nazwy;
    for (int s : SYGNALY_KONCA)
        if (sigismember(&maska, s) != 1) nazwy += std::string(" SIG") + ::sigabbrev_np(s);
    return nazwy;
}

TEST(WatekPisarza, SygnalyKoncaZablokowane) {
    sigset_t glowny_przed, glowny_po;
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &glowny_przed), 0);
    struct Zapis {
        std::thread::id watek;
        sigset_t maska;
    };
    std::vector<Zapis> zapisy;
    {
        testy::TymczasowyFolder folder;
        Nagrywanie n;
        n.zapisy.po_zapisie = [&](int) {
            Zapis& z = zapisy.emplace_back();
            z.watek = std::this_thread::get_id();
            ::pthread_sigmask(SIG_BLOCK, nullptr, &z.maska);
        };
        for (const BladZapisu& b : zapisz(Sposob::wsadem, folder.sciezka())) EXPECT_FALSE(b) << *b;
    }
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &glowny_po), 0);
    ASSERT_EQ(zapisy.size(), std::size(NAZWY));
    for (const Zapis& z : zapisy) {
        EXPECT_NE(z.watek, std::this_thread::get_id()) << "written by the main thread";
        EXPECT_EQ(otwarte(z.maska), "") << "open in the writer";
    }
    EXPECT_EQ(otwarte(glowny_po), otwarte(glowny_przed)) << "the main thread's mask changed";
}

// After the batch the signals are as they were.
TEST(SygnalyPoWsadzie, PrzywroconeJakPrzed) {
    struct sigaction przed {}, po {};
    ::sigaction(SIGTERM, nullptr, &przed);
    {
        testy::TymczasowyFolder folder;
        dreiecke::ZapisWsadowy wsad(folder.sciezka().string());
        struct sigaction w_trakcie {};
        ::sigaction(SIGTERM, nullptr, &w_trakcie);
        EXPECT_NE(w_trakcie.sa_handler, przed.sa_handler) << "no cleanup installed while a batch lives";
        wsad.dodaj("x", "y");
        wsad.zakoncz();
    }
    ::sigaction(SIGTERM, nullptr, &po);
    EXPECT_EQ(po.sa_handler, przed.sa_handler);
}

}  // namespace

#endif
