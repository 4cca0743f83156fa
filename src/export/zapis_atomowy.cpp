/*
 * Saves one file or a batch through a Wsad, which prepares the content first and puts it under the
 * final name in a separate step. A ZapisWsadowy makes itself the current batch while it lives;
 * dodaj prepares files and zakoncz replaces the final names together. Reasons for a failure become
 * German messages naming the target.
 */
#include "export/zapis_atomowy.h"

#include <filesystem>
#include <random>

#include "arith/zlacz.h"
#include "export/zapis_atomowy_system.h"

namespace dreiecke {

namespace zapis_atomowy {

std::string losowy_przyrostek() {
    static constexpr char ZNAKI[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The system's random source: a sequence seeded from the time or the
    // process number could be foretold by whoever plants a link. Opened once:
    // a batch asks for thousands of names.
    thread_local std::random_device los;
    // Both bounds are inclusive: 62 characters and the closing null make sizeof 63, so the last
    // index is 61, the digit 9.
    std::uniform_int_distribution<std::size_t> znak(0, sizeof ZNAKI - 2);
    std::string przyrostek(".");
    for (int i = 0; i < 8; ++i) przyrostek += ZNAKI[znak(los)];
    return przyrostek;
}

std::string (*przyrostek_tymczasowy)() = losowy_przyrostek;

}  // namespace zapis_atomowy

namespace {

namespace fs = std::filesystem;

fs::path sciezka_celu(const std::string& folder, const std::string& nazwa) {
    return folder.empty() ? fs::path(nazwa) : fs::path(folder) / nazwa;
}

std::string komunikat(const fs::path& cel, const std::string& przyczyna) {
    return zlacz("Fehler: ", cel.string(), " nicht geschrieben: ", przyczyna);
}

ZapisWsadowy* g_biezacy = nullptr;

}  // namespace

BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc) {
    const fs::path cel = sciezka_celu(folder, nazwa);
    zapis_atomowy::Wsad wsad(cel.parent_path());
    // With true this save needs no utrwal_dane call; the batch passes false and makes that call
    // once for all its files.
    std::optional<std::string> przyczyna = wsad.przygotuj(cel.filename().string(), tresc, true);
    if (!przyczyna) przyczyna = wsad.zamien(0);
    if (przyczyna) return komunikat(cel, *przyczyna);
    wsad.utrwal_folder();
    return std::nullopt;
}

ZapisWsadowy::ZapisWsadowy(const std::string& folder)
    : folder_(folder), wsad_(std::make_unique<zapis_atomowy::Wsad>(folder)), poprzedni_(g_biezacy) {
    g_biezacy = this;
}

// Restores the batch that was current before, so nested batches must end in reverse order. Nothing
// is renamed here; zakoncz has to be called first.
ZapisWsadowy::~ZapisWsadowy() { g_biezacy = poprzedni_; }

ZapisWsadowy* ZapisWsadowy::biezacy() { return g_biezacy; }

void ZapisWsadowy::dodaj(const std::string& nazwa, std::string_view tresc) {
    cele_.push_back(sciezka_celu(folder_, nazwa).string());
    const std::optional<std::string> przyczyna = wsad_->przygotuj(nazwa, tresc, false);
    // An entry is added on failure too, which keeps cele_, bledy_ and the indices used in zakoncz
    // in step.
    bledy_.push_back(przyczyna ? BladZapisu(komunikat(cele_.back(), *przyczyna)) : std::nullopt);
}

std::vector<BladZapisu> ZapisWsadowy::zakoncz() {
    bool przemianowane = false;
    const std::optional<std::string> dane = wsad_->utrwal_dane();
    for (std::size_t i = 0; i < bledy_.size(); ++i) {
        if (bledy_[i]) continue;
        // A failure of utrwal_dane counts for every file still pending: each is given up with that
        // same reason.
        std::optional<std::string> przyczyna = dane;
        if (przyczyna) {
            wsad_->porzuc(i);
        } else {
            przyczyna = wsad_->zamien(i);
        }
        if (przyczyna) {
            bledy_[i] = komunikat(cele_[i], *przyczyna);
        } else {
            przemianowane = true;
        }
    }
    if (przemianowane) wsad_->utrwal_folder();
    // The list is moved out, so this is for one call; entry i belongs to the i-th dodaj.
    return std::move(bledy_);
}

}  // namespace dreiecke
