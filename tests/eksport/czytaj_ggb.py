#!/usr/bin/env python3
"""Reads GeoGebra files back the way GeoGebra's loader does and prints what it
finds, one fact a line, for the export tests to compare with the catalogue.

For each file given (or named, one a line, in the file after --liste): the
zip archive (one deflated entry geogebra.xml with a fixed time, checked by
Python's own zip reader), the XML read top to bottom
(every label defined once and before it is used, segments, polygons and angles
only as command outputs, every object shown and styled, every style tag
complete), the view (no axes or grid, equal scales, every point and text
inside with a margin, no figure overlapping another or a text), and then:

    datei <name>
    ecke <label> <x> <y>                    whole-number points
    vieleck <label> <2 * area>              area from the corners, exact
    seite <label> <length>                  an integer, or sqrt(n)
    strecke <label> <length>                segments outside polygons
    winkel <label> <degrees>                counter-clockwise from VP to VQ
    text <label> <content>

Any broken rule: a message on standard error and status 1.
"""
import math
import sys
import xml.etree.ElementTree as ET
import zipfile

RAND = 20.0  # pixels every point and text keeps from the view's edge
ZEICHEN = 8.0  # the narrowest average character GeoGebra's 16 px font draws
ZEILE_OBEN, ZEILE_UNTEN = 18.0, 6.0  # a text line around its start point


class Fehler(Exception):
    pass


def pruefe(bedingung, text):
    if not bedingung:
        raise Fehler(text)


def zahl(text, was):
    try:
        wert = float(text)
    except (TypeError, ValueError):
        raise Fehler(f"{was}: no number: {text!r}")
    pruefe(math.isfinite(wert), f"{was}: not finite: {text}")
    return wert


def ganz(text, was):
    pruefe("." in text, f"{was}: no decimal point: {text}")
    wert = zahl(text, was)
    pruefe(wert.is_integer(), f"{was}: not a whole number: {text}")
    return int(wert)


def laenge(p, q):
    quadrat = (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2
    wurzel = math.isqrt(quadrat)
    return str(wurzel) if wurzel * wurzel == quadrat else f"sqrt({quadrat})"


def stil(element, label):
    """Every style tag complete: GeoGebra ignores one with a missing attribute."""
    show = element.find("show")
    pruefe(show is not None and show.get("object") == "true", f"{label}: not shown")
    pruefe(show.get("label") in ("true", "false"), f"{label}: <show> without label")
    for tag, noetig in (("lineStyle", ("thickness", "type")), ("objColor", ("r", "g", "b", "alpha")),
                        ("labelMode", ("val",)), ("coords", ("x", "y", "z")), ("startPoint", ("x", "y", "z"))):
        for kind in element.findall(tag):
            for attribut in noetig:
                pruefe(kind.get(attribut) is not None, f"{label}: <{tag}> without {attribut}")
    for kind in element.findall("objColor"):
        for attribut in ("r", "g", "b"):
            pruefe(0 <= int(kind.get(attribut)) <= 255, f"{label}: colour {attribut} out of range")
        pruefe(0.0 <= zahl(kind.get("alpha"), label) <= 1.0, f"{label}: alpha out of range")


def lies(pfad):
    with zipfile.ZipFile(pfad) as archiv:
        pruefe(archiv.namelist() == ["geogebra.xml"], f"entries {archiv.namelist()}")
        pruefe(archiv.testzip() is None, "damaged entry")
        info = archiv.getinfo("geogebra.xml")
        pruefe(info.compress_type == zipfile.ZIP_DEFLATED, "entry not deflated")
        pruefe(info.date_time == (1980, 1, 1, 0, 0, 0), f"entry time {info.date_time}")
        daten = archiv.read("geogebra.xml")
    pruefe(daten.startswith(b'<?xml version="1.0" encoding="utf-8"?>\n'), "no XML declaration")
    return ET.fromstring(daten)


def ansicht(wurzel):
    pruefe(wurzel.tag == "geogebra" and wurzel.get("format") == "5.0", "root is not <geogebra format=\"5.0\">")
    ev = wurzel.find("euclidianView")
    pruefe(ev is not None, "no <euclidianView>")
    einst = ev.find("evSettings")
    pruefe(einst is not None and einst.get("axes") == "false" and einst.get("grid") == "false", "axes or grid shown")
    pruefe(einst.get("rightAngleStyle") == "1", "right angles not drawn as squares")
    groesse, ks = ev.find("size"), ev.find("coordSystem")
    pruefe(groesse is not None and ks is not None, "no <size> or <coordSystem>")
    pruefe(ks.get("scale") == ks.get("yscale"), "scales differ")
    skala = zahl(ks.get("scale"), "scale")
    pruefe(skala > 0, "scale not positive")
    return (zahl(groesse.get("width"), "width"), zahl(groesse.get("height"), "height"),
            zahl(ks.get("xZero"), "xZero"), zahl(ks.get("yZero"), "yZero"), skala)


def datei(pfad, aus):
    wurzel = lies(pfad)
    breite, hoehe, x0, y0, skala = ansicht(wurzel)
    bau = wurzel.find("construction")
    pruefe(bau is not None, "no <construction>")

    art = {}  # label -> type, once defined
    gestylt = set()
    punkte, texte, vielecke = {}, {}, []
    zeilen = []
    offen_text = None  # an <expression> waits for its text element

    def definiere(label, typ):
        pruefe(label not in art, f"{label} defined twice")
        art[label] = typ

    def punkt(label, wer):
        pruefe(label in art, f"{wer}: input {label} used before it is defined")
        pruefe(art[label] == "point", f"{wer}: input {label} is no point")
        return punkte[label]

    for kind in bau:
        if kind.tag == "expression":
            label, ausdruck = kind.get("label"), kind.get("exp")
            pruefe(ausdruck is not None and len(ausdruck) >= 2 and ausdruck[0] == ausdruck[-1] == '"'
                   and '"' not in ausdruck[1:-1], f"{label}: not a plain text {ausdruck!r}")
            definiere(label, "text")
            texte[label] = ausdruck[1:-1]
            offen_text = label
        elif kind.tag == "command":
            name = kind.get("name")
            ein, aus_ = kind.find("input"), kind.find("output")
            pruefe(ein is not None and aus_ is not None, f"{name}: no input or output")
            eingaben = [ein.get(f"a{i}") for i in range(len(ein.attrib))]
            ausgaben = [aus_.get(f"a{i}") for i in range(len(aus_.attrib))]
            pruefe(None not in eingaben and None not in ausgaben, f"{name}: inputs or outputs not numbered a0, a1, ...")
            ecken = [punkt(e, name) for e in eingaben]
            if name == "Polygon":
                pruefe(len(ausgaben) == len(ecken) + 1, "Polygon: not one output per side")
                definiere(ausgaben[0], "polygon")
                flaeche2 = abs(sum(ecken[i][0] * ecken[(i + 1) % len(ecken)][1]
                                   - ecken[(i + 1) % len(ecken)][0] * ecken[i][1] for i in range(len(ecken))))
                zeilen.append(f"vieleck {ausgaben[0]} {flaeche2}")
                for i, seite in enumerate(ausgaben[1:]):
                    definiere(seite, "segment")
                    zeilen.append(f"seite {seite} {laenge(ecken[i], ecken[(i + 1) % len(ecken)])}")
                vielecke.append(ecken)
            elif name == "Segment":
                pruefe(len(ecken) == 2 and len(ausgaben) == 1, "Segment: not two points, one output")
                definiere(ausgaben[0], "segment")
                zeilen.append(f"strecke {ausgaben[0]} {laenge(*ecken)}")
            elif name == "Angle":
                pruefe(len(ecken) == 3 and len(ausgaben) == 1, "Angle: not three points, one output")
                definiere(ausgaben[0], "angle")
                (px, py), (vx, vy), (qx, qy) = ecken
                kreuz = (px - vx) * (qy - vy) - (py - vy) * (qx - vx)
                skalar = (px - vx) * (qx - vx) + (py - vy) * (qy - vy)
                grad = math.degrees(math.atan2(kreuz, skalar)) % 360.0
                zeilen.append(f"winkel {ausgaben[0]} {grad:g}")
            else:
                raise Fehler(f"unexpected command {name}")
        elif kind.tag == "element":
            typ, label = kind.get("type"), kind.get("label")
            stil(kind, label)
            if label not in art:
                # Only points may be free; anything else loads undefined and hidden.
                pruefe(typ == "point", f"{label}: free {typ}")
                c = kind.find("coords")
                pruefe(c is not None and c.get("z") in ("1", "1.0"), f"{label}: no coords with z = 1")
                definiere(label, "point")
                punkte[label] = (ganz(c.get("x"), label), ganz(c.get("y"), label))
                zeilen.append(f"ecke {label} {punkte[label][0]} {punkte[label][1]}")
            else:
                pruefe(art[label] == typ, f"{label}: styled as {typ}, defined as {art[label]}")
            if typ == "text":
                pruefe(offen_text == label, f"{label}: text element not right after its expression")
                s = kind.find("startPoint")
                pruefe(s is not None, f"{label}: text without a place")
                texte[label] = (texte[label], zahl(s.get("x"), label), zahl(s.get("y"), label))
                offen_text = None
            pruefe(label not in gestylt, f"{label} styled twice")
            gestylt.add(label)
        else:
            raise Fehler(f"unexpected <{kind.tag}> in the construction")
    pruefe(set(art) == gestylt, f"objects without an element: {sorted(set(art) - gestylt)}")

    # The view: every point and text inside with a margin; no figure over another or over a text.
    def bild(x, y):
        return x0 + x * skala, y0 - y * skala

    for label, (x, y) in punkte.items():
        bx, by = bild(x, y)
        pruefe(RAND <= bx <= breite - RAND and RAND <= by <= hoehe - RAND, f"{label} outside the view")
    kaesten = []
    for ecken in vielecke:
        bx = [bild(*e)[0] for e in ecken]
        by = [bild(*e)[1] for e in ecken]
        kaesten.append(("figure", min(bx), min(by), max(bx), max(by)))
    for label in sorted(texte):
        inhalt, x, y = texte[label]
        bx, by = bild(x, y)
        kasten = (label, bx, by - ZEILE_OBEN, bx + ZEICHEN * len(inhalt), by + ZEILE_UNTEN)
        pruefe(kasten[1] >= RAND and kasten[2] >= RAND and kasten[3] <= breite - RAND and kasten[4] <= hoehe - RAND,
               f"{label} outside the view")
        kaesten.append(kasten)
        zeilen.append(f"text {label} {inhalt}")
    for i, a in enumerate(kaesten):
        for b in kaesten[i + 1:]:
            pruefe(a[3] < b[1] or b[3] < a[1] or a[4] < b[2] or b[4] < a[2], f"{a[0]} overlaps {b[0]}")

    aus.write(f"datei {pfad}\n")
    for zeile in zeilen:
        aus.write(zeile + "\n")


def main():
    pfade = sys.argv[1:]
    if pfade[:1] == ["--liste"]:  # more files than a command line holds: their paths in a file
        with open(pfade[1], encoding="utf-8") as liste:
            pfade = liste.read().splitlines()
    for pfad in pfade:
        try:
            datei(pfad, sys.stdout)
        except (Fehler, zipfile.BadZipFile, ET.ParseError, OSError) as f:
            sys.stderr.write(f"{pfad}: {f}\n")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
