// WebKitGTK: MiniBrowser driven by Debian's WebKitWebDriver through
// selenium-webdriver (classic WebDriver), in a display of its own from Xvfb
// and with a home folder of its own; a new window for each page.
// Classic WebDriver can neither put a script into a page before the page's
// own nor report requests, console errors or exceptions: each page is opened
// as a copy of its file, in a folder of its own, with the layer
// (warstwa_strony.mjs) as a script before the page's first one, and that
// layer records console errors and exceptions too. Requests are known only
// as the resources the page recorded as loaded; anything the page would load
// from beside its file is missing beside the copy and fails to load, an
// error. A page from a server is opened as it is, the layer put in once it
// has loaded. Downloads are really saved: MiniBrowser puts them into the
// folder that the home names as its download folder.
import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { Builder, By, Key } from 'selenium-webdriver';
import input from 'selenium-webdriver/lib/input.js';
import { programy } from './silniki.mjs';
import { plikiFolderu, Strona } from './strona_w_przegladarce.mjs';

// MiniBrowser's tool bar would keep a window wider than a phone's screen
// (447 px at the least): the home's GTK style lets it shrink to nothing.
// Web content is drawn by WebKit's own theme, not by this style.
const STYL_GTK = 'window *:not(webkitwebview) { min-width: 0; min-height: 0; margin: 0; padding: 0; border-width: 0; font-size: 1px; }\n';

// The display's size. Without a window manager the keyboard focus is the
// window under the pointer, which stays in the middle of the screen: every
// window is put there, or the page would never have the focus (no :focus,
// no :focus-visible) whatever the keys did.
const EKRAN = [4096, 3072];
const SRODEK = EKRAN.map((x) => x / 2 - 8);
const pauza = (ms) => new Promise((r) => setTimeout(r, ms));

// A signal to a helper's process group; whether the group is still there.
function wyslij(proces, sygnal) {
  try {
    process.kill(-proces.pid, sygnal);
    return true;
  } catch {
    return false;
  }
}

// The last lines a helper program wrote, for the message when it fails.
function ogon(proces) {
  let tekst = '';
  const dopisz = (d) => { tekst = (tekst + d).slice(-4000); };
  proces.stdout?.on('data', dopisz);
  proces.stderr?.on('data', dopisz);
  return () => tekst;
}

// Xvfb on a display it picks itself: the display's name.
async function uruchomXvfb(procesy) {
  const x = spawn(programy('webkit').xvfb, ['-displayfd', '3', '-screen', '0', `${EKRAN[0]}x${EKRAN[1]}x24`, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'], detached: true });
  procesy.push(x);
  const wyjscie = ogon(x);
  return new Promise((ok, zle) => {
    let numer = '';
    x.stdio[3].on('data', (d) => {
      numer += d;
      if (numer.includes('\n')) ok(':' + numer.trim());
    });
    x.on('exit', (kod) => zle(new Error(`Xvfb ended (${kod}): ${wyjscie()}`)));
  });
}

function wolnyPort() {
  return new Promise((ok, zle) => {
    const s = net.createServer();
    s.on('error', zle);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
}

// WebKitWebDriver on a free port of the loopback, once it answers.
async function uruchomSterownik(procesy, srodowisko) {
  const port = await wolnyPort();
  const d = spawn(programy('webkit').webdriver, [`--port=${port}`, '--host=local'], {
    env: srodowisko, stdio: ['ignore', 'pipe', 'pipe'], detached: true,
  });
  procesy.push(d);
  const wyjscie = ogon(d);
  const adres = `http://127.0.0.1:${port}`;
  const koniec = Date.now() + 20000;
  for (;;) {
    if (d.exitCode !== null) throw new Error(`WebKitWebDriver ended (${d.exitCode}): ${wyjscie()}`);
    const gotowy = await fetch(adres + '/status').then((o) => o.ok, () => false);
    if (gotowy) return { adres, wyjscie };
    if (Date.now() > koniec) throw new Error('WebKitWebDriver does not answer: ' + wyjscie());
    await pauza(100);
  }
}

// The browser: as silnik_puppeteer.mjs's.
export async function uruchom(silnik, { bezSkryptow = false } = {}) {
  // Xvfb and the driver, each in a process group of its own with what it
  // started (MiniBrowser and WebKit's processes): ended as groups, and waited
  // for, so that none is left running or writing into the folder after it
  // is removed.
  const procesy = [];
  const zabij = () => procesy.forEach((p) => wyslij(p, 'SIGKILL'));
  process.once('exit', zabij);
  const zakoncz = async () => {
    procesy.forEach((p) => wyslij(p, 'SIGTERM'));
    const koniec = Date.now() + 5000;
    while (procesy.some((p) => wyslij(p, 0)) && Date.now() < koniec) await pauza(50);
    zabij();
  };
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-webkit-'));
  try {
    const dom = path.join(folder, 'dom');
    const pobrane = path.join(folder, 'pobrane');
    fs.mkdirSync(path.join(dom, '.config', 'gtk-3.0'), { recursive: true });
    fs.mkdirSync(pobrane);
    fs.writeFileSync(path.join(dom, '.config', 'gtk-3.0', 'gtk.css'), STYL_GTK);
    fs.writeFileSync(path.join(dom, '.config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${pobrane}"\n`);
    const ekran = await uruchomXvfb(procesy);
    const srodowisko = {
      ...process.env, DISPLAY: ekran, HOME: dom, XDG_CONFIG_HOME: path.join(dom, '.config'),
      XDG_CACHE_HOME: path.join(dom, '.cache'), XDG_DATA_HOME: path.join(dom, '.local', 'share'),
      WAYLAND_DISPLAY: '', GDK_BACKEND: 'x11', GSETTINGS_BACKEND: 'memory', MESA_SHADER_CACHE_DISABLE: 'true',
    };
    const sterownik = await uruchomSterownik(procesy, srodowisko);
    const kierowca = await new Builder().usingServer(sterownik.adres).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {
        binary: programy('webkit').minibrowser,
        args: ['--automation', ...(bezSkryptow ? ['--enable-javascript=false'] : [])],
      },
    }).build().catch((e) => { throw new Error(e.message + '\n' + sterownik.wyjscie()); });
    await kierowca.manage().setTimeouts({ script: 120000 });
    const pierwszeOkno = await kierowca.getWindowHandle();
    let kopie = 0;
    return {
      silnik: 'webkit',
      wersja: async () => 'WebKitGTK ' + (await kierowca.getCapabilities()).get('browserVersion'),
      async otworz(adres, { szerokosc, wysokosc, skrypt }) {
        // A file: the copy of the page with the layer first, in a folder of
        // its own (an address is never reused, so no cache can answer for
        // it), the address's fragment kept. A page from a server is opened
        // as it is, and the layer put in once it has loaded: what happened
        // before is not recorded there.
        let doStrony = adres;
        if (new URL(adres).protocol === 'file:') {
          const plik = fileURLToPath(adres);
          const kopia = path.join(folder, 'strony', String(++kopie), path.basename(plik));
          fs.mkdirSync(path.dirname(kopia), { recursive: true });
          fs.writeFileSync(kopia, zeSkryptem(fs.readFileSync(plik, 'utf8'), skrypt));
          doStrony = pathToFileURL(kopia).href + new URL(adres).hash;
        }
        for (const n of fs.readdirSync(pobrane)) fs.rmSync(path.join(pobrane, n), { recursive: true, force: true });

        await kierowca.switchTo().newWindow('window');
        const s = new StronaWebKit(doStrony, kierowca, pierwszeOkno, doStrony === adres ? skrypt : null);
        s.prawdziwePobrane = () => plikiFolderu(pobrane);
        try {
          await kierowca.manage().window().setRect({ x: SRODEK[0], y: SRODEK[1], width: szerokosc, height: wysokosc });
          await s.ustawOkno(szerokosc, wysokosc);
          await s.zaladuj();
        } catch (e) {
          await s.zamknij();
          throw e;
        }
        return s;
      },
      async zamknij() {
        try {
          await kierowca.quit();
        } finally {
          await zakoncz();
          process.removeListener('exit', zabij);
          fs.rmSync(folder, { recursive: true, force: true });
        }
      },
    };
  } catch (e) {
    await zakoncz();
    process.removeListener('exit', zabij);
    fs.rmSync(folder, { recursive: true, force: true });
    throw e;
  }
}

// The page's text with the script placed before its first script, and
// allowed by its hash where the page's policy names the scripts it runs.
function zeSkryptem(html, skrypt) {
  if (/<\/script/i.test(skrypt)) throw new Error('a script put into the page must not close its element');
  const skrot = `'sha256-${crypto.createHash('sha256').update(skrypt).digest('base64')}'`;
  html = html.replace(/(script-src)( '[^;"]*)/, (_, nazwa, reszta) => `${nazwa} ${skrot}${reszta}`);
  const gdzie = html.search(/<script[\s>]/i);
  const wstawka = `<script>${skrypt}</script>`;
  if (gdzie >= 0) return html.slice(0, gdzie) + wstawka + html.slice(gdzie);
  return html.replace(/<\/head>/i, wstawka + '</head>');
}

const KLAWISZE = {
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Space: ' ', Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META,
};
function klawiszWebDrivera(nazwa) {
  if (KLAWISZE[nazwa] !== undefined) return KLAWISZE[nazwa];
  if ([...nazwa].length === 1) return nazwa;
  throw new Error('no such key: ' + nazwa);
}

class StronaWebKit extends Strona {
  // skryptPotem: the layer to put into a page from a server once it has loaded.
  constructor(adres, kierowca, pierwszeOkno, skryptPotem) {
    super(adres);
    this.kierowca = kierowca;
    this.pierwszeOkno = pierwszeOkno;
    this.skryptPotem = skryptPotem;
  }

  async zaladuj() {
    await this.kierowca.get(this.adres);
    if (this.skryptPotem) await this.kierowca.executeScript(this.skryptPotem);
  }

  przeladuj() { return this.zaladuj(); }

  // The window sized so that the page's view is szerokosc × wysokosc: the
  // tool bar takes some of its height, and the view follows a new size a
  // moment later.
  async ustawOkno(szerokosc, wysokosc) {
    this.widok = [szerokosc, wysokosc];
    const dobry = (w) => w[0] === szerokosc && w[1] === wysokosc;
    let w = await this.staly();
    let okno = null;
    for (let proba = 0; proba < 5 && !dobry(w); proba++) {
      if (okno) {
        okno = [okno[0] + szerokosc - w[0], okno[1] + wysokosc - w[1]];
      } else {
        const r = await this.kierowca.manage().window().getRect();
        okno = [r.width + szerokosc - w[0], r.height + wysokosc - w[1]];
      }
      await this.kierowca.manage().window().setRect({ x: SRODEK[0], y: SRODEK[1], width: okno[0], height: okno[1] });
      w = await this.staly();
    }
    if (!dobry(w)) throw new Error(`the WebKit window shows ${w.join(' × ')} px, not ${szerokosc} × ${wysokosc}`);
  }

  // The view's size once it holds still (two readings 50 ms apart, 2 s at most).
  async staly() {
    const widok = () => this.kierowca.executeScript('return [innerWidth, innerHeight]');
    const koniec = Date.now() + 2000;
    let w = await widok();
    for (;;) {
      await pauza(50);
      const nowy = await widok();
      if ((nowy[0] === w[0] && nowy[1] === w[1]) || Date.now() > koniec) return nowy;
      w = nowy;
    }
  }

  async wykonaj(f, ...argumenty) {
    const w = await this.kierowca.executeAsyncScript(`
      const argumenty = Array.prototype.slice.call(arguments);
      const gotowe = argumenty.pop();
      Promise.resolve().then(() => (${f}).apply(null, argumenty)).then(
        (w) => gotowe({ w: w === undefined ? null : w }),
        (e) => gotowe({ blad: String(e && e.stack ? e.message + '\\n' + e.stack : e) }));`, ...argumenty);
    if (w.blad !== undefined) throw new Error('in the page: ' + w.blad);
    return w.w;
  }

  async wstrzyknij(kod) { await this.kierowca.executeScript(kod + '\n;return null;'); }

  rozmiar(szerokosc, wysokosc) { return this.ustawOkno(szerokosc, wysokosc); }

  // WebKit's driver scrolls an element only just into view, where a sticky
  // table header may cover it: one not clickable where it is comes to the
  // middle of the view first, as puppeteer brings it.
  async doWidoku(element) {
    await this.kierowca.executeScript(`const e = arguments[0];
      const r = e.getBoundingClientRect();
      const nad = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!nad || !(nad === e || e.contains(nad))) e.scrollIntoView({ block: 'center', inline: 'nearest' });`, element);
  }

  async kliknij(selektor, ktory = 0) {
    const elementy = await this.kierowca.findElements(By.css(selektor));
    if (!elementy[ktory]) throw new Error(`no element ${selektor} [${ktory}]`);
    const przed = await this.liczbaPobran();
    await this.doWidoku(elementy[ktory]);
    await elementy[ktory].click();
    await this.poPobraniu(przed);
  }

  liczbaPobran() { return this.wykonaj(() => (window.__dreieckeTesty ? window.__dreieckeTesty.pobrane.length : 0)); }

  // MiniBrowser lists each download in a bar above the page, which takes
  // the page's height (and moves what the next click aims at): after an
  // action that made a download, once the browser has saved it, the view
  // is given its size back.
  async poPobraniu(przed) {
    if ((await this.liczbaPobran()) === przed) return;
    const koniec = Date.now() + 10000;
    while (this.niezapisane(await this.pobrane()).length && Date.now() < koniec) await pauza(50);
    await this.ustawOkno(this.widok[0], this.widok[1]);
  }

  // A finger's touch in the middle of the element, brought into view first.
  async dotknij(selektor, ktory = 0) {
    const elementy = await this.kierowca.findElements(By.css(selektor));
    if (!elementy[ktory]) throw new Error(`no element ${selektor} [${ktory}]`);
    await this.doWidoku(elementy[ktory]);
    const palec = new input.Pointer('palec', input.Pointer.Type.TOUCH);
    await this.kierowca.actions().insert(palec, palec.move({ origin: elementy[ktory] }), palec.press(), palec.release())
      .perform();
  }

  wpisz(selektor, tekst) { return this.kierowca.findElement(By.css(selektor)).sendKeys(tekst); }

  async klawisz(nazwa) {
    const klawisze = nazwa.split('+').map(klawiszWebDrivera);
    const ostatni = klawisze.pop();
    let a = this.kierowca.actions();
    for (const k of klawisze) a = a.keyDown(k);
    a = a.sendKeys(ostatni);
    for (const k of klawisze.reverse()) a = a.keyUp(k);
    const przed = await this.liczbaPobran();
    await a.perform();
    await this.poPobraniu(przed);
  }

  async pisz(tekst) {
    const przed = await this.liczbaPobran();
    await this.kierowca.actions().sendKeys(tekst).perform();
    await this.poPobraniu(przed);
  }

  async zamknij() {
    await this.kierowca.close();
    await this.kierowca.switchTo().window(this.pierwszeOkno);
  }
}
