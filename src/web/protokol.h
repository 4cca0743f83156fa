// How the page's script and the module talk: the script writes a request into
// the input buffer (UTF-8 lines "field=value"), calls an entry point and reads
// the answer from the output buffer. An entry point returns 0 when the output
// holds the result, 1 when it holds German messages, one line per wrong field:
// "field<TAB>message". Built for WebAssembly only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "arith/liczba_z_tekstu.h"
#include "export/pliki_konstrukcji.h"

#define DREIECKE_WEB_EKSPORT(nazwa) extern "C" __attribute__((export_name(#nazwa)))

namespace dreiecke::web {

inline constexpr int WYNIK = 0;
inline constexpr int BLEDY = 1;

using Pola = std::map<std::string, std::string, std::less<>>;

// The request in the input buffer.
Pola pola_wejscia();

// Sets the output buffer.
void odpowiedz(std::string tresc);

// Files as the script unpacks them: per file the length of its name (32 bits,
// little-endian), the name, the length of its bytes, the bytes.
std::string jako_pliki(const Pliki& pliki);

// The messages of one request, field by field; `slowa`, where given, puts
// each into the words of the page that asked.
class Bledy {
public:
    using Slowa = std::string (*)(std::string_view);
    explicit Bledy(Slowa slowa = nullptr) : slowa_(slowa) {}
    void dodaj(std::string_view pole, const std::string& tekst);
    bool puste() const { return tekst_.empty(); }
    // Puts the messages into the output; returns BLEDY.
    int zglos();

private:
    Slowa slowa_;
    std::string tekst_;
};

// The field as a number within z; an empty or missing field is "" to the
// check. A wrong one adds its message.
std::optional<int64_t> liczba(const Pola& p, std::string_view pole, const ZakresLiczby& z, Bledy& b);
// The same, but an empty or missing field is no value and no error.
std::optional<int64_t> liczba_opcjonalna(const Pola& p, std::string_view pole, const ZakresLiczby& z, Bledy& b);
// The field's text; empty when missing.
std::string tekst(const Pola& p, std::string_view pole);

}  // namespace dreiecke::web
