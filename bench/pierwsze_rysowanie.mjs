// The catalogue's first drawing, shared by the page's benchmarks: the time
// from navigation until the page's list is on the screen (the page marks it
// "dreiecke-liste"), and the same for its floor, a plain static page of the
// same 973 rows marked the same way. Medians of several runs, each in a new
// tab of a headless chromium.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const mediana = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];

// The floor page, written into the folder: its path.
export function stronaStatyczna(program, folder) {
  const wynik = spawnSync(program, ['liste', '--format', 'json'], { encoding: 'utf8' });
  if (wynik.status !== 0) throw new Error('dreiecke liste: ' + wynik.stderr);
  const wiersze = JSON.parse(wynik.stdout);
  const kolumny = ['nr', 'a1', 'a2', 'ha', 'a', 'b', 'c', 'hb', 'hc', 'U', 'F'];
  const plik = path.join(folder, 'statisch.html');
  fs.writeFileSync(plik, '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Katalog</title></head><body><table><thead><tr>' +
    kolumny.map((k) => `<th scope="col">${k}</th>`).join('') + '</tr></thead><tbody>' +
    wiersze.map((w) => '<tr><th scope="row">' + w.nr + '</th>' + kolumny.slice(1).map((k) => `<td>${w[k]}</td>`).join('') + '</tr>').join('') +
    '</tbody></table><script>requestAnimationFrame(function(){setTimeout(function(){performance.mark("dreiecke-liste")},0)})</script></body></html>');
  return plik;
}

// Milliseconds from navigation start to the mark of the drawn list.
async function doListy(przegladarka, plik) {
  const strona = await przegladarka.newPage();
  await strona.goto(pathToFileURL(plik).href);
  await strona.waitForFunction(() => performance.getEntriesByName('dreiecke-liste').length > 0);
  const czas = await strona.evaluate(() => performance.getEntriesByName('dreiecke-liste')[0].startTime);
  await strona.close();
  return czas;
}

// The page's first drawing against the floor's, measured in turns so that a
// change of the machine's load falls on both alike: both medians (ms) and
// their ratio.
export async function pierwszeRysowanie(przegladarka, strona, statyczna, rundy) {
  const lista = [];
  const podloga = [];
  for (let i = 0; i < rundy; i++) {
    lista.push(await doListy(przegladarka, strona));
    podloga.push(await doListy(przegladarka, statyczna));
  }
  const l = mediana(lista);
  const p = mediana(podloga);
  return { lista: l, podloga: p, stosunek: l / p };
}
