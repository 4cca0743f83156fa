#include "terminal/konsola_windows.h"

#include <algorithm>
#include <limits>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <conio.h>
#include <windows.h>

namespace dreiecke {

namespace {

// What the console shows for the byte 30 whatever its code page: ▲.
constexpr wchar_t TROJKAT_GLIF = L'\u25B2';

constexpr char CTRL_C = 3;
constexpr char CTRL_Z = 26;

// Below the 27 screen rows, so the prompt after the program does not overwrite
// the last screen.
constexpr SHORT WIERSZ_PO_EKRANIE = 27;

HANDLE uchwyt(void* h) { return static_cast<HANDLE>(h); }

bool czy_uchwyt(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

}  // namespace

KonsolaWindows::KonsolaWindows()
    : wyjscie_(GetStdHandle(STD_OUTPUT_HANDLE)), wejscie_(GetStdHandle(STD_INPUT_HANDLE)) {
    DWORD tryb = 0;
    konsola_wyjscia_ = czy_uchwyt(uchwyt(wyjscie_)) && GetConsoleMode(uchwyt(wyjscie_), &tryb);
    konsola_wejscia_ = czy_uchwyt(uchwyt(wejscie_)) && GetConsoleMode(uchwyt(wejscie_), &tryb);
    tryb_wejscia_ = tryb;
    if (!konsola_wejscia_) koniec_ = !czy_uchwyt(uchwyt(wejscie_));
}

KonsolaWindows::~KonsolaWindows() {
    wyslij();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (konsola_wyjscia_ && GetConsoleScreenBufferInfo(uchwyt(wyjscie_), &info)) {
        const SHORT wiersz = std::min<SHORT>(WIERSZ_PO_EKRANIE, static_cast<SHORT>(info.dwSize.Y - 1));
        SetConsoleCursorPosition(uchwyt(wyjscie_), COORD{0, wiersz});
    }
    if (konsola_wejscia_) SetConsoleMode(uchwyt(wejscie_), tryb_wejscia_);
}

void KonsolaWindows::gotoxy(int kolumna, int wiersz) {
    wyslij();
    if (!konsola_wyjscia_) return;
    // Positions outside the buffer are refused by the console and change nothing.
    const COORD pozycja{static_cast<SHORT>(kolumna - 1), static_cast<SHORT>(wiersz - 1)};
    SetConsoleCursorPosition(GetStdHandle(STD_OUTPUT_HANDLE), pozycja);
}

void KonsolaWindows::pisz(std::string_view tekst) { bufor_ += tekst; }

void KonsolaWindows::wyslij() {
    if (bufor_.empty()) return;
    if (konsola_wyjscia_) {
        // Through UTF-16, so that the byte 30 shows as the triangle in every
        // code page and font.
        UINT strona = GetConsoleOutputCP();
        if (strona == 0) strona = CP_OEMCP;
        const int dlugosc = static_cast<int>(std::min<size_t>(bufor_.size(), std::numeric_limits<int>::max()));
        std::wstring szeroki(static_cast<size_t>(dlugosc), L'\0');
        const int n = MultiByteToWideChar(strona, 0, bufor_.data(), dlugosc, szeroki.data(), dlugosc);
        szeroki.resize(static_cast<size_t>(std::max(n, 0)));
        std::replace(szeroki.begin(), szeroki.end(), static_cast<wchar_t>(30), TROJKAT_GLIF);
        size_t od = 0;
        while (od < szeroki.size()) {
            const DWORD porcja = static_cast<DWORD>(std::min<size_t>(szeroki.size() - od, 8192));
            DWORD zapisane = 0;
            if (!WriteConsoleW(uchwyt(wyjscie_), szeroki.data() + od, porcja, &zapisane, nullptr) ||
                zapisane == 0)
                break;   // a console that went away: nothing left to show it to
            od += zapisane;
        }
    } else if (czy_uchwyt(uchwyt(wyjscie_))) {
        size_t od = 0;
        while (od < bufor_.size()) {
            const DWORD porcja = static_cast<DWORD>(std::min<size_t>(bufor_.size() - od, 1 << 16));
            DWORD zapisane = 0;
            if (!WriteFile(uchwyt(wyjscie_), bufor_.data() + od, porcja, &zapisane, nullptr) ||
                zapisane == 0)
                break;
            od += zapisane;
        }
    }
    bufor_.clear();
}

void KonsolaWindows::czysc_ekran() {
    // The whole buffer, as "cls" does, without starting a command interpreter.
    wyslij();
    if (!konsola_wyjscia_) return;
    const HANDLE h = uchwyt(wyjscie_);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(h, &info)) return;
    const DWORD komorki = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD zapisane = 0;
    FillConsoleOutputCharacterW(h, L' ', komorki, COORD{0, 0}, &zapisane);
    FillConsoleOutputAttribute(h, info.wAttributes, komorki, COORD{0, 0}, &zapisane);
    // The window back to the top of the buffer, where row 1 is.
    const SMALL_RECT okno{0, 0, static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left),
                          static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top)};
    SetConsoleWindowInfo(h, TRUE, &okno);
    SetConsoleCursorPosition(h, COORD{0, 0});
}

int KonsolaWindows::klawisz_konsoli() {
    // _getch cannot say that the console is gone (Wine's returns 0, which
    // would read as endless special keys): ask the console first.
    DWORD zdarzenia = 0;
    if (!GetNumberOfConsoleInputEvents(uchwyt(wejscie_), &zdarzenia)) {
        koniec_ = true;
        return KONIEC_WEJSCIA;
    }
    const int kod = _getch();
    if (kod < 0 || kod == 0xFFFF) {
        koniec_ = true;
        return KONIEC_WEJSCIA;
    }
    if (kod == 0 || kod == 224) {
        _getch();   // the key's second code
        return KLAWISZ_SPECJALNY;
    }
    // _getch hands Ctrl+C and Ctrl+Z over as keys; they end the input as on
    // a terminal.
    if (kod == CTRL_C || kod == CTRL_Z) {
        koniec_ = true;
        return KONIEC_WEJSCIA;
    }
    return kod;
}

int KonsolaWindows::bajt_wejscia() {
    if (koniec_) return -1;
    unsigned char c = 0;
    DWORD przeczytane = 0;
    // A pipe whose writer closed fails; a file at its end reads nothing.
    if (!ReadFile(uchwyt(wejscie_), &c, 1, &przeczytane, nullptr) || przeczytane == 0) {
        koniec_ = true;
        return -1;
    }
    return c;
}

int KonsolaWindows::klawisz_z_bajtow() {
    const int b = bajt_wejscia();
    if (b < 0) return KONIEC_WEJSCIA;
    // The same two-code form as the console's special keys.
    if (b == 0 || b == 224) {
        bajt_wejscia();
        return KLAWISZ_SPECJALNY;
    }
    return b;
}

int KonsolaWindows::czytaj_klawisz() {
    wyslij();
    if (koniec_) return KONIEC_WEJSCIA;
    return konsola_wejscia_ ? klawisz_konsoli() : klawisz_z_bajtow();
}

bool KonsolaWindows::klawisz_czeka() {
    if (konsola_wejscia_) {
        DWORD zdarzenia = 0;
        // A console that is gone: reading says so at once.
        if (!GetNumberOfConsoleInputEvents(uchwyt(wejscie_), &zdarzenia)) return true;
        return _kbhit() != 0;
    }
    if (GetFileType(uchwyt(wejscie_)) == FILE_TYPE_PIPE) {
        DWORD dostepne = 0;
        if (!PeekNamedPipe(uchwyt(wejscie_), nullptr, 0, nullptr, &dostepne, nullptr)) return true;
        return dostepne > 0;
    }
    return true;   // a file answers at once
}

int KonsolaWindows::czytaj_klawisz_w_czasie(int limit_ms) {
    wyslij();
    const ULONGLONG koniec_czasu = GetTickCount64() + static_cast<ULONGLONG>(std::max(limit_ms, 0));
    for (;;) {
        if (koniec_) return KONIEC_WEJSCIA;
        if (klawisz_czeka()) return czytaj_klawisz();
        if (GetTickCount64() >= koniec_czasu) return BRAK_KLAWISZA;
        Sleep(10);
    }
}

bool KonsolaWindows::wiersz_konsoli(CzytnikWpisu& czytnik) {
    // The console's line editing: echo, Backspace, Enter ends the line.
    const HANDLE h = uchwyt(wejscie_);
    constexpr DWORD bez = ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;
    SetConsoleMode(h, (tryb_wejscia_ & ~bez) | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    bool cokolwiek = false;
    bool caly = false;
    while (!caly) {
        wchar_t znaki[256];
        DWORD przeczytane = 0;
        if (!ReadConsoleW(h, znaki, 256, &przeczytane, nullptr) || przeczytane == 0) {
            koniec_ = true;
            break;
        }
        cokolwiek = true;
        for (DWORD i = 0; i < przeczytane; ++i) {
            // Only ASCII can be part of a number; anything else ends it.
            const wchar_t z = znaki[i];
            czytnik.dodaj(z < 0x80 ? static_cast<char>(z) : '?');
            if (z == L'\n') caly = true;
        }
    }
    SetConsoleMode(h, tryb_wejscia_);
    return cokolwiek;
}

bool KonsolaWindows::wiersz_z_bajtow(CzytnikWpisu& czytnik) {
    int b = bajt_wejscia();
    if (b < 0) return false;
    while (b >= 0) {
        czytnik.dodaj(static_cast<char>(b));
        if (b == '\n') break;
        b = bajt_wejscia();
    }
    return true;
}

Wpis KonsolaWindows::czytaj_liczbe() {
    wyslij();
    for (;;) {
        if (koniec_) return Wpis{Wpis::Rodzaj::koniec, 0};
        CzytnikWpisu czytnik;
        const bool wiersz = konsola_wejscia_ ? wiersz_konsoli(czytnik) : wiersz_z_bajtow(czytnik);
        if (!wiersz) return Wpis{Wpis::Rodzaj::koniec, 0};
        if (const auto wpis = czytnik.wynik()) {
            if (wpis->rodzaj == Wpis::Rodzaj::koniec) koniec_ = true;
            return *wpis;
        }
    }
}

KonsolaWindows::Rozmiar KonsolaWindows::rozmiar_okna() const {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!konsola_wyjscia_ || !GetConsoleScreenBufferInfo(uchwyt(wyjscie_), &info)) return {};
    return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

}  // namespace dreiecke
