// Choosing a triangle by looking at it, in the engine of this run: a row of
// the catalogue chosen by a click on its number or its row, a tap, or the
// keyboard shows the triangle with the command line's values and the
// module's drawing at the size of its place; and what can be done with it
// (the pair, the triangle with its bases, the sheet) gives the command line's
// files.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { dreiecke, modulStrony, obrazy, pomin, przegladarkaPliku, tabulatorDo, wypelnij } from './pomocnicze.mjs';

const { naStronie } = przegladarkaPliku();
let modul;
before(async () => { modul = await modulStrony(); });

const katalog = JSON.parse(dreiecke('liste', '--format', 'json').wyjscie);
const wiersz = (nr) => katalog[nr - 1];
const stufen = (nr) => ['basis', 'standard', 'experte'].filter((s) =>
  JSON.parse(dreiecke('liste', '--format', 'json', '--von', String(nr), '--bis', String(nr), '--stufe', s).wyjscie).length);

// The panel's values by their labels, as shown.
function wartosci(s) {
  return s.elementy('#g-werte dt', (dt) => Object.fromEntries(dt.map((d) => [d.textContent, d.nextElementSibling.textContent])));
}

// The chosen triangle as the page shows it against the command line's row and
// the module's drawing for the picture's place.
async function sprawdzWybrany(s, nr) {
  const w = wiersz(nr);
  assert.equal(await s.element('#g-titel', (e) => e.textContent), `Dreieck ${nr}`);
  const pokazane = await wartosci(s);
  assert.deepEqual(pokazane, {
    'a = a1 + a2': `${w.a} = ${w.a1} + ${w.a2}`,
    b: String(w.b), c: String(w.c), ha: String(w.ha), hb: w.hb, hc: w.hc,
    'Umfang U': String(w.U), 'Flächeninhalt F': String(w.F),
    gleichschenklig: w.gleichschenklig ? 'ja, ' + w.gleichschenklig.replace('=', ' = ') : 'nein',
    'größter Winkel': w.winkel,
    'hb ganz': w.ganzes_hb ? 'ja' : 'nein', 'hc ganz': w.ganzes_hc ? 'ja' : 'nein',
    'längste Seite': String(w.max_seite),
    Kongruenzklasse: String(w.klasse) + (w.erstes ? ' (das erste Dreieck der Klasse)' : ''),
    Stufe: stufen(nr).join(', ') || 'keine',
  }, `Dreieck ${nr}`);
  const [bild] = await obrazy(s, '#g-bild img');
  assert.ok(bild.zaladowany, 'picture not loaded');
  const wysokosc = await s.wykonaj(() => Math.max(200, Math.round(innerHeight * 0.6)));
  assert.equal(bild.svg, modul.tekst('web_bild', { n: nr, breite: bild.atrybuty[0], hoehe: wysokosc, schrift: 13 }));
  assert.ok(bild.najmniejszy >= 11.99, `labels of ${bild.najmniejszy} px`);
  // Drawn for the width it is shown at.
  assert.ok(Math.abs(bild.szer - bild.atrybuty[0]) <= 1, `picture drawn ${bild.atrybuty[0]} px wide, shown ${bild.szer} px`);
}

// Triangles whose values differ in kind: isosceles, right-angled, obtuse,
// one whole height of two, the last.
const PRZYPADKI = [
  katalog.find((w) => w.gleichschenklig).nr,
  katalog.find((w) => w.winkel === 'recht').nr,
  38,
  katalog.find((w) => w.ganzes_hb !== w.ganzes_hc).nr,
  973,
];

describe('choosing by looking', () => {
  test('a click on a number or anywhere on its row shows the triangle', () => naStronie(1280, async (s) => {
    for (const [i, nr] of PRZYPADKI.entries()) {
      await s.kliknij(i % 2 ? `#d${nr} td:nth-child(5)` : `#d${nr} th button`);
      await sprawdzWybrany(s, nr);
      const oznaczone = await s.elementy('#liste tr.aktuell', (t) => t.map((e) => e.id));
      assert.deepEqual(oznaczone, [`d${nr}`]);
    }
  }));

  test('a tap on a phone shows the triangle above the table, brought into view',
    pomin('firefox', 'headless Firefox sends no touch over WebDriver BiDi (input.performActions: NS_ERROR_ILLEGAL_VALUE)'),
    () => naStronie(390, async (s) => {
      await s.dotknij('#d12 th button');
      await sprawdzWybrany(s, 12);
      const panel = await s.element('#gewaehlt', (e) => {
        const r = e.getBoundingClientRect();
        return { gora: r.top, nadTabela: r.bottom <= document.querySelector('.tabelle').getBoundingClientRect().top };
      });
      assert.ok(panel.gora > -1 && panel.gora < 2, `the chosen triangle ${panel.gora} px from the top`);
      assert.ok(panel.nadTabela);
    }, { wysokosc: 800 }));

  test('by keyboard: one stop in the table, arrows, Page Down, Home and End between rows, Enter chooses', () =>
    naStronie(1280, async (s) => {
      const fokus = () => s.wykonaj(() => document.activeElement.closest('tr')?.id ?? document.activeElement.id);
      for (let i = 0; i < 40 && (await fokus()) !== 'd1'; i++) await s.klawisz('Tab');
      assert.equal(await fokus(), 'd1');
      for (const [klawisz, cel] of [['ArrowDown', 'd2'], ['ArrowDown', 'd3'], ['ArrowUp', 'd2'], ['PageDown', 'd12'],
        ['End', 'd973'], ['ArrowDown', 'd973'], ['Home', 'd1'], ['ArrowUp', 'd1'], ['PageDown', 'd11'],
        ['ArrowDown', 'd12']]) {
        await s.klawisz(klawisz);
        assert.equal(await fokus(), cel, klawisz);
      }
      await s.klawisz('Enter');
      await sprawdzWybrany(s, 12);
      // The table is one stop: Shift+Tab leaves it for its scrolling region,
      // Tab comes back to the chosen row.
      await s.klawisz('Shift+Tab');
      assert.equal(await s.wykonaj(() => document.activeElement.classList.contains('tabelle')), true);
      await s.klawisz('Tab');
      assert.equal(await fokus(), 'd12');
      await s.klawisz('ArrowDown');
      await s.klawisz(' ');
      await sprawdzWybrany(s, 13);
    }));

  test('a filtered list keeps the choice; a jump to a hidden one says so', () => naStronie(1280, async (s) => {
    await s.kliknij('#d38 th button');
    await wypelnij(s, 'filter-katalog', { 'k-winkel': 'spitz' });
    await s.kliknij('#filter-katalog button[type=submit]');
    await sprawdzWybrany(s, 38);
    await wypelnij(s, 'sprung', { 'k-nr': 38 });
    await s.klawisz('Enter');
    assert.equal(await s.element('#k-nr-fehler', (e) => e.textContent), 'Dreieck 38 ist durch die Filter ausgeblendet');
  }));
});

describe('what the chosen triangle is for', () => {
  test('by keyboard alone: chosen, taken as Dreieck 1, seen on the whole screen, its pair\'s file downloaded', () =>
    naStronie(1280, async (s) => {
      await tabulatorDo(s, '#d1 button');
      await s.klawisz('ArrowDown');
      await s.klawisz('Enter');
      await sprawdzWybrany(s, 2);
      await tabulatorDo(s, '#g-dreieck-1', 'Shift+Tab');
      await s.klawisz('Enter');
      assert.equal(await s.element('#p-n', (e) => e.value), '2');
      await tabulatorDo(s, '#g-bild .vollbild-auf', 'Shift+Tab');
      await s.klawisz('Enter');
      await s.czekaj(() => !document.getElementById('vollbild').hidden && document.activeElement.id === 'vollbild-zu');
      await s.klawisz('Escape');
      await s.czekaj(() => document.getElementById('vollbild').hidden);
      assert.equal(await s.element('#g-bild .vollbild-auf', (e) => e === document.activeElement), true);
      await tabulatorDo(s, '#g-paar');
      await s.klawisz('Enter');
      await tabulatorDo(s, '#dateien button.datei');
      await s.klawisz('Enter');
      const [plik] = await s.pobierane(1);
      assert.equal(plik.nazwa, 'dreieck_2_38.zir');
      assert.deepEqual(plik.bajty, dreiecke('paar', '2', '38').pliki['dreieck_2_38.zir']);
    }));

  test('als Dreieck 1 / 2 wählen: the pair, made at once, with the command line\'s files', () => naStronie(1280, async (s) => {
    await s.kliknij('#d120 th button');
    await s.kliknij('#g-dreieck-1');
    await s.kliknij('#d973 td');
    await s.kliknij('#g-dreieck-2');
    assert.equal(await s.element('#g-paar-text', (e) => e.textContent), 'Paar: Dreieck 1 = 120, Dreieck 2 = 973');
    await s.kliknij('#g-paar');
    assert.equal(await s.element('#konstruktion', (e) => e.hidden), false);
    const cli = dreiecke('--svg', '--ggb', 'paar', '120', '973');
    await s.kliknijKazdy('#dateien button.datei');
    const pobrane = await s.pobierane(3);
    assert.deepEqual(pobrane.map((p) => p.nazwa).sort(), Object.keys(cli.pliki).sort());
    for (const p of pobrane) assert.deepEqual(p.bajty, cli.pliki[p.nazwa], p.nazwa);
  }));

  test('Trapez und Parallelogramme…: its bases asked next, its files the command line\'s', () => naStronie(1280, async (s) => {
    await s.kliknij('#d38 th button');
    await s.kliknij('#g-trapez');
    const stan = await s.wykonaj(() => ({
      panel: document.getElementById('konstruktion').hidden, nr: document.getElementById('t-n').value,
      fokus: document.activeElement.id,
    }));
    assert.deepEqual(stan, { panel: false, nr: '38', fokus: 't-g0' });
    // Its old value is selected: what is typed replaces it.
    await s.pisz('7');
    assert.equal(await s.element('#t-g0', (e) => e.value), '7');
    await wypelnij(s, 'trapez', { 't-n': 38, 't-g0': 7, 't-g1': 3, 't-g2': -2 });
    await s.kliknij('#trapez button[type=submit]');
    const cli = dreiecke('--svg', '--ggb', 'trapez', '38', '7', '3', '-2');
    await s.kliknijKazdy('#dateien button.datei');
    const pobrane = await s.pobierane(9);
    assert.deepEqual(pobrane.map((p) => p.nazwa).sort(), Object.keys(cli.pliki).sort());
    for (const p of pobrane) assert.deepEqual(p.bajty, cli.pliki[p.nazwa], p.nazwa);
  }));

  test('aufs Arbeitsblatt: each triangle once among the sheet\'s numbers, the sheet the command line\'s', () =>
    naStronie(1280, async (s) => {
      const meldungen = [];
      for (const nr of [6, 38, 6]) {
        await s.kliknij(`#d${nr} th button`);
        await s.kliknij('#g-blatt');
        meldungen.push(await s.element('#g-meldung', (e) => e.textContent));
      }
      assert.deepEqual(meldungen, ['Auf dem Arbeitsblatt: 6.', 'Auf dem Arbeitsblatt: 6 38.',
        'Dreieck 6 steht schon auf dem Arbeitsblatt: 6 38.']);
      await s.kliknij('#reiter-blatt');
      assert.equal(await s.element('#b-nummern', (e) => e.value), '6 38');
      await s.kliknij('#b-laden');
      const [plik] = await s.pobierane(1);
      assert.deepEqual(plik.bajty, dreiecke('blatt', '6', '38').pliki['arbeitsblatt.html']);
    }));
});
