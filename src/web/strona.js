// The page's script: starts the module (the program's own C++), fills the
// catalogue, and hands the forms' fields to the module's entry points. Every
// value and file comes from the module; the script only shows and downloads.
'use strict';

(function () {
  var WYNIK = 0;
  var modul = null;
  var pamiec = null;
  var koder = new TextEncoder();
  var dekoder = new TextDecoder();

  // --- the module and its small system layer ---

  // What the module imports from WASI: output to the console (its streams
  // are never opened, closed or moved; those calls answer "bad descriptor").
  function warstwaWasi() {
    var linie = { 1: '', 2: '' };
    function widok() { return new DataView(pamiec.buffer); }
    return {
      fd_write: function (fd, iovs, ile, zapisane) {
        var w = widok();
        var razem = 0;
        for (var i = 0; i < ile; i++) {
          var adres = w.getUint32(iovs + 8 * i, true);
          var dl = w.getUint32(iovs + 8 * i + 4, true);
          var tekst = dekoder.decode(new Uint8Array(pamiec.buffer, adres, dl));
          razem += dl;
          if (fd === 1 || fd === 2) {
            var czesci = (linie[fd] + tekst).split('\n');
            linie[fd] = czesci.pop();
            czesci.forEach(function (l) { (fd === 2 ? console.error : console.log)(l); });
          }
        }
        w.setUint32(zapisane, razem, true);
        return 0;
      },
      fd_close: function () { return 8; },
      fd_seek: function () { return 8; }
    };
  }

  // Raw deflate for the .ggb archives: pako with zlib's parameters (level 9,
  // window bits -15, memory level 8, default strategy), so that the bytes
  // equal the command line's. Returns the length, or -1.
  function deflacja(adres, dlugosc) {
    try {
      var dane = new Uint8Array(pamiec.buffer, adres, dlugosc).slice();
      var wynik = pako.deflateRaw(dane, { level: 9, windowBits: 15, memLevel: 8, strategy: 0 });
      var cel = modul.web_bufor_deflacji(wynik.length);
      new Uint8Array(pamiec.buffer, cel, wynik.length).set(wynik);
      return wynik.length;
    } catch (e) {
      return -1;
    }
  }

  // The module travels gzipped: the browser's own decompression where there
  // is one (faster), else pako.
  function rozpakuj(bajty) {
    if (typeof DecompressionStream === 'function') {
      var strumien = new Blob([bajty]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(strumien).arrayBuffer();
    }
    return Promise.resolve(pako.ungzip(bajty));
  }

  function zaladujModul() {
    var tekst = document.getElementById('modul').textContent.trim();
    var binarny = atob(tekst);
    var bajty = new Uint8Array(binarny.length);
    for (var i = 0; i < binarny.length; i++) bajty[i] = binarny.charCodeAt(i);
    return rozpakuj(bajty).then(function (wasm) {
      return WebAssembly.compile(wasm);
    }).then(function (m) {
      var wasi = warstwaWasi();
      var importy = {};
      // Only what the module asks for; an unknown system call answers
      // "not supported" (52) instead of breaking the start.
      WebAssembly.Module.imports(m).forEach(function (imp) {
        importy[imp.module] = importy[imp.module] || {};
        if (imp.module === 'wasi_snapshot_preview1') {
          importy[imp.module][imp.name] = wasi[imp.name] || function () { return 52; };
        } else if (imp.module === 'dreiecke' && imp.name === 'deflacja') {
          importy[imp.module][imp.name] = deflacja;
        }
      });
      return WebAssembly.instantiate(m, importy);
    }).then(function (inst) {
      modul = inst.exports;
      pamiec = modul.memory;
      if (modul._initialize) modul._initialize();
    });
  }

  // One call: the fields as "name=value" lines in, the answer out.
  // {ok: true, bajty} or {ok: false, bledy: {field: message}}.
  function wywolaj(nazwa, pola) {
    var zadanie = Object.keys(pola).map(function (k) {
      return k + '=' + String(pola[k]).replace(/[\r\n]+/g, ' ');
    }).join('\n');
    var dane = koder.encode(zadanie);
    var adres = modul.web_wejscie(dane.length);
    new Uint8Array(pamiec.buffer, adres, dane.length).set(dane);
    var status = modul[nazwa]();
    var bajty = new Uint8Array(pamiec.buffer, modul.web_wynik(), modul.web_dlugosc()).slice();
    if (status === WYNIK) return { ok: true, bajty: bajty };
    var bledy = {};
    dekoder.decode(bajty).split('\n').forEach(function (linia) {
      var tab = linia.indexOf('\t');
      if (tab > 0 && !(linia.slice(0, tab) in bledy)) bledy[linia.slice(0, tab)] = linia.slice(tab + 1);
    });
    return { ok: false, bledy: bledy };
  }

  function jakoPliki(bajty) {
    var w = new DataView(bajty.buffer, bajty.byteOffset, bajty.byteLength);
    var pliki = [];
    var i = 0;
    while (i < bajty.length) {
      var dlNazwy = w.getUint32(i, true);
      var nazwa = dekoder.decode(bajty.subarray(i + 4, i + 4 + dlNazwy));
      i += 4 + dlNazwy;
      var dl = w.getUint32(i, true);
      pliki.push({ nazwa: nazwa, bajty: bajty.slice(i + 4, i + 4 + dl) });
      i += 4 + dl;
    }
    return pliki;
  }

  // --- forms and messages ---

  function pola(form) {
    var wynik = {};
    Array.prototype.forEach.call(form.elements, function (el) {
      if (!el.name) return;
      wynik[el.name] = el.type === 'checkbox' ? (el.checked ? '1' : '0') : el.value.trim();
    });
    return wynik;
  }

  // Shows each message beside its field; focuses the first wrong one. A
  // message without a field of the form goes to the top of the page.
  function pokazBledy(form, bledy) {
    var pierwszy = null;
    var bezPola = Object.keys(bledy).filter(function (k) {
      return !form.elements[k] || !document.getElementById(form.elements[k].id + '-fehler');
    });
    var ogolny = document.getElementById('fehler-seite');
    ogolny.textContent = bezPola.map(function (k) { return bledy[k]; }).join(' ');
    ogolny.hidden = bezPola.length === 0;
    Array.prototype.forEach.call(form.elements, function (el) {
      if (!el.name) return;
      var meldunek = document.getElementById(el.id + '-fehler');
      if (!meldunek) return;
      var blad = bledy[el.name];
      meldunek.textContent = blad || '';
      meldunek.hidden = !blad;
      if (blad) {
        el.setAttribute('aria-invalid', 'true');
        if (!pierwszy) pierwszy = el;
      } else {
        el.removeAttribute('aria-invalid');
      }
    });
    if (pierwszy) pierwszy.focus();
    return !pierwszy && bezPola.length === 0;
  }

  function pobierz(nazwa, bajty, typ) {
    var url = URL.createObjectURL(new Blob([bajty], { type: typ || 'application/octet-stream' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = nazwa;
    a.hidden = true;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }

  // A handler that never leaves a JavaScript error: an unexpected one shows
  // as a German message at the top of the page.
  function bezpiecznie(f) {
    return function (ev) {
      try {
        return f(ev);
      } catch (e) {
        if (ev && ev.preventDefault) ev.preventDefault();
        var p = document.getElementById('fehler-seite');
        p.textContent = 'Etwas ist schiefgegangen: ' + (e && e.message ? e.message : e);
        p.hidden = false;
      }
    };
  }

  function naFormularz(id, f) {
    var form = document.getElementById(id);
    form.addEventListener('submit', bezpiecznie(function (ev) {
      ev.preventDefault();
      f(form);
    }));
    return form;
  }

  // --- tabs ---

  function reiter() {
    var lista = Array.prototype.slice.call(document.querySelectorAll('[role=tab]'));
    function wybierz(tab, skupic) {
      lista.forEach(function (t) {
        var wybrany = t === tab;
        t.setAttribute('aria-selected', wybrany ? 'true' : 'false');
        t.tabIndex = wybrany ? 0 : -1;
        document.getElementById(t.getAttribute('aria-controls')).hidden = !wybrany;
      });
      if (skupic) tab.focus();
    }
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
  }

  // --- catalogue ---

  var KOLUMNY = ['nr', 'a1', 'a2', 'ha', 'a', 'b', 'c', 'hb', 'hc', 'U', 'F'];
  var widoczne = {};

  function pokazListe(wiersze) {
    var html = new Array(wiersze.length);
    widoczne = {};
    for (var i = 0; i < wiersze.length; i++) {
      var w = wiersze[i];
      widoczne[w.nr] = true;
      var komorki = '<th scope="row">' + w.nr + '</th>';
      for (var k = 1; k < KOLUMNY.length; k++) komorki += '<td>' + w[KOLUMNY[k]] + '</td>';
      html[i] = '<tr id="d' + w.nr + '" tabindex="-1">' + komorki + '</tr>';
    }
    document.querySelector('#liste tbody').innerHTML = html.join('');
    document.getElementById('anzahl').textContent =
      wiersze.length + ' von 973 Dreiecken' + (wiersze.length === 973 ? '' : ' passen zu den Filtern');
  }

  function filtruj(form) {
    var odp = wywolaj('web_liste', pola(form));
    if (!pokazBledy(form, odp.ok ? {} : odp.bledy)) return;
    pokazListe(JSON.parse(dekoder.decode(odp.bajty)));
  }

  function skocz(form) {
    var odp = wywolaj('web_nummer', pola(form));
    var bledy = odp.ok ? {} : odp.bledy;
    var nr = odp.ok ? dekoder.decode(odp.bajty) : null;
    if (nr && !widoczne[nr]) bledy.nr = 'Dreieck ' + nr + ' ist durch die Filter ausgeblendet';
    if (!pokazBledy(form, bledy)) return;
    var wiersz = document.getElementById('d' + nr);
    var poprzedni = document.querySelector('#liste tr.gewaehlt');
    if (poprzedni) poprzedni.classList.remove('gewaehlt');
    wiersz.classList.add('gewaehlt');
    wiersz.scrollIntoView({ block: 'center' });
    wiersz.focus({ preventScroll: true });
  }

  // --- constructions ---

  var ostatnie = null;   // {nazwa of the archive, pliki}

  function pokazPliki(nazwaArchiwum, pliki) {
    ostatnie = { nazwa: nazwaArchiwum, pliki: pliki };
    var cel = document.getElementById('dateien');
    cel.textContent = '';
    var naglowek = document.createElement('h3');
    naglowek.textContent = 'Dateien';
    cel.appendChild(naglowek);
    var wszystkie = document.createElement('button');
    wszystkie.type = 'button';
    wszystkie.className = 'alle';
    wszystkie.textContent = 'Alle Dateien als ' + nazwaArchiwum + ' herunterladen';
    wszystkie.addEventListener('click', bezpiecznie(pobierzWszystkie));
    cel.appendChild(wszystkie);
    // One card per construction: its picture and its three files.
    var lista = document.createElement('ul');
    lista.className = 'dateiliste';
    var karty = {};
    pliki.forEach(function (p) {
      var rdzen = p.nazwa.replace(/\.[a-z]+$/, '');
      if (!karty[rdzen]) {
        karty[rdzen] = document.createElement('li');
        var tytul = document.createElement('h4');
        tytul.textContent = rdzen;
        karty[rdzen].appendChild(tytul);
        lista.appendChild(karty[rdzen]);
      }
      var karta = karty[rdzen];
      if (/\.svg$/.test(p.nazwa)) {
        var img = document.createElement('img');
        // A data: address, not a blob: one that is freed when the next files
        // come would fail the pictures still loading from it.
        img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(dekoder.decode(p.bajty));
        img.alt = 'Bild der Konstruktion ' + rdzen;
        karta.insertBefore(img, karta.children[1] || null);
      }
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = p.nazwa.slice(rdzen.length) + ' herunterladen (' + p.bajty.length + ' Bytes)';
      b.setAttribute('aria-label', p.nazwa + ' herunterladen (' + p.bajty.length + ' Bytes)');
      b.addEventListener('click', bezpiecznie(function () { pobierz(p.nazwa, p.bajty); }));
      karta.appendChild(b);
    });
    cel.appendChild(lista);
  }

  function pobierzWszystkie() {
    var odp = wywolaj('web_archiwum', ostatnie.pola);
    if (odp.ok) pobierz(ostatnie.nazwa, odp.bajty, 'application/zip');
  }

  function konstrukcja(form, art) {
    var p = pola(form);
    p.art = art;
    var odp = wywolaj('web_konstruktion', p);
    if (!pokazBledy(form, odp.ok ? {} : odp.bledy)) {
      // No files of an earlier input beside a wrong one.
      document.getElementById('dateien').textContent = '';
      ostatnie = null;
      return;
    }
    var pliki = jakoPliki(odp.bajty);
    pokazPliki(pliki[0].nazwa.replace(/\.zir$/, '') + '.zip', pliki);
    ostatnie.pola = p;
  }

  // --- worksheet ---

  // The request of the form: its fields, and the seed the page drew for
  // them when the triangles are to be drawn and none is given (a numbers
  // field of blanks and commas only names none).
  function zadanieBlatt(form) {
    var p = pola(form);
    var ziarno = null;
    if (!p.zufall && !/[^\s,]/.test(p.nummern)) {
      var los = new Uint32Array(1);
      crypto.getRandomValues(los);
      ziarno = p.zufall = String(los[0]);
    }
    document.getElementById('b-meldung').textContent = '';
    return { pola: p, ziarno: ziarno };
  }

  // The sheet's bytes for format "html" or "odt" (as --format takes it), or
  // null. A seed the page drew is shown once a sheet is made with it.
  function arkusz(form, zadanie, format) {
    zadanie.pola.format = format;
    var odp = wywolaj('web_blatt', zadanie.pola);
    if (!pokazBledy(form, odp.ok ? {} : odp.bledy)) return null;
    if (zadanie.ziarno) {
      form.elements.zufall.value = zadanie.ziarno;
      document.getElementById('b-meldung').textContent = 'Startwert ' + zadanie.ziarno + ' gezogen.';
    }
    return odp.bajty;
  }

  function vorschau(form, zadanie) {
    var bajty = arkusz(form, zadanie || zadanieBlatt(form), 'html');
    if (bajty) document.getElementById('vorschau').srcdoc = dekoder.decode(bajty);
    return bajty;
  }

  // --- start ---

  // Without the module nothing works: the notice says why, in place of the
  // waiting one, and the forms are shut.
  function ohneModul(tekst) {
    document.getElementById('laden').hidden = true;
    Array.prototype.forEach.call(document.forms, function (form) {
      Array.prototype.forEach.call(form.elements, function (el) { el.disabled = true; });
    });
    var p = document.getElementById('fehler-seite');
    p.textContent = tekst;
    p.hidden = false;
  }

  document.addEventListener('DOMContentLoaded', bezpiecznie(function () {
    reiter();
    var filtr = naFormularz('filter-katalog', filtruj);
    filtr.addEventListener('reset', function () {
      setTimeout(bezpiecznie(function () { filtruj(filtr); }), 0);
    });
    naFormularz('sprung', skocz);
    naFormularz('paar', function (f) { konstrukcja(f, 'paar'); });
    naFormularz('trapez', function (f) { konstrukcja(f, 'trapez'); });
    var blatt = naFormularz('blatt-form', vorschau);
    document.getElementById('b-drucken').addEventListener('click', bezpiecznie(function () {
      if (vorschau(blatt)) {
        var ramka = document.getElementById('vorschau');
        ramka.addEventListener('load', function () { ramka.contentWindow.print(); }, { once: true });
      }
    }));
    document.getElementById('b-laden').addEventListener('click', bezpiecznie(function () {
      var bajty = vorschau(blatt);
      if (bajty) pobierz('arbeitsblatt.html', bajty, 'text/html');
    }));
    // The preview stays the HTML page of the same sheet.
    document.getElementById('b-laden-odt').addEventListener('click', bezpiecznie(function () {
      var zadanie = zadanieBlatt(blatt);
      if (!vorschau(blatt, zadanie)) return;
      var bajty = arkusz(blatt, zadanie, 'odt');
      if (bajty) pobierz('arbeitsblatt.odt', bajty, 'application/vnd.oasis.opendocument.text');
    }));
    if (typeof WebAssembly !== 'object' || !WebAssembly) {
      ohneModul('Die Seite kann in diesem Browser nicht starten: Ihm fehlt WebAssembly, mit dem sie rechnet, ' +
        'oder es ist abgeschaltet. Bitte öffnen Sie die Seite in einem aktuellen Browser wie Firefox, Chrome, ' +
        'Edge oder Safari.');
      return;
    }
    zaladujModul().then(bezpiecznie(function () {
      filtruj(filtr);
      document.getElementById('laden').hidden = true;
      document.body.classList.add('bereit');
      // When the first list is on the screen (for bench/strona.mjs).
      requestAnimationFrame(function () {
        setTimeout(function () { performance.mark('dreiecke-liste'); }, 0);
      });
    }), function (e) {
      ohneModul('Die Seite konnte nicht starten: ' + (e && e.message ? e.message : e));
    });
  }));
})();
