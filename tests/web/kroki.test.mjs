// The construction step by step, in the engine of this run: opened from the
// chosen triangle and from a construction's card, it fills the screen and
// shows each step as the module draws it for the view, with the module's
// sentence beside it; forward and back with its buttons, the arrow keys,
// Home and End, never past either end; labels large enough for the back of
// a classroom; closed by Escape or its button, the focus back on the button
// that opened it; axe-core finds nothing, and a phone scrolls nothing sideways.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { modulStrony, naruszeniaAxe, obrazy, przegladarkaPliku } from './pomocnicze.mjs';

const { naStronie } = przegladarkaPliku();
let modul;
before(async () => { modul = await modulStrony(); });

// The module's step: {anzahl, satz, bild} from its files.
function krokModulu(wejscie, pola) {
  const odp = modul.wywolaj(wejscie, pola);
  assert.equal(odp.status, 0, Buffer.from(odp.bajty).toString());
  const b = Buffer.from(odp.bajty);
  const czesci = {};
  for (let i = 0; i < b.length;) {
    const dn = b.readUInt32LE(i);
    const n = b.toString('utf8', i + 4, i + 4 + dn);
    i += 4 + dn;
    const d = b.readUInt32LE(i);
    czesci[n] = b.toString('utf8', i + 4, i + 4 + d);
    i += 4 + d;
  }
  return czesci;
}

// The view as it shows now, once its picture is drawn for its box.
async function widok(s) {
  await s.czekaj(() => {
    const img = document.querySelector('#schritte-bild img');
    const szer = Math.floor(document.getElementById('schritte-bild').getBoundingClientRect().width);
    return !document.getElementById('schritte').hidden && img?.complete && Number(img.getAttribute('width')) === szer;
  });
  const [o] = await obrazy(s, '#schritte-bild img');
  const tekst = await s.wykonaj(() => ({
    stand: document.getElementById('schritte-stand').textContent,
    satz: document.getElementById('schritte-satz').innerHTML,
    wys: Math.floor(document.getElementById('schritte-bild').getBoundingClientRect().height),
    zurueck: document.getElementById('schritte-zurueck').getAttribute('aria-disabled'),
    weiter: document.getElementById('schritte-weiter').getAttribute('aria-disabled'),
    ekran: document.fullscreenElement?.id ?? null,
    // Past the view's edge, or scrolled sideways in a box that scrolls.
    nadmiar: Math.max(document.documentElement.scrollWidth - document.documentElement.clientWidth,
      ...Array.from(document.querySelectorAll('#schritte, #schritte *'), (e) => {
        const r = e.getBoundingClientRect();
        const przewija = getComputedStyle(e).overflowX !== 'visible' ? e.scrollWidth - e.clientWidth : 0;
        return Math.max(przewija, r.right - innerWidth, -r.left);
      })),
  }));
  return { o, ...tekst };
}

// Step nr of n is shown: its sentence and its picture the module's for the box.
async function pokazany(s, wejscie, pola, nr, n) {
  const w = await widok(s);
  assert.equal(w.stand, `Schritt ${nr} von ${n}`);
  const oczekiwany = krokModulu(wejscie, { ...pola, schritt: nr, breite: w.o.atrybuty[0], hoehe: w.wys,
    schrift: Math.round(w.o.najmniejszy) });
  assert.equal(oczekiwany.anzahl, String(n));
  assert.equal(w.satz, oczekiwany.satz, `step ${nr}`);
  assert.equal(w.o.svg, oczekiwany.bild, `step ${nr}`);
  assert.equal(w.zurueck, String(nr === 1));
  assert.equal(w.weiter, String(nr === n));
  // For the back of a classroom: larger than the page's 13 px where the
  // screen is large; never below 12 px.
  const najmniej = (await s.wykonaj(() => innerWidth)) >= 1000 ? 16 : 12;
  assert.ok(w.o.najmniejszy >= najmniej - 0.01, `labels of ${w.o.najmniejszy} px`);
  assert.ok(!w.o.svg.includes('nicht gezeichnet'), `step ${nr}: a figure left out`);
  assert.ok(w.o.alt.includes(`Schritt ${nr} von ${n}`), w.o.alt);
  assert.ok(w.o.lewo >= 0 && w.o.prawo <= await s.wykonaj(() => innerWidth), `picture from ${w.o.lewo} to ${w.o.prawo} px`);
  return w;
}

async function zamkniety(s, przycisk) {
  await s.czekaj(() => document.getElementById('schritte').hidden && !document.fullscreenElement);
  assert.equal(await s.element(przycisk, (e) => e === document.activeElement), true,
    'focus not back on ' + przycisk + ' but on ' + await s.wykonaj(() => document.activeElement.outerHTML.slice(0, 120)));
}

describe('the construction step by step', () => {
  test('the chosen triangle: buttons, arrow keys, Home and End, on the whole screen, closed by Escape', () =>
    naStronie(1280, async (s) => {
      const WEJSCIE = 'web_schritt_dreieck';
      const POLA = { n: 6 };
      await s.kliknij('#d6 th button');
      await s.kliknij('#g-schritte');
      const pierwszy = await pokazany(s, WEJSCIE, POLA, 1, 5);
      // Each engine here grants its full screen to the view.
      assert.equal(pierwszy.ekran, 'schritte');
      assert.equal(await s.element('#schritte-titel', (e) => e.textContent), 'Dreieck 6 Schritt für Schritt');
      assert.deepEqual(await naruszeniaAxe(s), []);
      // Back at the first step does nothing; the focus stays in the view.
      await s.kliknij('#schritte-zurueck');
      await pokazany(s, WEJSCIE, POLA, 1, 5);
      await s.kliknij('#schritte-weiter');
      const zweiter = await pokazany(s, WEJSCIE, POLA, 2, 5);
      assert.match(zweiter.satz, /a<sub>1<\/sub> = 5/);
      for (const [klawisz, nr] of [['ArrowRight', 3], ['ArrowRight', 4], ['ArrowLeft', 3], ['End', 5], ['ArrowRight', 5],
        ['Home', 1], ['ArrowLeft', 1]]) {
        await s.klawisz(klawisz);
        await pokazany(s, WEJSCIE, POLA, nr, 5);
      }
      await s.kliknij('#schritte-weiter');
      await s.kliknij('#schritte-weiter');
      await pokazany(s, WEJSCIE, POLA, 3, 5);
      await s.klawisz('Escape');
      await zamkniety(s, '#g-schritte');
      // Opened again, it starts at the first step.
      await s.kliknij('#g-schritte');
      await pokazany(s, WEJSCIE, POLA, 1, 5);
      await s.klawisz('Escape');
      await zamkniety(s, '#g-schritte');
    }));

  test('a construction\'s card on a phone: both figures in turn, no sideways scrolling, closed by its button', () =>
    naStronie(390, async (s) => {
      const POLA = { art: 'trapez', n: 6, g0: 10, g1: 20, g2: 4, bild: 'parallel_aus_dreieck_6.svg' };
      await s.kliknij('#reiter-konstruktion');
      await s.kliknij('#trapez button[type=submit]');
      const przycisk = '#dateien li:nth-child(3) .schritte-auf';
      assert.equal(await s.element(przycisk, (e) => e.getAttribute('aria-label')),
        'parallel_aus_dreieck_6 Schritt für Schritt konstruieren');
      await s.kliknij(przycisk);
      const n = Number(krokModulu('web_schritt', { ...POLA, schritt: 1, breite: 400, hoehe: 400, schrift: 16 }).anzahl);
      assert.equal(n, 8);
      let w = await pokazany(s, 'web_schritt', POLA, 1, n);
      assert.ok(w.nadmiar <= 0, `${w.nadmiar} px to scroll sideways`);
      assert.deepEqual(await naruszeniaAxe(s), []);
      // The second parallelogram's first step follows the first one's last.
      await s.klawisz('End');
      await pokazany(s, 'web_schritt', POLA, n, n);
      for (let nr = n - 1; nr >= n / 2; nr--) {
        await s.kliknij('#schritte-zurueck');
        w = await pokazany(s, 'web_schritt', POLA, nr, n);
      }
      assert.ok(w.nadmiar <= 0, `${w.nadmiar} px to scroll sideways`);
      await s.kliknij('#schritte-zu');
      await zamkniety(s, przycisk);
    }, { wysokosc: 800 }));
});
