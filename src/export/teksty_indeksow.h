// Texts with subscripts (arith/indeksy.h) in the drawing and document
// formats: an SVG text lowers and shrinks its subscript runs, an OpenDocument
// paragraph puts them in the text style STYL_INDEKSU_ODF, which the document
// defines once (styl_indeksu_odf), HTML in <sub>. All escape what XML
// reserves. Pure text, no I/O.
#pragma once

#include <string>
#include <string_view>

namespace dreiecke::rysunek {

// A subscript is this share of its text's size, its baseline lowered by
// INDEKS_OBNIZENIE of that size.
inline constexpr double INDEKS_WIELKOSC = 0.7;
inline constexpr double INDEKS_OBNIZENIE = 0.25;

// The content of an SVG <text> of font size `pismo` (in its own units):
// subscripts as tspans shifted down and back.
std::string tekst_svg(std::string_view t, double pismo);

inline constexpr char STYL_INDEKSU_ODF[] = "Tiefgestellt";
// The same as an automatic style: an office program's drawings take no named
// text style in their text.
inline constexpr char STYL_INDEKSU_RYSUNKU_ODF[] = "Tiefgestellt_Zeichnung";
// The text style's definition: named for office:styles, or automatic.
std::string styl_indeksu_odf(const char* nazwa = STYL_INDEKSU_ODF);
// The content of a text:p: subscripts as spans of the style.
std::string tekst_odf(std::string_view t, const char* styl = STYL_INDEKSU_ODF);

// HTML text: subscripts as <sub>.
std::string tekst_html(std::string_view t);

// Width in ems of DejaVu Sans, subscripts at their size.
double szerokosc_z_indeksami(std::string_view t);

}  // namespace dreiecke::rysunek
