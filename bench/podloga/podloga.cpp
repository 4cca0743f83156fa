// The floor for the start-up benchmark: a C++ program on the same runtime
// that does the least a full-screen program does. It sets the terminal to
// single keys, writes one screen as large as the list page (27 rows of 117
// characters) through the standard streams, reads one key and puts the
// terminal back.
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>

int main() {
    termios przed{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &przed) == 0;
    if (terminal) {
        termios klawisze = przed;
        klawisze.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &klawisze);
    }
    std::string ekran = "\x1b[H\x1b[2J";
    for (int wiersz = 1; wiersz <= 27; ++wiersz) ekran += std::string(117, wiersz == 1 ? '=' : '.') + "\r\n";
    std::cout << ekran << std::flush;
    char klawisz = 0;
    const bool przeczytany = ::read(STDIN_FILENO, &klawisz, 1) == 1;
    if (terminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &przed);
    return przeczytany ? 0 : 1;
}
