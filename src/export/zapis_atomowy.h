// Saving a whole file under its final name in one step: the content goes into
// a new file of its own in the same folder, which then replaces the final name.
// A half-written file never carries the final name, a crash leaves the older
// file or the new one, and nothing planted in the folder is written through.
#pragma once

#include <optional>
#include <string>

namespace dreiecke {

// Empty when the file was written; otherwise the German message for the save
// menu, e.g. "Fehler: dreieck_7_8.zir nicht geschrieben: Permission denied".
using BladZapisu = std::optional<std::string>;

// Writes tresc as nazwa in folder (empty: the working folder). A link standing
// at the final name is replaced, never followed. On failure nothing it created
// remains, an older file of that name is untouched, and the message names the
// file as folder/nazwa with the system's English reason.
BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc);

}  // namespace dreiecke
