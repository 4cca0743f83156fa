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

  // The module's SVG as an image of the given width, in the proportions of
  // its viewBox (not those of its size in millimetres, rounded to tenths), so
  // that the width alone sets the scale; its place is kept before it is drawn.
  function obraz(svg, szerokosc, opis) {
    var img = document.createElement('img');
    var pole = /viewBox="[^"]*?(\S+) (\S+)"/.exec(svg);
    img.width = szerokosc;
    img.height = pole ? Math.ceil(szerokosc * Number(pole[2]) / Number(pole[1])) : szerokosc;
    if (pole) img.style.aspectRatio = pole[1] + ' / ' + pole[2];
    img.alt = opis;
    img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
    return img;
  }

  function wysokoscNaStronie() { return Math.max(NAJMNIEJ, Math.round(window.innerHeight * 0.6)); }

  function narysuj(figura) {
    var w = wpisy.get(figura);
    // Never wider than its place: the labels stay at least SCHRIFT high.
    var szer = Math.floor(figura.getBoundingClientRect().width);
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

  // Drawn in the next frame: a new picture changes its place's height, which
  // must not be noticed again within the same frame.
  function zmiana(wpisyObserwatora) {
    wpisyObserwatora.forEach(function (e) {
      requestAnimationFrame(D.formularze.bezpiecznie(function () {
        if (e.target.id === 'vollbild-bild') narysujPelny();
        else narysuj(e.target);
      }));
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
    var r = pole.getBoundingClientRect();
    var szer = Math.floor(r.width);
    var wys = Math.floor(r.height);
    if (szer === 0 || wys === 0 || (szer === pelny.szer && wys === pelny.wys)) return;
    pelny.szer = szer;
    pelny.wys = wys;
    // Labels grow with the screen, for a board seen from the back of a room.
    var schrift = Math.max(16, Math.min(40, Math.round(Math.min(szer, wys * 1.6) / 45)));
    var svg = pelny.wpis.rysuj(Math.max(szer, NAJMNIEJ), Math.max(wys, NAJMNIEJ), schrift);
    pole.textContent = '';
    if (svg) pole.appendChild(obraz(svg, szer, pelny.wpis.opis));
  }

  // The rest of the page, shut while the picture fills the screen.
  function reszta() { return document.querySelectorAll('body > :not(#vollbild):not(script)'); }

  // The picture over the whole window, and on the whole screen where the
  // browser grants it (no browser puts a <dialog> there, so it is a plain
  // element, and the page behind it is shut by hand).
  function otworzPelny(figura, przycisk) {
    var okno = document.getElementById('vollbild');
    pelny = { wpis: wpisy.get(figura), przycisk: przycisk, szer: 0, wys: 0, ekran: false };
    document.getElementById('vollbild-titel').textContent = pelny.wpis.tytul;
    okno.hidden = false;
    Array.prototype.forEach.call(reszta(), function (e) { e.inert = true; });
    narysujPelny();
    if (okno.requestFullscreen) {
      var prosba = okno.requestFullscreen();
      if (prosba && prosba.then) prosba.then(function () { if (pelny) pelny.ekran = true; }, function () {});
    }
    document.getElementById('vollbild-zu').focus();
  }

  function zamknijPelny() {
    if (!pelny) return;
    var przycisk = pelny.przycisk;
    pelny = null;
    document.getElementById('vollbild').hidden = true;
    document.getElementById('vollbild-bild').textContent = '';
    Array.prototype.forEach.call(reszta(), function (e) { e.inert = false; });
    // Back to its button, also once the browser has left its full screen.
    var wroc = function () { if (przycisk && przycisk.isConnected) przycisk.focus(); };
    wroc();
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().then(wroc, wroc);
  }

  function start() {
    var okno = document.getElementById('vollbild');
    document.getElementById('vollbild-zu').addEventListener('click', zamknijPelny);
    okno.addEventListener('keydown', function (ev) {
      if (ev.key === 'Escape') {
        ev.preventDefault();
        zamknijPelny();
      }
    });
    // Leaving the browser's full screen (its own Esc) closes the picture too.
    document.addEventListener('fullscreenchange', function () {
      if (!document.fullscreenElement && pelny && pelny.ekran) zamknijPelny();
    });
    if (obserwator) obserwator.observe(document.getElementById('vollbild-bild'));
  }

  return { start: start, pokaz: pokaz, obraz: obraz };
})();
