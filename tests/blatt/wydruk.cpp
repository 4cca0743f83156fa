#ifndef _WIN32
#include "blatt/wydruk.h"

#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace testy {

int uruchom(const std::string& polecenie, const std::filesystem::path& wyjscie) {
    const std::string pelne = "timeout 120 " + polecenie + " >'" + wyjscie.string() + "' 2>&1";
    const int status = std::system(pelne.c_str());
    return status == -1 ? -1 : WEXITSTATUS(status);
}

std::string splaszcz(const std::string& t) {
    std::string w;
    for (const char z : t) {
        const bool bialy = std::isspace(static_cast<unsigned char>(z)) != 0;
        if (bialy && (w.empty() || w.back() == ' ')) continue;
        w += bialy ? ' ' : z;
    }
    return w;
}

bool zawiera(const std::string& tekst, const std::string& napis) {
    for (size_t i = tekst.find(napis); i != std::string::npos; i = tekst.find(napis, i + 1)) {
        const bool przed = i == 0 || !std::isalnum(static_cast<unsigned char>(tekst[i - 1]));
        const size_t k = i + napis.size();
        const bool po = k == tekst.size() || (!std::isdigit(static_cast<unsigned char>(tekst[k])) && tekst[k] != '/');
        if (przed && po) return true;
    }
    return false;
}

#ifdef DREIECKE_PNG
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
#endif

}  // namespace testy
#endif
