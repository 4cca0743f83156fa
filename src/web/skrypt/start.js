// The start: every tab wired, the module loaded, then the state of the
// address (or the new page's) put in. Until the module is there the notice
// says so; without WebAssembly it says why nothing works.
(function () {
  var F = D.formularze;

  // Without the module nothing works: the notice says why, in place of the
  // waiting one, and the forms are shut.
  function ohneModul(tekst) {
    document.getElementById('laden').hidden = true;
    Array.prototype.forEach.call(document.forms, function (form) {
      Array.prototype.forEach.call(form.elements, function (el) { el.disabled = true; });
    });
    F.bladStrony(tekst);
  }

  function pokazStan() {
    var komunikat = D.adres.wczytaj();
    var p = document.getElementById('hinweis-adresse');
    p.textContent = komunikat || '';
    p.hidden = !komunikat;
  }

  document.addEventListener('DOMContentLoaded', F.bezpiecznie(function () {
    D.reiter.start();
    D.bilder.start();
    D.kroki.start();
    D.katalog.start();
    D.konstrukcja.start();
    D.blatt.start();
    // The jump to the content is no state of the address.
    document.querySelector('.sprung').addEventListener('click', function (ev) {
      ev.preventDefault();
      document.getElementById('inhalt').focus();
    });
    if (typeof WebAssembly !== 'object' || !WebAssembly) {
      ohneModul('Die Seite kann in diesem Browser nicht starten: Ihm fehlt WebAssembly, mit dem sie rechnet, ' +
        'oder es ist abgeschaltet. Bitte öffnen Sie die Seite in einem aktuellen Browser wie Firefox, Chrome, ' +
        'Edge oder Safari.');
      return;
    }
    // The state in a task of its own after the module's start, so that
    // neither holds the page up long.
    D.modul.zaladuj().then(function () {
      return new Promise(function (gotowe) { setTimeout(gotowe, 0); });
    }).then(F.bezpiecznie(function () {
      pokazStan();
      window.addEventListener('hashchange', F.bezpiecznie(pokazStan));
      document.getElementById('laden').hidden = true;
      // When the catalogue's first screen is drawn, and when all of it is
      // in (for bench/strona.mjs).
      requestAnimationFrame(function () {
        setTimeout(function () { performance.mark('dreiecke-liste'); }, 0);
      });
      D.katalog.poLiscie(function () {
        document.body.classList.add('bereit');
        performance.mark('dreiecke-liste-ganz');
      });
      D.instalacja.start();
    }), function (e) {
      ohneModul('Die Seite konnte nicht starten: ' + (e && e.message ? e.message : e));
    });
  }));
})();
