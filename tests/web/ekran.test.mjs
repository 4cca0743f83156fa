// The page on every screen, in the engine of this run: on a phone the table
// starts on the first screen, the tabs stay one row and the numbers stay in
// view while the table scrolls sideways; at 390, 810 and 1280 px no control
// is smaller than 24 × 24 px, no text smaller than 12 px and nothing wider
// than the view, whatever is open; nothing moves while the page starts; and
// without JavaScript the page says what it needs.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { otworz, przegladarkaPliku, SILNIK, uruchomPrzegladarke, wypelnij } from './pomocnicze.mjs';
import { komponuj } from './blatt_pomoc.mjs';

const { naStronie } = przegladarkaPliku();

// Controls shown on the screen that are smaller than 24 × 24 px, and text
// shown smaller than 12 px; and how much wider than the view the page is.
function zaMale(s) {
  return s.wykonaj(() => {
    const widoczny = (e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && r.right > 0 && getComputedStyle(e).visibility !== 'hidden';
    };
    const opis = (e) => e.id || e.getAttribute('aria-label') || e.textContent.trim().slice(0, 30) || e.localName;
    const kontrolki = Array.from(document.querySelectorAll('button, input, select, summary, a[href], [tabindex="0"]'))
      .filter(widoczny).filter((e) => !e.closest('[inert]'))
      .map((e) => [opis(e), e.getBoundingClientRect()])
      .filter(([, r]) => r.width < 23.99 || r.height < 23.99)
      .map(([n, r]) => `${n} ${r.width.toFixed(1)} × ${r.height.toFixed(1)}`);
    const spacer = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    const teksty = [];
    for (let w = spacer.nextNode(); w; w = spacer.nextNode()) {
      const e = w.parentElement;
      if (!w.textContent.trim() || !e || e.closest('script, style, noscript') || !widoczny(e)) continue;
      const px = parseFloat(getComputedStyle(e).fontSize);
      if (px < 11.99) teksty.push(`${w.textContent.trim().slice(0, 30)} ${px} px`);
    }
    return { kontrolki, teksty, nadmiar: document.documentElement.scrollWidth - document.documentElement.clientWidth };
  });
}

describe('every screen', () => {
  test('on a 390 px phone: the table on the first screen, one row of tabs, the numbers in view when it scrolls sideways',
    () => naStronie(390, async (s) => {
      const stan = await s.wykonaj(() => {
        const pierwszy = document.querySelector('#liste tbody tr').getBoundingClientRect();
        const reiter = Array.from(document.querySelectorAll('[role=tab]'), (t) => t.getBoundingClientRect());
        return { dol: pierwszy.bottom, widok: innerHeight, rzedy: new Set(reiter.map((r) => Math.round(r.top))).size };
      });
      assert.ok(stan.dol <= stan.widok, `the first row ends ${stan.dol} px down a view of ${stan.widok} px`);
      assert.equal(stan.rzedy, 1, 'the tabs in more than one row');
      // Scrolled to its far right, the table still shows each row's number
      // at its left edge, the row's button under it.
      const numer = await s.wykonaj(() => {
        const tabela = document.querySelector('.tabelle');
        tabela.scrollLeft = tabela.scrollWidth;
        const t = tabela.getBoundingClientRect();
        const w = document.querySelector('#d3 th').getBoundingClientRect();
        const x = w.left + w.width / 2;
        const y = w.top + w.height / 2;
        return { przewiniete: tabela.scrollLeft > 0, lewo: w.left - t.left, trafiony: document.elementFromPoint(x, y)?.closest('tr')?.id };
      });
      assert.deepEqual(numer, { przewiniete: true, lewo: numer.lewo, trafiony: 'd3' });
      assert.ok(numer.lewo >= 0 && numer.lewo <= 2, `the number ${numer.lewo} px from the table's left edge`);
    }, { wysokosc: 700 }));

  for (const szerokosc of [390, 810, 1280]) {
    test(`at ${szerokosc} px: no control under 24 × 24 px, no text under 12 px, nothing wider than the view`, () =>
      naStronie(szerokosc, async (s) => {
        const stany = {};
        stany.katalog = await zaMale(s);
        await s.kliknij('#k-filter summary');
        await s.kliknij('#d38 th button');
        stany['filters and a choice'] = await zaMale(s);
        await s.kliknij('#g-bild .vollbild-auf');
        stany['the whole screen'] = await zaMale(s);
        await s.klawisz('Escape');
        await s.kliknij('#reiter-konstruktion');
        await s.kliknij('#trapez button[type=submit]');
        stany.konstruktion = await zaMale(s);
        await s.kliknij('#reiter-blatt');
        await wypelnij(s, 'blatt-form', { 'b-anzahl': 60 });
        await s.kliknij('#blatt-form button[type=submit]');
        stany.arbeitsblatt = await zaMale(s);
        // Composed: triangles in the list, the class test's fields open, notices.
        await komponuj(s, { nummern: '6 470 38', 'b-test': true, 'b-zeit': 45, arten: ['heron', 'konstruieren'] });
        await s.kliknij('#blatt-form button[type=submit]');
        stany['a composed sheet'] = await zaMale(s);
        for (const [stan, w] of Object.entries(stany)) assert.deepEqual(w, { kontrolki: [], teksty: [], nadmiar: 0 }, stan);
      }));
  }

  // What the page has laid out when its HTML is in, before its script runs,
  // against what it shows once started: the same boxes in the same places.
  for (const szerokosc of [390, 1280]) {
    test(`at ${szerokosc} px nothing moves while the page starts`, () => naStronie(szerokosc, async (s) => {
      const pudelka = await s.wykonaj(() => {
        const teraz = window.__pudelka();
        const przesuniecia = window.__przesuniecia;
        return { przed: window.__przed, teraz, przesuniecia };
      });
      assert.deepEqual(pudelka.teraz, pudelka.przed);
      // Where the engine measures layout shifts (chromium), there are none.
      if (pudelka.przesuniecia !== null) assert.ok(pudelka.przesuniecia < 0.001, `layout shift ${pudelka.przesuniecia}`);
    }, {
      przedSkryptem: () => {
        // The page alone, not its preview's frame.
        if (window.top !== window) return;
        const WYBRANE = ['header', '[role=tablist]', '#katalog h2', '.werkzeuge', '#anzahl', '.tabelle', '#gewaehlt', 'footer'];
        window.__pudelka = () => Object.fromEntries(WYBRANE.map((sel) => {
          const r = document.querySelector(sel).getBoundingClientRect();
          return [sel, [r.left, r.top + scrollY, r.width, r.height].map(Math.round)];
        }));
        window.__przesuniecia = null;
        if (PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
          window.__przesuniecia = 0;
          new PerformanceObserver((l) => {
            for (const e of l.getEntries()) if (!e.hadRecentInput) window.__przesuniecia += e.value;
          }).observe({ type: 'layout-shift', buffered: true });
        }
        document.addEventListener('DOMContentLoaded', () => { window.__przed = window.__pudelka(); });
      },
    }));
  }
});

describe('without JavaScript', () => {
  let przegladarka;
  before(async () => { przegladarka = await uruchomPrzegladarke(SILNIK, { bezSkryptow: true }); });
  after(async () => { await przegladarka?.zamknij(); });

  test('the page says what it needs, and shows no waiting notice nor dead forms', async () => {
    const s = await otworz(przegladarka, 1280, { gotowa: '#ohne-skript' });
    try {
      const stan = await s.wykonaj(() => {
        const pokazany = (sel) => Array.from(document.querySelectorAll(sel)).some((e) => e.getClientRects().length > 0);
        return {
          tekst: document.getElementById('ohne-skript').textContent.replace(/\s+/g, ' '),
          naEkranie: pokazany('#ohne-skript'), laden: pokazany('#laden'), formularze: pokazany('form'), reiter: pokazany('[role=tab]'),
        };
      });
      assert.match(stan.tekst, /^Diese Seite rechnet mit JavaScript und WebAssembly im Browser; hier ist JavaScript abgeschaltet\./);
      assert.deepEqual({ ...stan, tekst: null }, { tekst: null, naEkranie: true, laden: false, formularze: false, reiter: false });
    } finally {
      await s.zamknij();
    }
  });
});
