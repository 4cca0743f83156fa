// The module (the program's own C++ for WebAssembly) and the small system
// layer it runs on: started once, then called with a request of fields. Every
// value, picture and file of the page comes from here.
D.modul = (function () {
  var WYNIK = 0;
  var modul = null;
  var pamiec = null;
  var koder = new TextEncoder();
  var dekoder = new TextDecoder();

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

  // Raw deflate for the .ggb and .odt archives: pako with zlib's parameters
  // (level 9, window bits -15, memory level 8, default strategy), so that the
  // bytes equal the command line's. Returns the length, or -1.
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

  function zaladuj() {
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
      pamiec = inst.exports.memory;
      if (inst.exports._initialize) inst.exports._initialize();
      modul = inst.exports;
    });
  }

  // One call: the fields as "name=value" lines in, the answer out.
  // {ok: true, bajty} or {ok: false, bledy: {field: message}}.
  function wywolaj(nazwa, pola) {
    if (!modul) throw new Error('Die Seite wird noch vorbereitet.');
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

  // The same, the answer as text; null when the module refused the fields.
  function tekst(nazwa, pola) {
    var odp = wywolaj(nazwa, pola);
    return odp.ok ? dekoder.decode(odp.bajty) : null;
  }

  // Files as the module hands them out: per file its name's length (32 bits,
  // little-endian), the name, its length and its bytes.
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

  return {
    zaladuj: zaladuj,
    gotowy: function () { return modul !== null; },
    wywolaj: wywolaj,
    tekst: tekst,
    jakoPliki: jakoPliki,
    naTekst: function (bajty) { return dekoder.decode(bajty); }
  };
})();
