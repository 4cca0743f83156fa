/*
 * Makes this process's console a KonsolaWindows that the caller owns.
 */
#include "terminal/konsola_windows.h"
#include "terminal/systemowa.h"

namespace dreiecke {

std::unique_ptr<Konsola> otworz_konsole() { return std::make_unique<KonsolaWindows>(); }

}  // namespace dreiecke
