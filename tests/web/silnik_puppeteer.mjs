// Chromium (over the DevTools protocol) and Firefox (over WebDriver BiDi),
// both driven by puppeteer-core: a new browser context for each page, the
// layer put in by the driver before the page's own script, requests seen by
// request interception, console errors and exceptions as the driver reports
// them, and the files each browser really saved: chromium's through the
// protocol's download events, Firefox's from the folder its preferences name.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { programy } from './silniki.mjs';
import { plikiFolderu, Strona } from './strona_w_przegladarce.mjs';

const jakoRoot = process.getuid?.() === 0;

// Chromium: no connection of its own (updates, sync, metrics), and no host
// name resolved, so that what is left of them (it still asks for Google's
// update and account hosts) never reaches the network; the loopback stays
// open for the benchmark's server. Without a sandbox only as root, where it
// would not start otherwise.
export const CHROMIUM_OPCJE = [
  '--disable-gpu', '--no-first-run', '--hide-scrollbars', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-default-apps',
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  ...(jakoRoot ? ['--no-sandbox'] : []),
];

// Firefox saves every download without asking into one folder. puppeteer's
// own preferences keep it off the network (updates, telemetry, safe
// browsing, captive portal detection) but for its remote settings, whose
// server a release build takes from the preferences only with
// MOZ_REMOTE_SETTINGS_DEVTOOLS set: a data: address, so that it asks nobody.
function preferencjeFirefoxa(folder) {
  return {
    'services.settings.server': 'data:,#remote-settings-dummy/v1',
    'browser.download.folderList': 2,
    'browser.download.dir': folder,
    'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false,
    'browser.download.start_downloads_in_tmp_dir': false,
    'browser.download.alwaysOpenPanel': false,
  };
}

// The browser of an engine: otworz(adres, {szerokosc, wysokosc, skrypt})
// gives a page (Strona) with the address loaded at that view, skrypt run
// before the page's own; wersja(); zamknij().
export async function uruchom(silnik, { bezSkryptow = false } = {}) {
  const folderFirefoxa = silnik === 'firefox' ? fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-firefox-')) : null;
  const przegladarka = await puppeteer.launch(silnik === 'firefox'
    ? {
      browser: 'firefox', executablePath: programy(silnik).firefox, headless: true,
      extraPrefsFirefox: { ...preferencjeFirefoxa(folderFirefoxa), ...(bezSkryptow ? { 'javascript.enabled': false } : {}) },
      env: { ...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: '1' },
    }
    : { browser: 'chrome', executablePath: programy(silnik).chromium, headless: true, args: CHROMIUM_OPCJE });
  return {
    silnik,
    wersja: () => przegladarka.version(),
    async otworz(adres, { szerokosc, wysokosc, skrypt }) {
      const s = new StronaPuppeteer(adres, await przegladarka.createBrowserContext());
      try {
        await s.przygotuj(przegladarka, folderFirefoxa, { szerokosc, wysokosc, skrypt, bezSkryptow });
        return s;
      } catch (e) {
        await s.zamknij();
        throw e;
      }
    },
    async zamknij() {
      await przegladarka.close();
      if (folderFirefoxa) fs.rmSync(folderFirefoxa, { recursive: true, force: true });
    },
  };
}

class StronaPuppeteer extends Strona {
  constructor(adres, kontekst) {
    super(adres);
    this.kontekst = kontekst;
    this.zgloszoneBledy = [];
    this.zgloszoneZapytania = [];
    this.sprzatanie = [];
  }

  async przygotuj(przegladarka, folderFirefoxa, { szerokosc, wysokosc, skrypt, bezSkryptow }) {
    const strona = this.strona = await this.kontekst.newPage();
    await strona.setViewport({ width: szerokosc, height: wysokosc });
    if (bezSkryptow && !folderFirefoxa) await strona.setJavaScriptEnabled(false);
    await strona.evaluateOnNewDocument(skrypt);
    await strona.setRequestInterception(true);
    strona.on('request', (z) => {
      this.zgloszoneZapytania.push(z.url());
      z.continue();
    });
    strona.on('console', (k) => {
      if (k.type() === 'error') this.zgloszoneBledy.push('console: ' + k.text());
    });
    strona.on('pageerror', (e) => this.zgloszoneBledy.push('exception: ' + e.message));

    if (folderFirefoxa) {
      // One folder for the browser: emptied for each page (the tests open
      // one page at a time in a browser).
      for (const n of fs.readdirSync(folderFirefoxa)) fs.rmSync(path.join(folderFirefoxa, n), { recursive: true, force: true });
      this.prawdziwePobrane = () => plikiFolderu(folderFirefoxa);
    } else {
      await this.zapisyChromium(przegladarka);
      this.sesjaStrony = await strona.createCDPSession();
    }
    await strona.goto(this.adres);
  }

  // Chromium's downloads of this context, named by their guid in a folder of
  // the page's own, with the names the page gave them.
  async zapisyChromium(przegladarka) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-pobrane-'));
    const sesja = await przegladarka.target().createCDPSession();
    this.sprzatanie.push(async () => {
      await sesja.detach();
      fs.rmSync(folder, { recursive: true, force: true });
    });
    await sesja.send('Browser.setDownloadBehavior', {
      behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true, browserContextId: this.kontekst.id,
    });
    const nazwy = new Map();
    const zapisane = [];
    sesja.on('Browser.downloadWillBegin', (e) => nazwy.set(e.guid, e.suggestedFilename));
    sesja.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') zapisane.push({ nazwa: nazwy.get(e.guid), bajty: fs.readFileSync(path.join(folder, e.guid)) });
    });
    this.prawdziwePobrane = () => zapisane;
  }

  bledySilnika() { return this.zgloszoneBledy; }
  zapytaniaSilnika() { return this.zgloszoneZapytania; }

  wykonaj(f, ...argumenty) { return this.strona.evaluate(f, ...argumenty); }
  async wstrzyknij(kod) { await this.strona.evaluate(kod + '\n;undefined'); }

  async kliknij(selektor, ktory = 0) {
    const elementy = await this.strona.$$(selektor);
    if (!elementy[ktory]) throw new Error(`no element ${selektor} [${ktory}]`);
    await elementy[ktory].click();
  }

  rozmiar(szerokosc, wysokosc) { return this.strona.setViewport({ width: szerokosc, height: wysokosc }); }

  async przeladuj() { await this.strona.reload(); }

  // What keeps chromium from installing the page (its error ids), as its
  // DevTools protocol tells; null in Firefox, which installs no web app.
  async bledyInstalacji() {
    if (!this.sesjaStrony) return null;
    const { installabilityErrors } = await this.sesjaStrony.send('Page.getInstallabilityErrors');
    return installabilityErrors.map((e) => e.errorId);
  }

  async dotknij(selektor, ktory = 0) {
    const elementy = await this.strona.$$(selektor);
    if (!elementy[ktory]) throw new Error(`no element ${selektor} [${ktory}]`);
    await elementy[ktory].tap();
  }

  wpisz(selektor, tekst) { return this.strona.type(selektor, tekst); }

  async klawisz(nazwa) {
    const klawisze = nazwa.split('+');
    const ostatni = klawisze.pop();
    for (const k of klawisze) await this.strona.keyboard.down(k);
    await this.strona.keyboard.press(ostatni);
    for (const k of klawisze.reverse()) await this.strona.keyboard.up(k);
  }

  pisz(tekst) { return this.strona.keyboard.type(tekst); }

  async zamknij() {
    for (const f of this.sprzatanie) await f();
    await this.kontekst.close();
  }
}
