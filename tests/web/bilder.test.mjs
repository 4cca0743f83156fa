// The page's pictures in the engine of this run: the chosen triangle and
// every construction's preview drawn by the module for the place each fills,
// at any width, with labels of at least 12 px; drawn again when that place
// changes; and on the whole screen, drawn for the screen with larger labels,
// closed by Escape or its button with the focus back where it was.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { modulStrony, naruszeniaAxe, obrazy, przegladarkaPliku, wypelnij } from './pomocnicze.mjs';

const { naStronie } = przegladarkaPliku();
let modul;
before(async () => { modul = await modulStrony(); });

const PISMO = 13;

// The height a picture's place may take on the page: part of the view.
const wysokoscMiejsca = (s) => s.wykonaj(() => Math.max(200, Math.round(innerHeight * 0.6)));

// The module's SVG of a construction's picture for a box.
function obrazKonstrukcji(pola, nazwa, pudelko) {
  const odp = modul.wywolaj('web_bilder', { ...pola, ...pudelko });
  assert.equal(odp.status, 0);
  const b = Buffer.from(odp.bajty);
  for (let i = 0; i < b.length;) {
    const dn = b.readUInt32LE(i);
    const n = b.toString('utf8', i + 4, i + 4 + dn);
    i += 4 + dn;
    const d = b.readUInt32LE(i);
    if (n === nazwa) return b.toString('utf8', i + 4, i + 4 + d);
    i += 4 + d;
  }
  assert.fail('no picture ' + nazwa);
}

// A picture drawn for the width it is shown at, inside the view, with labels
// of at least `pismo` pixels.
function czytelny(o, szerokoscWidoku, pismo, co) {
  assert.ok(o.zaladowany, co + ': not loaded');
  assert.ok(o.napisy > 0, co + ': no labels');
  assert.ok(Math.abs(o.szer - o.atrybuty[0]) <= 1, `${co}: drawn ${o.atrybuty[0]} px wide, shown ${o.szer} px`);
  assert.ok(o.najmniejszy >= pismo - 0.01, `${co}: labels of ${o.najmniejszy} px`);
  assert.ok(o.lewo >= 0 && o.prawo <= szerokoscWidoku, `${co}: from ${o.lewo} to ${o.prawo} px in ${szerokoscWidoku} px`);
  assert.ok(o.alt, co + ': no text alternative');
}

describe('pictures you can read', () => {
  const TRAPEZ = { art: 'trapez', n: '120', g0: '9', g1: '4', g2: '11' };
  const PAAR = { art: 'paar', n: '6', m: '973' };
  for (const szerokosc of [390, 810, 1280]) {
    test(`at ${szerokosc} px: every picture drawn by the module for its place, labels of ${PISMO} px`, () =>
      naStronie(szerokosc, async (s) => {
        await s.kliknij('#d120 th button');
        const wysokosc = await wysokoscMiejsca(s);
        const [trojkat] = await obrazy(s, '#g-bild img');
        czytelny(trojkat, szerokosc, PISMO, 'Dreieck 120');
        assert.equal(trojkat.svg, modul.tekst('web_bild', { n: 120, breite: trojkat.atrybuty[0], hoehe: wysokosc, schrift: PISMO }));

        await s.kliknij('#reiter-konstruktion');
        for (const [form, pola] of [['trapez', TRAPEZ], ['paar', PAAR]]) {
          await wypelnij(s, form, Object.fromEntries(Object.entries(pola).filter(([k]) => k !== 'art')
            .map(([k, v]) => [`${form[0]}-${k}`, v])));
          await s.kliknij(`#${form} button[type=submit]`);
          const karty = await s.elementy('#dateien li h4', (h) => h.map((e) => e.textContent));
          const bilder = await obrazy(s, '#dateien img');
          assert.equal(bilder.length, karty.length);
          for (const [i, o] of bilder.entries()) {
            czytelny(o, szerokosc, PISMO, karty[i]);
            assert.equal(o.svg, obrazKonstrukcji(pola, karty[i] + '.svg', { breite: o.atrybuty[0], hoehe: wysokosc, schrift: PISMO }),
              karty[i]);
          }
        }
      }));
  }

  test('a picture is drawn again when its place changes width', () => naStronie(1280, async (s) => {
    await s.kliknij('#d6 th button');
    const [obok] = await obrazy(s, '#g-bild img');
    await s.rozmiar(810, 900);
    await s.czekaj((w) => {
      const img = document.querySelector('#g-bild img');
      return img && Number(img.getAttribute('width')) !== w && img.complete;
    }, obok.atrybuty[0]);
    const [nad] = await obrazy(s, '#g-bild img');
    czytelny(nad, 810, PISMO, 'Dreieck 6 at 810 px');
    assert.ok(nad.szer > obok.szer, `${nad.szer} px above the table, ${obok.szer} px beside it`);
  }));
});

describe('the whole screen', () => {
  // The picture in the full view: drawn for its box there, which fills the
  // view, with labels larger than on the page; axe-core finds nothing.
  async function pelny(s, przycisk) {
    await s.kliknij(przycisk);
    // Drawn for the box as it is once the browser's full screen, where it
    // grants it, has settled.
    await s.czekaj(() => {
      const img = document.querySelector('#vollbild-bild img');
      const szer = Math.floor(document.getElementById('vollbild-bild').getBoundingClientRect().width);
      return !document.getElementById('vollbild').hidden && img?.complete && Number(img.getAttribute('width')) === szer;
    });
    // Each engine here grants its full screen to the picture's element.
    assert.equal(await s.wykonaj(() => document.fullscreenElement?.id ?? null), 'vollbild');
    const [o] = await obrazy(s, '#vollbild-bild img');
    const pole = await s.element('#vollbild-bild', (e) => {
      const r = e.getBoundingClientRect();
      return { szer: Math.floor(r.width), wys: Math.floor(r.height) };
    });
    const widok = await s.wykonaj(() => ({ szer: innerWidth, wys: innerHeight }));
    czytelny(o, widok.szer, 16, przycisk);
    assert.ok(pole.szer >= widok.szer - 40 && pole.wys >= widok.wys - 100, `box ${pole.szer} × ${pole.wys} in ${widok.szer} × ${widok.wys}`);
    assert.ok(o.dol <= widok.wys + 0.5, `picture down to ${o.dol} px in ${widok.wys} px`);
    assert.deepEqual(await naruszeniaAxe(s), []);
    return { o, pole };
  }

  async function zamkniety(s, przycisk) {
    await s.czekaj(() => document.getElementById('vollbild').hidden && !document.fullscreenElement);
    assert.equal(await s.element(przycisk, (e) => e === document.activeElement), true, 'focus not back on ' + przycisk + ' but on ' + await s.wykonaj(() => document.activeElement.outerHTML.slice(0, 120)));
  }

  test('the chosen triangle: drawn for the screen, closed by Escape', () => naStronie(1280, async (s) => {
    await s.kliknij('#d38 th button');
    const [naStronie] = await obrazy(s, '#g-bild img');
    const { o, pole } = await pelny(s, '#g-bild .vollbild-auf');
    assert.ok(o.najmniejszy > naStronie.najmniejszy);
    assert.equal(o.svg, modul.tekst('web_bild', { n: 38, breite: o.atrybuty[0], hoehe: pole.wys, schrift: Math.round(o.najmniejszy) }));
    await s.klawisz('Escape');
    await zamkniety(s, '#g-bild .vollbild-auf');
  }));

  test('a construction on a phone: drawn for the screen, closed by its button', () => naStronie(390, async (s) => {
    await s.kliknij('#reiter-konstruktion');
    await s.kliknij('#trapez button[type=submit]');
    const { o, pole } = await pelny(s, '#dateien li:nth-child(3) .vollbild-auf');
    assert.equal(o.svg, obrazKonstrukcji({ art: 'trapez', n: 6, g0: 10, g1: 20, g2: 4 }, 'parallel_aus_dreieck_6.svg',
      { breite: o.atrybuty[0], hoehe: pole.wys, schrift: Math.round(o.najmniejszy) }));
    await s.kliknij('#vollbild-zu');
    await zamkniety(s, '#dateien li:nth-child(3) .vollbild-auf');
  }, { wysokosc: 800 }));
});
