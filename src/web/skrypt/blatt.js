// The worksheet: every option of `dreiecke blatt` as a field, the preview of
// arbeitsblatt.html, printing, and the downloads of arbeitsblatt.html and
// arbeitsblatt.odt, byte for byte the command line's. In the address: the
// form's fields with the seed (a drawn one too), and whether the preview is
// shown ("vorschau").
D.blatt = (function () {
  var M = D.modul;
  var F = D.formularze;
  var form;
  var vorschauGezeigt = false;

  function el(id) { return document.getElementById(id); }

  // The request of the form: its fields, and the seed the page drew for
  // them when the triangles are to be drawn and none is given (a numbers
  // field of blanks and commas only names none).
  function zadanie() {
    var p = F.pola(form);
    var ziarno = null;
    if (!p.zufall && !/[^\s,]/.test(p.nummern)) {
      var los = new Uint32Array(1);
      crypto.getRandomValues(los);
      ziarno = p.zufall = String(los[0]);
    }
    el('b-meldung').textContent = '';
    return { pola: p, ziarno: ziarno };
  }

  // The sheet's bytes for format "html" or "odt" (as --format takes it), or
  // null. A seed the page drew is shown once a sheet is made with it.
  function arkusz(z, format, bezFokusu) {
    z.pola.format = format;
    var odp = M.wywolaj('web_blatt', z.pola);
    if (!F.pokazBledy(form, odp.ok ? {} : odp.bledy, bezFokusu)) return null;
    if (z.ziarno) {
      form.elements.zufall.value = z.ziarno;
      el('b-meldung').textContent = 'Startwert ' + z.ziarno + ' gezogen.';
    }
    return odp.bajty;
  }

  function vorschau(z, bezFokusu) {
    var bajty = arkusz(z || zadanie(), 'html', bezFokusu);
    if (bajty) {
      el('vorschau').srcdoc = M.naTekst(bajty);
      vorschauGezeigt = true;
    }
    D.adres.zapisz();
    return bajty;
  }

  // Puts triangle nr on the sheet's numbers; what the page tells about it.
  function dodajNumer(nr) {
    var pole = el('b-nummern');
    var numery = F.slowa(pole.value);
    var juz = numery.indexOf(String(nr)) >= 0;
    if (!juz) {
      numery.push(String(nr));
      pole.value = numery.join(' ');
      D.adres.zapisz();
    }
    return (juz ? 'Dreieck ' + nr + ' steht schon auf dem Arbeitsblatt: ' : 'Auf dem Arbeitsblatt: ') +
      numery.join(' ') + '.';
  }

  function start() {
    form = F.naFormularz('blatt-form', function () { vorschau(); });
    el('b-drucken').addEventListener('click', F.bezpiecznie(function () {
      if (vorschau()) {
        var ramka = el('vorschau');
        ramka.addEventListener('load', function () { ramka.contentWindow.print(); }, { once: true });
      }
    }));
    el('b-laden').addEventListener('click', F.bezpiecznie(function () {
      var bajty = vorschau();
      if (bajty) F.pobierz('arbeitsblatt.html', bajty, 'text/html');
    }));
    // The preview stays the HTML page of the same sheet.
    el('b-laden-odt').addEventListener('click', F.bezpiecznie(function () {
      var z = zadanie();
      if (!vorschau(z)) return;
      var bajty = arkusz(z, 'odt');
      if (bajty) F.pobierz('arbeitsblatt.odt', bajty, 'application/vnd.oasis.opendocument.text');
    }));
    D.adres.formularz(form);
    D.adres.klucz('vorschau', function () { return vorschauGezeigt ? '1' : null; }, function (v) {
      if (v !== '1') throw D.adres.zly('„vorschau“ ist nicht 1');
      return true;
    }, function (zeigen) {
      vorschauGezeigt = false;
      el('vorschau').removeAttribute('srcdoc');
      if (zeigen) vorschau(null, true);
    });
  }

  return { start: start, dodajNumer: dodajNumer };
})();
