#!/usr/bin/env python3
"""Reads GeoGebra files back the way GeoGebra's loader does and prints what it
finds, one fact a line, for the export tests to compare with the catalogue.
GeoGebra's own loader (the e2e test) says whether a file opens without an
error and what its texts read; this reader checks what that loader does not
say: the archive's form, the order and style of the objects, whole-number
corners, the view and the places of the texts.

For each file given (or named, one a line, in the file after --liste): the
zip archive (one deflated entry geogebra.xml with a fixed time, checked by
Python's own zip reader), the XML read top to bottom
(every label defined once and before it is used, segments, polygons and angles
only as command outputs, every object but the numbers shown and styled, every
style tag complete), the view (no axes or grid, equal scales, every point and
text inside with a margin, no figure overlapping another or a text), the
numbers and texts as GeoGebra evaluates their expressions on opening (every
text but a figure's title, Text<i>0, an expression of objects of its figure
i; no space at either end; every "x = N" in it the part after the words
"x = ", which uses the object x_i and shows its value, a base with its sign;
its place written to the thousandth without binary noise), and then:

    datei <name>
    ecke <label> <x> <y>                    whole-number points
    vieleck <label> <2 * area>              area from the corners, exact
    seite <label> <length>                  an integer, or sqrt(n)
    strecke <label> <length>                segments outside polygons
    winkel <label> <degrees>                counter-clockwise from VP to VQ
    wert <label> <N>                        an "x = N" of a text: x_i's value, as shown
    text <label> <content>

Any broken rule: a message on standard error and status 1.
"""
import math
import re
import sys
from fractions import Fraction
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


def laenge_wert(p, q):
    """The length as a number: exact where it is whole."""
    quadrat = (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2
    wurzel = math.isqrt(quadrat)
    return Fraction(wurzel) if wurzel * wurzel == quadrat else math.sqrt(quadrat)


# GeoGebra's expressions as the writer uses them: texts in quotes, numbers,
# labels, + - * /, == <, parentheses and the commands below.
TOKEN = re.compile(r'\s*(?:(?P<str>"[^"]*")|(?P<num>\d+)|(?P<name>[A-Za-z][A-Za-z0-9_]*)|(?P<op>==|[-+*/(),<]))')


def zerlege(text):
    teile, i = [], 0
    while i < len(text):
        m = TOKEN.match(text, i)
        pruefe(m is not None and m.end() > i, f"cannot read expression at {text[i:]!r}")
        i = m.end()
        art = m.lastgroup
        teile.append((art, m.group(art)))
    return teile


class Ausdruck:
    """Parsed to nested tuples: ("str", s), ("num", n), ("name", x), (op, a, b), ("call", f, [args])."""

    def __init__(self, text):
        self.teile, self.i = zerlege(text), 0
        self.baum = self.vergleich()
        pruefe(self.i == len(self.teile), f"trailing input in {text!r}")

    def sieh(self):
        return self.teile[self.i] if self.i < len(self.teile) else (None, None)

    def nimm(self, op):
        if self.sieh() == ("op", op):
            self.i += 1
            return True
        return False

    def vergleich(self):
        a = self.summe()
        for op in ("==", "<"):
            if self.nimm(op):
                return (op, a, self.summe())
        return a

    def summe(self):
        a = self.produkt()
        while self.sieh() in (("op", "+"), ("op", "-")):
            op = self.teile[self.i][1]
            self.i += 1
            a = (op, a, self.produkt())
        return a

    def produkt(self):
        a = self.einzeln()
        while self.sieh() in (("op", "*"), ("op", "/")):
            op = self.teile[self.i][1]
            self.i += 1
            a = (op, a, self.einzeln())
        return a

    def einzeln(self):
        if self.nimm("-"):
            return ("-", ("num", Fraction(0)), self.einzeln())
        art, wert = self.sieh()
        pruefe(art is not None, "expression ends early")
        self.i += 1
        if art == "str":
            return ("str", wert[1:-1])
        if art == "num":
            return ("num", Fraction(int(wert)))
        if art == "name":
            if self.nimm("("):
                argumente = [self.vergleich()]
                while self.nimm(","):
                    argumente.append(self.vergleich())
                pruefe(self.nimm(")"), f"{wert}: no closing parenthesis")
                return ("call", wert, argumente)
            return ("name", wert)
        pruefe(wert == "(", f"unexpected {wert!r}")
        a = self.vergleich()
        pruefe(self.nimm(")"), "no closing parenthesis")
        return a

    def namen(self, baum=None):
        """Every label the expression uses, commands' arguments included."""
        baum = self.baum if baum is None else baum
        if baum[0] == "name":
            return {baum[1]}
        if baum[0] == "call":
            return set().union(*(self.namen(a) for a in baum[2]))
        if baum[0] in ("str", "num"):
            return set()
        return self.namen(baum[1]) | self.namen(baum[2])


def gleich(a, b):
    return a == b if isinstance(a, Fraction) and isinstance(b, Fraction) else abs(a - b) < 1e-8


def ganzzahlig(x):
    return isinstance(x, Fraction) and x.denominator == 1 or not isinstance(x, Fraction) and gleich(x, round(x))


def als_text(x):
    """A number in a text as GeoGebra writes it with two decimals: whole numbers without a point."""
    if isinstance(x, str):
        return x
    if isinstance(x, Fraction) and x.denominator == 1:
        return str(x.numerator)
    return f"{float(x):.2f}".rstrip("0").rstrip(".")


def auswerten(baum, obj):
    art = baum[0]
    if art in ("str", "num"):
        return baum[1]
    if art == "name":
        pruefe(baum[1] in obj.werte, f"{baum[1]} has no value")
        return obj.werte[baum[1]]
    if art == "call":
        name, argumente = baum[1], baum[2]
        if name == "If":
            pruefe(len(argumente) == 3, "If: three arguments")
            return auswerten(argumente[1] if auswerten(argumente[0], obj) else argumente[2], obj)
        if name in ("Area", "Perimeter", "Length"):
            pruefe(len(argumente) == 1 and argumente[0][0] == "name", f"{name}: one object")
            label = argumente[0][1]
            if name == "Length":
                pruefe(obj.art.get(label) == "segment", f"Length of {label}")
                return obj.werte[label]
            pruefe(label in obj.seiten, f"{name} of {label}, which is no polygon")
            return obj.werte[label] if name == "Area" else sum(obj.werte[s] for s in obj.seiten[label])
        if name in ("x", "y"):
            pruefe(len(argumente) == 1 and argumente[0][0] == "name" and obj.art.get(argumente[0][1]) == "point",
                   f"{name}: one point")
            return Fraction(obj.punkte[argumente[0][1]][0 if name == "x" else 1])
        if name == "Distance":
            pruefe(len(argumente) == 2 and all(a[0] == "name" and obj.art.get(a[1]) == "point" for a in argumente),
                   "Distance: two points")
            return laenge_wert(obj.punkte[argumente[0][1]], obj.punkte[argumente[1][1]])
        werte = [auswerten(a, obj) for a in argumente]
        pruefe(all(not isinstance(w, str) for w in werte), f"{name} of a text")
        if name == "IsInteger":
            return ganzzahlig(werte[0])
        if name == "round":
            return Fraction(math.floor(werte[0] + Fraction(1, 2)))
        if name == "floor":
            return Fraction(math.floor(werte[0]))
        if name in ("Mod", "GCD"):
            pruefe(all(ganzzahlig(w) for w in werte), f"{name} of {werte}")
            a, b = (int(round(w)) for w in werte)
            return Fraction(a % b if name == "Mod" else math.gcd(a, b))
        raise Fehler(f"unknown command {name} in an expression")
    a, b = auswerten(baum[1], obj), auswerten(baum[2], obj)
    if art == "+" and (isinstance(a, str) or isinstance(b, str)):
        return als_text(a) + als_text(b)
    pruefe(not isinstance(a, str) and not isinstance(b, str), f"{art} with a text")
    if art == "==":
        return gleich(a, b)
    if art == "<":
        return a < b and not gleich(a, b)
    if art == "+":
        return a + b
    if art == "-":
        return a - b
    if art == "*":
        return a * b
    pruefe(b != 0, "division by zero")
    return a / b


# "x = N" in a text: N whole (a base may be negative), a mixed fraction "W n/d"
# or "n/d", or a decimal.
GLEICH = re.compile(r"(?<![A-Za-z0-9_])([A-Za-z][A-Za-z0-9]*) = (\d+ \d+/\d+|\d+/\d+|-?\d+(?:\.\d+)?)")
# The words in front of a value: "..., x = ".
NAME_DAVOR = re.compile(r"(?<![A-Za-z0-9_])([A-Za-z][A-Za-z0-9]*) = $")


def gezeigt(text):
    if "/" in text:
        ganz_teil, _, bruch = text.rpartition(" ")
        zaehler, nenner = bruch.split("/")
        return Fraction(int(ganz_teil or 0)) + Fraction(int(zaehler), int(nenner))
    return Fraction(text)


def teile(baum, obj):
    """A text expression as the parts it joins: fixed words and values."""
    if baum[0] == "+" and isinstance(auswerten(baum[1], obj), str):
        return teile(baum[1], obj) + [baum[2]]
    return [baum]


# A text's place: to the thousandth, shortest, no binary noise (13.899999999999999).
STELLE = re.compile(r"-?\d+\.(0|\d{0,2}[1-9])")


class Objekte:
    def __init__(self):
        self.art = {}  # label -> type, once defined
        self.werte = {}  # segments, polygons (area) and numbers
        self.punkte = {}
        self.seiten = {}  # polygon -> its sides


def stil(element, label, typ):
    """Every style tag complete: GeoGebra ignores one with a missing attribute.
    Numbers stay in the algebra view: their texts show them."""
    show = element.find("show")
    gezeichnet = "false" if typ == "numeric" else "true"
    pruefe(show is not None and show.get("object") == gezeichnet, f"{label}: shown is not {gezeichnet}")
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


def text_pruefen(label, inhalt, ausdruck, obj):
    """A text of figure i (label Text<i><n>): Text<i>0, the title, is a fixed
    string; every other one an expression of objects of figure i. Each
    "x = N" in it is the value that follows the words "x = ": a part that
    uses x_i, of x_i's value (a base may show it negative, as it runs)."""
    pruefe(re.fullmatch(r"Text\d\d", label) is not None, f"{label}: not named Text<figure><line>")
    pruefe(inhalt == inhalt.strip(), f"{label}: space at an end of {inhalt!r}")
    figur = label[4]
    namen = ausdruck.namen()
    if label.endswith("0"):
        pruefe(not namen, f"{label}: a title follows no object")
    else:
        pruefe(namen, f"{label}: {inhalt!r} is a fixed text")
        for name in namen:
            pruefe(name.endswith("_" + figur), f"{label}: uses {name} of another figure")
    zeilen, davor = [], ""
    for teil in teile(ausdruck.baum, obj):
        if teil[0] == "str":
            pruefe(not GLEICH.search(davor + teil[1]), f"{label}: a fixed value in {davor + teil[1]!r}")
            davor += teil[1]
            continue
        treffer = NAME_DAVOR.search(davor)
        davor = ""
        if treffer is None:
            continue
        name = treffer.group(1)
        zahl_text = als_text(auswerten(teil, obj))
        ziel = f"{name}_{figur}"
        pruefe(ziel in obj.werte, f"{label}: {name} = {zahl_text} names no object {ziel}")
        pruefe(ziel in ausdruck.namen(teil), f"{label}: {name} = {zahl_text} does not follow {ziel}")
        pruefe(GLEICH.fullmatch(f"{name} = {zahl_text}") is not None, f"{label}: {name} = {zahl_text} is no value")
        wert, gezeigt_wert = abs(obj.werte[ziel]), abs(gezeigt(zahl_text))
        pruefe(gleich(wert, gezeigt_wert) if isinstance(wert, Fraction) else abs(wert - float(gezeigt_wert)) <= 0.005,
               f"{label}: {name} = {zahl_text}, but {ziel} is {obj.werte[ziel]}")
        zeilen.append(f"wert {ziel} {zahl_text}")
    pruefe(len(zeilen) == len(GLEICH.findall(inhalt)), f"{label}: {inhalt!r}: a value the reader cannot place")
    return zeilen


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

    obj = Objekte()
    art, punkte = obj.art, obj.punkte
    gestylt = set()
    texte, vielecke = {}, []
    zeilen = []
    offen = None  # an <expression> waits for its element: (label, parsed)

    def definiere(label, typ):
        pruefe(label not in art, f"{label} defined twice")
        art[label] = typ

    def punkt(label, wer):
        pruefe(label in art, f"{wer}: input {label} used before it is defined")
        pruefe(art[label] == "point", f"{wer}: input {label} is no point")
        return punkte[label]

    for kind in bau:
        if kind.tag == "expression":
            label, text = kind.get("label"), kind.get("exp")
            pruefe(label is not None and text is not None, "<expression> without label or exp")
            ausdruck = Ausdruck(text)
            for name in ausdruck.namen():
                pruefe(name in art, f"{label}: uses {name} before it is defined")
            pruefe(offen is None, f"{offen and offen[0]}: expression without its element")
            offen = (label, ausdruck)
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
                umlauf = sum(ecken[i][0] * ecken[(i + 1) % len(ecken)][1]
                             - ecken[(i + 1) % len(ecken)][0] * ecken[i][1] for i in range(len(ecken)))
                zeilen.append(f"vieleck {ausgaben[0]} {abs(umlauf)}")
                obj.werte[ausgaben[0]] = Fraction(abs(umlauf), 2)
                obj.seiten[ausgaben[0]] = ausgaben[1:]
                for i, seite in enumerate(ausgaben[1:]):
                    definiere(seite, "segment")
                    zeilen.append(f"seite {seite} {laenge(ecken[i], ecken[(i + 1) % len(ecken)])}")
                    obj.werte[seite] = laenge_wert(ecken[i], ecken[(i + 1) % len(ecken)])
                vielecke.append(ecken)
            elif name == "Segment":
                pruefe(len(ecken) == 2 and len(ausgaben) == 1, "Segment: not two points, one output")
                definiere(ausgaben[0], "segment")
                zeilen.append(f"strecke {ausgaben[0]} {laenge(*ecken)}")
                obj.werte[ausgaben[0]] = laenge_wert(*ecken)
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
            stil(kind, label, typ)
            if offen is not None:
                pruefe(offen[0] == label, f"{label}: element not right after the expression of {offen[0]}")
                pruefe(typ in ("text", "numeric"), f"{label}: expression of a {typ}")
                definiere(label, typ)
                wert = auswerten(offen[1].baum, obj)
                pruefe(isinstance(wert, str) == (typ == "text"), f"{label}: a {typ} of value {wert!r}")
                if typ == "text":
                    texte[label] = (wert, offen[1])
                else:
                    obj.werte[label] = wert
                    offen = None
            elif label not in art:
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
                pruefe(offen is not None and offen[0] == label, f"{label}: text element not right after its expression")
                s = kind.find("startPoint")
                pruefe(s is not None, f"{label}: text without a place")
                for achse in ("x", "y"):
                    pruefe(STELLE.fullmatch(s.get(achse) or "") is not None,
                           f"{label}: place {achse}={s.get(achse)!r} not to the thousandth, shortest")
                inhalt, ausdruck = texte[label]
                texte[label] = (inhalt, zahl(s.get("x"), label), zahl(s.get("y"), label))
                zeilen.extend(text_pruefen(label, inhalt, ausdruck, obj))
                offen = None
            pruefe(label not in gestylt, f"{label} styled twice")
            gestylt.add(label)
        else:
            raise Fehler(f"unexpected <{kind.tag}> in the construction")
    pruefe(offen is None, f"{offen and offen[0]}: expression without its element")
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
