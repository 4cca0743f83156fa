// The page's state in the address's fragment, so that a bookmark or a link
// sent to a colleague opens the same view and the same sheet, e.g.
//   dreiecke.html#reiter=blatt&dreieck=6&k-von=5&b-nummern=6%2038&b-zufall=4711
// The state is made of parts, each registered once by the file it belongs to
// (in the order they are put back), with
//   zapis():        its [key, value] pairs; none while it is as on a new page;
//   odczyt(wpisy):  takes its keys out of wpisy (a Map of the fragment) and
//                   returns what they say, or throws zly(reason);
//   ustaw(stan):    puts that into the page; null: as on a new page.
// A form is one part (formularz): each named field under its element's id,
// kept while it differs from the field's value in the HTML. A field added to
// a registered form is kept with no line here; a control that is no form
// field registers a part of its own with dodaj.
// A fragment that does not parse (a key no part knows, a value no field
// takes, a part's own check) opens the page as new, with a message.
D.adres = (function () {
  var czesci = [];
  // True until the address is first read, so that nothing done before
  // overwrites a link's state; and while a state is put in.
  var wczytywanie = true;

  function Zly(powod) { this.powod = powod; }
  function zly(powod) { return new Zly(powod); }

  function dodaj(czesc) { czesci.push(czesc); }

  function polaFormularza(form) {
    return Array.prototype.filter.call(form.elements, function (el) { return el.name && el.id; });
  }
  function jestWyborem(el) { return el.tagName === 'SELECT'; }
  function wartosc(el) { return el.type === 'checkbox' ? (el.checked ? '1' : '0') : el.value; }
  function domyslna(el) {
    if (el.type === 'checkbox') return el.defaultChecked ? '1' : '0';
    if (jestWyborem(el)) {
      var opcje = Array.prototype.slice.call(el.options);
      var d = opcje.filter(function (o) { return o.defaultSelected; })[0] || opcje[0];
      return d ? d.value : '';
    }
    return el.defaultValue;
  }
  function nadaj(el, v) {
    if (el.type === 'checkbox') el.checked = v === '1';
    else el.value = v;
  }

  // The named fields of a form. sprawdz(pola), where given, sees the fields
  // as they would be (by name, as D.formularze.pola gives them) and returns a
  // reason to refuse them, or nothing.
  function formularz(form, sprawdz) {
    dodaj({
      zapis: function () {
        return polaFormularza(form).filter(function (el) { return wartosc(el) !== domyslna(el); })
          .map(function (el) { return [el.id, wartosc(el)]; });
      },
      odczyt: function (wpisy) {
        var stan = {};
        var pola = {};
        polaFormularza(form).forEach(function (el) {
          var v = domyslna(el);
          if (wpisy.has(el.id)) {
            v = wpisy.get(el.id);
            wpisy.delete(el.id);
            if (el.type === 'checkbox' && v !== '0' && v !== '1') throw zly('„' + el.id + '“ ist weder 0 noch 1');
            var opcje = jestWyborem(el) ? Array.prototype.map.call(el.options, function (o) { return o.value; }) : null;
            if (opcje && opcje.indexOf(v) < 0) throw zly('„' + el.id + '“ kennt „' + v + '“ nicht');
            stan[el.id] = v;
          }
          pola[el.name] = el.type === 'checkbox' ? v : v.trim();
        });
        var powod = sprawdz ? sprawdz(pola) : null;
        if (powod) throw zly(powod);
        return stan;
      },
      // The fields put back tell the form's listeners, as typing would.
      ustaw: function (stan) {
        polaFormularza(form).forEach(function (el) {
          nadaj(el, stan && el.id in stan ? stan[el.id] : domyslna(el));
        });
        form.dispatchEvent(new Event('input'));
      }
    });
    form.addEventListener('input', zapiszPotem);
    form.addEventListener('change', zapisz);
    form.addEventListener('reset', function () { setTimeout(zapisz, 0); });
  }

  // A part of one key, its value checked by odczyt(text) (which throws zly).
  function klucz(nazwa, zapis, odczyt, ustaw) {
    dodaj({
      zapis: function () {
        var v = zapis();
        return v === null || v === undefined ? [] : [[nazwa, String(v)]];
      },
      odczyt: function (wpisy) {
        if (!wpisy.has(nazwa)) return null;
        var v = wpisy.get(nazwa);
        wpisy.delete(nazwa);
        return odczyt(v);
      },
      ustaw: ustaw
    });
  }

  // Commas and blanks stay readable in the address.
  function koduj(t) { return encodeURIComponent(t).replace(/%2C/g, ','); }

  function fragment() {
    var pary = [];
    czesci.forEach(function (c) { pary = pary.concat(c.zapis()); });
    return pary.map(function (p) { return koduj(p[0]) + '=' + koduj(p[1]); }).join('&');
  }

  // The address follows the page without a new history entry per change.
  // Browsers refuse too many changes in a short time: while typing the
  // address follows a moment later, and a refused change is tried again.
  var czeka = null;

  function zapisz() {
    clearTimeout(czeka);
    czeka = null;
    if (wczytywanie) return;
    var f = fragment();
    var bez = location.href.split('#')[0];
    var nowy = f ? bez + '#' + f : bez;
    if (nowy === location.href) return;
    try {
      history.replaceState(history.state, '', nowy);
    } catch (e) {
      czeka = setTimeout(zapisz, 2000);
    }
  }

  function zapiszPotem() {
    clearTimeout(czeka);
    czeka = setTimeout(zapisz, 300);
  }

  // The fragment's entries, in a Map; throws zly.
  function wpisyFragmentu(tekst) {
    var wpisy = new Map();
    tekst.split('&').forEach(function (para) {
      if (!para) return;
      var rowne = para.indexOf('=');
      if (rowne < 0) throw zly('„' + para + '“ hat kein „=“');
      var k, v;
      try {
        k = decodeURIComponent(para.slice(0, rowne));
        v = decodeURIComponent(para.slice(rowne + 1));
      } catch (e) {
        throw zly('„' + para + '“ ist falsch kodiert');
      }
      if (wpisy.has(k)) throw zly('„' + k + '“ steht zweimal darin');
      wpisy.set(k, v);
    });
    return wpisy;
  }

  // Puts the address's state into the page, or the new page's; the message
  // for a fragment that does not parse, else null. A fragment naming an
  // element of the page (a jump to it) is no state.
  function wczytaj() {
    var tekst = location.hash.slice(1);
    var stany = null;
    var komunikat = null;
    if (tekst && !(tekst.indexOf('=') < 0 && document.getElementById(tekst))) {
      try {
        var wpisy = wpisyFragmentu(tekst);
        stany = czesci.map(function (c) { return c.odczyt(wpisy); });
        if (wpisy.size) throw zly('„' + wpisy.keys().next().value + '“ kennt die Seite nicht');
      } catch (e) {
        if (!(e instanceof Zly)) throw e;
        stany = null;
        komunikat = 'Der Link ließ sich nicht lesen: ' + e.powod + '. Die Seite beginnt deshalb wie neu geöffnet.';
      }
    }
    wczytywanie = true;
    try {
      czesci.forEach(function (c, i) { c.ustaw(stany ? stany[i] : null); });
    } finally {
      wczytywanie = false;
    }
    zapisz();
    return komunikat;
  }

  return { dodaj: dodaj, formularz: formularz, klucz: klucz, zly: zly, zapisz: zapisz, wczytaj: wczytaj };
})();
