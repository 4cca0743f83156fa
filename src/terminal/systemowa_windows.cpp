#include "terminal/konsola_windows.h"
#include "terminal/okno.h"
#include "terminal/systemowa.h"

namespace dreiecke {

std::unique_ptr<Konsola> otworz_konsole() { return std::make_unique<KonsolaWindows>(); }

bool czekaj_na_okno(Konsola& konsola) {
    auto* okno = dynamic_cast<KonsolaWindows*>(&konsola);
    if (okno == nullptr) return true;
    // Output that is no console reports no size, so it has no window to be too small.
    return czekaj_na_rozmiar(konsola, [okno] {
        const KonsolaWindows::Rozmiar r = okno->rozmiar_okna();
        return RozmiarOkna{r.kolumny, r.wiersze};
    });
}

}  // namespace dreiecke
