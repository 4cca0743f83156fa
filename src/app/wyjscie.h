// Standard output as the command line writes it, per platform.
#pragma once

namespace dreiecke {

// While it lives, a console shows the UTF-8 of the help and the messages
// (Windows: the console's output code page, given back at the end).
class WyjscieUtf8 {
public:
    WyjscieUtf8();
    ~WyjscieUtf8();
    WyjscieUtf8(const WyjscieUtf8&) = delete;
    WyjscieUtf8& operator=(const WyjscieUtf8&) = delete;

private:
    [[maybe_unused]] unsigned strona_ = 0;   // the code page given back; Windows only
};

// Standard output without a translation of line ends, for text that brings
// its own (CSV's CRLF). Only Windows translates.
void wyjscie_binarne();

}  // namespace dreiecke
