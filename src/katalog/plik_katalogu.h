// One catalogue file opened for reading. Only a regular file is read: a FIFO
// or a device would block the start or never end. The type is checked on what
// was opened, not on the name beforehand, so a swap between the two cannot
// make the open block.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "katalog/raport.h"

namespace dreiecke {

struct OtwartyPlik {
    RaportPliku::Odczyt odczyt = RaportPliku::Odczyt::nieczytelny;
    std::unique_ptr<std::istream> strumien;   // set only when odczyt is czytany; bytes as they are
};

// Returns promptly whatever stands at the path: czytany with the stream, brak
// when nothing is there, nieczytelny for anything else.
OtwartyPlik otworz_plik_katalogu(const std::string& sciezka);

}  // namespace dreiecke
