// The built program with a subcommand: files, output and exit status as the
// command line promises, and the interactive program never started.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/pliki_eksport.h"
#include "terminal/wywolanie.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

// Each test has its own folder, which serves the started program as working folder or as target.
class PolecenieProgramu : public ::testing::Test {
protected:
    TymczasowyFolder folder_;
};

TEST_F(PolecenieProgramu, TrapezZSvgDoFolderuCelu) {
    fs::create_directory(folder_.sciezka() / "ziel");
    // The target is relative and so resolved against the program's working folder. --svg stands
    // after the numbers here, although it is a global option.
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", "ziel", "trapez", "6", "10", "20", "4", "--svg"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    // Joining with an empty path appends the separator, giving "ziel/". The program prints paths
    // with the folder as it was given, not made absolute.
    const std::string z = (fs::path("ziel") / "").string();
    EXPECT_EQ(w.wyjscie, z + "dreieck_6_trapez.zir\n" + z + "dreieck_6_trapez.svg\n" + z +
                             "trapez_rechtwinklingen_aus_dreieck_6.zir\n" + z +
                             "trapez_rechtwinklingen_aus_dreieck_6.svg\n" + z + "parallel_aus_dreieck_6.zir\n" + z +
                             "parallel_aus_dreieck_6.svg\n");
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "ziel" / "dreieck_6_trapez.zir"), wzorzec_trojkata_z_trapezem(6));
}

TEST_F(PolecenieProgramu, BladWywolaniaStatus2) {
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"paar", "6", "974"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, "dreiecke paar: Dreiecksnummer nicht zwischen 1 und 973: 974\n"
                       "Hilfe mit \"dreiecke paar --help\".\n");
    // The working folder is the default target, so a file written in spite of the error would show
    // up here.
    EXPECT_EQ(pliki_w(folder_.sciezka()), std::set<std::string>{});
}

TEST_F(PolecenieProgramu, ListeCsvCalegoKatalogu) {
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"liste", "--format", "csv"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), 974);
    EXPECT_EQ(w.wyjscie.rfind("nr,a1,a2,ha,a,b,c,hb,hc,U,F,", 0), 0u);
}

// Standard output on a full device: the files are written, the paths are not;
// a failed job with a German message. Standard error goes to a file.
TEST_F(PolecenieProgramu, PelneUrzadzenieToStatus1) {
    struct Przypadek {
        std::vector<std::string> argumenty;
        std::set<std::string> pliki;
    };
    // The expected sets include "bledy", since the file that takes standard error lies in the same
    // folder as the results.
    const Przypadek przypadki[] = {{{"liste"}, {"bledy"}}, {{"paar", "6", "38"}, {"bledy", "dreieck_6_38.zir"}}};
    for (const Przypadek& p : przypadki) {
        const fs::path bledy = folder_.sciezka() / "bledy";
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        // Descriptor 1 of the child is opened on a device that fails every write for lack of
        // space. The error file is truncated when opened, so each round reads only its own
        // message.
        posix_spawn_file_actions_addopen(&akcje, 1, "/dev/full", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&akcje, 2, bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::string program = DREIECKE_PROGRAM;
        // The child inherits the working folder of the test process, hence the full path of the
        // target.
        std::string ziel = folder_.sciezka().string();
        std::vector<std::string> slowa = {program, "--ziel", ziel};
        slowa.insert(slowa.end(), p.argumenty.begin(), p.argumenty.end());
        std::vector<char*> argv;
        // The pointers go into the strings of `slowa`, so the list must be complete by now.
        // `posix_spawn` takes non-const pointers and finds the end by the null pointer added
        // below.
        for (std::string& s : slowa) argv.push_back(s.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&akcje);
        int status = 0;
        // Waiting first guarantees that the child has finished writing before its files are read.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The exit code has a meaning only after a normal exit, so `WIFEXITED` is tested first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(czytaj_plik(bledy), "dreiecke: Fehler: Standardausgabe nicht geschrieben\n");
        EXPECT_EQ(pliki_w(folder_.sciezka()), p.pliki);
        // In the round with liste there is no such file; `fs::remove` then just returns false.
        fs::remove(folder_.sciezka() / "dreieck_6_38.zir");
    }
}

// A file the system refuses: the reason in German on standard error, status
// 1, nothing left behind. A folder in the way stops root too; into a folder
// without write permission the program runs as nobody when the test runs
// as root.
TEST_F(PolecenieProgramu, NieudanyZapisZPowodemPoNiemiecku) {
    struct Przypadek {
        const char* opis;
        std::vector<std::string> argumenty;
        const char* plik;
        bool folder_w_miejscu;   // else the working folder is read-only
        const char* przyczyna;
    };
    const Przypadek przypadki[] = {
        {"folder in the way", {"paar", "6", "38"}, "dreieck_6_38.zir", true, "Ordner gleichen Namens im Weg"},
        {"sheet, folder in the way", {"blatt", "6", "7"}, "arbeitsblatt.html", true, "Ordner gleichen Namens im Weg"},
        {"read-only folder", {"paar", "6", "38"}, "dreieck_6_38.zir", false, "keine Berechtigung"},
        {"sheet, read-only folder", {"blatt", "6", "7"}, "arbeitsblatt.html", false, "keine Berechtigung"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const fs::path tu = folder_.sciezka() / p.opis;
        fs::create_directory(tu);
        std::optional<WynikWywolania> wynik;
        if (p.folder_w_miejscu) {
            fs::create_directory(tu / p.plik);
            wynik = wywolaj(tu, p.argumenty);
        } else {
            fs::permissions(tu, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
            wynik = wywolaj_bez_uprawnien(tu, p.argumenty);
            fs::permissions(tu, fs::perms::owner_all);
            if (!wynik) GTEST_SKIP() << "no user nobody to run as";
        }
        ASSERT_TRUE(wynik->zakonczony);
        EXPECT_EQ(wynik->kod, 1);
        EXPECT_EQ(wynik->wyjscie, "");
        EXPECT_EQ(wynik->bledy, std::string("dreiecke: Fehler: ") + p.plik + " nicht geschrieben: " + p.przyczyna + "\n");
        EXPECT_EQ(pliki_w(tu), p.folder_w_miejscu ? std::set<std::string>{p.plik} : std::set<std::string>{});
    }
}

// The catalogue's notice on standard error: the lines with proper umlauts,
// and no key prompt, since nothing waits for a key.
TEST_F(PolecenieProgramu, UwagaKataloguBezKlawisza) {
    kopiuj_katalog(folder_.sciezka());
    fs::remove(folder_.sciezka() / "Daten" / "wys_ha.txt");
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"liste", "--von", "6", "--bis", "6"});
    ASSERT_TRUE(w.zakonczony);
    // An incomplete catalogue is a notice and not a failure, so the status stays 0 although
    // standard error has text.
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.bledy, "dreiecke: Der Dreieckskatalog ist unvollständig oder fehlerhaft.\n"
                       "dreiecke: Daten/wys_ha.txt: fehlt\n"
                       "dreiecke: Das Programm arbeitet mit dem Gelesenen weiter; was fehlt, ist 0.\n");
    // The table begins with its header at the first character, so none of the notice went to
    // standard output.
    EXPECT_EQ(w.wyjscie.rfind("Nr", 0), 0u) << w.wyjscie;
}

}  // namespace
}  // namespace testy
