#include "blatt/tresc_zadania.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke {

std::string mm(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return zlacz(std::string_view(buf, static_cast<size_t>(wynik.ptr - buf)), "mm");
}

std::string lista_wartosci(const std::vector<Wartosc>& wartosci) {
    std::string w;
    for (size_t i = 0; i < wartosci.size(); ++i) {
        if (i > 0) w += i + 1 == wartosci.size() ? " und " : ", ";
        w += wartosci[i].napis();
    }
    return w;
}

namespace {

const Akapit ABSCHNITTE = {{"Die Höhe ha teilt die Seite a eines Dreiecks in die Abschnitte a1 (an der Seite b) "
                            "und a2 (an der Seite c)."}};
constexpr char TEILDREIECKE[] =
    "Die Höhe ha teilt ein Dreieck in zwei rechtwinklige Dreiecke: eines mit den Katheten a1 und ha und der "
    "Hypotenuse b, eines mit a2, ha und c. ";

std::string zapis(ZapisUlamkow ulamki) {
    static_assert(MIEJSCA_DZIESIETNE == 2, "the words say two places");
    return ulamki == ZapisUlamkow::mieszane ? "als gemischte Zahlen"
                                            : "als Dezimalzahlen, auf zwei Nachkommastellen gerundet";
}

}  // namespace

TrescZadania tresc_zadania(const Zadanie& z, const RysunekZadania& r, ZapisUlamkow ulamki) {
    const Akapit gegeben = {{"Gegeben:", true}, {zlacz(" ", lista_wartosci(z.gegeben))}};
    switch (z.rodzaj) {
        case RodzajZadania::berechnen:
            return {{ABSCHNITTE,
                     gegeben,
                     {{"Berechne", true},
                      {zlacz(" die Seiten a, b und c, den Umfang U, den Flächeninhalt F und die Höhen hb und hc (",
                             zapis(ulamki), ").")}}},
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
        case RodzajZadania::rueckwaerts:
            return {{ABSCHNITTE,
                     gegeben,
                     {{"Berechne", true},
                      {" die Abschnitte a1 und a2, die Seite a, den Umfang U und den Flächeninhalt F."}}},
                    std::nullopt};
        case RodzajZadania::heron:
            return {{{{"Von einem Dreieck kennt man nur die drei Seiten."}},
                     gegeben,
                     {{"Berechne", true},
                      {zlacz(" die Höhe ha (über die zwei rechtwinkligen Dreiecke, in die ha das Dreieck teilt, oder "
                             "mit der Formel des Heron), den Flächeninhalt F und die Höhen hb und hc (",
                             zapis(ulamki), ").")}}},
                    std::nullopt};
        case RodzajZadania::parallelogramm:
            return {{{{zlacz(TEILDREIECKE,
                             "Jedes wird mit einer um 180° gedrehten Kopie an der Höhe ha zu einem Parallelogramm "
                             "ergänzt: Parallelogramm 1 mit den Seiten a1 und b, Parallelogramm 2 mit den Seiten a2 "
                             "und c.")}},
                     gegeben,
                     {{"Berechne", true},
                      {" die Flächeninhalte F1 und F2 und die Umfänge U1 und U2 der beiden Parallelogramme."}}},
                    std::nullopt};
        case RodzajZadania::rechtwinklig:
            return {{{{zlacz(TEILDREIECKE,
                             "An die Kathete ha jedes Teils wird ein Rechteck der Breite g gesetzt: Es entstehen zwei "
                             "rechtwinklige Trapeze mit der oberen Grundseite g und der Höhe ha, Trapez 1 mit der "
                             "unteren Grundseite a1 + g, Trapez 2 mit a2 + g.")}},
                     gegeben,
                     {{"Berechne", true},
                      {" die Flächeninhalte F1 und F2 und die Umfänge U1 und U2 der beiden Trapeze."}}},
                    std::nullopt};
        case RodzajZadania::hoehen:
            return {{{{"Von einem Dreieck kennt man die drei Seiten und den Flächeninhalt."}},
                     gegeben,
                     {{"Berechne", true}, {zlacz(" die drei Höhen ha, hb und hc (", zapis(ulamki), ").")}}},
                    std::nullopt};
    }
    return {{gegeben}, std::nullopt};
}

std::string tytul_rozwiazania(const Zadanie& z, size_t i) {
    return zlacz("Aufgabe ", std::to_string(i + 1), " (Dreieck Nr. ", tekst_calkowity(z.nr), ")");
}

std::string opis_skali(const RysunekZadania& r) {
    return zlacz(r.figury.size() > 1 ? "Zeichnungen" : "Zeichnung", " im Maßstab 1 LE ≙ ", r.skala);
}

std::string opis_powtorki(const std::string& polecenie) {
    return zlacz("Dieselben Aufgaben wieder mit: ", polecenie);
}

std::string tekst_punktow(int32_t n) {
    return n == 1 ? std::string("1 Punkt") : zlacz(tekst_calkowity(n), " Punkte");
}

std::string pole_punktow(int32_t suma) { return zlacz("______ / ", tekst_punktow(suma)); }

std::string suma_punktow(int32_t suma) { return zlacz("Zusammen ", tekst_punktow(suma)); }

}  // namespace dreiecke
