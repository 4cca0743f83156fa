// The web page as Lighthouse scores it in headless chromium, for a phone
// (Lighthouse's mobile settings: a mid-range phone on a slow 4G line, both
// simulated) and a desktop: performance and accessibility (goal: performance
// at least 95 and accessibility 100 on both), the layout shift (goal: at most
// 0.05) and the paints behind the score; then the catalogue's first drawing
// against a static page of the same rows (goal: at most 1.3 times). Medians
// of several runs. Lighthouse reads pages from a web server only: the page's
// folder (the page, its worker, manifest and icon) is served from the
// loopback for it, as a school server would serve it.
//   node bench/strona_lighthouse.mjs <dreiecke.html> <dreiecke program> [runs]
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { mediana, pierwszeRysowanie, stronaStatyczna } from './pierwsze_rysowanie.mjs';
import { serwujFolder } from '../tests/web/serwer.mjs';
import { CHROMIUM_OPCJE } from '../tests/web/silnik_puppeteer.mjs';
import { programy } from '../tests/web/silniki.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const { default: lighthouse } = await import(require.resolve('lighthouse'));
const { default: ustawieniaDesktopu } = await import(require.resolve('lighthouse/core/config/desktop-config.js'));

const [stronaArg, programArg, runsArg] = process.argv.slice(2);
if (!stronaArg || !programArg) {
  console.error('usage: node bench/strona_lighthouse.mjs <dreiecke.html> <dreiecke program> [runs]');
  process.exit(2);
}
const STRONA = path.resolve(stronaArg);
const PROGRAM = path.resolve(programArg);
const RUNDY = Number(runsArg || 5);

// The page's folder on the loopback, at a port the system picks.
const serwer = await serwujFolder(path.dirname(STRONA));
const ADRES = serwer.adres(path.basename(STRONA));

const przegladarka = await puppeteer.launch({
  executablePath: programy('chromium').chromium, headless: true, args: CHROMIUM_OPCJE,
});
const port = Number(new URL(przegladarka.wsEndpoint()).port);

const AUDYTY = {
  'first-contentful-paint': 'FCP', 'largest-contentful-paint': 'LCP', 'total-blocking-time': 'TBT', 'speed-index': 'SI',
};

// One Lighthouse run: the scores (0–100), the layout shift and what shifted,
// the paints (ms), and the audits that cost accessibility points.
async function przebieg(ustawienia) {
  const { lhr } = await lighthouse(ADRES, {
    port, output: 'json', logLevel: 'error', onlyCategories: ['performance', 'accessibility'],
  }, ustawienia);
  if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
  const wynik = {
    wydajnosc: Math.round(lhr.categories.performance.score * 100),
    dostepnosc: Math.round(lhr.categories.accessibility.score * 100),
    cls: lhr.audits['cumulative-layout-shift'].numericValue,
    braki: lhr.categories.accessibility.auditRefs.map((a) => lhr.audits[a.id])
      .filter((a) => a.score !== null && a.score < 1).map((a) => a.id),
    przesuniete: (lhr.audits['layout-shifts']?.details?.items ?? [])
      .map((i) => `${i.node?.selector ?? 'an element'} ${i.score.toFixed(3)}`),
  };
  for (const id of Object.keys(AUDYTY)) wynik[id] = lhr.audits[id].numericValue;
  return wynik;
}

async function profil(nazwa, ustawienia) {
  const przebiegi = [];
  for (let i = 0; i < RUNDY; i++) przebiegi.push(await przebieg(ustawienia));
  const m = (k) => mediana(przebiegi.map((p) => p[k]));
  const zakres = (k) => `${Math.min(...przebiegi.map((p) => p[k]))}–${Math.max(...przebiegi.map((p) => p[k]))}`;
  const braki = [...new Set(przebiegi.flatMap((p) => p.braki))];
  console.log(`${nazwa}: performance ${m('wydajnosc')} (runs ${zakres('wydajnosc')}; goal >= 95), ` +
    `accessibility ${m('dostepnosc')} (goal 100${braki.length ? '; short of it: ' + braki.join(', ') : ''}), ` +
    `layout shift ${m('cls').toFixed(3)} (goal <= 0.05)`);
  console.log(`  ${Object.entries(AUDYTY).map(([id, k]) => `${k} ${Math.round(m(id))} ms`).join(', ')}`);
  if (przebiegi.some((p) => p.przesuniete.length)) {
    console.log(`  shifted (last run): ${przebiegi.at(-1).przesuniete.join(', ') || 'nothing'}`);
  }
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-bench-'));
try {
  console.log(`Lighthouse ${require('lighthouse/package.json').version}, ${await przegladarka.version()}, ${RUNDY} runs each`);
  await profil('mobile', undefined);
  await profil('desktop', ustawieniaDesktopu);
  const statyczna = stronaStatyczna(PROGRAM, folder);
  const { lista, cala, podloga, stosunek } = await pierwszeRysowanie(przegladarka, STRONA, statyczna, 3 * RUNDY);
  console.log(`catalogue drawn: page ${lista.toFixed(1)} ms (all rows in at ${cala.toFixed(1)} ms), ` +
    `static table ${podloga.toFixed(1)} ms: ${stosunek.toFixed(2)}x (goal <= 1.3x)`);
} finally {
  await przegladarka.close();
  await serwer.zamknij();
  fs.rmSync(folder, { recursive: true, force: true });
}
