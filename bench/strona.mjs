// The web page in headless chromium: its size; the time from navigation to
// the catalogue on the screen, against a static page of the same 973 rows
// (goal: at most 1.3 times; see pierwsze_rysowanie.mjs); and the time to make
// a construction's files and a 30-task worksheet in the page, against the
// native program (goal: at most 3 times). Medians of several runs.
//   node bench/strona.mjs <dreiecke.html> <dreiecke program> [runs]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { mediana, pierwszeRysowanie, stronaStatyczna } from './pierwsze_rysowanie.mjs';
import { CHROMIUM_OPCJE } from '../tests/web/silnik_puppeteer.mjs';
import { programy } from '../tests/web/silniki.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [stronaArg, programArg, runsArg] = process.argv.slice(2);
if (!stronaArg || !programArg) {
  console.error('usage: node bench/strona.mjs <dreiecke.html> <dreiecke program> [runs]');
  process.exit(2);
}
const STRONA = path.resolve(stronaArg);
const PROGRAM = path.resolve(programArg);
const RUNDEN = Number(runsArg || 15);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dreiecke-bench-'));
const statyczna = stronaStatyczna(PROGRAM, folder);

const przegladarka = await puppeteer.launch({
  executablePath: programy('chromium').chromium, headless: true, args: CHROMIUM_OPCJE,
});

// Milliseconds the page's handler takes for one click (it makes the files or
// the sheet synchronously and shows them).
async function wStronie(pola, przycisk) {
  const strona = await przegladarka.newPage();
  await strona.goto(pathToFileURL(STRONA).href);
  await strona.waitForSelector('body.bereit');
  await strona.evaluate((p) => {
    for (const [id, v] of Object.entries(p)) document.getElementById(id).value = v;
  }, pola);
  const czasy = [];
  for (let i = 0; i < RUNDEN; i++) {
    czasy.push(await strona.evaluate((sel) => {
      const t0 = performance.now();
      document.querySelector(sel).click();
      return performance.now() - t0;
    }, przycisk));
  }
  await strona.close();
  return mediana(czasy);
}

// Milliseconds of the native program, start to end, writing into a new folder.
function natywnie(argumenty) {
  const czasy = [];
  for (let i = 0; i < RUNDEN; i++) {
    const cel = fs.mkdtempSync(path.join(folder, 'cli-'));
    const t0 = process.hrtime.bigint();
    const w = spawnSync(PROGRAM, argumenty, { cwd: cel });
    czasy.push(Number(process.hrtime.bigint() - t0) / 1e6);
    if (w.status !== 0) throw new Error(argumenty.join(' ') + ': ' + w.stderr);
  }
  return mediana(czasy);
}

const rozmiar = fs.statSync(STRONA).size;
const { lista, cala, podloga, stosunek } = await pierwszeRysowanie(przegladarka, STRONA, statyczna, RUNDEN);
const pliki = await wStronie({ 't-n': '6', 't-g0': '10', 't-g1': '20', 't-g2': '4' }, '#trapez button[type=submit]');
const pliki_cli = natywnie(['--svg', '--ggb', 'trapez', '6', '10', '20', '4']);
const blatt = await wStronie({ 'b-anzahl': '30', 'b-zufall': '4711' }, '#blatt-form button[type=submit]');
const blatt_cli = natywnie(['blatt', '--anzahl', '30', '--zufall', '4711']);
await przegladarka.close();
fs.rmSync(folder, { recursive: true, force: true });

const r = (x) => x.toFixed(1);
console.log(`page size: ${rozmiar} bytes (${(rozmiar / 1024).toFixed(0)} KiB)`);
console.log(`catalogue drawn: page ${r(lista)} ms (all rows in at ${r(cala)} ms), static table ${r(podloga)} ms: ${stosunek.toFixed(2)}x (goal <= 1.3x)`);
console.log(`construction files (trapez 6 10 20 4, .zir .svg .ggb): page ${r(pliki)} ms, program ${r(pliki_cli)} ms: ${(pliki / pliki_cli).toFixed(2)}x (goal <= 3x)`);
console.log(`30-task worksheet: page ${r(blatt)} ms, program ${r(blatt_cli)} ms: ${(blatt / blatt_cli).toFixed(2)}x (goal <= 3x)`);
