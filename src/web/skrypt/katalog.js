// The catalogue: the rows the filters let through, each row's number a
// button that chooses its triangle (click, tap, Enter; the arrow keys move
// between rows), and the chosen triangle beside or above the table, drawn
// large with every value of the program's description screen and what can
// be done with it. In the address: the filters, the sort order and the
// chosen triangle ("dreieck").
D.katalog = (function () {
  var M = D.modul;
  var F = D.formularze;
  var KOLUMNY = ['nr', 'a1', 'a2', 'ha', 'a', 'b', 'c', 'hb', 'hc', 'U', 'F'];
  var STUFEN = ['basis', 'standard', 'experte'];
  var widoczne = {};   // the numbers in the table
  var wybrany = null;  // the chosen triangle's number
  var filtr;
  var tbody;

  function el(id) { return document.getElementById(id); }

  // --- the table ---

  // The first list of a page: the rows the table's first screen shows go in
  // at once, the others in slices, one for each frame drawn after it, so
  // that the list is on the screen early and no frame holds the page up for
  // long. Then the functions of poLiscie run. A list asked for by a user goes
  // in whole.
  var PLASTER = 40;
  var reszta = [];
  var poCalej = [];

  function dopisz(ile) {
    if (reszta.length) {
      tbody.insertAdjacentHTML('beforeend', reszta.splice(0, ile).join(''));
      if (reszta.length) return;
      oznacz();
    }
    poCalej.splice(0).forEach(function (f) { f(); });
  }

  function nastepnyPlaster() {
    requestAnimationFrame(function () { setTimeout(dalej, 0); });
  }

  function dalej() {
    dopisz(PLASTER);
    if (reszta.length) nastepnyPlaster();
  }

  // The whole list now, for what needs a row that may still be waiting.
  function calaLista() { dopisz(reszta.length); }

  function poLiscie(f) {
    poCalej.push(f);
    if (!reszta.length) dopisz(0);
  }

  function pokazListe(wiersze, wPlastrach) {
    var html = new Array(wiersze.length);
    widoczne = {};
    for (var i = 0; i < wiersze.length; i++) {
      var w = wiersze[i];
      widoczne[w.nr] = true;
      var komorki = '<th scope="row"><button type="button" tabindex="-1">' + w.nr + '</button></th>';
      for (var k = 1; k < KOLUMNY.length; k++) komorki += '<td>' + w[KOLUMNY[k]] + '</td>';
      html[i] = '<tr id="d' + w.nr + '">' + komorki + '</tr>';
    }
    var czekala = reszta.length > 0;
    // A row is never lower than the smallest control.
    var naEkranie = wPlastrach ? Math.ceil(tbody.closest('.tabelle').clientHeight / 24) + 1 : html.length;
    tbody.innerHTML = html.slice(0, naEkranie).join('');
    reszta = html.slice(naEkranie);
    oznacz();
    if (!reszta.length) dopisz(0);
    else if (!czekala) nastepnyPlaster();
    el('anzahl').textContent =
      wiersze.length + ' von 973 Dreiecken' + (wiersze.length === 973 ? '' : ' passen zu den Filtern');
  }

  function przyciskWiersza(nr) {
    var w = el('d' + nr);
    return w ? w.querySelector('button') : null;
  }

  // The chosen row marked; the table's one stop for the Tab key on the
  // chosen row's button, else on the first row's.
  function oznacz() {
    var poprzedni = tbody.querySelector('tr.aktuell');
    if (poprzedni) {
      poprzedni.classList.remove('aktuell');
      poprzedni.querySelector('button').removeAttribute('aria-current');
    }
    var przycisk = wybrany !== null ? przyciskWiersza(wybrany) : null;
    if (przycisk) {
      przycisk.closest('tr').classList.add('aktuell');
      przycisk.setAttribute('aria-current', 'true');
    }
    postoj(przycisk || tbody.querySelector('button'));
  }

  function postoj(przycisk) {
    var stary = tbody.querySelector('button[tabindex="0"]');
    if (stary && stary !== przycisk) stary.tabIndex = -1;
    if (przycisk) przycisk.tabIndex = 0;
  }

  function liczbaFiltrow(pola) {
    return Object.keys(pola).filter(function (k) {
      return k !== 'sortieren' && pola[k] !== '' && pola[k] !== '0';
    }).length;
  }

  // The list for the filter's fields; false (and the messages beside the
  // fields) when the module refuses them.
  function filtruj(form, bezFokusu, wPlastrach) {
    var pola = F.pola(form);
    var odp = M.wywolaj('web_liste', pola);
    if (!F.pokazBledy(form, odp.ok ? {} : odp.bledy, bezFokusu)) return false;
    pokazListe(JSON.parse(M.naTekst(odp.bajty)), wPlastrach);
    var n = liczbaFiltrow(pola);
    el('k-filter-stand').textContent = n ? '(' + n + ' gesetzt)' : '';
    return true;
  }

  function skocz(form) {
    var odp = M.wywolaj('web_nummer', F.pola(form));
    var bledy = odp.ok ? {} : odp.bledy;
    var nr = odp.ok ? Number(M.naTekst(odp.bajty)) : null;
    if (nr && !widoczne[nr]) bledy.nr = 'Dreieck ' + nr + ' ist durch die Filter ausgeblendet';
    if (!F.pokazBledy(form, bledy)) return;
    calaLista();
    wybierz(nr);
    var przycisk = przyciskWiersza(nr);
    przycisk.closest('tr').scrollIntoView({ block: 'center' });
    przycisk.focus({ preventScroll: true });
  }

  // The arrow keys, Page Up and Down, Home and End move between the rows'
  // buttons; Enter and the space bar press one.
  function klawisz(ev) {
    var przycisk = ev.target.closest && ev.target.closest('th button');
    var krok = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10, Home: -Infinity, End: Infinity }[ev.key];
    if (!przycisk || !krok) return;
    ev.preventDefault();
    calaLista();
    var wiersze = tbody.rows;
    var cel = Math.max(0, Math.min(wiersze.length - 1, przycisk.closest('tr').sectionRowIndex + krok));
    var nowy = wiersze[cel].querySelector('button');
    postoj(nowy);
    nowy.focus();
  }

  // --- the chosen triangle ---

  // One row of the module's list: the triangle with its properties.
  function wiersz(nr, pola) {
    var p = { von: nr, bis: nr };
    Object.keys(pola || {}).forEach(function (k) { p[k] = pola[k]; });
    return JSON.parse(M.tekst('web_liste', p))[0] || null;
  }

  function jaNein(b) { return b ? 'ja' : 'nein'; }

  // The values as the description screen shows them, and the catalogue's
  // properties: [label (HTML of our own words), value (text)].
  function wartosci(w, stufen) {
    return [
      ['a = a<sub>1</sub> + a<sub>2</sub>', w.a + ' = ' + w.a1 + ' + ' + w.a2],
      ['b', w.b],
      ['c', w.c],
      ['h<sub>a</sub>', w.ha],
      ['h<sub>b</sub>', w.hb],
      ['h<sub>c</sub>', w.hc],
      ['Umfang U', w.U],
      ['Flächeninhalt F', w.F],
      ['gleichschenklig', w.gleichschenklig ? 'ja, ' + w.gleichschenklig.replace('=', ' = ') : 'nein'],
      ['größter Winkel', w.winkel],
      ['h<sub>b</sub> ganz', jaNein(w.ganzes_hb)],
      ['h<sub>c</sub> ganz', jaNein(w.ganzes_hc)],
      ['längste Seite', w.max_seite],
      ['Kongruenzklasse', w.klasse + (w.erstes ? ' (das erste Dreieck der Klasse)' : '')],
      ['Stufe', stufen.length ? stufen.join(', ') : 'keine']
    ];
  }

  function pokazWybrany(w) {
    var panel = el('gewaehlt');
    el('g-titel').textContent = 'Dreieck ' + w.nr;
    el('g-leer').hidden = true;
    el('g-inhalt').hidden = false;
    panel.classList.remove('leer');
    var stufen = STUFEN.filter(function (s) { return wiersz(w.nr, { stufe: s }) !== null; });
    var lista = el('g-werte');
    lista.textContent = '';
    wartosci(w, stufen).forEach(function (para) {
      var dt = document.createElement('dt');
      dt.innerHTML = para[0];
      var dd = document.createElement('dd');
      dd.textContent = String(para[1]);
      lista.appendChild(dt);
      lista.appendChild(dd);
    });
    D.bilder.pokaz(el('g-bild'), function (breite, hoehe, schrift) {
      return M.tekst('web_bild', { n: w.nr, breite: breite, hoehe: hoehe, schrift: schrift });
    }, 'Dreieck ' + w.nr + ' mit seinen Maßen', 'Dreieck ' + w.nr);
    el('g-meldung').textContent = '';
  }

  function bezWyboru() {
    wybrany = null;
    el('g-titel').textContent = 'Gewähltes Dreieck';
    el('g-leer').hidden = false;
    el('g-inhalt').hidden = true;
    el('gewaehlt').classList.add('leer');
    oznacz();
  }

  // Chooses triangle nr (a number of the catalogue) and shows it; where it
  // stands above the table, not beside it, it is brought into view.
  function wybierz(nr) {
    var w = wiersz(nr);
    if (!w) return;
    wybrany = w.nr;
    pokazWybrany(w);
    oznacz();
    pokazPare();
    if (getComputedStyle(document.querySelector('.katalogfeld')).display !== 'grid') {
      el('gewaehlt').scrollIntoView({ block: 'start' });
    }
    D.adres.zapisz();
  }

  // Scrolls the table alone (not the page) to the row of nr, where it is.
  function wTabeli(nr) {
    var przycisk = przyciskWiersza(nr);
    if (!przycisk) return;
    var tr = przycisk.closest('tr');
    var tabela = tbody.closest('.tabelle');
    tabela.scrollTop = tr.offsetTop - (tabela.clientHeight - tr.offsetHeight) / 2;
  }

  // --- what can be done with it ---

  function pokazPare() {
    el('g-paar-text').textContent = 'Paar: Dreieck 1 = ' + (el('p-n').value.trim() || '–') +
      ', Dreieck 2 = ' + (el('p-m').value.trim() || '–');
  }

  function jakoCzescPary(pole, ktory) {
    el(pole).value = String(wybrany);
    pokazPare();
    el('g-meldung').textContent = 'Dreieck ' + wybrany + ' ist jetzt Dreieck ' + ktory + ' des Paars.';
    D.adres.zapisz();
  }

  function start() {
    filtr = F.naFormularz('filter-katalog', function (f) { filtruj(f); });
    tbody = document.querySelector('#liste tbody');
    filtr.addEventListener('reset', function () {
      setTimeout(F.bezpiecznie(function () { filtruj(filtr); }), 0);
    });
    F.naFormularz('sprung', skocz);
    tbody.addEventListener('click', F.bezpiecznie(function (ev) {
      var tr = ev.target.closest && ev.target.closest('tr');
      if (tr && tr.id) wybierz(Number(tr.id.slice(1)));
    }));
    tbody.addEventListener('keydown', klawisz);
    el('g-dreieck-1').addEventListener('click', F.bezpiecznie(function () { jakoCzescPary('p-n', 1); }));
    el('g-dreieck-2').addEventListener('click', F.bezpiecznie(function () { jakoCzescPary('p-m', 2); }));
    el('g-trapez').addEventListener('click', F.bezpiecznie(function () { D.konstrukcja.trapezDla(wybrany); }));
    el('g-blatt').addEventListener('click', F.bezpiecznie(function () {
      el('g-meldung').textContent = D.blatt.dodajNumer(wybrany);
    }));
    el('g-paar').addEventListener('click', F.bezpiecznie(function () { D.konstrukcja.paar(); }));
    el('g-schritte').addEventListener('click', F.bezpiecznie(function () {
      D.kroki.otworz({ wejscie: 'web_schritt_dreieck', pola: { n: wybrany }, tytul: 'Dreieck ' + wybrany }, el('g-schritte'));
    }));
    el('paar').addEventListener('input', pokazPare);

    D.adres.formularz(filtr, function (pola) {
      var odp = M.wywolaj('web_liste', pola);
      return odp.ok ? null : odp.bledy[Object.keys(odp.bledy)[0]];
    });
    D.adres.klucz('dreieck', function () { return wybrany; }, function (v) {
      var odp = M.wywolaj('web_nummer', { nr: v });
      if (!odp.ok) throw D.adres.zly('Dreieck „' + v + '“: ' + odp.bledy.nr);
      return Number(M.naTekst(odp.bajty));
    }, function (nr) {
      // The filters are in their fields already: the list first, then the
      // choice, its row in the middle of the table once the list is in.
      filtruj(filtr, true, true);
      if (nr) {
        wybierz(nr);
        poLiscie(function () { wTabeli(nr); });
      } else {
        bezWyboru();
      }
    });
  }

  return { start: start, poLiscie: poLiscie };
})();
