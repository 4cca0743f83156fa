#include "blatt/tresc_zadania.h"

#include <algorithm>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke {

std::string lista_wartosci(const std::vector<Wartosc>& wartosci) {
    std::string w;
    for (size_t i = 0; i < wartosci.size(); ++i) {
        if (i > 0) w += i + 1 == wartosci.size() ? " und " : ", ";
        w += wartosci[i].napis();
    }
    return w;
}

TrescZadania tresc_zadania(const Zadanie& z, const RysunekZadania& r) {
    const Akapit gegeben = {{"Gegeben:", true}, {zlacz(" ", lista_wartosci(z.gegeben))}};
    switch (z.rodzaj) {
        case RodzajZadania::berechnen:
            return {{{{"Die Höhe ha teilt die Seite a eines Dreiecks in die Abschnitte a1 (an der Seite b) und a2 "
                       "(an der Seite c)."}},
                     gegeben,
                     {{"Berechne", true},
                      {" die Seiten a, b und c, den Umfang U, den Flächeninhalt F und die Höhen hb und hc (als "
                       "gemischte Zahlen)."}}},
                    std::nullopt};
        case RodzajZadania::konstruieren:
            return {{gegeben,
                     {{"Konstruiere", true},
                      {zlacz(" das Dreieck im Maßstab 1 LE ≙ ", r.skala,
                             ". Der Fußpunkt der Höhe ha liegt auf der Seite a. Miss die Seite c und gib sie in LE "
                             "an.")}}},
                    std::max(PLATZ_MIN_MM, r.wys * r.mm_na_jednostke + PLATZ_ZAPAS_MM)};
        case RodzajZadania::trapez:
            return {{{{"Ein Dreieck wird entlang der Höhe ha in zwei rechtwinklige Dreiecke zerschnitten. Die Teile "
                       "werden um g auseinandergeschoben: Es entsteht ein Trapez mit der oberen Grundseite g und "
                       "der Höhe ha."}},
                     gegeben,
                     {{"Berechne", true}, {" den Flächeninhalt F und den Umfang U des Trapezes."}}},
                    std::nullopt};
    }
    return {{gegeben}, std::nullopt};
}

std::string tytul_rozwiazania(const Zadanie& z, size_t i) {
    return zlacz("Aufgabe ", std::to_string(i + 1), " (Dreieck Nr. ", tekst_calkowity(z.nr), ")");
}

std::string opis_skali(const RysunekZadania& r) { return zlacz("Zeichnung im Maßstab 1 LE ≙ ", r.skala); }

std::string opis_ziarna(uint32_t ziarno) {
    return zlacz("Dieselben Aufgaben wieder mit --zufall ", std::to_string(ziarno), ".");
}

}  // namespace dreiecke
