#include "zapis/zapis_atomowy.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "zapis/zapis_atomowy_system.h"

namespace dreiecke {

namespace zapis_atomowy {

std::string losowy_przyrostek() {
    static constexpr char ZNAKI[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned LICZBA_ZNAKOW = sizeof ZNAKI - 1;
    // Bytes from the system's random source: a sequence seeded from the time
    // or the process number could be foretold by whoever plants a link. A
    // byte at or above the last whole multiple of the alphabet is passed
    // over, so that every letter is as likely.
    constexpr unsigned GRANICA = 256 / LICZBA_ZNAKOW * LICZBA_ZNAKOW;
    std::string przyrostek(".");
    unsigned char bajty[16];
    while (przyrostek.size() < 9) {
        losowe_bajty(bajty, sizeof bajty);
        for (const unsigned char b : bajty)
            if (b < GRANICA && przyrostek.size() < 9) przyrostek += ZNAKI[b % LICZBA_ZNAKOW];
    }
    return przyrostek;
}

std::string (*przyrostek_tymczasowy)() = losowy_przyrostek;

std::string przyczyna(std::errc blad) {
    switch (blad) {
        case std::errc::no_space_on_device: return "kein Platz mehr auf dem Datenträger";
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted: return "keine Berechtigung";
        case std::errc::is_a_directory: return "Ordner gleichen Namens im Weg";
        case std::errc::read_only_file_system: return "Datenträger schreibgeschützt";
        case std::errc::no_such_file_or_directory:   // the folder is gone, or never was
        case std::errc::not_a_directory: return "Ordner nicht vorhanden";
        case std::errc::file_too_large: return "Datei zu groß";
        default: return std::make_error_code(blad).message();
    }
}

}  // namespace zapis_atomowy

namespace {

namespace fs = std::filesystem;

fs::path sciezka_celu(const std::string& folder, const std::string& nazwa) {
    return folder.empty() ? fs::path(nazwa) : fs::path(folder) / nazwa;
}

std::string komunikat(const fs::path& cel, const std::string& przyczyna) { return komunikat_zapisu(cel.string(), przyczyna); }

}  // namespace

std::string sciezka_zapisu(const std::string& folder, const std::string& nazwa) {
    return sciezka_celu(folder, nazwa).string();
}

// Appended piece by piece: GCC 12 at -O3 mistakes a chain that starts with a
// literal for an overlapping copy.
std::string komunikat_zapisu(const std::string& sciezka, const std::string& przyczyna) {
    std::string tekst("Fehler: ");
    tekst += sciezka;
    tekst += " nicht geschrieben: ";
    tekst += przyczyna;
    return tekst;
}

BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc) {
    const fs::path cel = sciezka_celu(folder, nazwa);
    zapis_atomowy::Wsad wsad(cel.parent_path());
    std::optional<std::string> przyczyna = wsad.przygotuj(cel.filename().string(), tresc, true);
    if (!przyczyna) przyczyna = wsad.zamien(0);
    if (przyczyna) return komunikat(cel, *przyczyna);
    wsad.utrwal_folder();
    return std::nullopt;
}

// The batch's writer: one thread that writes the temporary files in the
// order they were handed over, so that building the next file's content and
// writing the last one's go on at the same time.
struct ZapisWsadowy::Pisarz {
    struct Plik {
        std::size_t numer;
        std::string nazwa, tresc;
    };

    Pisarz(zapis_atomowy::Wsad& wsad, std::vector<BladZapisu>& bledy, const std::string& folder)
        : watek([this, &wsad, &bledy, &folder] { pracuj(wsad, bledy, folder); }) {}
    ~Pisarz() { zatrzymaj(); }

    void dodaj(Plik plik) {
        {
            const std::lock_guard blokada(mutex);
            kolejka.push_back(std::move(plik));
        }
        sygnal.notify_one();
    }

    // Every file handed over is written (or failed) once this returns.
    void zatrzymaj() {
        {
            const std::lock_guard blokada(mutex);
            koniec = true;
        }
        sygnal.notify_one();
        if (watek.joinable()) watek.join();
    }

    void pracuj(zapis_atomowy::Wsad& wsad, std::vector<BladZapisu>& bledy, const std::string& folder) {
        zapis_atomowy::watek_pisarza();
        for (;;) {
            Plik plik;
            {
                std::unique_lock blokada(mutex);
                sygnal.wait(blokada, [this] { return koniec || !kolejka.empty(); });
                if (kolejka.empty()) return;
                plik = std::move(kolejka.front());
                kolejka.pop_front();
            }
            const std::optional<std::string> przyczyna = wsad.przygotuj(plik.nazwa, plik.tresc, false);
            if (!przyczyna) continue;
            BladZapisu blad = komunikat(sciezka_celu(folder, plik.nazwa), *przyczyna);
            // The caller reads the messages only after zatrzymaj(), and grows
            // the vector only under the lock before handing a file over.
            const std::lock_guard blokada(mutex);
            bledy[plik.numer] = std::move(blad);
        }
    }

    std::mutex mutex;
    std::condition_variable sygnal;
    std::deque<Plik> kolejka;
    bool koniec = false;
    std::thread watek;   // last: it starts once everything above exists
};

ZapisWsadowy::ZapisWsadowy(const std::string& folder)
    : folder_(folder), wsad_(std::make_unique<zapis_atomowy::Wsad>(folder)) {
    pisarz_ = std::make_unique<Pisarz>(*wsad_, bledy_, folder_);
}

ZapisWsadowy::~ZapisWsadowy() { pisarz_.reset(); }

void ZapisWsadowy::dodaj(std::string nazwa, std::string tresc) {
    std::size_t numer = 0;
    nazwy_.push_back(nazwa);
    {
        const std::lock_guard blokada(pisarz_->mutex);
        numer = bledy_.size();
        bledy_.emplace_back();
    }
    pisarz_->dodaj({numer, std::move(nazwa), std::move(tresc)});
}

std::vector<BladZapisu> ZapisWsadowy::zakoncz() {
    pisarz_->zatrzymaj();
    bool przemianowane = false;
    const std::optional<std::string> dane = wsad_->utrwal_dane();
    for (std::size_t i = 0; i < bledy_.size(); ++i) {
        if (bledy_[i]) continue;
        std::optional<std::string> przyczyna = dane;
        if (przyczyna) {
            wsad_->porzuc(i);
        } else {
            przyczyna = wsad_->zamien(i);
        }
        if (przyczyna) {
            bledy_[i] = komunikat(sciezka_celu(folder_, nazwy_[i]), *przyczyna);
        } else {
            przemianowane = true;
        }
    }
    if (przemianowane) wsad_->utrwal_folder();
    return std::move(bledy_);
}

}  // namespace dreiecke
