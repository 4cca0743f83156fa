// Saving into a folder where someone else may have planted things: links at the
// final name or at the name older versions used for the temporary file
// (<name>.tmp), and the saves that must fail cleanly. In every case the file
// elsewhere stays as it was, and no temporary file is left behind.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "wspolne/pliki.h"
#include "wspolne/proces_potomny.h"

namespace {

namespace fs = std::filesystem;
using dreiecke::BladZapisu;
using dreiecke::Stan;

// The four files of the worked example and the writers that make them.
struct Plik {
    const char* nazwa;
    BladZapisu (*zapisz)(Stan&);
    bool dwa_trojkaty;
};
const Plik PLIKI[] = {
    {"dreieck_7_8.zir", dreiecke::zapisz_zbior_2_trojk, true},
    {"dreieck_7_trapez.zir", dreiecke::zapisz_zbiory_trojk_trap, false},
    {"trapez_rechtwinklingen_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_trap, false},
    {"parallel_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_rownol, false},
};

const std::string OBCA_TRESC = "VICTIM\n";
const std::string STARSZA_TRESC = "<?xml version=\"1.0\"?>\n<CaR/>\n";

// A test folder holding the target folder `wspolny` and, beside it in `obok`,
// a file that belongs to someone else and a name that must not come into
// being. Both are open to every user, so that a save that followed a link
// would change them whoever it runs as.
class Miejsce {
public:
    Miejsce() {
        fs::create_directory(obok());
        fs::permissions(obok(), fs::perms::all);
        testy::zapisz_plik(obcy(), OBCA_TRESC);
        fs::permissions(obcy(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    }
    fs::path folder() const { return korzen_.sciezka() / "wspolny"; }
    fs::path obok() const { return korzen_.sciezka() / "obok"; }
    fs::path obcy() const { return obok() / "obcy.txt"; }
    fs::path nowy() const { return obok() / "nowy.txt"; }

    // Saves the four files into folder(), one result each.
    std::vector<BladZapisu> zapisz_wszystkie() const {
        std::vector<BladZapisu> wyniki;
        for (const Plik& p : PLIKI) wyniki.push_back(p.zapisz(p.dwa_trojkaty ? *dwa_ : *jeden_));
        return wyniki;
    }

    // Nothing outside the target folder changed.
    void sprawdz_otoczenie() const {
        EXPECT_EQ(testy::czytaj_plik(obcy()), OBCA_TRESC) << "written through a link";
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowy()))) << "created through a dangling link";
        EXPECT_EQ(testy::zawartosc_folderu(obok()), std::set<std::string>{"obcy.txt"});
    }

private:
    testy::TymczasowyFolder korzen_;
    std::unique_ptr<Stan> dwa_ = zapisujacy(testy::przyklad_dwoch());
    std::unique_ptr<Stan> jeden_ = zapisujacy(testy::przyklad_jednego(10, 20, 4));

    std::unique_ptr<Stan> zapisujacy(std::unique_ptr<Stan> s) const {
        s->folder_zapisu = folder().string();
        return s;
    }
};

// A test name from the letters and digits of a case's description.
template <typename Przypadek>
std::string nazwa_przypadku(const ::testing::TestParamInfo<Przypadek>& info) {
    std::string nazwa;
    for (const char* c = info.param.opis; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nazwa += *c;
    return nazwa;
}

std::string komunikat(const fs::path& folder, const char* nazwa, const std::string& przyczyna) {
    return "Fehler: " + (folder / nazwa).string() + " nicht geschrieben: " + przyczyna;
}

#ifndef _WIN32
// Runs the saves in a child process that first takes on another user or a
// resource limit, so that the test process keeps its own. The results come
// back through a pipe: 'o' for a save that succeeded, else 'b', the message
// and a line end.
std::vector<BladZapisu> w_procesie_potomnym(const std::function<bool()>& przygotuj,
                                            const std::function<std::vector<BladZapisu>()>& zapisy) {
    const std::optional<std::string> tekst = testy::w_procesie_potomnym(przygotuj, [&] {
        std::string wynik;
        for (const BladZapisu& b : zapisy()) wynik += b ? "b" + *b + "\n" : std::string("o");
        return wynik;
    });
    if (!tekst) {
        ADD_FAILURE() << "child process failed";
        return {};
    }
    const std::string& odebrane = *tekst;
    std::vector<BladZapisu> wyniki;
    for (std::size_t i = 0; i < odebrane.size();) {
        if (odebrane[i] == 'o') {
            wyniki.emplace_back();
            ++i;
        } else {
            const std::size_t koniec = odebrane.find('\n', i);
            wyniki.emplace_back(odebrane.substr(i + 1, koniec - i - 1));
            i = koniec + 1;
        }
    }
    return wyniki;
}

// Writes past 64 bytes fail with EFBIG; the signal is ignored as the program
// does at its start, so that the failure is an error rather than the end.
bool z_malym_limitem_pliku() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}

// Why running as nobody is not possible here, or empty.
std::string bez_nobody() {
    if (::geteuid() != 0) return "only root can run the saves as another user";
    if (!::getpwnam("nobody")) return "no user nobody on this system";
    return {};
}
#endif

// Planted things: at each of the four final names, or at the name the old
// code used for each temporary file.
struct Podrzucone {
    const char* opis;
    bool przy_koncowej;   // at the final name, else at <name>.tmp
    void (*podrzuc)(const Miejsce& m, const fs::path& gdzie);
};

std::ostream& operator<<(std::ostream& os, const Podrzucone& p) { return os << p.opis; }

fs::path miejsce_podrzutu(const Miejsce& m, const Podrzucone& p, const char* nazwa) {
    return m.folder() / (p.przy_koncowej ? std::string(nazwa) : std::string(nazwa) + ".tmp");
}

// Plants the thing at every one of the four names; the names it took.
std::set<std::string> podrzuc_wszedzie(const Miejsce& m, const Podrzucone& p) {
    std::set<std::string> nazwy;
    for (const Plik& plik : PLIKI) {
        const fs::path gdzie = miejsce_podrzutu(m, p, plik.nazwa);
        p.podrzuc(m, gdzie);
        nazwy.insert(gdzie.filename().string());
    }
    return nazwy;
}

// What was planted is still there as it was: the same link, or an empty folder.
void sprawdz_podrzucone(const Miejsce& m, const Podrzucone& p) {
    for (const Plik& plik : PLIKI) {
        const fs::path gdzie = miejsce_podrzutu(m, p, plik.nazwa);
        const fs::file_status stan = fs::symlink_status(gdzie);
        if (fs::is_symlink(stan)) {
            EXPECT_TRUE(fs::read_symlink(gdzie) == m.obcy() || fs::read_symlink(gdzie) == m.nowy()) << gdzie;
        } else {
            EXPECT_TRUE(fs::is_directory(stan) && fs::is_empty(gdzie)) << gdzie;
        }
    }
}

// Each final name holds its expected bytes as a file of its own, not a link.
void sprawdz_zapisane(const Miejsce& m) {
    for (const Plik& plik : PLIKI) {
        const fs::path sciezka = m.folder() / plik.nazwa;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sciezka))) << sciezka;
        EXPECT_EQ(testy::czytaj_plik(sciezka), testy::oczekiwany(plik.nazwa)) << sciezka;
    }
}

const Podrzucone PODRZUCONE[] = {
    // The old temporary name is not used at all any more: nothing there is in the way.
    {"folder at the old temporary name", false,
     [](const Miejsce&, const fs::path& gdzie) { fs::create_directory(gdzie); }},
#ifndef _WIN32
    {"link at the old temporary name to a file elsewhere", false,
     [](const Miejsce& m, const fs::path& gdzie) { fs::create_symlink(m.obcy(), gdzie); }},
    {"dangling link at the old temporary name", false,
     [](const Miejsce& m, const fs::path& gdzie) { fs::create_symlink(m.nowy(), gdzie); }},
    {"link at the final name to a file elsewhere", true,
     [](const Miejsce& m, const fs::path& gdzie) { fs::create_symlink(m.obcy(), gdzie); }},
    {"dangling link at the final name", true,
     [](const Miejsce& m, const fs::path& gdzie) { fs::create_symlink(m.nowy(), gdzie); }},
#endif
};

class PodrzuconeWFolderze : public ::testing::TestWithParam<Podrzucone> {};

// The saver's own folder: links at the final name are replaced, everything
// else planted stays beside the new files.
TEST_P(PodrzuconeWFolderze, NieZapisujePrzezNie) {
    const Podrzucone& p = GetParam();
    Miejsce m;
    fs::create_directory(m.folder());
    const std::set<std::string> podrzucone = podrzuc_wszedzie(m, p);

    for (const BladZapisu& b : m.zapisz_wszystkie()) EXPECT_FALSE(b) << *b;

    sprawdz_zapisane(m);
    m.sprawdz_otoczenie();
    std::set<std::string> oczekiwane;
    for (const Plik& plik : PLIKI) oczekiwane.insert(plik.nazwa);
    if (!p.przy_koncowej) {
        oczekiwane.insert(podrzucone.begin(), podrzucone.end());
        sprawdz_podrzucone(m, p);
    }
    EXPECT_EQ(testy::zawartosc_folderu(m.folder()), oczekiwane) << "temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Przypadki, PodrzuconeWFolderze, ::testing::ValuesIn(PODRZUCONE),
                         nazwa_przypadku<Podrzucone>);

#ifndef _WIN32
// A folder shared by all users (mode 1777) in which root planted the things
// and nobody saves. The kernel's protected_symlinks would not help here: in a
// sticky folder it lets anyone follow a link whose owner owns the folder, and
// root owns both; only the save's refusal to open an existing name keeps the
// other files safe. The sticky bit does forbid replacing another user's entry,
// so at the final name the save fails, with the link and its target untouched.
class PodrzuconeWewspolnymFolderze : public ::testing::TestWithParam<Podrzucone> {};

TEST_P(PodrzuconeWewspolnymFolderze, NobodyNieZapisujePrzezNie) {
    if (const std::string powod = bez_nobody(); !powod.empty()) GTEST_SKIP() << powod;
    const Podrzucone& p = GetParam();
    Miejsce m;
    fs::create_directory(m.folder());
    fs::permissions(m.folder(), fs::perms::all | fs::perms::sticky_bit);
    const std::set<std::string> podrzucone = podrzuc_wszedzie(m, p);

    const std::vector<BladZapisu> wyniki = w_procesie_potomnym(testy::jako_nobody, [&] { return m.zapisz_wszystkie(); });
    ASSERT_EQ(wyniki.size(), std::size(PLIKI));

    m.sprawdz_otoczenie();
    sprawdz_podrzucone(m, p);
    std::set<std::string> oczekiwane = podrzucone;
    if (p.przy_koncowej) {
        for (std::size_t i = 0; i < wyniki.size(); ++i)
            EXPECT_EQ(wyniki[i], komunikat(m.folder(), PLIKI[i].nazwa, "keine Berechtigung"));
    } else {
        for (const BladZapisu& b : wyniki) EXPECT_FALSE(b) << *b;
        sprawdz_zapisane(m);
        for (const Plik& plik : PLIKI) {
            oczekiwane.insert(plik.nazwa);
            struct stat st {};
            ASSERT_EQ(::lstat((m.folder() / plik.nazwa).c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, ::getpwnam("nobody")->pw_uid) << "not written by nobody: " << plik.nazwa;
        }
    }
    EXPECT_EQ(testy::zawartosc_folderu(m.folder()), oczekiwane) << "temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Przypadki, PodrzuconeWewspolnymFolderze, ::testing::ValuesIn(PODRZUCONE),
                         nazwa_przypadku<Podrzucone>);
#endif

// Saves that cannot succeed: the message names the file and the reason, an older file of that name stays as it was, and nothing is left.
enum class Kto { ten_proces, nobody, limit_pliku };

struct Niepowodzenie {
    const char* opis;
    Kto kto;
    bool folder_istnieje;
    bool starszy_plik;
    const char* przyczyna;
};

std::ostream& operator<<(std::ostream& os, const Niepowodzenie& n) { return os << n.opis; }

class NieudanyZapisDoFolderu : public ::testing::TestWithParam<Niepowodzenie> {};

TEST_P(NieudanyZapisDoFolderu, KomunikatBezPlikuTymczasowego) {
    const Niepowodzenie& n = GetParam();
    Miejsce m;
    std::set<std::string> przed;
    if (n.folder_istnieje) {
        fs::create_directory(m.folder());
        // Owner-only writing, whatever the umask: closed to nobody.
        fs::permissions(m.folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        if (n.starszy_plik)
            for (const Plik& plik : PLIKI) testy::zapisz_plik(m.folder() / plik.nazwa, STARSZA_TRESC);
        przed = testy::zawartosc_folderu(m.folder());
    }

    std::vector<BladZapisu> wyniki;
    switch (n.kto) {
        case Kto::ten_proces:
            wyniki = m.zapisz_wszystkie();
            break;
#ifndef _WIN32
        case Kto::nobody:
            if (const std::string powod = bez_nobody(); !powod.empty()) GTEST_SKIP() << powod;
            wyniki = w_procesie_potomnym(testy::jako_nobody, [&] { return m.zapisz_wszystkie(); });
            break;
        case Kto::limit_pliku:
            wyniki = w_procesie_potomnym(z_malym_limitem_pliku, [&] { return m.zapisz_wszystkie(); });
            break;
#else
        default:
            FAIL() << "no such case on Windows";
#endif
    }

    ASSERT_EQ(wyniki.size(), std::size(PLIKI));
    for (std::size_t i = 0; i < wyniki.size(); ++i) {
        EXPECT_EQ(wyniki[i], komunikat(m.folder(), PLIKI[i].nazwa, n.przyczyna));
        if (n.starszy_plik) {
            EXPECT_EQ(testy::czytaj_plik(m.folder() / PLIKI[i].nazwa), STARSZA_TRESC);
        }
    }
    if (n.folder_istnieje) {
        EXPECT_EQ(testy::zawartosc_folderu(m.folder()), przed) << "temporary file left";
    } else {
        EXPECT_FALSE(fs::exists(m.folder()));
    }
    m.sprawdz_otoczenie();
}

const Niepowodzenie NIEPOWODZENIA[] = {
    // A folder at the final name: test_bledy_zapisu.cpp.
    {"no such folder", Kto::ten_proces, false, false, "Ordner nicht vorhanden"},
#ifndef _WIN32
    // Root may write anywhere; nobody may not write into root's folder (0755).
    {"folder not writable", Kto::nobody, true, true, "keine Berechtigung"},
    {"file size limit", Kto::limit_pliku, true, true, "Datei zu groß"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Przypadki, NieudanyZapisDoFolderu, ::testing::ValuesIn(NIEPOWODZENIA),
                         nazwa_przypadku<Niepowodzenie>);

#ifndef _WIN32
// A new file gets the mode any program's new file gets: 0666 less the umask,
// not the owner-only mode of a bare temporary file.
class UprawnieniaNowegoPliku : public ::testing::TestWithParam<mode_t> {};

TEST_P(UprawnieniaNowegoPliku, WedlugUmask) {
    Miejsce m;
    fs::create_directory(m.folder());
    const mode_t poprzednia = ::umask(GetParam());
    const std::vector<BladZapisu> wyniki = m.zapisz_wszystkie();
    ::umask(poprzednia);
    for (std::size_t i = 0; i < wyniki.size(); ++i) {
        ASSERT_FALSE(wyniki[i]) << *wyniki[i];
        struct stat st {};
        ASSERT_EQ(::stat((m.folder() / PLIKI[i].nazwa).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~GetParam()) << PLIKI[i].nazwa;
    }
}

INSTANTIATE_TEST_SUITE_P(Umaski, UprawnieniaNowegoPliku, ::testing::Values(022, 002, 077));
#endif

}  // namespace
