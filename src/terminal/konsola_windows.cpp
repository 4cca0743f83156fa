#include "terminal/konsola_windows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <conio.h>
#include <windows.h>

#include "terminal/systemowa.h"

namespace dreiecke {

namespace {

// What the console shows for the byte 30 whatever its code page: ▲.
constexpr wchar_t TROJKAT_GLIF = L'\u25B2';

constexpr char CTRL_C = 3;
constexpr int CTRL_L = 12;
constexpr char CTRL_Z = 26;

// Below the 27 screen rows, so the prompt after the program does not overwrite
// the last screen.
constexpr SHORT WIERSZ_PO_EKRANIE = 27;

HANDLE uchwyt(void* h) { return static_cast<HANDLE>(h); }

bool czy_uchwyt(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

// Text in the console's code page as UTF-8, the model's text; the byte 30 stays.
std::string na_utf8(std::string_view tekst) {
    if (std::all_of(tekst.begin(), tekst.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(tekst);
    UINT strona = GetConsoleOutputCP();
    if (strona == 0) strona = CP_OEMCP;
    const int dlugosc = static_cast<int>(std::min<size_t>(tekst.size(), std::numeric_limits<int>::max() / 4));
    std::wstring szeroki(static_cast<size_t>(dlugosc), L'\0');
    const int n = MultiByteToWideChar(strona, 0, tekst.data(), dlugosc, szeroki.data(), dlugosc);
    if (n <= 0) return {};
    std::string wynik(static_cast<size_t>(n) * 3, '\0');
    const int m = WideCharToMultiByte(CP_UTF8, 0, szeroki.data(), n, wynik.data(), n * 3, nullptr, nullptr);
    wynik.resize(static_cast<size_t>(std::max(m, 0)));
    return wynik;
}

// Keys that _getch passes over without returning: left to it, they would
// keep it waiting past a change of the window's size.
bool sam_modyfikator(const KEY_EVENT_RECORD& k) {
    if (k.uChar.UnicodeChar != 0) return false;
    switch (k.wVirtualKeyCode) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
        case VK_LWIN:
        case VK_RWIN:
            return true;
        default:
            return false;
    }
}

}  // namespace

KonsolaWindows::KonsolaWindows()
    : wyjscie_(GetStdHandle(STD_OUTPUT_HANDLE)),
      wejscie_(GetStdHandle(STD_INPUT_HANDLE)),
      model_(KOLUMNY_EKRANU, WIERSZE_EKRANU, true) {
    DWORD tryb = 0;
    konsola_wyjscia_ = czy_uchwyt(uchwyt(wyjscie_)) && GetConsoleMode(uchwyt(wyjscie_), &tryb);
    konsola_wejscia_ = czy_uchwyt(uchwyt(wejscie_)) && GetConsoleMode(uchwyt(wejscie_), &tryb);
    tryb_wejscia_ = tryb;
    if (!konsola_wejscia_) koniec_ = !czy_uchwyt(uchwyt(wejscie_));
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (konsola_wyjscia_ && GetConsoleScreenBufferInfo(uchwyt(wyjscie_), &info)) atrybuty_ = info.wAttributes;
    // A change of the window's size comes as an input event.
    if (konsola_wejscia_) SetConsoleMode(uchwyt(wejscie_), tryb_wejscia_ | ENABLE_WINDOW_INPUT);
}

KonsolaWindows::~KonsolaWindows() {
    wyslij();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (konsola_wyjscia_ && GetConsoleScreenBufferInfo(uchwyt(wyjscie_), &info)) {
        const SHORT wiersz = std::min<SHORT>(WIERSZ_PO_EKRANIE, static_cast<SHORT>(info.dwSize.Y - 1));
        SetConsoleCursorPosition(uchwyt(wyjscie_), COORD{0, wiersz});
    }
    if (konsola_wejscia_) SetConsoleMode(uchwyt(wejscie_), tryb_wejscia_);
    // A file read ahead is left where the keys used so far end, for whoever
    // reads it next; a pipe cannot take bytes back.
    if (!bufor_wejscia_.pusty() && GetFileType(uchwyt(wejscie_)) == FILE_TYPE_DISK) {
        LARGE_INTEGER wstecz;
        wstecz.QuadPart = -static_cast<LONGLONG>(bufor_wejscia_.zostalo());
        SetFilePointerEx(uchwyt(wejscie_), wstecz, nullptr, FILE_CURRENT);
    }
}

void KonsolaWindows::gotoxy(int kolumna, int wiersz) {
    if (konsola_wyjscia_)
        model_.gotoxy(kolumna, wiersz);
    else
        wyslij();   // positions mean nothing in a file
}

void KonsolaWindows::pisz(std::string_view tekst) {
    if (konsola_wyjscia_)
        model_.pisz(na_utf8(tekst));
    else
        bufor_ += tekst;
}

void KonsolaWindows::czysc_ekran() {
    if (konsola_wyjscia_)
        model_.czysc();
    else
        wyslij();
}

void KonsolaWindows::rysuj() {
    const HANDLE h = uchwyt(wyjscie_);
    if (model_.nic_nie_wiadomo()) {
        // The whole buffer, as "cls" does, and the window back to its top,
        // where row 1 is.
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(h, &info)) {
            const DWORD komorki = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
            DWORD zapisane = 0;
            FillConsoleOutputCharacterW(h, L' ', komorki, COORD{0, 0}, &zapisane);
            FillConsoleOutputAttribute(h, atrybuty_, komorki, COORD{0, 0}, &zapisane);
            const SMALL_RECT okno{0, 0, static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left),
                                  static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top)};
            SetConsoleWindowInfo(h, TRUE, &okno);
        }
        model_.wyczyszczony();
    }
    if (const auto p = model_.zmieniony_prostokat()) {
        // One write of the rectangle around every changed cell.
        const SHORT szerokosc = static_cast<SHORT>(p->kolumna_do - p->kolumna_od + 1);
        const SHORT wysokosc = static_cast<SHORT>(p->wiersz_do - p->wiersz_od + 1);
        std::vector<CHAR_INFO> komorki(static_cast<size_t>(szerokosc) * static_cast<size_t>(wysokosc));
        size_t i = 0;
        for (int w = p->wiersz_od; w <= p->wiersz_do; ++w)
            for (int k = p->kolumna_od; k <= p->kolumna_do; ++k, ++i) {
                const char32_t z = model_.znak(k, w);
                komorki[i].Char.UnicodeChar =
                    z == 30 ? TROJKAT_GLIF : z < 0x10000 ? static_cast<wchar_t>(z) : L'?';
                komorki[i].Attributes = atrybuty_;
            }
        SMALL_RECT obszar{static_cast<SHORT>(p->kolumna_od - 1), static_cast<SHORT>(p->wiersz_od - 1),
                          static_cast<SHORT>(p->kolumna_do - 1), static_cast<SHORT>(p->wiersz_do - 1)};
        WriteConsoleOutputW(h, komorki.data(), COORD{szerokosc, wysokosc}, COORD{0, 0}, &obszar);
    }
    // Behind text that ends in the last column the cursor stays in it.
    const SHORT kolumna = static_cast<SHORT>(std::min(model_.kursor_kolumna(), KOLUMNY_EKRANU) - 1);
    SetConsoleCursorPosition(h, COORD{kolumna, static_cast<SHORT>(model_.kursor_wiersz() - 1)});
}

void KonsolaWindows::wyslij() {
    if (konsola_wyjscia_) {
        rysuj();
        return;
    }
    if (bufor_.empty()) return;
    if (czy_uchwyt(uchwyt(wyjscie_))) {
        size_t od = 0;
        while (od < bufor_.size()) {
            const DWORD porcja = static_cast<DWORD>(std::min<size_t>(bufor_.size() - od, 1 << 16));
            DWORD zapisane = 0;
            if (!WriteFile(uchwyt(wyjscie_), bufor_.data() + od, porcja, &zapisane, nullptr) ||
                zapisane == 0)
                break;   // a reader that went away: nothing left to show it to
            od += zapisane;
        }
    }
    bufor_.clear();
}

void KonsolaWindows::odswiez() {
    model_.zapomnij();
    wyslij();
}

void KonsolaWindows::zachowaj_ekran() {
    if (konsola_wyjscia_) zachowany_ = model_.obraz();
}

void KonsolaWindows::przywroc_ekran() {
    if (zachowany_) model_.przywroc(*zachowany_);
    zachowany_.reset();
}

Zdarzenie KonsolaWindows::zdarzenie_konsoli(int limit_ms) {
    const HANDLE h = uchwyt(wejscie_);
    const ULONGLONG koniec_czasu = GetTickCount64() + static_cast<ULONGLONG>(std::max(limit_ms, 0));
    for (;;) {
        // _getch cannot say that the console is gone (Wine's returns 0, which
        // would read as endless special keys): ask the console first.
        DWORD zdarzenia = 0;
        if (!GetNumberOfConsoleInputEvents(h, &zdarzenia)) {
            koniec_ = true;
            return Zdarzenie{Zdarzenie::Rodzaj::koniec};
        }
        DWORD czekaj = INFINITE;
        if (limit_ms >= 0) {
            const ULONGLONG teraz = GetTickCount64();
            czekaj = teraz >= koniec_czasu ? 0 : static_cast<DWORD>(koniec_czasu - teraz);
        }
        const DWORD stan = WaitForSingleObject(h, czekaj);
        if (stan == WAIT_TIMEOUT) return Zdarzenie{Zdarzenie::Rodzaj::cisza};
        INPUT_RECORD zdarzenie;
        DWORD ile = 0;
        // A failed wait or peek: the read that follows says why.
        if (stan == WAIT_FAILED || !PeekConsoleInputW(h, &zdarzenie, 1, &ile))
            return Zdarzenie{Zdarzenie::Rodzaj::klawisz};
        if (ile == 0) continue;
        if (zdarzenie.EventType == KEY_EVENT && zdarzenie.Event.KeyEvent.bKeyDown &&
            !sam_modyfikator(zdarzenie.Event.KeyEvent))
            return Zdarzenie{Zdarzenie::Rodzaj::klawisz};   // a key for _getch
        ReadConsoleInputW(h, &zdarzenie, 1, &ile);
        if (zdarzenie.EventType != WINDOW_BUFFER_SIZE_EVENT || !konsola_wyjscia_) continue;
        Zdarzenie z{Zdarzenie::Rodzaj::rozmiar};
        z.rozmiar = rozmiar_okna();
        model_.zapomnij();
        return z;
    }
}

int KonsolaWindows::klawisz_konsoli() {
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
    if (bufor_wejscia_.pusty()) {
        DWORD przeczytane = 0;
        // A pipe whose writer closed fails; a file at its end reads nothing.
        if (!ReadFile(uchwyt(wejscie_), bufor_wejscia_.miejsce(), BuforWejscia::ROZMIAR, &przeczytane, nullptr) ||
            przeczytane == 0) {
            koniec_ = true;
            return -1;
        }
        bufor_wejscia_.przyjmij(przeczytane);
    }
    return bufor_wejscia_.wez();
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

bool KonsolaWindows::klawisz_czeka() {
    if (!bufor_wejscia_.pusty()) return true;
    if (GetFileType(uchwyt(wejscie_)) == FILE_TYPE_PIPE) {
        DWORD dostepne = 0;
        if (!PeekNamedPipe(uchwyt(wejscie_), nullptr, 0, nullptr, &dostepne, nullptr)) return true;
        return dostepne > 0;
    }
    return true;   // a file answers at once
}

Zdarzenie KonsolaWindows::czekaj_na_klawisz(int limit_ms) {
    wyslij();
    if (koniec_) return Zdarzenie{Zdarzenie::Rodzaj::koniec};
    int kod = 0;
    if (konsola_wejscia_) {
        const Zdarzenie z = zdarzenie_konsoli(limit_ms);
        if (z.rodzaj != Zdarzenie::Rodzaj::klawisz) return z;
        kod = klawisz_konsoli();
        // Ctrl+L asks for the screen again.
        if (kod == CTRL_L && konsola_wyjscia_) return Zdarzenie{Zdarzenie::Rodzaj::odswiez};
    } else {
        const ULONGLONG koniec_czasu = GetTickCount64() + static_cast<ULONGLONG>(std::max(limit_ms, 0));
        while (limit_ms >= 0 && !klawisz_czeka()) {
            if (GetTickCount64() >= koniec_czasu) return Zdarzenie{Zdarzenie::Rodzaj::cisza};
            Sleep(10);
        }
        kod = klawisz_z_bajtow();
    }
    if (kod == KONIEC_WEJSCIA) return Zdarzenie{Zdarzenie::Rodzaj::koniec};
    Zdarzenie z{Zdarzenie::Rodzaj::klawisz};
    z.kod = kod;
    return z;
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
    SetConsoleMode(h, tryb_wejscia_ | ENABLE_WINDOW_INPUT);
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

Zdarzenie KonsolaWindows::czekaj_na_wpis() {
    Zdarzenie z{Zdarzenie::Rodzaj::wpis};
    if (konsola_wejscia_ && konsola_wyjscia_ && !koniec_) {
        // Echoed by us where the prompt left the cursor; Ctrl+Z and Ctrl+C
        // end the input as at a menu.
        if (!edycja_) edycja_.emplace(model_, model_.kursor_kolumna(), model_.kursor_wiersz(), false);
        for (;;) {
            const Zdarzenie klawisz = czekaj_na_klawisz();
            if (klawisz.rodzaj != Zdarzenie::Rodzaj::klawisz && klawisz.rodzaj != Zdarzenie::Rodzaj::koniec)
                return klawisz;   // the entry goes on at the next call
            const auto wpis =
                edycja_->klawisz(klawisz.rodzaj == Zdarzenie::Rodzaj::koniec ? KONIEC_WEJSCIA : klawisz.kod);
            if (!wpis) continue;
            edycja_.reset();
            z.wpis = *wpis;
            if (wpis->rodzaj == Wpis::Rodzaj::koniec) z.rodzaj = Zdarzenie::Rodzaj::koniec;
            return z;
        }
    }
    wyslij();
    for (;;) {
        if (koniec_) return Zdarzenie{Zdarzenie::Rodzaj::koniec};
        CzytnikWpisu czytnik;
        const bool wiersz = konsola_wejscia_ ? wiersz_konsoli(czytnik) : wiersz_z_bajtow(czytnik);
        if (!wiersz) return Zdarzenie{Zdarzenie::Rodzaj::koniec};
        if (const auto wpis = czytnik.wynik()) {
            if (wpis->rodzaj == Wpis::Rodzaj::koniec) {
                koniec_ = true;
                return Zdarzenie{Zdarzenie::Rodzaj::koniec};
            }
            z.wpis = *wpis;
            return z;
        }
    }
}

RozmiarOkna KonsolaWindows::rozmiar_okna() const {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!konsola_wyjscia_ || !GetConsoleScreenBufferInfo(uchwyt(wyjscie_), &info)) return {};
    return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

}  // namespace dreiecke
