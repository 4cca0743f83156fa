// dreiecke: browse the catalogue of integer triangles and export construction files.
#include <csignal>

#include "app/program.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit makes a save fail with an error that is reported,
    // instead of killing the program half-way through writing.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    return dreiecke::uruchom(argc, argv);
}
