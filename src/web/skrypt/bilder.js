// The pictures of the page. Each is drawn by the module for the place it
// fills, so that its labels are SCHRIFT pixels high on any screen, and drawn
// again when that place changes its width; a button shows it on the whole
// screen, drawn anew for the screen's size with larger labels.
D.bilder = (function () {
  var SCHRIFT = 13;
  // No box narrower than the module draws (web/uklad_ekranu.h).
  var NAJMNIEJ = 200;
  var wpisy = new WeakMap();   // figure -> {rysuj, opis, tytul, szerokosc}
  var obserwator = typeof ResizeObserver === 'function' ? new ResizeObserver(zmiana) : null;
  var pelny = null;            // the picture on the whole screen

  // The module's SVG as an image of the given width, its height from the
  // SVG's own proportions, so that its place is kept before it is drawn.
  function obraz(svg, szerokosc, opis) {
    var img = document.createElement('img');
    var pole = /viewBox="[^"]*?(\S+) (\S+)"/.exec(svg);
    img.width = szerokosc;
    img.height = pole ? Math.round(szerokosc * Number(pole[2]) / Number(pole[1])) : szerokosc;
    img.alt = opis;
    img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
    return img;
  }

  function wysokoscNaStronie() { return Math.max(NAJMNIEJ, Math.round(window.innerHeight * 0.6)); }

  function narysuj(figura) {
    var w = wpisy.get(figura);
    var szer = Math.floor(figura.clientWidth);
    // A hidden tab has no width: drawn once it is shown.
    if (!w || szer === 0 || szer === w.szerokosc) return;
    w.szerokosc = szer;
    var svg = w.rysuj(Math.max(szer, NAJMNIEJ), wysokoscNaStronie(), SCHRIFT);
    var img = svg ? obraz(svg, szer, w.opis) : null;
    var stary = figura.querySelector('img');
    if (stary && img) figura.replaceChild(img, stary);
    else if (img) figura.insertBefore(img, figura.firstChild);
    else if (stary) stary.remove();
  }

  function zmiana(wpisyObserwatora) {
    wpisyObserwatora.forEach(function (e) {
      if (e.target.id === 'vollbild-bild') narysujPelny();
      else narysuj(e.target);
    });
  }

  // Shows in the <figure> the picture that rysuj(breite, hoehe, schrift)
  // returns as SVG text (null: none), with its button to the whole screen.
  function pokaz(figura, rysuj, opis, tytul) {
    figura.textContent = '';
    wpisy.set(figura, { rysuj: rysuj, opis: opis, tytul: tytul, szerokosc: 0 });
    var przycisk = document.createElement('button');
    przycisk.type = 'button';
    przycisk.className = 'vollbild-auf';
    przycisk.textContent = 'Vollbild';
    przycisk.setAttribute('aria-label', tytul + ' im Vollbild zeigen');
    przycisk.addEventListener('click', D.formularze.bezpiecznie(function () { otworzPelny(figura, przycisk); }));
    figura.appendChild(przycisk);
    narysuj(figura);
    if (obserwator) obserwator.observe(figura);
  }

  // --- the whole screen ---

  function narysujPelny() {
    if (!pelny) return;
    var pole = document.getElementById('vollbild-bild');
    var szer = Math.floor(pole.clientWidth);
    var wys = Math.floor(pole.clientHeight);
    if (szer === 0 || wys === 0 || (szer === pelny.szer && wys === pelny.wys)) return;
    pelny.szer = szer;
    pelny.wys = wys;
    // Labels grow with the screen, for a board seen from the back of a room.
    var schrift = Math.max(16, Math.min(40, Math.round(Math.min(szer, wys * 1.6) / 45)));
    var svg = pelny.wpis.rysuj(Math.max(szer, NAJMNIEJ), Math.max(wys, NAJMNIEJ), schrift);
    pole.textContent = '';
    if (svg) pole.appendChild(obraz(svg, szer, pelny.wpis.opis));
  }

  function otworzPelny(figura, przycisk) {
    var okno = document.getElementById('vollbild');
    pelny = { wpis: wpisy.get(figura), przycisk: przycisk, szer: 0, wys: 0, ekran: false };
    document.getElementById('vollbild-titel').textContent = pelny.wpis.tytul;
    okno.showModal();
    narysujPelny();
    // The browser's full screen where it grants it; the window filled otherwise.
    var d = document.documentElement;
    if (d.requestFullscreen) {
      var prosba = d.requestFullscreen();
      if (prosba && prosba.then) prosba.then(function () { if (pelny) pelny.ekran = true; }, function () {});
    }
    document.getElementById('vollbild-zu').focus();
  }

  function zamknietyPelny() {
    var przycisk = pelny && pelny.przycisk;
    pelny = null;
    document.getElementById('vollbild-bild').textContent = '';
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function () {});
    if (przycisk && przycisk.isConnected) przycisk.focus();
  }

  function start() {
    var okno = document.getElementById('vollbild');
    document.getElementById('vollbild-zu').addEventListener('click', function () { okno.close(); });
    okno.addEventListener('close', zamknietyPelny);
    // Leaving the browser's full screen (Esc) closes the picture too.
    document.addEventListener('fullscreenchange', function () {
      if (!document.fullscreenElement && pelny && pelny.ekran && okno.open) okno.close();
    });
    if (obserwator) obserwator.observe(document.getElementById('vollbild-bild'));
  }

  return { start: start, pokaz: pokaz, SCHRIFT: SCHRIFT };
})();
