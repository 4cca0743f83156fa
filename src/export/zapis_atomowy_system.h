// The platform half of the safe save (zapis_atomowy_posix.cpp or
// zapis_atomowy_windows.cpp) and what both halves share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dreiecke::zapis_atomowy {

// Writes tresc to a new temporary file beside cel, makes it durable and moves
// it over cel. Empty on success, else the reason in English; the temporary
// file is gone either way.
std::optional<std::string> zapisz(const std::filesystem::path& cel, std::string_view tresc);

// "<cel>.<random letters and digits>": a name nobody can guess in advance, so
// that nothing can be planted there; its creation still refuses any existing
// entry, and a few tries cover a clash.
std::filesystem::path nazwa_tymczasowa(const std::filesystem::path& cel);
inline constexpr int PROBY_NAZWY = 16;

}  // namespace dreiecke::zapis_atomowy
