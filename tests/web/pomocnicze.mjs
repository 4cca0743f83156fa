// What the browser tests share: chromium with the page opened from file://,
// the requests and errors it saw, its downloads, and the command line's
// answers to compare with.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const STRONA = path.resolve(process.env.DREIECKE_STRONA || 'build/web/dreiecke.html');
export const PROGRAM = path.resolve(process.env.DREIECKE_PROGRAM || 'build/zwykly/dreiecke');
export const CHROMIUM = process.env.DREIECKE_CHROMIUM || '/usr/bin/chromium';
export const ADRES = pathToFileURL(STRONA).href;

export function uruchomPrzegladarke() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--hide-scrollbars'],
  });
}

export function folderTymczasowy(przedrostek) {
  return fs.mkdtempSync(path.join(os.tmpdir(), przedrostek));
}

// The page in a new tab at the given width: every request it makes, every
// console error and uncaught exception, and its downloads (by file name).
// przedSkryptem runs in the page before its own script; gotowa is what shows
// that the page has started.
export async function otworz(przegladarka, szerokosc = 1280, { przedSkryptem = null, gotowa = 'body.bereit' } = {}) {
  const kontekst = await przegladarka.createBrowserContext();
  const strona = await kontekst.newPage();
  await strona.setViewport({ width: szerokosc, height: 900 });
  if (przedSkryptem) await strona.evaluateOnNewDocument(przedSkryptem);
  const zapytania = [];
  const bledy = [];
  await strona.setRequestInterception(true);
  strona.on('request', (z) => {
    zapytania.push(z.url());
    z.continue();
  });
  strona.on('console', (k) => {
    if (k.type() === 'error') bledy.push('console: ' + k.text());
  });
  strona.on('pageerror', (e) => bledy.push('exception: ' + e.message));

  const folder = folderTymczasowy('dreiecke-pobrane-');
  const sesja = await przegladarka.target().createCDPSession();
  await sesja.send('Browser.setDownloadBehavior', {
    behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true,
    browserContextId: kontekst.id,
  });
  const nazwy = new Map();
  const pobrane = [];
  const czekajacy = [];
  sesja.on('Browser.downloadWillBegin', (e) => nazwy.set(e.guid, e.suggestedFilename));
  sesja.on('Browser.downloadProgress', (e) => {
    if (e.state !== 'completed') return;
    const plik = { nazwa: nazwy.get(e.guid), bajty: fs.readFileSync(path.join(folder, e.guid)) };
    pobrane.push(plik);
    czekajacy.splice(0).forEach((f) => f());
  });

  await strona.goto(ADRES);
  await strona.waitForSelector(gotowa, { timeout: 20000 });
  return {
    strona, zapytania, bledy, pobrane,
    // Waits until n downloads in all have arrived.
    async pobierane(n, limit = 10000) {
      const koniec = Date.now() + limit;
      while (pobrane.length < n && Date.now() < koniec)
        await new Promise((r) => { czekajacy.push(r); setTimeout(r, 100); });
      return pobrane;
    },
    async zamknij() {
      await sesja.detach();
      await kontekst.close();
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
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

// Fills a form's fields (text by id, checkboxes by true/false) and leaves the
// others empty.
export async function wypelnij(strona, formularz, pola) {
  await strona.$$eval(`#${formularz} input`, (el) => el.forEach((e) => {
    if (e.type === 'checkbox') e.checked = false; else e.value = '';
  }));
  for (const [id, wartosc] of Object.entries(pola)) {
    if (typeof wartosc === 'boolean') {
      const zaznaczone = await strona.$eval(`#${id}`, (e) => e.checked);
      if (zaznaczone !== wartosc) await strona.click(`#${id}`);
    } else {
      await strona.type(`#${id}`, String(wartosc));
    }
  }
}

// The catalogue table as shown: one array of cell texts per row.
export function wierszeTabeli(strona) {
  return strona.$$eval('#liste tbody tr', (tr) => tr.map((w) => Array.from(w.cells, (c) => c.textContent)));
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
