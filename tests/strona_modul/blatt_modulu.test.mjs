// The page's module itself, without the page: its worksheet entry points take
// every option of `dreiecke blatt` as a field named like the option and give
// the files the command line writes, byte for byte (web_blatt the first,
// web_blatt_dateien all, with --loesungen getrennt both), and the notices it
// prints on standard error (web_blatt_hinweise); or the command line's German
// message beside the field, naming the page's controls where it names options. Node's WebAssembly, a WASI layer
// of the module's three calls, and Debian's pako for the deflate hook.
//   DREIECKE_MODUL=<dreiecke.wasm> DREIECKE_PROGRAM=<dreiecke> node --test blatt_modulu.test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

const pako = createRequire(import.meta.url)('/usr/share/nodejs/pako');
const MODUL = process.env.DREIECKE_MODUL;
const PROGRAM = process.env.DREIECKE_PROGRAM;

async function zaladuj() {
  let pamiec = null;
  let modul = null;
  const importy = {
    wasi_snapshot_preview1: {
      fd_write: (fd, iovs, ile, zapisane) => {
        const w = new DataView(pamiec.buffer);
        let razem = 0;
        for (let i = 0; i < ile; i++) razem += w.getUint32(iovs + 8 * i + 4, true);
        w.setUint32(zapisane, razem, true);
        return 0;
      },
      fd_close: () => 8,
      fd_seek: () => 8,
    },
    dreiecke: {
      deflacja: (adres, dlugosc) => {
        const dane = new Uint8Array(pamiec.buffer, adres, dlugosc).slice();
        const wynik = pako.deflateRaw(dane, { level: 9, windowBits: 15, memLevel: 8, strategy: 0 });
        new Uint8Array(pamiec.buffer, modul.web_bufor_deflacji(wynik.length), wynik.length).set(wynik);
        return wynik.length;
      },
    },
  };
  const m = await WebAssembly.compile(fs.readFileSync(MODUL));
  for (const imp of WebAssembly.Module.imports(m)) {
    importy[imp.module] ??= {};
    importy[imp.module][imp.name] ??= () => 52;
  }
  const inst = await WebAssembly.instantiate(m, importy);
  modul = inst.exports;
  pamiec = modul.memory;
  if (modul._initialize) modul._initialize();
  return (nazwa, pola) => {
    const dane = new TextEncoder().encode(Object.entries(pola).map(([k, v]) => `${k}=${v}`).join('\n'));
    new Uint8Array(pamiec.buffer, modul.web_wejscie(dane.length), dane.length).set(dane);
    const status = modul[nazwa]();
    const bajty = Buffer.from(new Uint8Array(pamiec.buffer, modul.web_wynik(), modul.web_dlugosc()).slice());
    return { status, bajty };
  };
}

// As the script unpacks them: per file its name's length, the name, its bytes' length, the bytes.
function jakoPliki(b) {
  const pliki = {};
  for (let i = 0; i < b.length;) {
    const n = b.readUInt32LE(i);
    const nazwa = b.subarray(i + 4, i + 4 + n).toString('utf8');
    i += 4 + n;
    const d = b.readUInt32LE(i);
    pliki[nazwa] = b.subarray(i + 4, i + 4 + d);
    i += 4 + d;
  }
  return pliki;
}

function program(...argumenty) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-modul-'));
  const w = spawnSync(PROGRAM, ['--ziel', folder, 'blatt', ...argumenty]);
  assert.equal(w.status, 0, w.stderr.toString());
  const pliki = {};
  for (const nazwa of fs.readdirSync(folder)) pliki[nazwa] = fs.readFileSync(path.join(folder, nazwa));
  fs.rmSync(folder, { recursive: true });
  return pliki;
}

const wywolaj = await zaladuj();

const ARKUSZE = [
  { pola: { nummern: '6 38 120', einheit: 'LE', dezimal: '2', karos: '1' },
    cli: ['6', '38', '120', '--einheit', 'LE', '--dezimal', '2', '--karos'] },
  { pola: { anzahl: '4', zufall: '9', gruppen: '2', test: '1', zeit: '45', hilfsmittel: 'Taschenrechner, Zirkel',
            notenschluessel: '90,80,65,50,25', loesungen: 'getrennt', einheit: 'mm' },
    cli: ['--anzahl', '4', '--zufall', '9', '--gruppen', '2', '--test', '--zeit', '45', '--hilfsmittel',
          'Taschenrechner, Zirkel', '--notenschluessel', '90,80,65,50,25', '--loesungen', 'getrennt', '--einheit', 'mm'] },
];

for (const format of ['html', 'odt']) {
  for (const a of ARKUSZE) {
    test(`blatt ${a.cli.join(' ')} --format ${format}: the command line's files`, () => {
      const cli = program(...a.cli, '--format', format);
      const pola = { ...a.pola, format };
      const wszystkie = wywolaj('web_blatt_dateien', pola);
      assert.equal(wszystkie.status, 0, wszystkie.bajty.toString());
      const pliki = jakoPliki(wszystkie.bajty);
      assert.deepEqual(Object.keys(pliki).sort(), Object.keys(cli).sort());
      for (const nazwa of Object.keys(cli)) assert.deepEqual(pliki[nazwa], cli[nazwa], nazwa);
      const pierwszy = wywolaj('web_blatt', pola);
      assert.equal(pierwszy.status, 0);
      assert.deepEqual(pierwszy.bajty, cli[`arbeitsblatt.${format}`]);
    });
  }
}

const BLEDY = [
  [{ nummern: '6', zeit: '45' }, 'zeit', '„Bearbeitungszeit“ nur zusammen mit „Klassenarbeit“'],
  [{ nummern: '6', hilfsmittel: 'Zirkel' }, 'hilfsmittel', '„Hilfsmittel“ nur zusammen mit „Klassenarbeit“'],
  [{ nummern: '6', notenschluessel: '90,80,70,60,50' }, 'notenschluessel', '„Notenschlüssel“ nur zusammen mit „Klassenarbeit“'],
  [{ nummern: '6', test: '1', zeit: '45', format: 'moodle' }, 'zeit',
    '„Bearbeitungszeit“: ein Fragenpool (Format „Fragen für Moodle“) hat keine Bearbeitungszeit; die Zeitbegrenzung ' +
    'stellt der Test in Moodle ein'],
  [{ nummern: '6', karos: '1', format: 'moodle' }, 'karos',
    '„Antwortfelder kariert“: ein Fragenpool (Format „Fragen für Moodle“) hat keine Antwortfelder auf Papier'],
  [{ anzahl: '3', zufall: '1', von: '50', bis: '3' }, 'bis', '„von Nummer“ 50 liegt hinter „bis Nummer“ 3'],
  [{ anzahl: '3', zufall: '1', 'min-seite': '40', 'max-seite': '30' }, 'max-seite',
    '„alle Seiten mindestens“ 40 liegt über „alle Seiten höchstens“ 30'],
  // No kind ticked, and a kind typed wrong (a link of an older page).
  [{ nummern: '6', aufgaben: '' }, 'aufgaben', 'keine Aufgabenart angekreuzt'],
  [{ nummern: '6', aufgaben: 'heron,dreieck' }, 'aufgaben',
    'unbekannte Aufgabenart: dreieck (berechnen, konstruieren, trapez, rueckwaerts, heron, parallelogramm, rechtwinklig oder hoehen)'],
  [{ nummern: '6', test: '1', notenschluessel: '92,81' }, 'notenschluessel',
    'fünf Prozentzahlen für die Noten 1 bis 5, jede kleiner als die davor, etwa 92,81,67,50,30: 92,81'],
  [{ nummern: '6', test: '1', zeit: '0' }, 'zeit', 'Bearbeitungszeit nicht zwischen 1 und 600: 0'],
  [{ nummern: '6', einheit: 'zoll' }, 'einheit', 'unbekannte Einheit: zoll (mm, cm, m oder LE)'],
  [{ nummern: '6', loesungen: 'beide' }, 'loesungen', 'unbekannte Angabe: beide (zusammen oder getrennt)'],
  [{ nummern: '6', dezimal: '9' }, 'dezimal', 'Nachkommastellen nicht zwischen 1 und 6: 9'],
];

for (const [pola, pole, tekst] of BLEDY) {
  test(`${JSON.stringify(pola)}: the message beside ${pole}`, () => {
    for (const nazwa of ['web_blatt', 'web_blatt_dateien']) {
      const w = wywolaj(nazwa, pola);
      assert.equal(w.status, 1, nazwa);
      assert.equal(w.bajty.toString('utf8'), `${pole}\t${tekst}\n`, nazwa);
    }
  });
}

// The question bank as a page's control will ask for it: fragen.xml byte for
// byte the command line's; a sheet's option the bank refuses stands beside its field.
test('format moodle: the command line\'s fragen.xml', () => {
  for (const [pola, cli] of [
    [{ nummern: '1 6 38 120', aufgaben: 'berechnen,konstruieren,parallelogramm,hoehen', punkte: '1', titel: 'Klasse 8b <&{#1}>' },
      ['1', '6', '38', '120', '--aufgaben', 'berechnen,konstruieren,parallelogramm,hoehen', '--punkte',
        '--titel', 'Klasse 8b <&{#1}>']],
    [{ anzahl: '4', zufall: '2024', von: '100', bis: '700', aufgaben: 'trapez, heron,rechtwinklig' },
      ['--anzahl', '4', '--zufall', '2024', '--von', '100', '--bis', '700', '--aufgaben', 'trapez,heron,rechtwinklig']],
  ]) {
    const odp = wywolaj('web_blatt', { ...pola, format: 'moodle' });
    assert.equal(odp.status, 0, odp.bajty.toString());
    assert.deepEqual(odp.bajty, program(...cli, '--format', 'moodle')['fragen.xml']);
  }
  const blad = wywolaj('web_blatt', { anzahl: '3', zufall: '1', gruppen: '2', format: 'moodle' });
  assert.equal(blad.status, 1);
  assert.match(blad.bajty.toString('utf8'), /^gruppen\t„Gruppen“: ein Fragenpool \(Format „Fragen für Moodle“\)/);
});

// The command line's notices on standard error, without its prefix, for the
// last sheet made; none after one without, nor after a refused one.
test('web_blatt_hinweise: the notices of standard error', () => {
  const hinweise = () => wywolaj('web_blatt_hinweise', {}).bajty.toString('utf8');
  for (const [pola, cli] of [
    [{ nummern: '6 470 260 737', aufgaben: 'konstruieren' }, ['6', '470', '260', '737', '--aufgaben', 'konstruieren']],
    [{ nummern: '470 6', aufgaben: 'konstruieren', einheit: 'LE', format: 'moodle' },
      ['470', '6', '--aufgaben', 'konstruieren', '--einheit', 'LE', '--format', 'moodle']],
    [{ nummern: '6 260', aufgaben: 'konstruieren' }, ['6', '260', '--aufgaben', 'konstruieren']],
  ]) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-modul-'));
    const w = spawnSync(PROGRAM, ['--ziel', folder, 'blatt', ...cli], { encoding: 'utf8' });
    fs.rmSync(folder, { recursive: true });
    assert.equal(w.status, 0, w.stderr);
    const oczekiwane = w.stderr.replaceAll('dreiecke blatt: Hinweis: ', '');
    for (const nazwa of ['web_blatt', 'web_blatt_dateien']) {
      assert.equal(wywolaj(nazwa, pola).status, 0);
      assert.equal(hinweise() + (hinweise() ? '\n' : ''), oczekiwane, `${nazwa} ${cli.join(' ')}`);
    }
  }
  assert.equal(wywolaj('web_blatt', { nummern: '470', aufgaben: 'konstruieren' }).status, 0);
  assert.notEqual(hinweise(), '');
  assert.equal(wywolaj('web_blatt', { nummern: '470', aufgaben: 'konstruieren', gruppen: '9' }).status, 1);
  assert.equal(hinweise(), '');
});

// The kinds as the command line reads --aufgaben, named as the page's boxes.
test('web_aufgabenarten: a typed list read as --aufgaben reads it', () => {
  for (const [tekst, nazwy] of [
    ['Heron, rückwärts', 'heron,rueckwaerts'],
    ['  TRAPEZ ,Höhen,berechnen', 'trapez,hoehen,berechnen'],
    ['RÜCKWÄRTS,heron,heron', 'rueckwaerts,heron,heron'],
  ]) {
    const w = wywolaj('web_aufgabenarten', { aufgaben: tekst });
    assert.deepEqual([w.status, w.bajty.toString('utf8')], [0, nazwy], tekst);
  }
  for (const tekst of ['heron,', '', 'dreieck']) {
    const w = wywolaj('web_aufgabenarten', { aufgaben: tekst });
    assert.equal(w.status, 1, tekst);
    assert.match(w.bajty.toString('utf8'), /^aufgaben\tunbekannte Aufgabenart: /, tekst);
  }
});
