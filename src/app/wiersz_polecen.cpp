#include "app/wiersz_polecen.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/dostep.h"
#include "app/polecenia.h"

namespace dreiecke {

namespace {

constexpr char NAZWA[] = "dreiecke";

std::string czy_folder(const std::string& folder) {
    std::error_code blad;
    return std::filesystem::is_directory(folder, blad) ? "" : "kein Ordner: " + folder;
}

std::string czy_folder_zapisywalny(const std::string& folder) {
    std::error_code blad;
    if (!std::filesystem::is_directory(folder, blad)) return "kein Ordner: " + folder;
    return folder_zapisywalny(folder) ? "" : "Ordner nicht beschreibbar: " + folder;
}

// What is missing when an option is given without its value, by the value's name.
std::string brak_wartosci(const std::string& typ) {
    if (typ == "ORDNER") return "Ordner fehlt";
    if (typ == "FORMAT") return "Format fehlt";
    if (typ == "TEXT") return "Text fehlt";
    if (typ == "ARTEN") return "Aufgabenarten fehlen";
    if (typ == "ART") return "Winkelart fehlt";
    if (typ == "STUFE") return "Stufe fehlt";
    if (typ == "VON-BIS") return "Bereich fehlt";
    if (typ == "NACH") return "Sortierung fehlt";
    return "Zahl fehlt";
}

// The option a CLI11 message begins with ("--von: …"); empty when none.
std::string nazwa_z(const std::string& tekst) {
    const auto koniec = tekst.find(": ");
    return koniec == std::string::npos ? std::string() : tekst.substr(0, koniec);
}

// The first word that no option or subcommand took; "--" only ends the options.
std::string pierwszy_zbedny(const std::vector<std::string>& slowa) {
    for (const std::string& s : slowa)
        if (s != "--") return s;
    return slowa.empty() ? std::string() : slowa.front();
}

// A word left over by the parse: an unknown option, or an argument too many.
std::string tekst_zbednego(const std::string& slowo) {
    if (slowo.size() > 1 && slowo[0] == '-' && !(slowo[1] >= '0' && slowo[1] <= '9'))
        return "unbekannte Option: " + slowo;
    return "überzähliges Argument: " + slowo;
}

// The usage line without the words that no subcommand takes: they are there
// only to be reported.
class Formatowanie : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App* app, std::string nazwa) const override {
        std::string tekst = CLI::Formatter::make_usage(app, std::move(nazwa));
        if (const auto p = tekst.find(" [...]"); p != std::string::npos) tekst.erase(p, 6);
        return tekst;
    }
};

}  // namespace

void WierszPolecen::zbuduj(bool caly) {
    polecenia_.reset();
    u_ = {};
    zbedne_.clear();
    app_ = std::make_unique<CLI::App>(
        "Blättert im Katalog von 973 Dreiecken mit ganzzahligen Seiten und\n"
        "schreibt Konstruktionsdateien (.zir).",
        NAZWA);
    CLI::App& app = *app_;
    if (caly) {
        app.formatter(std::make_shared<Formatowanie>());
        app.get_formatter()->label("Usage", "Aufruf");
        app.get_formatter()->label("OPTIONS", "OPTIONEN");
        app.get_formatter()->label("SUBCOMMAND", "BEFEHL");
        app.get_formatter()->label("SUBCOMMANDS", "BEFEHLE");
        app.get_formatter()->column_width(20);
        app.option_defaults()->group("Optionen");
        app.set_help_flag("-h,--help", "diese Hilfe zeigen und beenden");
        app.set_version_flag("--version", std::string(NAZWA) + " " + DREIECKE_WERSJA, "Version zeigen und beenden");
    } else {
        // Without them "-h" and "--version" are words the parse does not
        // take, and the whole parser answers them.
        app.set_help_flag();
    }
    app.add_option("--daten", u_.daten, "Katalog aus ORDNER lesen (sonst Daten/, sonst eingebaut)")
        ->type_name("ORDNER")
        ->check(CLI::Validator(czy_folder, ""))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--ziel", u_.ziel, "Konstruktionsdateien in ORDNER schreiben (sonst hierher)")
        ->type_name("ORDNER")
        ->check(CLI::Validator(czy_folder_zapisywalny, ""))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--svg", u_.svg, "neben jede .zir-Datei ihr Bild (.svg) schreiben");
    app.add_flag("--ggb", u_.ggb, "neben jede .zir-Datei ihre GeoGebra-Datei (.ggb) schreiben");
    // Words after "--" or beside a subcommand's own: taken here, so that the
    // parse names them instead of starting the program.
    app.add_option("zbedne", zbedne_)->group("");
    if (!caly) return;
    app.require_subcommand(0, 1);
    polecenia_.emplace(app, w_);
    // After the subcommands, which would take it over.
    app.footer(
        "Ohne --daten liest das Programm den Ordner Daten/ im Arbeitsordner mit\n"
        "bok_a1.txt, bok_a2.txt und wys_ha.txt, wenn es ihn gibt, sonst den\n"
        "eingebauten Katalog. Ohne --ziel schreibt es in den Arbeitsordner.\n"
        "Es braucht ein Terminal von mindestens 117 x 27 Zeichen.");
}

bool WierszPolecen::same_globalne(int argc, const char* const* argv) {
    zbuduj(false);
    try {
        app_->parse(argc, argv);
    } catch (const CLI::Error&) {
        return false;
    }
    return zbedne_.empty();
}

std::string WierszPolecen::aktywne() const {
    const auto wybrane = app_->get_subcommands();
    return wybrane.empty() ? std::string() : wybrane.front()->get_name();
}

// CLI11 speaks English; its errors are told again in German, by kind, naming
// the option and the subcommand whose help explains it.
WierszPolecen::Blad WierszPolecen::opis_bledu(const CLI::ParseError& e) const {
    const std::string tekst = e.what();
    const std::string nazwa = nazwa_z(tekst);
    const CLI::App* polecenie = app_->get_subcommands().empty() ? nullptr : app_->get_subcommands().front();
    const CLI::Option* opcja = nullptr;
    if (!nazwa.empty()) {
        if (polecenie) opcja = polecenie->get_option_no_throw(nazwa);
        if (opcja == nullptr) {
            opcja = app_->get_option_no_throw(nazwa);
            if (opcja) polecenie = nullptr;
        }
    }
    const std::string kto = polecenie ? polecenie->get_name() : std::string();
    const bool pozycyjna = opcja && opcja->get_lnames().empty() && opcja->get_snames().empty();

    if (dynamic_cast<const CLI::ExtrasError*>(&e)) return {aktywne(), tekst_zbednego(pierwszy_zbedny(app_->remaining(true)))};
    if (opcja == nullptr) return {kto, "ungültiger Aufruf"};
    // "<name>: <German text of the check>"
    if (dynamic_cast<const CLI::ValidationError*>(&e))
        return {kto, pozycyjna ? tekst.substr(nazwa.size() + 2) : tekst};
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        if (pozycyjna) return {kto, polecenia_->blad_liczby(polecenie, opcja->results().size())};
        if (tekst.find("At Most") != std::string::npos) return {kto, nazwa + ": nur einmal erlaubt"};
        return {kto, nazwa + ": " + brak_wartosci(opcja->get_type_name())};
    }
    return {kto, nazwa + ": ungültiger Wert"};
}

std::optional<int> WierszPolecen::przetworz(int argc, const char* const* argv, std::ostream& wy,
                                            std::ostream& bledy) {
    // The usual start, without arguments: the defaults, nothing to check.
    if (argc <= 1) return std::nullopt;
    if (same_globalne(argc, argv)) return std::nullopt;
    zbuduj(true);
    try {
        app_->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        wy << app_->help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        wy << app_->help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        wy << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        const Blad b = opis_bledu(e);
        return zle_wywolanie(bledy, b.polecenie, b.tekst);
    }
    if (!zbedne_.empty()) return zle_wywolanie(bledy, aktywne(), "überzähliges Argument: " + zbedne_.front());
    if (const std::string blad = polecenia_->blad_grup(); !blad.empty()) return zle_wywolanie(bledy, aktywne(), blad);
    return std::nullopt;
}

}  // namespace dreiecke
