// The catalogue's first drawing, shared by the page's benchmarks: the time
// from navigation until the page's list is on the screen (the page marks it
// "dreiecke-liste" once the rows of the table's first screen are drawn; the
// rest follow in slices, and "dreiecke-liste-ganz" marks the whole list in),
// and the same for its floor, a plain static page of the same 973 rows marked
// the same way. Medians of several runs, each in a new tab of a headless
// chromium.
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

// Milliseconds from navigation start to the mark of the drawn list, and to
// that of the whole list where the page sets one (else the same).
async function doListy(przegladarka, plik) {
  const strona = await przegladarka.newPage();
  await strona.goto(pathToFileURL(plik).href);
  await strona.waitForFunction(() => performance.getEntriesByName('dreiecke-liste').length > 0 &&
    (document.body.classList.contains('bereit') || !document.getElementById('modul')));
  const czasy = await strona.evaluate(() => {
    const znak = (n) => performance.getEntriesByName(n)[0]?.startTime;
    return [znak('dreiecke-liste'), znak('dreiecke-liste-ganz') ?? znak('dreiecke-liste')];
  });
  await strona.close();
  return czasy;
}

// The page's first drawing against the floor's, measured in turns so that a
// change of the machine's load falls on both alike: the medians (ms) of the
// page's first screen, of its whole list and of the floor, and the ratio of
// the first to the floor.
export async function pierwszeRysowanie(przegladarka, strona, statyczna, rundy) {
  const lista = [];
  const cala = [];
  const podloga = [];
  for (let i = 0; i < rundy; i++) {
    const [pierwszy, wszystko] = await doListy(przegladarka, strona);
    lista.push(pierwszy);
    cala.push(wszystko);
    podloga.push((await doListy(przegladarka, statyczna))[0]);
  }
  const l = mediana(lista);
  const p = mediana(podloga);
  return { lista: l, cala: mediana(cala), podloga: p, stosunek: l / p };
}
