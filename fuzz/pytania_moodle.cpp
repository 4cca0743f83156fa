// The question bank's text against any heading: whatever bytes --titel holds,
// fragen.xml stays XML whose texts hold no markup of their own, and the
// question's HTML no answer field but the task's (the Cloze syntax is read
// before the HTML). The task is triangle 6's trapezoid: a field for each
// value it asks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "blatt/bank_pytan.h"
#include "blatt/pytania_moodle.h"
#include "katalog/stan.h"
#include "katalog/wbudowany.h"

namespace {

[[noreturn]] void blad(const char* co, std::string_view xml) {
    std::fprintf(stderr, "%s\n%.*s\n", co, static_cast<int>(xml.size()), xml.data());
    std::abort();
}

// The text of the first <text> element after `znacznik`, its XML escaping undone.
std::string tekst_po(std::string_view xml, std::string_view znacznik) {
    const size_t p = xml.find("<text>", xml.find(znacznik));
    const size_t k = xml.find("</text>", p);
    if (p == std::string_view::npos || k == std::string_view::npos) blad("no text element", xml);
    const std::string_view t = xml.substr(p + 6, k - p - 6);
    std::string w;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '<' || t[i] == '>') blad("markup inside a text", xml);
        if (t[i] != '&') {
            w += t[i];
            continue;
        }
        bool znana = false;
        for (const auto& [encja, znak] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'},
                                          std::pair{"&quot;", '"'}})
            if (t.substr(i, std::string_view(encja).size()) == encja) {
                w += znak;
                i += std::string_view(encja).size() - 1;
                znana = true;
                break;
            }
        if (!znana) blad("a bare ampersand", xml);
    }
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const std::unique_ptr<dreiecke::Stan> stan = [] {
        auto s = std::make_unique<dreiecke::Stan>();
        dreiecke::wczytaj_wbudowany(*s);
        return s;
    }();
    dreiecke::OpcjeBlatt o;
    o.numery = {6};
    o.aufgaben = {dreiecke::RodzajZadania::trapez};
    o.titel.assign(reinterpret_cast<const char*>(dane), rozmiar);
    const dreiecke::BankPytan b = dreiecke::uloz_bank(*stan, o, 0);
    if (!b.blad.empty()) blad("the bank was refused", b.blad);
    const std::string xml = dreiecke::pytania_moodle(b, *stan);
    const std::string_view v = xml;
    if (v.substr(0, 46) != "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" || v.substr(v.size() - 8) != "</quiz>\n")
        blad("not the quiz document", xml);
    if (tekst_po(v, "<name>") != "Trapez – Dreieck Nr. 6") blad("the name changed", xml);
    const std::string html = tekst_po(v, "<questiontext");
    size_t otwarte = 0, zamkniete = 0;
    for (const char z : html) {
        otwarte += z == '{';
        zamkniete += z == '}';
    }
    const size_t pola = b.rodzaje.at(0).at(0).gefragt.size();
    if (otwarte != pola || zamkniete != pola) blad("braces besides the answer fields", html);
    // The heading is one paragraph of text: its characters are all entities or plain.
    const size_t koniec = html.find("</strong></p>\n");
    if (html.rfind("<p><strong>", 0) != (o.titel.empty() ? std::string::npos : 0) ||
        (!o.titel.empty() && html.substr(11, koniec - 11).find_first_of("<>\"") != std::string::npos))
        blad("the heading is not plain text", html);
    tekst_po(v, "<generalfeedback");
    return 0;
}
