// A construction step by step, for the board: a view over the whole screen
// that draws it one step at a time as a pupil draws it, the step's sentence
// beside the picture, forward and back with its buttons, the arrow keys,
// Home and End. Picture and sentence of each step come from the module,
// drawn anew for the screen's size with labels large enough for the back of
// a classroom; the script only shows them.
D.kroki = (function () {
  var M = D.modul;
  var F = D.formularze;
  var NAJMNIEJ = 200;   // no box narrower than the module draws (web/uklad_ekranu.h)
  var obserwator = typeof ResizeObserver === 'function' ? new ResizeObserver(function () {
    requestAnimationFrame(F.bezpiecznie(function () { narysuj(false); }));
  }) : null;
  var widok = null;   // {wejscie, pola, tytul, przycisk, nr, anzahl, rysowane, ekran}

  function el(id) { return document.getElementById(id); }

  // Step nr of the view's construction for a box: {anzahl, satz, svg}, or null.
  function krok(nr, szer, wys, schrift) {
    var p = { schritt: nr, breite: szer, hoehe: wys, schrift: schrift };
    Object.keys(widok.pola).forEach(function (k) { p[k] = widok.pola[k]; });
    var odp = M.wywolaj(widok.wejscie, p);
    if (!odp.ok) return null;
    var czesci = {};
    M.jakoPliki(odp.bajty).forEach(function (plik) { czesci[plik.nazwa] = M.naTekst(plik.bajty); });
    return { anzahl: Number(czesci.anzahl), satz: czesci.satz, svg: czesci.bild };
  }

  // The step in the view, drawn for the picture's box as it is now; drawn
  // again only when the step or the box has changed, unless `znowu`.
  function narysuj(znowu) {
    if (!widok) return;
    var pole = el('schritte-bild');
    var r = pole.getBoundingClientRect();
    var szer = Math.floor(r.width);
    var wys = Math.floor(r.height);
    var klucz = widok.nr + ' ' + szer + ' ' + wys;
    if (szer === 0 || wys === 0 || (!znowu && klucz === widok.rysowane)) return;
    widok.rysowane = klucz;
    // Labels grow with the screen, for a board seen from the back of a room;
    // on a phone's narrow one they stay small enough for both figures.
    var schrift = Math.max(13, Math.min(40, Math.round(Math.min(szer, wys * 1.6) / 45)));
    var k = krok(widok.nr, Math.max(szer, NAJMNIEJ), Math.max(wys, NAJMNIEJ), schrift);
    if (!k) return;
    widok.anzahl = k.anzahl;
    el('schritte-stand').textContent = 'Schritt ' + widok.nr + ' von ' + k.anzahl;
    // The module's HTML: escaped, its subscripts in <sub>.
    el('schritte-satz').innerHTML = k.satz;
    pole.textContent = '';
    pole.appendChild(D.bilder.obraz(k.svg, szer,
      widok.tytul + ', Schritt ' + widok.nr + ' von ' + k.anzahl + ' der Konstruktion'));
    // At either end its button stays where the focus is, but says it does nothing.
    el('schritte-zurueck').setAttribute('aria-disabled', String(widok.nr <= 1));
    el('schritte-weiter').setAttribute('aria-disabled', String(widok.nr >= k.anzahl));
  }

  function idz(nr) {
    if (!widok) return;
    var cel = Math.max(1, Math.min(widok.anzahl, nr));
    if (cel === widok.nr) return;
    widok.nr = cel;
    narysuj(true);
  }

  // The rest of the page, shut while the view fills the screen.
  function reszta() { return document.querySelectorAll('body > :not(#schritte):not(script)'); }

  // Opens the view at the first step of the construction that the entry
  // point opis.wejscie draws from the fields opis.pola, named opis.tytul, in
  // the browser's full screen where it grants it; closed, it gives the focus
  // back to `przycisk`.
  function otworz(opis, przycisk) {
    var okno = el('schritte');
    widok = { wejscie: opis.wejscie, pola: opis.pola, tytul: opis.tytul, przycisk: przycisk, nr: 1, anzahl: 1,
      rysowane: '', ekran: false };
    el('schritte-titel').textContent = opis.tytul + ' Schritt für Schritt';
    okno.hidden = false;
    Array.prototype.forEach.call(reszta(), function (e) { e.inert = true; });
    narysuj(true);
    if (okno.requestFullscreen) {
      var prosba = okno.requestFullscreen();
      if (prosba && prosba.then) prosba.then(function () { if (widok) widok.ekran = true; }, function () {});
    }
    el('schritte-weiter').focus();
  }

  function zamknij() {
    if (!widok) return;
    var przycisk = widok.przycisk;
    widok = null;
    el('schritte').hidden = true;
    el('schritte-bild').textContent = '';
    Array.prototype.forEach.call(reszta(), function (e) { e.inert = false; });
    var wroc = function () { if (przycisk && przycisk.isConnected) przycisk.focus(); };
    wroc();
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().then(wroc, wroc);
  }

  // A button "Schritt für Schritt" for the construction of opis (see otworz).
  function przycisk(opis) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'schritte-auf';
    b.textContent = 'Schritt für Schritt';
    b.setAttribute('aria-label', opis.tytul + ' Schritt für Schritt konstruieren');
    b.addEventListener('click', F.bezpiecznie(function () { otworz(opis, b); }));
    return b;
  }

  var KLAWISZE = { ArrowRight: 1, ArrowLeft: -1, Home: -Infinity, End: Infinity };

  function start() {
    var okno = el('schritte');
    el('schritte-zu').addEventListener('click', zamknij);
    el('schritte-zurueck').addEventListener('click', F.bezpiecznie(function () { if (widok) idz(widok.nr - 1); }));
    el('schritte-weiter').addEventListener('click', F.bezpiecznie(function () { if (widok) idz(widok.nr + 1); }));
    okno.addEventListener('keydown', F.bezpiecznie(function (ev) {
      if (ev.altKey || ev.ctrlKey || ev.metaKey || !widok) return;
      if (ev.key === 'Escape') {
        ev.preventDefault();
        zamknij();
      } else if (ev.key in KLAWISZE) {
        ev.preventDefault();
        idz(widok.nr + KLAWISZE[ev.key]);
      }
    }));
    // Leaving the browser's full screen (its own Esc) closes the view too.
    document.addEventListener('fullscreenchange', function () {
      if (!document.fullscreenElement && widok && widok.ekran) zamknij();
    });
    if (obserwator) obserwator.observe(el('schritte-bild'));
  }

  return { start: start, otworz: otworz, przycisk: przycisk };
})();
