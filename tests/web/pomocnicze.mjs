// What the browser tests share: the page opened from file:// in the engine
// of this run (DREIECKE_SILNIK: chromium, firefox or webkit; see
// silniki.mjs), one browser for a test file with a fresh page for each test,
// and the command line's answers to compare with. A page (see
// strona_w_przegladarce.mjs) has the same methods in every engine: wykonaj,
// element, elementy, kliknij, kliknijKazdy, dotknij, wpisz, wybierz, klawisz,
// pisz, rozmiar, przeladuj, czekaj, bledy, zapytania, pobrane, pobierane,
// bledyInstalacji, zamknij.
//
// What each engine can tell:
// - downloads: in each, the bytes of every file the page hands out through
//   <a download>, read back in the page; and in each the file the browser
//   itself saved, compared with those by name and bytes (chromium: the
//   DevTools protocol's download events; Firefox: its download folder;
//   WebKit: MiniBrowser's download folder).
// - requests: in each, the document and the resources the page recorded as
//   loaded (no engine records file: resources there); in chromium also every
//   request its driver intercepted; in Firefox every request but those of
//   file: addresses, which its WebDriver BiDi interception does not see;
//   WebKit's driver sees none. The page's policy refuses every load but its
//   own data, and a refused or failed load is an error in each engine.
// - errors: in each, what failed to load and what the page's policy refused,
//   as the page reports them; console errors and uncaught exceptions as
//   chromium's and Firefox's drivers report them, in WebKit as the layer in
//   the page records them (console.error, uncaught errors and rejections).
// - the script before the page's own: put in by the driver in chromium and
//   Firefox; in WebKit a copy of the page with that script first is opened,
//   and a page from a server (the installation's test) gets it once loaded.
// - a finger's tap: in chromium and WebKit; headless Firefox sends no touch.
// - what keeps the browser from installing the page: chromium alone, through
//   its DevTools protocol (the others tell nothing: bledyInstalacji() null).
// - layout shifts as a number: chromium alone; in each, the boxes a test
//   compares.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import { SILNIK } from './silniki.mjs';
export { serwujFolder } from './serwer.mjs';
import { warstwaStrony } from './warstwa_strony.mjs';

export { SILNIK };
export const STRONA = path.resolve(process.env.DREIECKE_STRONA || 'build/web/strona/dreiecke.html');
export const PROGRAM = path.resolve(process.env.DREIECKE_PROGRAM || 'build/zwykly/dreiecke');
export const ADRES = pathToFileURL(STRONA).href;

const require = createRequire(import.meta.url);
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The browser of this run's engine; { bezSkryptow: true }: one that runs no
// script of a page (as with JavaScript switched off), whose pages the tests
// still read through the driver, without the layer.
export async function uruchomPrzegladarke(silnik = SILNIK, opcje = {}) {
  const { uruchom } = await import(silnik === 'webkit' ? './silnik_webkit.mjs' : './silnik_puppeteer.mjs');
  return uruchom(silnik, opcje);
}

// The page in a new page of the browser at the given view: przedSkryptem
// runs in the page before its own script; gotowa is what shows that the page
// has started.
export async function otworz(przegladarka, szerokosc = 1280,
  { wysokosc = 900, przedSkryptem = null, gotowa = 'body.bereit', adres = ADRES } = {}) {
  const skrypt = `(${warstwaStrony})(${przegladarka.silnik === 'webkit'});` + (przedSkryptem ? `(${przedSkryptem})();` : '');
  const s = await przegladarka.otworz(adres, { szerokosc, wysokosc, skrypt });
  try {
    await s.czekajNa(gotowa);
  } catch (e) {
    await s.zamknij();
    throw e;
  }
  return s;
}

// One browser for the tests of a file, opened before the first and closed
// after the last: otworz(...) as above, and naStronie(szerokosc, f) runs f on
// a fresh page that must show no error.
export function przegladarkaPliku() {
  let przegladarka;
  before(async () => { przegladarka = await uruchomPrzegladarke(); });
  after(async () => { await przegladarka?.zamknij(); });
  const p = {
    otworz: (...a) => otworz(przegladarka, ...a),
    async naStronie(szerokosc, f, opcje) {
      const s = await p.otworz(szerokosc, opcje);
      try {
        await f(s);
        assert.deepEqual(await s.bledy(), [], 'errors in the page');
      } finally {
        await s.zamknij();
      }
    },
  };
  return p;
}

// The option of a test that one engine cannot run, with the reason, as
// node:test shows it: test(name, pomin('webkit', 'why'), f).
export function pomin(silnik, powod) {
  return { skip: silnik === SILNIK ? `${silnik}: ${powod}` : false };
}

export function folderTymczasowy(przedrostek) {
  return fs.mkdtempSync(path.join(os.tmpdir(), przedrostek));
}

// What axe-core finds at levels A and AA on the page as it is now: one line
// for each rule, with the elements.
export async function naruszeniaAxe(s) {
  // By the driver: the page's policy lets no script of a test's run inline.
  if (!(await s.wykonaj(() => Boolean(window.axe)))) await s.wstrzyknij(AXE);
  return s.wykonaj(async () => {
    const w = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    });
    return w.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
  });
}

// The module of the page, as the page starts it but in Node: no output, no
// deflate (the calls here need neither), the request in, the answer out.
export async function modulStrony() {
  const html = fs.readFileSync(STRONA, 'utf8');
  const base64 = html.match(/<script type="application\/octet-stream" id="modul">([^<]*)<\/script>/)[1];
  const m = await WebAssembly.compile(zlib.gunzipSync(Buffer.from(base64.trim(), 'base64')));
  const importy = {};
  let w = null;
  for (const imp of WebAssembly.Module.imports(m)) {
    importy[imp.module] ??= {};
    importy[imp.module][imp.name] = imp.name === 'fd_write'
      ? (fd, iovs, ile, zapisane) => {
        const v = new DataView(w.memory.buffer);
        let razem = 0;
        for (let i = 0; i < ile; i++) razem += v.getUint32(iovs + 8 * i + 4, true);
        v.setUint32(zapisane, razem, true);
        return 0;
      }
      : () => (imp.module === 'dreiecke' ? -1 : 52);
  }
  w = (await WebAssembly.instantiate(m, importy)).exports;
  if (w._initialize) w._initialize();
  const wywolaj = (nazwa, pola) => {
    const dane = Buffer.from(Object.entries(pola).map(([k, v]) => `${k}=${v}`).join('\n'));
    new Uint8Array(w.memory.buffer, w.web_wejscie(dane.length), dane.length).set(dane);
    const status = w[nazwa]();
    return { status, bajty: new Uint8Array(w.memory.buffer, w.web_wynik(), w.web_dlugosc()).slice() };
  };
  return { wywolaj, tekst: (nazwa, pola) => Buffer.from(wywolaj(nazwa, pola).bajty).toString() };
}

// Each picture matching the selector as the page shows it: its box (CSS
// pixels) and its width and height attributes, whether it has loaded, the
// SVG it shows (from its data: address), and its labels' sizes on the screen
// (each SVG font size times the picture's pixels per viewBox unit).
export async function obrazy(s, selektor) {
  // Two frames for a picture still to be drawn again for its place.
  await s.wykonaj(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await s.czekaj((sel) => Array.from(document.querySelectorAll(sel)).every((i) => i.complete), selektor);
  return s.elementy(selektor, (lista) => lista.map((img) => {
    const svg = decodeURIComponent(img.getAttribute('src').replace(/^data:image\/svg\+xml;charset=utf-8,/, ''));
    const dok = new DOMParser().parseFromString(svg, 'image/svg+xml');
    const vb = (dok.documentElement.getAttribute('viewBox') || '0 0 0 0').split(/\s+/).map(Number);
    const r = img.getBoundingClientRect();
    // The picture fills the content box, inside any border.
    const szer = r.width - (img.offsetWidth - img.clientWidth);
    const wys = r.height - (img.offsetHeight - img.clientHeight);
    const skala = Math.min(szer / vb[2], wys / vb[3]);
    const pisma = Array.from(dok.querySelectorAll('text'), (t) => Number(t.getAttribute('font-size')) * skala);
    return {
      szer, wys, lewo: r.left, prawo: r.right, gora: r.top, dol: r.bottom,
      atrybuty: [Number(img.getAttribute('width')), Number(img.getAttribute('height'))], zaladowany: img.naturalWidth > 0, svg, alt: img.alt,
      napisy: pisma.length, najmniejszy: Math.min(...pisma), najwiekszy: Math.max(...pisma),
    };
  }));
}

// The command line in a new empty folder: status, output, error text and the
// files it wrote, by name.
export function dreiecke(...argumenty) {
  const folder = folderTymczasowy('dreiecke-cli-');
  try {
    const w = spawnSync(PROGRAM, argumenty, { cwd: folder, encoding: 'buffer', maxBuffer: 64 << 20 });
    const pliki = {};
    for (const nazwa of fs.readdirSync(folder)) pliki[nazwa] = fs.readFileSync(path.join(folder, nazwa));
    return { status: w.status, wyjscie: w.stdout.toString(), bledy: w.stderr.toString(), pliki };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The command line's message for a wrong value, without "dreiecke paar: "
// and the hint to the help.
export function komunikat(wynik) {
  return wynik.bledy.split('\n')[0].replace(/^dreiecke( \w+)?: (--[a-z-]+: )?/, '');
}

// Fills a form's fields (text and choices by id, checkboxes by true/false) and
// leaves the others empty, as a user would: a form folded away is unfolded
// first. A choice goes back to the option it starts with; a field the page
// keeps hidden, set by controls of its own, is left as it is.
export async function wypelnij(s, formularz, pola) {
  if (await s.element(`#${formularz}`, (e) => e.closest('details:not([open])') !== null)) {
    await s.kliknij(`details:has(#${formularz}) > summary`);
  }
  await s.elementy(`#${formularz} input[name]:not([hidden]), #${formularz} select`, (el) => el.forEach((e) => {
    if (e.type === 'checkbox') e.checked = false;
    else if (e.tagName === 'SELECT') e.value = (Array.from(e.options).find((o) => o.defaultSelected) || e.options[0]).value;
    else e.value = '';
  }));
  for (const [id, wartosc] of Object.entries(pola)) {
    if (typeof wartosc === 'boolean') {
      const zaznaczone = await s.element(`#${id}`, (e) => e.checked);
      if (zaznaczone !== wartosc) await s.kliknij(`#${id}`);
    } else if (await s.element(`#${id}`, (e) => e.tagName === 'SELECT')) {
      await s.wybierz(`#${id}`, String(wartosc));
    } else {
      await s.wpisz(`#${id}`, String(wartosc));
    }
  }
}

// Tab (or Shift+Tab) until the element matching the selector has the focus;
// every stop on the way must show its focus.
export async function tabulatorDo(s, selektor, klawisz = 'Tab') {
  for (let i = 0; i < 100; i++) {
    await s.klawisz(klawisz);
    const stan = await s.wykonaj((sel) => {
      const e = document.activeElement;
      const st = getComputedStyle(e);
      return { cel: e.matches(sel), widac: st.outlineStyle !== 'none' && parseFloat(st.outlineWidth) >= 2 };
    }, selektor);
    assert.ok(stan.widac, 'focus not visible on the way to ' + selektor);
    if (stan.cel) return;
  }
  assert.fail(`not reached by ${klawisz}: ${selektor}`);
}

// The catalogue table as shown: one array of cell texts per row.
export function wierszeTabeli(s) {
  return s.elementy('#liste tbody tr', (tr) => tr.map((w) => Array.from(w.cells, (c) => c.textContent)));
}

// geogebra.xml of a .ggb, read by unzip.
export function xmlZGgb(bajty) {
  const wpisy = rozpakuj(bajty);
  if (!wpisy['geogebra.xml']) throw new Error('no geogebra.xml in the .ggb');
  return wpisy['geogebra.xml'];
}

// Every entry of a zip archive, by name, read by unzip.
export function rozpakuj(bajty) {
  const folder = folderTymczasowy('dreiecke-zip-');
  try {
    const plik = path.join(folder, 'a.zip');
    fs.writeFileSync(plik, bajty);
    const lista = spawnSync('unzip', ['-Z1', plik], { encoding: 'utf8' });
    if (lista.status !== 0) throw new Error('unzip: ' + lista.stderr);
    const wynik = {};
    for (const nazwa of lista.stdout.split('\n').filter(Boolean))
      wynik[nazwa] = spawnSync('unzip', ['-p', plik, nazwa], { encoding: 'buffer' }).stdout;
    return wynik;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The compression method of each entry of a zip archive (0 stored, 8
// deflated), by name, read from its central directory.
export function metodyWpisow(bajty) {
  const b = Buffer.from(bajty);
  const koniec = b.lastIndexOf(Buffer.from('PK\x05\x06', 'latin1'));
  if (koniec < 0) throw new Error('no end record in the zip');
  const wynik = {};
  let i = b.readUInt32LE(koniec + 16);
  for (let n = b.readUInt16LE(koniec + 10); n > 0; n--) {
    if (b.readUInt32LE(i) !== 0x02014b50) throw new Error('no central directory header at ' + i);
    const dlNazwy = b.readUInt16LE(i + 28);
    wynik[b.toString('utf8', i + 46, i + 46 + dlNazwy)] = b.readUInt16LE(i + 10);
    i += 46 + dlNazwy + b.readUInt16LE(i + 30) + b.readUInt16LE(i + 32);
  }
  return wynik;
}

// How Debian's zip stores each of the files (name: bytes), at level 9 as
// our archives deflate: its methods, by name.
export function metodyZipa(pliki) {
  const folder = folderTymczasowy('dreiecke-zip-');
  try {
    for (const [nazwa, bajty] of Object.entries(pliki)) fs.writeFileSync(path.join(folder, nazwa), bajty);
    const w = spawnSync('zip', ['-q', '-X', '-9', 'a.zip', ...Object.keys(pliki)], { cwd: folder, encoding: 'utf8' });
    if (w.status !== 0) throw new Error('zip: ' + (w.error || w.stderr));
    return metodyWpisow(fs.readFileSync(path.join(folder, 'a.zip')));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
