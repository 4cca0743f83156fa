// Saving a whole file under its final name in one step: the content goes into
// a new file of its own in the same folder, which then replaces the final name.
// A half-written file never carries the final name, a crash leaves the older
// file or the new one, and nothing planted in the folder is written through.
// The folder is opened once and every step works relative to it, so a folder
// renamed meanwhile takes the files along and keeps no temporary file; an
// ending signal (TERM, INT, HUP, QUIT, ...) removes the temporary files that
// exist at that moment before the program ends. Only SIGKILL can leave one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dreiecke {

// Empty when the file was written; otherwise the German message for the save
// menu, e.g. "Fehler: dreieck_7_8.zir nicht geschrieben: keine Berechtigung".
using BladZapisu = std::optional<std::string>;

// Writes tresc as nazwa in folder (empty: the working folder). A link standing
// at the final name is replaced, never followed. On failure nothing it created
// remains, an older file of that name is untouched, and the message names the
// file as folder/nazwa with the reason: the common ones (no room, no
// permission, a folder in the way, a read-only medium, no such folder, a file
// too large) in German, any other as the system says it.
BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc);

// The file as the messages name it: folder/nazwa, or nazwa in the working folder.
std::string sciezka_zapisu(const std::string& folder, const std::string& nazwa);
// "Fehler: <sciezka> nicht geschrieben: <przyczyna>", for a file that failed
// or whose contents could not be made.
std::string komunikat_zapisu(const std::string& sciezka, const std::string& przyczyna);

namespace zapis_atomowy {
class Wsad;
}

// Many files into one folder as one batch, with the guarantees of zapisz_plik
// for each: every temporary file is written first, their data made durable
// together, then all are renamed and the folder flushed once.
class ZapisWsadowy {
public:
    explicit ZapisWsadowy(const std::string& folder);
    ~ZapisWsadowy();   // a batch never finished leaves no temporary file
    ZapisWsadowy(const ZapisWsadowy&) = delete;
    ZapisWsadowy& operator=(const ZapisWsadowy&) = delete;

    // Hands the temporary file for nazwa to the batch's writer, which writes
    // it while the caller builds the next; nothing carries a final name until
    // zakoncz(). The contents move to the writer when the caller lets them go.
    void dodaj(std::string nazwa, std::string tresc);
    // Finishes the batch: per dodaj() in its order, the result zapisz_plik
    // would have given.
    std::vector<BladZapisu> zakoncz();

private:
    struct Pisarz;
    std::string folder_;
    std::unique_ptr<zapis_atomowy::Wsad> wsad_;
    std::vector<std::string> nazwy_;   // each file's name, for its message
    std::vector<BladZapisu> bledy_;
    std::unique_ptr<Pisarz> pisarz_;   // after wsad_: it stops before the files go
};

}  // namespace dreiecke
