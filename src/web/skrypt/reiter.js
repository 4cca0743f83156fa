// The tabs: one shown at a time, chosen by click or the arrow keys, Home and
// End; the tab shown is part of the address's state ("reiter").
D.reiter = (function () {
  var lista = [];

  function nazwa(tab) { return tab.getAttribute('aria-controls'); }

  function wybierz(tab, skupic) {
    lista.forEach(function (t) {
      var wybrany = t === tab;
      t.setAttribute('aria-selected', wybrany ? 'true' : 'false');
      t.tabIndex = wybrany ? 0 : -1;
      document.getElementById(nazwa(t)).hidden = !wybrany;
    });
    if (skupic) tab.focus();
    D.adres.zapisz();
  }

  // The tab of a panel: katalog, konstruktion or blatt.
  function pokaz(panel) {
    wybierz(lista.filter(function (t) { return nazwa(t) === panel; })[0], false);
  }

  function aktualny() {
    return nazwa(lista.filter(function (t) { return t.getAttribute('aria-selected') === 'true'; })[0]);
  }

  function start() {
    lista = Array.prototype.slice.call(document.querySelectorAll('[role=tab]'));
    lista.forEach(function (t, i) {
      t.addEventListener('click', function () { wybierz(t, false); });
      t.addEventListener('keydown', function (ev) {
        var cel = null;
        if (ev.key === 'ArrowRight') cel = lista[(i + 1) % lista.length];
        else if (ev.key === 'ArrowLeft') cel = lista[(i + lista.length - 1) % lista.length];
        else if (ev.key === 'Home') cel = lista[0];
        else if (ev.key === 'End') cel = lista[lista.length - 1];
        if (cel) {
          ev.preventDefault();
          wybierz(cel, true);
        }
      });
    });
    var pierwszy = nazwa(lista[0]);
    D.adres.klucz('reiter', function () { return aktualny() === pierwszy ? null : aktualny(); }, function (v) {
      if (!lista.some(function (t) { return nazwa(t) === v; })) throw D.adres.zly('den Bereich „' + v + '“ gibt es nicht');
      return v;
    }, function (v) { pokaz(v || pierwszy); });
  }

  return { start: start, pokaz: pokaz, aktualny: aktualny };
})();
