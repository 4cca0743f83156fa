// The page dreiecke.html in the engine of this run (chromium, Firefox or
// WebKit; see pomocnicze.mjs) against the command line: the same rows, files
// and worksheets byte for byte, no network, no script error, usable by
// keyboard alone, no sideways scrolling, nothing for axe-core at levels A and
// AA, and wrong input told beside its field.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  dreiecke, komunikat, metodyWpisow, metodyZipa, naruszeniaAxe, przegladarkaPliku, rozpakuj,
  tabulatorDo, wierszeTabeli, wypelnij, xmlZGgb,
} from './pomocnicze.mjs';
import { komponuj } from './blatt_pomoc.mjs';

// Each test on a fresh page; the page must never have shown an error.
const przegladarka = przegladarkaPliku();
const naStronie = przegladarka.naStronie;

const KOLUMNY = ['nr', 'a1', 'a2', 'ha', 'a', 'b', 'c', 'hb', 'hc', 'U', 'F'];
const jakoKomorki = (json) => JSON.parse(json).map((w) => KOLUMNY.map((k) => String(w[k])));

describe('loading', () => {
  test('from file:// with no request but the page itself and no error', () => naStronie(1280, async (s) => {
    assert.deepEqual(await s.zapytania(), [s.adres]);
    // Nothing of the installation where the page is no server's.
    assert.equal(await s.wykonaj(() => document.querySelector('link[rel=manifest]')), null);
    assert.equal(await s.element('#anzahl', (e) => e.textContent), '973 von 973 Dreiecken');
  }));

  test('its policy refuses connections, also opened as a file', async () => {
    const s = await przegladarka.otworz();
    try {
      const wynik = await s.wykonaj(async () => {
        const naruszenie = new Promise((r) => document.addEventListener(
          'securitypolicyviolation', (e) => r(e.effectiveDirective), { once: true }));
        const odpowiedz = await fetch('data:text/plain,x').then(() => 'loaded', () => 'refused');
        const bez = new Promise((r) => setTimeout(() => r('no violation'), 2000));
        return [odpowiedz, await Promise.race([naruszenie, bez])];
      });
      assert.deepEqual(wynik, ['refused', 'connect-src']);
    } finally {
      await s.zamknij();
    }
  });

  test('its policy runs the page\'s own scripts and no other inline script', async () => {
    const s = await przegladarka.otworz();
    try {
      const wynik = await s.wykonaj(async () => {
        const naruszenie = new Promise((r) => document.addEventListener(
          'securitypolicyviolation', (e) => r(e.effectiveDirective), { once: true }));
        const e = document.createElement('script');
        e.textContent = 'window.__obcy = true;';
        document.body.append(e);
        const bez = new Promise((r) => setTimeout(() => r('no violation'), 2000));
        return [Boolean(window.__obcy), await Promise.race([naruszenie, bez])];
      });
      assert.deepEqual(wynik, [false, 'script-src-elem']);
      assert.equal(await s.element('#anzahl', (e) => e.textContent), '973 von 973 Dreiecken');
    } finally {
      await s.zamknij();
    }
  });
});

describe('a browser without WebAssembly', () => {
  test('says so in German in place of the waiting notice, every form shut', async () => {
    const s = await przegladarka.otworz(1280, {
      przedSkryptem: () => { delete globalThis.WebAssembly; },
      gotowa: '#fehler-seite:not([hidden])',
    });
    try {
      const stan = () => s.wykonaj(() => ({
        meldung: document.getElementById('fehler-seite').textContent,
        laden: document.getElementById('laden').hidden,
        offen: Array.from(document.querySelectorAll('form input, form button')).filter((e) => !e.disabled).map((e) => e.id),
      }));
      const przed = await stan();
      assert.match(przed.meldung, /^Die Seite kann in diesem Browser nicht starten: Ihm fehlt WebAssembly, /);
      assert.deepEqual({ laden: przed.laden, offen: przed.offen }, { laden: true, offen: [] });
      // Clicks on the forms' buttons change nothing.
      await s.kliknij('#k-filter summary');
      for (const [reiter, przycisk] of [['reiter-katalog', '#filter-katalog button[type=submit]'],
        ['reiter-konstruktion', '#paar button[type=submit]'], ['reiter-blatt', '#b-laden']]) {
        await s.kliknij('#' + reiter);
        await s.kliknij(przycisk);
      }
      assert.deepEqual(await stan(), przed);
      assert.deepEqual(await s.bledy(), []);
      assert.deepEqual(await s.pobrane(), []);
    } finally {
      await s.zamknij();
    }
  });
});

describe('catalogue', () => {
  test('every row equals liste --format json', () => naStronie(1280, async (s) => {
    const cli = dreiecke('liste', '--format', 'json');
    assert.equal(cli.status, 0);
    const oczekiwane = jakoKomorki(cli.wyjscie);
    assert.equal(oczekiwane.length, 973);
    assert.deepEqual(await wierszeTabeli(s), oczekiwane);
  }));

  // The form's fields and the options of liste they stand for.
  const FILTRY = [
    { pola: { 'k-von': 5, 'k-bis': 40 }, opcje: ['--von', '5', '--bis', '40'] },
    { pola: { 'k-seite': 15 }, opcje: ['--seite', '15'] },
    { pola: { 'k-ha': 12, 'k-ganze': true }, opcje: ['--ha', '12', '--ganze-hoehen'] },
    { pola: { 'k-von': 100, 'k-bis': 600, 'k-seite': 25 }, opcje: ['--von', '100', '--bis', '600', '--seite', '25'] },
    { pola: { 'k-ganze': true }, opcje: ['--ganze-hoehen'] },
    { pola: { 'k-bis': 973, 'k-von': 973 }, opcje: ['--von', '973', '--bis', '973'] },
    { pola: { 'k-seite': -7 }, opcje: ['--seite', '-7'] },
    { pola: { 'k-min-seite': 20, 'k-max-seite': 60, 'k-sortieren': 'seite' }, opcje: ['--min-seite', '20', '--max-seite', '60', '--sortieren', 'seite'] },
    { pola: { 'k-gleichschenklig': true, 'k-winkel': 'stumpf' }, opcje: ['--gleichschenklig', '--winkel', 'stumpf'] },
    { pola: { 'k-flaeche': '100-300', 'k-umfang': '-200', 'k-sortieren': 'flaeche' }, opcje: ['--flaeche', '100-300', '--umfang', '-200', '--sortieren', 'flaeche'] },
    { pola: { 'k-flaeche': '84', 'k-winkel': 'recht' }, opcje: ['--flaeche', '84', '--winkel', 'recht'] },
    { pola: { 'k-ganzes-hb': true, 'k-ohne-spiegelbilder': true }, opcje: ['--ganzes-hb', '--ohne-spiegelbilder'] },
    { pola: { 'k-ganzes-hc': true, 'k-umfang': '100-', 'k-sortieren': 'umfang' }, opcje: ['--ganzes-hc', '--umfang', '100-', '--sortieren', 'umfang'] },
    { pola: { 'k-stufe': 'basis', 'k-bis': 500 }, opcje: ['--stufe', 'basis', '--bis', '500'] },
    { pola: { 'k-stufe': 'experte', 'k-ohne-spiegelbilder': true }, opcje: ['--stufe', 'experte', '--ohne-spiegelbilder'] },
  ];
  test('filter combinations show exactly the rows of liste', () => naStronie(1280, async (s) => {
    for (const { pola, opcje } of FILTRY) {
      const cli = dreiecke('liste', '--format', 'json', ...opcje);
      assert.equal(cli.status, 0, opcje.join(' '));
      const oczekiwane = jakoKomorki(cli.wyjscie);
      await wypelnij(s, 'filter-katalog', pola);
      await s.kliknij('#filter-katalog button[type=submit]');
      assert.deepEqual(await wierszeTabeli(s), oczekiwane, opcje.join(' '));
      const liczba = await s.element('#anzahl', (e) => e.textContent);
      assert.match(liczba, new RegExp('^' + oczekiwane.length + ' von 973 '), opcje.join(' '));
    }
  }));

  // Each option of liste --help under its filters, and the order, has its
  // control in the catalogue's form, under the option's name (--ganze-hoehen
  // as "ganze", as the page's fields name it).
  test('every filter of liste and its sort order have a control', () => naStronie(1280, async (s) => {
    const hilfe = dreiecke('liste', '--help').wyjscie;
    const opcje = [...hilfe.slice(hilfe.indexOf('Filter:')).matchAll(/^ {2}--([a-z-]+)/gm)].map((m) => m[1]);
    assert.ok(opcje.length >= 15, opcje.join(' '));
    const pola = await s.elementy('#filter-katalog [name]', (e) => e.map((p) => p.name));
    const brak = [...opcje, 'sortieren'].map((o) => (o === 'ganze-hoehen' ? 'ganze' : o)).filter((o) => !pola.includes(o));
    assert.deepEqual(brak, []);
  }));

  test('a jump chooses the triangle, brings its row into view and focuses its number', () => naStronie(1280, async (s) => {
    await wypelnij(s, 'sprung', { 'k-nr': 700 });
    await s.klawisz('Enter');
    const wynik = await s.wykonaj(() => {
      const e = document.activeElement;
      const r = e.getBoundingClientRect();
      return {
        wiersz: e.closest('tr')?.id, przycisk: e.localName, widoczny: r.top >= 0 && r.bottom <= innerHeight,
        wybrany: document.getElementById('g-titel').textContent,
      };
    });
    assert.deepEqual(wynik, { wiersz: 'd700', przycisk: 'button', widoczny: true, wybrany: 'Dreieck 700' });
  }));
});

describe('construction files', () => {
  // Each case: the form, its fields, and the command line that writes the same files.
  const PRZYPADKI = [
    { formularz: 'paar', pola: { 'p-n': 6, 'p-m': 38 }, cli: ['paar', '6', '38'] },
    { formularz: 'paar', pola: { 'p-n': 1, 'p-m': 973 }, cli: ['paar', '1', '973'] },
    { formularz: 'trapez', pola: { 't-n': 6, 't-g0': 10, 't-g1': 20, 't-g2': 4 }, cli: ['trapez', '6', '10', '20', '4'] },
    {
      formularz: 'trapez', pola: { 't-n': 973, 't-g0': -2147483648, 't-g1': 0, 't-g2': 2147483647 },
      cli: ['trapez', '973', '-2147483648', '0', '2147483647'],
    },
  ];
  for (const p of PRZYPADKI) {
    test(`${p.cli.join(' ')}: each download equals the command line's file`, () => naStronie(1280, async (s) => {
      const cli = dreiecke('--svg', '--ggb', ...p.cli);
      assert.equal(cli.status, 0, cli.bledy);
      const nazwy = Object.keys(cli.pliki).sort();
      assert.equal(nazwy.length, p.cli[0] === 'paar' ? 3 : 9);

      await s.kliknij('#reiter-konstruktion');
      await wypelnij(s, p.formularz, p.pola);
      await s.kliknij(`#${p.formularz} button[type=submit]`);
      await s.kliknijKazdy('#dateien .dateiliste button.datei');
      const pobrane = await s.pobierane(nazwy.length);
      assert.deepEqual(pobrane.map((f) => f.nazwa).sort(), nazwy);
      for (const f of pobrane) {
        if (f.nazwa.endsWith('.ggb')) assert.deepEqual(xmlZGgb(f.bajty), xmlZGgb(cli.pliki[f.nazwa]), f.nazwa);
        assert.deepEqual(f.bajty, cli.pliki[f.nazwa], f.nazwa);
      }
      // A picture for each construction, drawn for its card.
      const obrazy = await s.elementy('#dateien img', (i) => i.map((e) => e.naturalWidth > 0));
      assert.deepEqual(obrazy, nazwy.filter((n) => n.endsWith('.svg')).map(() => true));

      // All at once: one zip holding exactly these files.
      await s.kliknij('#dateien button.alle');
      const [archiwum] = (await s.pobierane(nazwy.length + 1)).slice(nazwy.length);
      assert.match(archiwum.nazwa, /\.zip$/);
      const rozpakowane = rozpakuj(archiwum.bajty);
      assert.deepEqual(Object.keys(rozpakowane).sort(), nazwy);
      for (const n of nazwy) assert.deepEqual(rozpakowane[n], cli.pliki[n], n);
      // Each entry stored or deflated as zip does it with the same files.
      assert.deepEqual(metodyWpisow(archiwum.bajty), metodyZipa(cli.pliki));
    }));
  }

  // Pictures from addresses freed too early fail to load, each a console
  // error: submits in one burst, as a held Enter key sends them, and one by
  // one, with the tabs switched between.
  test('quick submits with tabs switched between: every picture shown, no console error', () =>
    naStronie(1280, async (s) => {
      await s.kliknij('#reiter-konstruktion');
      await s.wykonaj(() => {
        const klik = (selektor) => document.querySelector(selektor).click();
        for (let i = 0; i < 40; i++) {
          klik(i % 3 === 1 ? '#paar button[type=submit]' : '#trapez button[type=submit]');
          if (i % 7 === 6) {
            klik('#reiter-blatt');
            klik('#reiter-konstruktion');
          }
        }
      });
      for (let i = 0; i < 12; i++) {
        await s.kliknij(i % 3 === 1 ? '#paar button[type=submit]' : '#trapez button[type=submit]');
        if (i === 5) await s.kliknij('#dateien button.alle');
        if (i % 4 === 3) {
          await s.kliknij('#reiter-katalog');
          await s.kliknij('#reiter-konstruktion');
        }
      }
      await s.pobierane(1);
      await s.czekaj(() => Array.from(document.querySelectorAll('#dateien img')).every((i) => i.complete));
      await new Promise((r) => setTimeout(r, 500));
      const obrazy = await s.elementy('#dateien img', (i) => i.map((e) => e.naturalWidth > 0));
      assert.deepEqual(obrazy, [true, true, true]);
    }));
});

describe('worksheet', () => {
  const ZESTAWY = [
    {
      pola: { 'b-anzahl': 5, 'b-zufall': 4711, 'b-gruppen': 2, 'b-titel': 'Klasse 8b – Dreiecke', arten: ['trapez', 'berechnen'], 'b-seite': 25 },
      cli: ['blatt', '--anzahl', '5', '--zufall', '4711', '--gruppen', '2', '--titel', 'Klasse 8b – Dreiecke',
        '--aufgaben', 'trapez,berechnen', '--seite', '25'],
    },
    { pola: { nummern: '6 38 120 973' }, cli: ['blatt', '6', '38', '120', '973'] },
    // The newer kinds with points (typed on the command line as a tablet
    // would); also as OpenDocument, whose zip the page deflates with pako.
    {
      pola: { 'b-anzahl': 6, 'b-zufall': 2024, 'b-gruppen': 2, arten: ['rueckwaerts', 'heron', 'parallelogramm', 'rechtwinklig', 'hoehen'], 'b-punkte': true, 'b-ganze': true },
      cli: ['blatt', '--anzahl', '6', '--zufall', '2024', '--gruppen', '2',
        '--aufgaben', 'Rückwärts, HERON,parallelogramm, rechtwinklig,hoehen', '--punkte', '--ganze-hoehen'],
      odt: true,
    },
  ];
  for (const z of ZESTAWY) {
    test(`${z.cli.join(' ')}: download and preview equal arbeitsblatt.html${z.odt ? ', and .odt' : ''}`, () => naStronie(1280, async (s) => {
      const cli = dreiecke(...z.cli);
      assert.equal(cli.status, 0, cli.bledy);
      await s.kliknij('#reiter-blatt');
      await komponuj(s, z.pola);
      await s.kliknij('#b-laden');
      const [plik] = await s.pobierane(1);
      assert.equal(plik.nazwa, 'arbeitsblatt.html');
      assert.deepEqual(plik.bajty, cli.pliki['arbeitsblatt.html']);
      const vorschau = await s.element('#vorschau', (f) => f.srcdoc);
      assert.equal(vorschau, cli.pliki['arbeitsblatt.html'].toString('utf8'));
      if (!z.odt) return;

      const odt = dreiecke(...z.cli, '--format', 'odt');
      assert.equal(odt.status, 0, odt.bledy);
      await s.wybierz('#b-format', 'odt');
      await s.kliknij('#b-laden');
      const [, dokument] = await s.pobierane(2);
      assert.equal(dokument.nazwa, 'arbeitsblatt.odt');
      const czesci = rozpakuj(dokument.bajty);
      assert.deepEqual(czesci['content.xml'], rozpakuj(odt.pliki['arbeitsblatt.odt'])['content.xml']);
      assert.deepEqual(dokument.bajty, odt.pliki['arbeitsblatt.odt']);
      // The preview stays the HTML page.
      assert.equal(await s.element('#vorschau', (f) => f.srcdoc), vorschau);
    }));
  }

  test('without a seed the page draws one, shows it, and the sheet is the command line\'s for it', () =>
    naStronie(1280, async (s) => {
      await s.kliknij('#reiter-blatt');
      await wypelnij(s, 'blatt-form', { 'b-anzahl': 3 });
      await s.kliknij('#b-laden');
      const [plik] = await s.pobierane(1);
      const ziarno = await s.element('#b-zufall', (e) => e.value);
      assert.match(ziarno, /^\d+$/);
      assert.match(await s.element('#b-meldung', (e) => e.textContent), new RegExp(ziarno));
      const cli = dreiecke('blatt', '--anzahl', '3', '--zufall', ziarno);
      assert.deepEqual(plik.bajty, cli.pliki['arbeitsblatt.html']);
    }));
});

describe('wrong input', () => {
  // The field, what is typed, the button, and the command line that refuses
  // the same; tekst where the page names its fields instead of the options.
  const ANZAHL = 'nur mit „Anzahl je Gruppe“';
  const PRZYPADKI = [
    { reiter: 'reiter-konstruktion', formularz: 'paar', pola: { 'p-n': 0, 'p-m': 38 }, pole: 'p-n', cli: ['paar', '0', '38'] },
    { reiter: 'reiter-konstruktion', formularz: 'paar', pola: { 'p-n': 6, 'p-m': 974 }, pole: 'p-m', cli: ['paar', '6', '974'] },
    { reiter: 'reiter-konstruktion', formularz: 'trapez', pola: { 't-n': 6, 't-g0': 10, 't-g1': 'x', 't-g2': 4 }, pole: 't-g1', cli: ['trapez', '6', '10', 'x', '4'] },
    { reiter: 'reiter-konstruktion', formularz: 'trapez', pola: { 't-n': 6, 't-g0': '2147483648', 't-g1': 1, 't-g2': 4 }, pole: 't-g0', cli: ['trapez', '6', '2147483648', '1', '4'] },
    { reiter: 'reiter-katalog', formularz: 'filter-katalog', pola: { 'k-von': 50, 'k-bis': 3 }, pole: 'k-bis', cli: ['liste', '--von', '50', '--bis', '3'], tekst: '„von Nummer“ 50 liegt hinter „bis Nummer“ 3' },
    { reiter: 'reiter-katalog', formularz: 'filter-katalog', pola: { 'k-flaeche': '300-100' }, pole: 'k-flaeche', cli: ['liste', '--flaeche', '300-100'] },
    { reiter: 'reiter-katalog', formularz: 'filter-katalog', pola: { 'k-umfang': 'viel' }, pole: 'k-umfang', cli: ['liste', '--umfang', 'viel'] },
    { reiter: 'reiter-katalog', formularz: 'filter-katalog', pola: { 'k-min-seite': 40, 'k-max-seite': 30 }, pole: 'k-max-seite', cli: ['liste', '--min-seite', '40', '--max-seite', '30'], tekst: '„alle Seiten mindestens“ 40 liegt über „alle Seiten höchstens“ 30' },
    { reiter: 'reiter-katalog', formularz: 'filter-katalog', pola: { 'k-max-seite': 0 }, pole: 'k-max-seite', cli: ['liste', '--max-seite', '0'] },
    // Too few triangles: told under the filter that leaves them, with or without a seed.
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-laden', pola: { 'b-anzahl': 50, 'b-zufall': 1, 'b-ha': 12 }, pole: 'b-ha', cli: ['blatt', '--anzahl', '50', '--zufall', '1', '--ha', '12'] },
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-laden', pola: { 'b-anzahl': 11, 'b-seite': 15 }, pole: 'b-seite', cli: ['blatt', '--anzahl', '11', '--seite', '15'] },
    // A wrong number is not added to the sheet's list: told beside the number field.
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-hinzu', pola: { 'b-neu': '6 1000' }, pole: 'b-neu', cli: ['blatt', '6', '1000'] },
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-hinzu', pola: { 'b-neu': 'x' }, pole: 'b-neu', cli: ['blatt', 'x'] },
    // Numbers and a filter, also at its default value: told under that filter.
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-laden', pola: { nummern: '6', 'b-von': 1, 'b-bis': 973 }, pole: 'b-von', cli: ['blatt', '6', '--von', '1', '--bis', '973'], tekst: `die Filter für die Ziehung wählen ${ANZAHL} aus` },
    { reiter: 'reiter-blatt', formularz: 'blatt-form', pola: { nummern: '6 38', 'b-bis': 973 }, pole: 'b-bis', cli: ['blatt', '6', '38', '--bis', '973'], tekst: `die Filter für die Ziehung wählen ${ANZAHL} aus` },
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-laden', pola: { nummern: '6', 'b-ganze': true, 'b-format': 'odt' }, pole: 'b-ganze', cli: ['blatt', '6', '--ganze-hoehen', '--format', 'odt'], tekst: `die Filter für die Ziehung wählen ${ANZAHL} aus` },
    { reiter: 'reiter-blatt', formularz: 'blatt-form', pola: { nummern: '6', 'b-anzahl': 3 }, pole: 'b-anzahl', cli: ['blatt', '6', '--anzahl', '3'], tekst: 'entweder „Dreiecksnummern“ oder „Anzahl je Gruppe“, nicht beides' },
    { reiter: 'reiter-blatt', formularz: 'blatt-form', przycisk: '#b-laden', pola: { 'b-gruppen': 5, 'b-zufall': 1 }, pole: 'b-gruppen', cli: ['blatt', '--gruppen', '5', '--zufall', '1'] },
  ];
  for (const p of PRZYPADKI) {
    test(`${p.cli.join(' ')}: the message beside the field alone, nothing downloaded`, () =>
      naStronie(1280, async (s) => {
        const cli = dreiecke(...p.cli);
        assert.equal(cli.status, 2);
        if (!p.tekst) p.tekst = komunikat(cli);
        await s.kliknij('#' + p.reiter);
        if (p.formularz === 'blatt-form') await komponuj(s, p.pola); else await wypelnij(s, p.formularz, p.pola);
        await s.kliknij(p.przycisk || `#${p.formularz} button[type=submit]`);
        const stan = await s.element('#' + p.pole, (e) => {
          const opis = (e.getAttribute('aria-describedby') || '').split(' ').map((id) => document.getElementById(id));
          const komunikat = opis.find((m) => m && m.classList.contains('fehler'));
          return {
            tekst: komunikat && !komunikat.hidden ? komunikat.textContent : null,
            niepoprawne: e.getAttribute('aria-invalid'),
            fokus: document.activeElement === e,
          };
        });
        assert.deepEqual(stan, { tekst: p.tekst, niepoprawne: 'true', fokus: true });
        // No other message in the form, nor at the top of the page.
        const widoczne = await s.elementy(`#${p.formularz} .fehler, #fehler-seite`,
          (m) => m.filter((e) => !e.hidden).map((e) => e.id));
        assert.deepEqual(widoczne, [p.pole + '-fehler']);
        if (p.formularz === 'blatt-form') {
          // A seed drawn for a sheet that is refused is neither shown nor kept.
          assert.equal(await s.element('#b-meldung', (e) => e.textContent), '');
          assert.equal(await s.element('#b-zufall', (e) => e.value), String(p.pola['b-zufall'] ?? ''));
        }
        assert.equal(await s.elementy('#dateien button', (b) => b.length), 0);
        await new Promise((r) => setTimeout(r, 300));
        assert.deepEqual(await s.pobrane(), []);
      }));
  }
});

describe('keyboard, layout and accessibility', () => {
  test('by keyboard alone to a worksheet download, with a visible focus on the way', () => naStronie(1280, async (s) => {
    await tabulatorDo(s, '#reiter-katalog');
    await s.klawisz('ArrowRight');
    await s.klawisz('ArrowRight');
    assert.equal(await s.element('#blatt', (e) => e.hidden), false);
    await tabulatorDo(s, '#b-neu');
    await s.pisz('6 38 120');
    await s.klawisz('Enter');
    await tabulatorDo(s, '#b-laden');
    await s.klawisz('Enter');
    const [plik] = await s.pobierane(1);
    assert.deepEqual(plik.bajty, dreiecke('blatt', '6', '38', '120').pliki['arbeitsblatt.html']);
  }));

  for (const szerokosc of [390, 810, 1280]) {
    test(`no sideways scrolling at ${szerokosc} px on every tab`, () => naStronie(szerokosc, async (s) => {
      for (const reiter of ['reiter-katalog', 'reiter-konstruktion', 'reiter-blatt']) {
        await s.kliknij('#' + reiter);
        if (reiter === 'reiter-konstruktion') await s.kliknij('#trapez button[type=submit]');
        if (reiter === 'reiter-blatt') await s.kliknij('#blatt-form button[type=submit]');
        const szer = await s.wykonaj(() => ({
          strona: document.documentElement.scrollWidth, okno: document.documentElement.clientWidth,
        }));
        assert.ok(szer.strona <= szer.okno, `${reiter}: ${szer.strona} px wide in ${szer.okno} px`);
      }
    }));
  }

  test('axe-core finds nothing at A and AA on any tab', () => naStronie(1280, async (s) => {
    for (const reiter of ['reiter-katalog', 'reiter-konstruktion', 'reiter-blatt']) {
      await s.kliknij('#' + reiter);
      // The filters open and a triangle chosen, with what it shows.
      if (reiter === 'reiter-katalog') {
        await s.kliknij('#k-filter summary');
        await s.kliknij('#d38 th button');
        await s.kliknij('#g-dreieck-1');
      }
      if (reiter === 'reiter-konstruktion') await s.kliknij('#paar button[type=submit]');
      if (reiter === 'reiter-blatt') {
        await wypelnij(s, 'blatt-form', { 'b-gruppen': 9 });
        await s.kliknij('#blatt-form button[type=submit]');
      }
      assert.deepEqual(await naruszeniaAxe(s), [], reiter);
    }
  }));
});
