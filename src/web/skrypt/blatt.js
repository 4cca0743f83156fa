// The worksheet: every option of `dreiecke blatt` as a control named like the
// option, the chosen triangles as a list (blatt_liste.js), the kinds of task
// as boxes in their order (blatt_arten.js), a preview that follows each
// change a moment later, printing, and the downloads of the chosen format
// (with the solutions apart, theirs too), byte for byte the command line's,
// with the notices it prints beside. In the address: the form's fields with
// the seed (a drawn one too), the kinds' order, and whether the preview is
// shown ("vorschau").
D.blatt = (function () {
  var M = D.modul;
  var F = D.formularze;
  var form;
  var vorschauGezeigt = false;
  var czeka = null;

  // The files of each format: the sheet (or the question bank), and the
  // solutions where they stand apart.
  var PLIKI = {
    html: ['arbeitsblatt.html', 'loesungen.html'],
    odt: ['arbeitsblatt.odt', 'loesungen.odt'],
    moodle: ['fragen.xml']
  };
  var TYPY = { html: 'text/html', odt: 'application/vnd.oasis.opendocument.text', xml: 'application/xml' };

  function el(id) { return document.getElementById(id); }
  function format() { return PLIKI[form.elements.format.value] ? form.elements.format.value : 'html'; }

  // The request of the form: its fields, the class test's only with its box
  // ticked (they are hidden without), the kinds only where they differ from
  // the sheet's default; and the seed the page drew for them when the
  // triangles are to be drawn and none is given.
  function zadanie() {
    var p = F.pola(form);
    if (p.test !== '1') {
      delete p.notenschluessel;
      delete p.zeit;
      delete p.hilfsmittel;
    }
    if (p.aufgaben === form.elements.aufgaben.defaultValue) delete p.aufgaben;
    var ziarno = null;
    if (!p.zufall && !/[^\s,]/.test(p.nummern)) {
      var los = new Uint32Array(1);
      crypto.getRandomValues(los);
      ziarno = p.zufall = String(los[0]);
    }
    el('b-meldung').textContent = '';
    return { pola: p, ziarno: ziarno };
  }

  // The messages beside their controls; a hidden field's focus goes to the
  // control that sets it. True when there was none.
  function bledy(odp, bezFokusu) {
    var b = odp.ok ? {} : odp.bledy;
    if (F.pokazBledy(form, b, bezFokusu)) return true;
    var pierwsze = Array.prototype.filter.call(form.elements, function (e) { return e.name && b[e.name]; })[0];
    if (!bezFokusu && pierwsze && pierwsze.hidden) {
      (pierwsze.name === 'aufgaben' ? D.blattArten.pierwsze() : el('b-neu')).focus();
    }
    el('b-hinweise').textContent = '';
    return false;
  }

  // What the command line prints on standard error for the last sheet.
  function hinweise() {
    var lista = el('b-hinweise');
    lista.textContent = '';
    M.tekst('web_blatt_hinweise', {}).split('\n').filter(Boolean).forEach(function (linia) {
      var li = document.createElement('li');
      li.textContent = 'Hinweis: ' + linia;
      lista.append(li);
    });
  }

  // The first file of the sheet in format "html", "odt" or "moodle", or
  // null. A seed the page drew is shown once a sheet is made with it.
  function arkusz(z, f, bezFokusu) {
    z.pola.format = f;
    var odp = M.wywolaj('web_blatt', z.pola);
    if (!bledy(odp, bezFokusu)) return null;
    if (z.ziarno) {
      form.elements.zufall.value = z.ziarno;
      el('b-meldung').textContent = 'Startwert ' + z.ziarno + ' gezogen.';
    }
    hinweise();
    return odp.bajty;
  }

  // The preview shows arbeitsblatt.html of the sheet, also when it is
  // written as OpenDocument; a question bank has none, but its messages.
  function vorschau(z, bezFokusu) {
    clearTimeout(czeka);
    var moodle = format() === 'moodle';
    var bajty = arkusz(z || zadanie(), moodle ? 'moodle' : 'html', bezFokusu);
    if (bajty) {
      // The same sheet is not loaded again (a download makes it anew).
      var tekst = moodle ? null : M.naTekst(bajty);
      if (tekst !== null && el('vorschau').getAttribute('srcdoc') !== tekst) el('vorschau').srcdoc = tekst;
      el('vorschau').hidden = moodle;
      el('b-vorschau-moodle').hidden = !moodle;
      vorschauGezeigt = true;
    }
    D.adres.zapisz();
    return bajty;
  }

  // A moment after the last change, so that typing is not held up.
  function vorschauPotem() {
    clearTimeout(czeka);
    czeka = setTimeout(F.bezpiecznie(function () { vorschau(null, true); }), 400);
  }

  // File i of the chosen format: 0 the sheet, 1 its solutions.
  function pobierzPlik(i) {
    var z = zadanie();
    if (!vorschau(z)) return;
    z.pola.format = format();
    var odp = M.wywolaj('web_blatt_dateien', z.pola);
    if (!bledy(odp)) return;
    var plik = M.jakoPliki(odp.bajty)[i];
    if (plik) F.pobierz(plik.nazwa, plik.bajty, TYPY[plik.nazwa.split('.').pop()]);
  }

  // What the choices show: the class test's fields, the buttons of the
  // format's files, printing where there is a page to print.
  function widok() {
    el('b-test-felder').hidden = !form.elements.test.checked;
    var pliki = PLIKI[format()];
    var osobno = form.elements.loesungen.value === 'getrennt' && pliki.length > 1;
    el('b-laden').textContent = pliki[0] + ' herunterladen';
    el('b-laden-loesungen').textContent = pliki[osobno ? 1 : 0] + ' herunterladen';
    el('b-laden-loesungen').hidden = !osobno;
    el('b-drucken').hidden = format() === 'moodle';
  }

  function start() {
    form = F.naFormularz('blatt-form', function () { vorschau(); });
    D.blattListe.start(form);
    D.blattArten.start(form);
    // A change of a field brings the preview; not the address putting a
    // state in (it says itself whether the preview is shown), nor typing
    // into the number field before its number is added.
    form.addEventListener('input', F.bezpiecznie(function (ev) {
      D.blattListe.pokaz();
      D.blattArten.pokaz();
      widok();
      if (ev.target !== form && ev.target.name) vorschauPotem();
    }));
    widok();
    // Printed once the preview shows the sheet: at once if it did already.
    el('b-drucken').addEventListener('click', F.bezpiecznie(function () {
      var ramka = el('vorschau');
      var przed = ramka.getAttribute('srcdoc');
      if (!vorschau()) return;
      var geladen = ramka.contentDocument && ramka.contentDocument.readyState === 'complete';
      if (ramka.getAttribute('srcdoc') === przed && geladen) ramka.contentWindow.print();
      else ramka.addEventListener('load', function () { ramka.contentWindow.print(); }, { once: true });
    }));
    el('b-laden').addEventListener('click', F.bezpiecznie(function () { pobierzPlik(0); }));
    el('b-laden-loesungen').addEventListener('click', F.bezpiecznie(function () { pobierzPlik(1); }));
    el('b-neu-ziehen').addEventListener('click', F.bezpiecznie(function () {
      form.elements.zufall.value = '';
      vorschau();
    }));
    D.adres.formularz(form);
    D.blattArten.doAdresu();
    D.adres.klucz('vorschau', function () { return vorschauGezeigt ? '1' : null; }, function (v) {
      if (v !== '1') throw D.adres.zly('„vorschau“ ist nicht 1');
      return true;
    }, function (zeigen) {
      clearTimeout(czeka);
      vorschauGezeigt = false;
      el('vorschau').removeAttribute('srcdoc');
      if (zeigen) vorschau(null, true);
    });
  }

  return { start: start, dodajNumer: D.blattListe.dodajNumer };
})();
