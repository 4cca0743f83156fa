#!/usr/bin/env python3
"""Checks an OpenDocument text package the way a strict reader would, for the
worksheet tests: the mimetype entry first, stored, without an extra field and
with the text type; every part the manifest lists present and every part
listed; content.xml, styles.xml, meta.xml and the manifest well-formed
(xmllint); every style a part refers to defined where that part can see it.

    sprawdz_odt.py FILE.odt        prints "ok", else a message and status 1
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

TYP = "application/vnd.oasis.opendocument.text"
NS = {
    "manifest": "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
}
CZESCI = ["content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"]
# Attributes that name a style, and the style's kind.
ODWOLANIA = [("text", "style-name"), ("draw", "style-name"), ("style", "parent-style-name"),
             ("style", "page-layout-name"), ("style", "list-style-name")]


def blad(tekst):
    print(tekst, file=sys.stderr)
    sys.exit(1)


def nazwy_stylow(korzen, sekcje):
    nazwy = set()
    for sekcja in sekcje:
        for s in korzen.iterfind(f"office:{sekcja}", NS):
            for e in s:
                nazwa = e.get(f"{{{NS['style']}}}name")
                if nazwa:
                    nazwy.add(nazwa)
    return nazwy


def odwolania(korzen):
    for e in korzen.iter():
        for ns, atr in ODWOLANIA:
            wartosc = e.get(f"{{{NS[ns]}}}{atr}")
            if wartosc:
                yield wartosc


def main():
    plik = sys.argv[1]
    z = zipfile.ZipFile(plik)
    if z.testzip() is not None:
        blad("a damaged entry")
    pierwszy = z.infolist()[0]
    if pierwszy.filename != "mimetype" or pierwszy.header_offset != 0:
        blad(f"first entry {pierwszy.filename!r}, not mimetype")
    if pierwszy.compress_type != zipfile.ZIP_STORED or pierwszy.extra:
        blad("mimetype compressed or with an extra field")
    if z.read("mimetype").decode("ascii") != TYP:
        blad("mimetype is not " + TYP)
    nazwy = [i.filename for i in z.infolist()]
    for czesc in CZESCI:
        if czesc not in nazwy:
            blad(f"{czesc} missing")
    with tempfile.TemporaryDirectory() as folder:
        z.extractall(folder)
        wynik = subprocess.run(["xmllint", "--noout"] + [str(Path(folder) / c) for c in CZESCI],
                               capture_output=True, text=True)
        if wynik.returncode != 0:
            blad("xmllint: " + wynik.stderr)
    manifest = ET.fromstring(z.read("META-INF/manifest.xml"))
    wpisy = {}
    for e in manifest.iterfind("manifest:file-entry", NS):
        wpisy[e.get(f"{{{NS['manifest']}}}full-path")] = e.get(f"{{{NS['manifest']}}}media-type")
    if wpisy.get("/") != TYP:
        blad("the manifest's root entry is not " + TYP)
    for sciezka in wpisy:
        if sciezka != "/" and sciezka not in nazwy:
            blad(f"the manifest lists {sciezka}, the package lacks it")
    for nazwa in nazwy:
        if nazwa not in ("mimetype", "META-INF/manifest.xml") and nazwa not in wpisy:
            blad(f"{nazwa} is not in the manifest")
    style = ET.fromstring(z.read("styles.xml"))
    tresc = ET.fromstring(z.read("content.xml"))
    wspolne = nazwy_stylow(style, ["styles"])
    widoczne = {
        "styles.xml": (style, wspolne | nazwy_stylow(style, ["automatic-styles", "master-styles"])),
        "content.xml": (tresc, wspolne | nazwy_stylow(tresc, ["automatic-styles"])),
    }
    for czesc, (korzen, zdefiniowane) in widoczne.items():
        for nazwa in odwolania(korzen):
            if nazwa not in zdefiniowane:
                blad(f"{czesc} refers to the undefined style {nazwa}")
    print("ok")


main()
