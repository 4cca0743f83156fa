// The constructions: the files of a pair or of one triangle with its bases,
// byte for byte the command line's, one card per construction with its
// picture (drawn for the card) and its downloads; all of them as one zip. In
// the address: both forms' fields, and which files are shown ("dateien").
D.konstrukcja = (function () {
  var M = D.modul;
  var F = D.formularze;
  var ostatnie = null;   // {art, nazwa of the archive, pola, pliki}

  function el(id) { return document.getElementById(id); }

  function karta(lista, rdzen, pola) {
    var li = document.createElement('li');
    var tytul = document.createElement('h4');
    tytul.textContent = rdzen;
    li.appendChild(tytul);
    var figura = document.createElement('figure');
    figura.className = 'bild';
    li.appendChild(figura);
    lista.appendChild(li);
    D.bilder.pokaz(figura, function (breite, hoehe, schrift) {
      var p = { breite: breite, hoehe: hoehe, schrift: schrift };
      Object.keys(pola).forEach(function (k) { p[k] = pola[k]; });
      var odp = M.wywolaj('web_bilder', p);
      if (!odp.ok) return null;
      var obraz = M.jakoPliki(odp.bajty).filter(function (b) { return b.nazwa === rdzen + '.svg'; })[0];
      return obraz ? M.naTekst(obraz.bajty) : null;
    }, 'Bild der Konstruktion ' + rdzen, rdzen);
    var bild = Object.assign({ bild: rdzen + '.svg' }, pola);
    li.appendChild(D.kroki.przycisk({ wejscie: 'web_schritt', pola: bild, tytul: rdzen }));
    return li;
  }

  function pokazPliki(nazwaArchiwum, pliki, pola) {
    var cel = el('dateien');
    cel.textContent = '';
    var naglowek = document.createElement('h3');
    naglowek.textContent = 'Dateien';
    cel.appendChild(naglowek);
    var wszystkie = document.createElement('button');
    wszystkie.type = 'button';
    wszystkie.className = 'alle';
    wszystkie.textContent = 'Alle Dateien als ' + nazwaArchiwum + ' herunterladen';
    wszystkie.addEventListener('click', F.bezpiecznie(pobierzWszystkie));
    cel.appendChild(wszystkie);
    // One card per construction: its picture and its three files.
    var lista = document.createElement('ul');
    lista.className = 'dateiliste';
    cel.appendChild(lista);
    var karty = {};
    pliki.forEach(function (p) {
      var rdzen = p.nazwa.replace(/\.[a-z]+$/, '');
      if (!karty[rdzen]) karty[rdzen] = karta(lista, rdzen, pola);
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'datei';
      b.textContent = p.nazwa.slice(rdzen.length) + ' herunterladen (' + p.bajty.length + ' Bytes)';
      b.setAttribute('aria-label', p.nazwa + ' herunterladen (' + p.bajty.length + ' Bytes)');
      b.addEventListener('click', F.bezpiecznie(function () { F.pobierz(p.nazwa, p.bajty); }));
      karty[rdzen].appendChild(b);
    });
  }

  function pobierzWszystkie() {
    var odp = M.wywolaj('web_archiwum', ostatnie.pola);
    if (odp.ok) F.pobierz(ostatnie.nazwa, odp.bajty, 'application/zip');
  }

  // art: "paar" or "trapez", the form of the same name.
  function konstrukcja(art, bezFokusu) {
    var form = el(art);
    var p = F.pola(form);
    p.art = art;
    var odp = M.wywolaj('web_konstruktion', p);
    if (!F.pokazBledy(form, odp.ok ? {} : odp.bledy, bezFokusu)) {
      // No files of an earlier input beside a wrong one.
      el('dateien').textContent = '';
      ostatnie = null;
    } else {
      var pliki = M.jakoPliki(odp.bajty);
      var nazwa = pliki[0].nazwa.replace(/\.zir$/, '') + '.zip';
      ostatnie = { art: art, nazwa: nazwa, pola: p };
      pokazPliki(nazwa, pliki, p);
    }
    D.adres.zapisz();
  }

  // The pair of the catalogue's choice, made at once.
  function paar() {
    D.reiter.pokaz('konstruktion');
    konstrukcja('paar');
    el('paar').scrollIntoView({ block: 'start' });
  }

  // Triangle nr with its bases: the bases to type.
  function trapezDla(nr) {
    el('t-n').value = String(nr);
    D.reiter.pokaz('konstruktion');
    var g0 = el('t-g0');
    g0.scrollIntoView({ block: 'center' });
    g0.focus();
    g0.select();
    D.adres.zapisz();
  }

  function start() {
    ['paar', 'trapez'].forEach(function (art) {
      var form = F.naFormularz(art, function () { konstrukcja(art); });
      D.adres.formularz(form);
    });
    D.adres.klucz('dateien', function () { return ostatnie ? ostatnie.art : null; }, function (v) {
      if (v !== 'paar' && v !== 'trapez') throw D.adres.zly('„dateien“ ist weder paar noch trapez');
      return v;
    }, function (art) {
      ostatnie = null;
      el('dateien').textContent = '';
      if (art) konstrukcja(art, true);
    });
  }

  return { start: start, paar: paar, trapezDla: trapezDla };
})();
