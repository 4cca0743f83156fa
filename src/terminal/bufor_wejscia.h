// Input read ahead in blocks and handed out a byte at a time: one system call
// per block instead of one per byte, so a long line piped into the number
// prompt reads as fast as the disk or the pipe gives it.
#pragma once

#include <cstddef>

namespace dreiecke {

class BuforWejscia {
public:
    static constexpr std::size_t ROZMIAR = 16384;

    bool pusty() const { return poczatek_ == koniec_; }
    // Read ahead and not handed out yet.
    std::size_t zostalo() const { return koniec_ - poczatek_; }
    unsigned char wez() { return bajty_[poczatek_++]; }
    // Room for the next block, of ROZMIAR bytes; przyjmij(n): n came.
    unsigned char* miejsce() {
        poczatek_ = koniec_ = 0;
        return bajty_;
    }
    void przyjmij(std::size_t n) { koniec_ = n; }

private:
    unsigned char bajty_[ROZMIAR];
    std::size_t poczatek_ = 0;
    std::size_t koniec_ = 0;
};

}  // namespace dreiecke
