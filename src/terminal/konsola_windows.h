// Console on Windows: the screens are drawn into a model of the screen, and
// each update writes the rectangle of cells that changed with one
// WriteConsoleOutputW; _getch for command keys, and number entries typed key
// by key and echoed by the program, as on a POSIX terminal. A change of the
// window's size, where the console reports one, is an event.
// Standard input or output that is not a console (a pipe, a file) is still
// served: keys are taken byte by byte and number entries line by line from
// standard input (read in blocks), and output goes there as plain bytes
// without positions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/bufor_wejscia.h"
#include "terminal/ekran_model.h"
#include "terminal/konsola.h"
#include "terminal/wpis_liczby.h"

namespace dreiecke {

class KonsolaWindows : public Konsola {
public:
    // Takes the standard handles of the process. Console modes it changes are
    // restored by the destructor.
    KonsolaWindows();
    ~KonsolaWindows() override;
    KonsolaWindows(const KonsolaWindows&) = delete;
    KonsolaWindows& operator=(const KonsolaWindows&) = delete;

    void gotoxy(int kolumna, int wiersz) override;
    void pisz(std::string_view tekst) override;
    void czysc_ekran() override;
    // Delivers the buffered screen text, or what changed on the screen.
    void wyslij() override;
    // Draws the whole screen again.
    void odswiez() override;
    // Columns and rows of the visible window; 0 x 0 when output is no console.
    RozmiarOkna rozmiar_okna() const override;

    Zdarzenie czekaj_na_klawisz(int limit_ms = -1) override;
    Zdarzenie czekaj_na_wpis() override;
    void zakoncz_wejscie() override { koniec_ = true; }
    void zachowaj_ekran() override;
    void przywroc_ekran() override;

private:
    // The console's input events up to the next key for _getch, or a change
    // of the window's size; cisza when neither came within limit_ms.
    Zdarzenie zdarzenie_konsoli(int limit_ms);
    // The key _getch has for us, after zdarzenie_konsoli said there is one.
    int klawisz_konsoli();
    int bajt_wejscia();              // -1 end of input
    int klawisz_z_bajtow();
    bool klawisz_czeka();
    // One line into the reader; false when the input ended before any of it.
    // The console's own line editing serves input from a console whose
    // output goes elsewhere.
    bool wiersz_konsoli(CzytnikWpisu& czytnik);
    bool wiersz_z_bajtow(CzytnikWpisu& czytnik);
    void rysuj();   // the model's changes onto the console

    void* wyjscie_;                  // HANDLE of standard output
    void* wejscie_;                  // HANDLE of standard input
    bool konsola_wyjscia_ = false;   // output is a console screen buffer
    bool konsola_wejscia_ = false;   // input is a console input buffer
    unsigned long tryb_wejscia_ = 0; // input mode found at the start
    unsigned short atrybuty_ = 7;    // colours found at the start
    std::string bufor_;              // text for output that is no console
    EkranModel model_;
    std::optional<EkranModel::Obraz> zachowany_;
    std::optional<EdycjaWpisu> edycja_;   // a number entry under way
    BuforWejscia bufor_wejscia_;     // read ahead from a pipe or a file
    bool koniec_ = false;
};

}  // namespace dreiecke
