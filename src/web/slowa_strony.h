// The command line's messages in the page's words, for the messages of the
// page's entry points (web::Bledy): each option a message names, as a whole
// word, becomes the label of the page's control for it ("--zeit nur zusammen
// mit --test" -> "„Bearbeitungszeit" nur zusammen mit „Klassenarbeit"").
#pragma once

#include <string>
#include <string_view>

namespace dreiecke::web {

std::string slowami_strony(std::string_view blad);

}  // namespace dreiecke::web
