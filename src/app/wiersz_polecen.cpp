#include "app/wiersz_polecen.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/dostep.h"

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

// CLI11 speaks English; its errors are told again in German, by kind.
std::string opis_bledu(const CLI::App& app, const CLI::ParseError& e) {
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        const std::string pierwszy = app.remaining().empty() ? std::string() : app.remaining().front();
        if (pierwszy.size() > 1 && pierwszy[0] == '-') return "unbekannte Option: " + pierwszy;
        return "ueberzaehliges Argument: " + pierwszy;
    }
    const std::string tekst = e.what();
    // "--ziel: <German text of the check>"
    if (dynamic_cast<const CLI::ValidationError*>(&e)) return tekst;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) return tekst.substr(0, tekst.find(':')) + ": Ordner fehlt";
    return "ungueltiger Aufruf";
}

}  // namespace

std::unique_ptr<CLI::App> zbuduj_wiersz_polecen(Ustawienia& u) {
    auto app = std::make_unique<CLI::App>(
        "Blaettert im Katalog von 973 Dreiecken mit ganzzahligen Seiten und\n"
        "schreibt Konstruktionsdateien (.zir).",
        NAZWA);
    app->get_formatter()->label("Usage", "Aufruf");
    app->get_formatter()->label("OPTIONS", "OPTIONEN");
    app->get_formatter()->label("SUBCOMMAND", "BEFEHL");
    app->get_formatter()->label("SUBCOMMANDS", "BEFEHLE");
    app->get_formatter()->column_width(20);
    app->option_defaults()->group("Optionen");
    app->set_help_flag("-h,--help", "diese Hilfe zeigen und beenden");
    app->set_version_flag("--version", std::string(NAZWA) + " " + DREIECKE_WERSJA, "Version zeigen und beenden");
    app->add_option_function<std::string>(
           "--daten", [&u](const std::string& folder) { u.daten = folder; },
           "Katalog aus ORDNER lesen (sonst Daten/, sonst eingebaut)")
        ->type_name("ORDNER")
        ->check(CLI::Validator(czy_folder, ""))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->add_option("--ziel", u.ziel, "Konstruktionsdateien in ORDNER schreiben (sonst hierher)")
        ->type_name("ORDNER")
        ->check(CLI::Validator(czy_folder_zapisywalny, ""))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->footer(
        "Ohne --daten liest das Programm den Ordner Daten/ im Arbeitsordner mit\n"
        "bok_a1.txt, bok_a2.txt und wys_ha.txt, wenn es ihn gibt, sonst den\n"
        "eingebauten Katalog. Ohne --ziel schreibt es in den Arbeitsordner.\n"
        "Es braucht ein Terminal von mindestens 117 x 27 Zeichen.");
    app->require_subcommand(0, 1);
    return app;
}

std::optional<int> przetworz_wiersz_polecen(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return 0;
    } catch (const CLI::RuntimeError& e) {
        // A subcommand ends with its own status this way.
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        std::cerr << NAZWA << ": " << opis_bledu(app, e) << '\n'
                  << "Hilfe mit \"" << NAZWA << " --help\".\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace dreiecke
