// The page's state in its address, in the engine of this run: the address of
// a page, opened again (a bookmark, a link sent on), shows the same tab,
// filters, choice, constructions and sheet, the same files; a link followed
// while the page is open does the same; and a fragment that does not parse
// opens the page as new, saying so, with no error.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { ADRES, dreiecke, przegladarkaPliku, wierszeTabeli, wypelnij } from './pomocnicze.mjs';
import { komponuj } from './blatt_pomoc.mjs';

const przegladarka = przegladarkaPliku();
const { naStronie } = przegladarka;

// Every named field of the page's forms, by id.
function pola(s) {
  return s.elementy('form [name][id]', (e) => Object.fromEntries(e.map((p) => [p.id, p.type === 'checkbox' ? p.checked : p.value])));
}

// What the page shows beyond its fields.
function widok(s) {
  return s.wykonaj(() => ({
    reiter: document.querySelector('[role=tab][aria-selected=true]').id,
    wybrany: document.getElementById('gewaehlt').classList.contains('leer') ? null : document.getElementById('g-titel').textContent,
    karty: Array.from(document.querySelectorAll('#dateien li h4'), (h) => h.textContent),
    vorschau: document.getElementById('vorschau').getAttribute('srcdoc'),
    hinweis: document.getElementById('hinweis-adresse').hidden ? null : document.getElementById('hinweis-adresse').textContent,
    paar: document.getElementById('g-paar-text').textContent,
  }));
}

describe('the address', () => {
  test('opened again, the address shows the same tab, filters, choice, files and sheet', async () => {
    const filtr = ['--von', '5', '--bis', '400', '--winkel', 'stumpf', '--sortieren', 'flaeche', '--ohne-spiegelbilder'];
    const lista = JSON.parse(dreiecke('liste', '--format', 'json', ...filtr).wyjscie);
    const nr = lista[3].nr;
    let adres;
    let przed;
    await naStronie(1280, async (s) => {
      await wypelnij(s, 'filter-katalog', { 'k-von': 5, 'k-bis': 400, 'k-winkel': 'stumpf', 'k-sortieren': 'flaeche', 'k-ohne-spiegelbilder': true });
      await s.kliknij('#filter-katalog button[type=submit]');
      await s.kliknij(`#d${nr} th button`);
      await s.kliknij('#g-dreieck-1');
      await s.kliknij('#reiter-konstruktion');
      await wypelnij(s, 'trapez', { 't-n': 120, 't-g0': 9, 't-g1': 4, 't-g2': 11 });
      await s.kliknij('#trapez button[type=submit]');
      await s.kliknij('#reiter-blatt');
      await komponuj(s, {
        'b-anzahl': 4, 'b-gruppen': 2, 'b-titel': 'Klasse 8b – „Dreiecke“ & Co.', arten: ['heron', 'trapez'],
        'b-punkte': true, 'b-von': 100,
      });
      await s.kliknij('#blatt-form button[type=submit]');
      // The page's own address with the fragment (WebKit shows a copy of the page).
      adres = ADRES + await s.wykonaj(() => location.hash);
      przed = { pola: await pola(s), widok: await widok(s) };
    });
    assert.match(adres, /#reiter=blatt&/);
    const ziarno = przed.pola['b-zufall'];
    assert.match(ziarno, /^\d+$/, 'the drawn seed is in its field');
    const cli = dreiecke('blatt', '--anzahl', '4', '--gruppen', '2', '--titel', 'Klasse 8b – „Dreiecke“ & Co.',
      '--aufgaben', 'heron, trapez', '--punkte', '--von', '100', '--zufall', ziarno);
    assert.equal(przed.widok.vorschau, cli.pliki['arbeitsblatt.html'].toString());

    await naStronie(1280, async (s) => {
      assert.deepEqual(await pola(s), przed.pola);
      assert.deepEqual(await widok(s), przed.widok);
      assert.equal(await s.wykonaj(() => location.hash), new URL(adres).hash);
      await s.kliknij('#b-laden');
      const [plik] = await s.pobierane(1);
      assert.deepEqual(plik.bajty, cli.pliki['arbeitsblatt.html']);
      await s.kliknij('#reiter-katalog');
      assert.deepEqual(await wierszeTabeli(s), lista.map((w) => ['nr', 'a1', 'a2', 'ha', 'a', 'b', 'c', 'hb', 'hc', 'U', 'F'].map((k) => String(w[k]))));
    }, { adres });
  });

  test('a link followed while the page is open shows its view', () => naStronie(1280, async (s) => {
    await s.kliknij('#d6 th button');
    await s.wykonaj(() => { location.hash = '#reiter=konstruktion&p-n=7&p-m=8&dateien=paar'; });
    await s.czekaj(() => document.querySelectorAll('#dateien button.datei').length === 3);
    assert.deepEqual(await widok(s), {
      reiter: 'reiter-konstruktion', wybrany: null, karty: ['dreieck_7_8'], vorschau: null, hinweis: null,
      paar: 'Paar: Dreieck 1 = 7, Dreieck 2 = 8',
    });
    const cli = dreiecke('--svg', '--ggb', 'paar', '7', '8');
    await s.kliknijKazdy('#dateien button.datei');
    for (const p of await s.pobierane(3)) assert.deepEqual(p.bajty, cli.pliki[p.nazwa], p.nazwa);
  }));

  // Each fragment, and what the message says is wrong with it.
  const ZLE = [
    ['reiter=mathe', 'den Bereich „mathe“ gibt es nicht'],
    ['dreieck=974', 'Dreieck „974“: Dreiecksnummer nicht zwischen 1 und 973: 974'],
    ['dreieck=abc', 'Dreieck „abc“: keine Dreiecksnummer: abc'],
    ['k-ganze=2', '„k-ganze“ ist weder 0 noch 1'],
    ['k-winkel=eckig', '„k-winkel“ kennt „eckig“ nicht'],
    ['k-von=50&k-bis=3', '„von Nummer“ 50 liegt hinter „bis Nummer“ 3'],
    ['k-flaeche=300-100', 'leerer Bereich: 300-100 (VON größer als BIS)'],
    ['unbekannt=1', '„unbekannt“ kennt die Seite nicht'],
    ['k-von=%E0%A4%A', '„k-von=%E0%A4%A“ ist falsch kodiert'],
    ['Dreieck 6', '„Dreieck%206“ hat kein „=“'],
    ['dreieck=6&dreieck=7', '„dreieck“ steht zweimal darin'],
    ['dateien=alle', '„dateien“ ist weder paar noch trapez'],
    ['reiter=blatt&vorschau=ja', '„vorschau“ ist nicht 1'],
  ];
  test('a fragment that does not parse opens the page as new, with a message and no error', async () => {
    const neu = await przegladarka.otworz(1280);
    const jakNowa = { pola: await pola(neu), widok: await widok(neu), wiersze: (await wierszeTabeli(neu)).length };
    await neu.zamknij();
    assert.equal(jakNowa.wiersze, 973);
    for (const [fragment, powod] of ZLE) {
      await naStronie(1280, async (s) => {
        const w = await widok(s);
        assert.equal(w.hinweis, `Der Link ließ sich nicht lesen: ${powod}. Die Seite beginnt deshalb wie neu geöffnet.`, fragment);
        assert.deepEqual({ pola: await pola(s), widok: { ...w, hinweis: null }, wiersze: (await wierszeTabeli(s)).length },
          jakNowa, fragment);
        assert.equal(await s.wykonaj(() => location.hash), '', fragment);
      }, { adres: ADRES + '#' + fragment });
    }
    // A jump to a part of the page is no state, and no fault.
    await naStronie(1280, async (s) => {
      assert.equal((await widok(s)).hinweis, null);
    }, { adres: ADRES + '#inhalt' });
  });
});
