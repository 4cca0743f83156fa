/*
 * Reads a child process's output to its end through a pipe before collecting its exit status.
 */
#include "eksport/polecenie.h"

#include <cstdio>

namespace testy {

std::string wyjscie_polecenia(const std::string& polecenie, int& status) {
    std::string wynik;
    FILE* potok = ::popen(polecenie.c_str(), "r");
    if (!potok) {
        status = -1;
        return wynik;
    }
    char bufor[4096];
    // The explicit n keeps zero bytes and short reads intact.
    for (size_t n; (n = std::fread(bufor, 1, sizeof bufor, potok)) > 0;) wynik.append(bufor, n);
    status = ::pclose(potok);
    return wynik;
}

}  // namespace testy
