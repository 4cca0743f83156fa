// The three browser engines the page is tested in, and the programs each
// needs: Debian's chromium and firefox-esr (driven by puppeteer-core), and
// WebKitGTK (MiniBrowser through WebKitWebDriver, in a display of its own
// from Xvfb). Each path can be set in the environment. Needs no npm module,
// so that the test command can ask before installing them:
//   node silniki.mjs <chromium|firefox|webkit>
// prints what is missing and exits 77 where something is, 0 where not.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The first existing of several places (MiniBrowser lies under the
// architecture's library folder).
function pierwszyIstniejacy(...sciezki) {
  return sciezki.find((p) => fs.existsSync(p)) || sciezki[0];
}
function minibrowser() {
  const lib = '/usr/lib';
  const wpisy = fs.existsSync(lib) ? fs.readdirSync(lib).map((a) => path.join(lib, a, 'webkit2gtk-4.1', 'MiniBrowser')) : [];
  return pierwszyIstniejacy(...wpisy, '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser');
}

export const SILNIKI = {
  chromium: { programy: { chromium: process.env.DREIECKE_CHROMIUM || '/usr/bin/chromium' }, pakiety: 'chromium' },
  firefox: { programy: { firefox: process.env.DREIECKE_FIREFOX || '/usr/bin/firefox-esr' }, pakiety: 'firefox-esr' },
  webkit: {
    programy: {
      webdriver: process.env.DREIECKE_WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver',
      minibrowser: process.env.DREIECKE_MINIBROWSER || minibrowser(),
      xvfb: process.env.DREIECKE_XVFB || '/usr/bin/Xvfb',
    },
    pakiety: 'webkit2gtk-driver, xvfb',
  },
};

// The engine of this run: DREIECKE_SILNIK, chromium where it is not set.
export const SILNIK = process.env.DREIECKE_SILNIK || 'chromium';

export function programy(silnik = SILNIK) {
  const s = SILNIKI[silnik];
  if (!s) throw new Error(`no such engine: ${silnik} (${Object.keys(SILNIKI).join(', ')})`);
  return s.programy;
}

// The programs of an engine that are not there (or not executable).
export function brakujace(silnik = SILNIK) {
  return Object.values(programy(silnik)).filter((p) => {
    try {
      fs.accessSync(p, fs.constants.X_OK);
      return false;
    } catch {
      return true;
    }
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const silnik = process.argv[2];
  if (!SILNIKI[silnik]) {
    console.error(`usage: node silniki.mjs <${Object.keys(SILNIKI).join('|')}>`);
    process.exit(2);
  }
  const brak = brakujace(silnik);
  if (brak.length) {
    console.log(`${silnik}: skipped, missing ${brak.join(', ')} (Debian: ${SILNIKI[silnik].pakiety})`);
    process.exit(77);
  }
}
