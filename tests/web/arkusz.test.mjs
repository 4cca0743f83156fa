// The worksheet composed on the page, in the engine of this run: the kinds
// of task ticked and put in order, the chosen triangles as a list to take
// from, every option of blatt as a control, a preview that follows them, and
// each file of every format byte for byte the command line's with the same
// options; its notices shown, its messages in the page's words beside their
// controls; the composed sheet kept in the address; all by keyboard alone,
// with nothing for axe-core.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { dodajNumery, komponuj, ustawArten } from './blatt_pomoc.mjs';
import { ADRES, dreiecke, komunikat, naruszeniaAxe, przegladarkaPliku, tabulatorDo } from './pomocnicze.mjs';

const { naStronie } = przegladarkaPliku();

function otworzBlatt(s) { return s.kliknij('#reiter-blatt'); }

// The kinds' rows as shown: [name, ticked].
function arten(s) {
  return s.elementy('#b-arten li', (w) => w.map((li) => [li.dataset.art, li.querySelector('input').checked]));
}

// The preview once it shows these bytes (it follows a moment after a change).
function vorschauGleich(s, bajty) {
  return s.czekaj((t) => document.getElementById('vorschau').getAttribute('srcdoc') === t, bajty.toString('utf8'));
}

describe('composing the sheet', () => {
  // Each option of blatt --help, its filters too, has its control in the
  // sheet's form under the option's name (--ganze-hoehen as "ganze", the
  // numbers N as "nummern", as the page's fields name them).
  test('every option of blatt has a control', () => naStronie(1280, async (s) => {
    const hilfe = dreiecke('blatt', '--help').wyjscie;
    const opcje = [...hilfe.matchAll(/^ {2}(?:-h,)?--([a-z-]+)/gm)].map((m) => m[1]).filter((o) => o !== 'help');
    assert.ok(opcje.length >= 30, opcje.join(' '));
    const pola = await s.elementy('#blatt-form [name]', (e) => e.map((p) => p.name));
    const brak = [...opcje, 'nummern'].map((o) => (o === 'ganze-hoehen' ? 'ganze' : o)).filter((o) => !pola.includes(o));
    assert.deepEqual(brak, []);
  }));

  // The boxes ticked and moved give the sheet of --aufgaben in that order,
  // also with the program's three dropped or a kind moved up past an
  // unticked one.
  const REIHEN = [
    { arten: ['hoehen', 'berechnen', 'heron'], cli: 'hoehen,berechnen,heron' },
    { arten: ['trapez', 'konstruieren'], cli: 'trapez,konstruieren' },
    { arten: ['rechtwinklig', 'rueckwaerts', 'parallelogramm', 'berechnen'], cli: 'rechtwinklig,rueckwaerts,parallelogramm,berechnen' },
  ];
  for (const r of REIHEN) {
    test(`kinds ticked and ordered ${r.cli}: the sheet of --aufgaben ${r.cli}`, () => naStronie(1280, async (s) => {
      await otworzBlatt(s);
      await komponuj(s, { 'b-anzahl': 8, 'b-zufall': 31, arten: r.arten });
      assert.deepEqual((await arten(s)).filter(([, z]) => z).map(([a]) => a), r.arten);
      assert.equal(await s.element('#b-aufgaben', (e) => e.value), r.cli);
      const cli = dreiecke('blatt', '--anzahl', '8', '--zufall', '31', '--aufgaben', r.cli);
      assert.equal(cli.status, 0, cli.bledy);
      await s.kliknij('#b-laden');
      const [plik] = await s.pobierane(1);
      assert.deepEqual(plik.bajty, cli.pliki['arbeitsblatt.html']);
    }));
  }

  test('the default kinds ticked as the page opens make the sheet without --aufgaben', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    assert.deepEqual(await arten(s), [['berechnen', true], ['konstruieren', true], ['trapez', true], ['rueckwaerts', false],
      ['heron', false], ['parallelogramm', false], ['rechtwinklig', false], ['hoehen', false]]);
    await komponuj(s, { 'b-anzahl': 3, 'b-zufall': 5 });
    await s.kliknij('#b-laden');
    const [plik] = await s.pobierane(1);
    assert.deepEqual(plik.bajty, dreiecke('blatt', '--anzahl', '3', '--zufall', '5').pliki['arbeitsblatt.html']);
  }));

  test('no kind ticked: told beside the kinds, nothing downloaded', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    await komponuj(s, { nummern: '6' });
    for (const art of ['berechnen', 'konstruieren', 'trapez']) await s.kliknij(`#b-art-${art}`);
    await s.kliknij('#b-laden');
    assert.equal(await s.element('#b-aufgaben-fehler', (e) => (e.hidden ? null : e.textContent)), 'keine Aufgabenart angekreuzt');
    assert.equal(await s.wykonaj(() => document.activeElement.id), 'b-art-berechnen');
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(await s.pobrane(), []);
  }));

  test('the chosen triangles: each removed by its own button, the sheet without it', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    await dodajNumery(s, '6 38, 120');
    await dodajNumery(s, '973 38');
    const lista = () => s.elementy('#b-liste li', (w) => w.map((li) => [li.firstChild.textContent, li.querySelector('button').textContent]));
    assert.deepEqual(await lista(), [['Dreieck 6', 'Dreieck 6 entfernen'], ['Dreieck 38', 'Dreieck 38 entfernen'],
      ['Dreieck 120', 'Dreieck 120 entfernen'], ['Dreieck 973', 'Dreieck 973 entfernen']]);
    assert.equal(await s.element('#b-liste-stand', (e) => e.textContent), 'Schon auf dem Arbeitsblatt: 38.');
    await s.kliknij('#b-liste li button', 1);
    assert.deepEqual((await lista()).map(([t]) => t), ['Dreieck 6', 'Dreieck 120', 'Dreieck 973']);
    // The focus on the entry that took its place.
    assert.equal(await s.wykonaj(() => document.activeElement.textContent), 'Dreieck 120 entfernen');
    assert.equal(await s.element('#b-nummern', (e) => e.value), '6 120 973');
    await s.kliknij('#b-laden');
    const [plik] = await s.pobierane(1);
    assert.deepEqual(plik.bajty, dreiecke('blatt', '6', '120', '973').pliki['arbeitsblatt.html']);
    // The last one gone, the list says how the sheet is made then.
    for (let i = 0; i < 3; i++) await s.kliknij('#b-liste li button');
    assert.deepEqual(await lista(), []);
    assert.equal(await s.element('#b-liste-leer', (e) => e.hidden), false);
    assert.equal(await s.wykonaj(() => document.activeElement.id), 'b-neu');
  }));

  test('a wrong number is not added: the message beside the number field, the list as it was', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    await dodajNumery(s, '6');
    for (const [tekst, cli] of [['38 974', ['974']], ['x', ['x']]]) {
      await dodajNumery(s, tekst);
      const w = dreiecke('blatt', ...cli);
      assert.equal(w.status, 2);
      const stan = await s.element('#b-neu', (e) => ({
        tekst: document.getElementById('b-neu-fehler').textContent, niepoprawne: e.getAttribute('aria-invalid'),
        fokus: document.activeElement === e, nummern: document.getElementById('b-nummern').value,
      }));
      assert.deepEqual(stan, { tekst: w.bledy.split('\n')[0].replace(/^dreiecke blatt: /, ''), niepoprawne: 'true', fokus: true, nummern: '6' });
      await s.wykonaj(() => { document.getElementById('b-neu').value = ''; });
    }
  }));
});

describe('every file of every format', () => {
  // Each case: the controls, the options of blatt, and the files the page
  // offers for them, in the order of its buttons.
  const PRZYPADKI = [
    { pola: { nummern: '6 38 120 260', 'b-loesungen': 'getrennt', 'b-einheit': 'mm', 'b-karos': true },
      cli: ['6', '38', '120', '260', '--loesungen', 'getrennt', '--einheit', 'mm', '--karos'],
      pliki: ['arbeitsblatt.html', 'loesungen.html'] },
    { pola: { 'b-anzahl': 4, 'b-zufall': 9, 'b-gruppen': 2, 'b-test': true, 'b-zeit': 45, 'b-hilfsmittel': 'Taschenrechner, Zirkel',
      'b-notenschluessel': '90,80,65,50,25', 'b-loesungen': 'getrennt', 'b-format': 'odt', 'b-stufe': 'standard' },
      cli: ['--anzahl', '4', '--zufall', '9', '--gruppen', '2', '--test', '--zeit', '45', '--hilfsmittel', 'Taschenrechner, Zirkel',
        '--notenschluessel', '90,80,65,50,25', '--loesungen', 'getrennt', '--format', 'odt', '--stufe', 'standard'],
      pliki: ['arbeitsblatt.odt', 'loesungen.odt'] },
    { pola: { 'b-anzahl': 5, 'b-zufall': 2024, 'b-einheit': 'LE', 'b-dezimal': 3, 'b-titel': 'Klasse 8b – „Dreiecke“', 'b-format': 'odt',
      'b-gleichschenklig': true, 'b-umfang': '-300', arten: ['heron', 'konstruieren'] },
      cli: ['--anzahl', '5', '--zufall', '2024', '--einheit', 'LE', '--dezimal', '3', '--titel', 'Klasse 8b – „Dreiecke“', '--format', 'odt',
        '--gleichschenklig', '--umfang', '-300', '--aufgaben', 'heron,konstruieren'],
      pliki: ['arbeitsblatt.odt'] },
    { pola: { 'b-anzahl': 3, 'b-zufall': 7, 'b-punkte': true, 'b-format': 'moodle', 'b-dezimal': 1, 'b-winkel': 'spitz',
      arten: ['berechnen', 'rueckwaerts', 'hoehen'] },
      cli: ['--anzahl', '3', '--zufall', '7', '--punkte', '--format', 'moodle', '--dezimal', '1', '--winkel', 'spitz',
        '--aufgaben', 'berechnen,rueckwaerts,hoehen'],
      pliki: ['fragen.xml'] },
    { pola: { 'b-test': true, 'b-format': 'moodle', nummern: '1 6 38 120' },
      cli: ['1', '6', '38', '120', '--test', '--format', 'moodle'], pliki: ['fragen.xml'] },
  ];
  for (const p of PRZYPADKI) {
    test(`blatt ${p.cli.join(' ')}: ${p.pliki.join(' and ')} as the command line writes them`, () => naStronie(1280, async (s) => {
      const cli = dreiecke('blatt', ...p.cli);
      assert.equal(cli.status, 0, cli.bledy);
      assert.deepEqual(Object.keys(cli.pliki).sort(), [...p.pliki].sort());
      await otworzBlatt(s);
      await komponuj(s, p.pola);
      const przyciski = await s.elementy('#blatt .knoepfe button[id^=b-laden]:not([hidden])', (b) => b.map((e) => [e.id, e.textContent]));
      assert.deepEqual(przyciski.map(([, t]) => t), p.pliki.map((n) => n + ' herunterladen'));
      for (const [i, [id]] of przyciski.entries()) {
        await s.kliknij('#' + id);
        await s.pobierane(i + 1);
      }
      const pobrane = await s.pobierane(p.pliki.length);
      assert.deepEqual(pobrane.map((f) => f.nazwa), p.pliki);
      for (const f of pobrane) assert.deepEqual(f.bajty, cli.pliki[f.nazwa], f.nazwa);
      // The preview: the sheet's HTML, for a question bank a word that it has none.
      const moodle = p.pliki[0] === 'fragen.xml';
      assert.deepEqual(await s.wykonaj(() => [document.getElementById('vorschau').hidden, document.getElementById('b-vorschau-moodle').hidden]),
        [moodle, !moodle]);
      if (!moodle) {
        const html = dreiecke('blatt', ...p.cli.filter((a, i, w) => a !== '--format' && w[i - 1] !== '--format'));
        await vorschauGleich(s, html.pliki['arbeitsblatt.html']);
      }
    }));
  }

  test('the notices of standard error shown beside the sheet', () => naStronie(1280, async (s) => {
    const cli = dreiecke('blatt', '6', '470', '260', '737', '--aufgaben', 'konstruieren');
    const oczekiwane = cli.bledy.split('\n').filter(Boolean).map((l) => l.replace(/^dreiecke blatt: /, ''));
    assert.equal(oczekiwane.length, 2);
    await otworzBlatt(s);
    await komponuj(s, { nummern: '6 470 260 737', arten: ['konstruieren'] });
    await s.kliknij('#blatt-form button[type=submit]');
    assert.deepEqual(await s.elementy('#b-hinweise li', (l) => l.map((e) => e.textContent)), oczekiwane);
    await s.kliknij('#b-liste li button', 1);
    await s.kliknij('#blatt-form button[type=submit]');
    assert.deepEqual(await s.elementy('#b-hinweise li', (l) => l.map((e) => e.textContent)), [oczekiwane[1].replace('Aufgabe 4', 'Aufgabe 3')]);
  }));
});

describe('the preview follows', () => {
  test('each change a moment later, with the seed drawn once', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    await komponuj(s, { 'b-anzahl': 4 });
    await s.czekaj(() => /^\d+$/.test(document.getElementById('b-zufall').value));
    const ziarno = await s.element('#b-zufall', (e) => e.value);
    await vorschauGleich(s, dreiecke('blatt', '--anzahl', '4', '--zufall', ziarno).pliki['arbeitsblatt.html']);
    await s.wybierz('#b-einheit', 'mm');
    await vorschauGleich(s, dreiecke('blatt', '--anzahl', '4', '--zufall', ziarno, '--einheit', 'mm').pliki['arbeitsblatt.html']);
    await s.kliknij('#b-art-heron');
    await vorschauGleich(s, dreiecke('blatt', '--anzahl', '4', '--zufall', ziarno, '--einheit', 'mm',
      '--aufgaben', 'berechnen,konstruieren,trapez,heron').pliki['arbeitsblatt.html']);
    assert.equal(await s.element('#b-zufall', (e) => e.value), ziarno);
  }));

  test('Drucken prints the sheet the preview already shows', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    await komponuj(s, { nummern: '6 38' });
    await s.kliknij('#blatt-form button[type=submit]');
    await vorschauGleich(s, dreiecke('blatt', '6', '38').pliki['arbeitsblatt.html']);
    await s.czekaj(() => document.getElementById('vorschau').contentDocument.readyState === 'complete');
    await s.wykonaj(() => {
      window.__gedruckt = [];
      const okno = document.getElementById('vorschau').contentWindow;
      okno.print = () => window.__gedruckt.push(okno.document.querySelector('h1').textContent);
    });
    await s.kliknij('#b-drucken');
    assert.deepEqual(await s.wykonaj(() => window.__gedruckt), ['Dreiecke mit ganzzahligen Seiten']);
  }));
});

describe('messages in the page\'s words', () => {
  // A class test's controls appear with its box, their messages beside them
  // naming the page's controls where the command line names its options.
  const PRZYPADKI = [
    { pola: { nummern: '6', 'b-test': true, 'b-zeit': 45, 'b-format': 'moodle' }, pole: 'b-zeit',
      cli: ['6', '--test', '--zeit', '45', '--format', 'moodle'],
      tekst: '„Bearbeitungszeit“: ein Fragenpool (Format „Fragen für Moodle“) hat keine Bearbeitungszeit; die Zeitbegrenzung stellt der Test in Moodle ein' },
    { pola: { nummern: '6', 'b-test': true, 'b-hilfsmittel': 'Zirkel', 'b-format': 'moodle' }, pole: 'b-hilfsmittel',
      cli: ['6', '--test', '--hilfsmittel', 'Zirkel', '--format', 'moodle'],
      tekst: '„Hilfsmittel“: ein Fragenpool (Format „Fragen für Moodle“) nennt keine Hilfsmittel; sie gehören in die Beschreibung des Tests in Moodle' },
    { pola: { nummern: '6', 'b-test': true, 'b-notenschluessel': '92,81' }, pole: 'b-notenschluessel',
      cli: ['6', '--test', '--notenschluessel', '92,81'] },
    { pola: { nummern: '6', 'b-test': true, 'b-zeit': 0 }, pole: 'b-zeit', cli: ['6', '--test', '--zeit', '0'] },
    { pola: { 'b-anzahl': 3, 'b-von': 50, 'b-bis': 3 }, pole: 'b-bis', cli: ['--anzahl', '3', '--von', '50', '--bis', '3'],
      tekst: '„von Nummer“ 50 liegt hinter „bis Nummer“ 3' },
    { pola: { nummern: '6 38', 'b-gruppen': 2, 'b-format': 'moodle' }, pole: 'b-gruppen', cli: ['6', '38', '--gruppen', '2', '--format', 'moodle'],
      tekst: '„Gruppen“: ein Fragenpool (Format „Fragen für Moodle“) hat keine Gruppen, jede Zufallsfrage zieht ein anderes Dreieck' },
  ];
  for (const p of PRZYPADKI) {
    test(`blatt ${p.cli.join(' ')}: told beside ${p.pole}`, () => naStronie(1280, async (s) => {
      const cli = dreiecke('blatt', ...p.cli);
      assert.equal(cli.status, 2);
      const slowa = komunikat(cli);
      if (p.tekst) assert.notEqual(p.tekst, slowa, 'the page\'s words differ from the options');
      await otworzBlatt(s);
      await komponuj(s, p.pola);
      await s.kliknij('#b-laden');
      const stan = await s.element('#' + p.pole, (e) => {
        const opis = (e.getAttribute('aria-describedby') || '').split(' ').map((id) => document.getElementById(id));
        const m = opis.find((x) => x && x.classList.contains('fehler'));
        return { tekst: m && !m.hidden ? m.textContent : null, niepoprawne: e.getAttribute('aria-invalid'), fokus: document.activeElement === e };
      });
      assert.deepEqual(stan, { tekst: p.tekst || slowa, niepoprawne: 'true', fokus: true });
      const widoczne = await s.elementy('#blatt-form .fehler, #fehler-seite', (m) => m.filter((e) => !e.hidden).map((e) => e.id));
      assert.deepEqual(widoczne, [p.pole + '-fehler']);
      assert.deepEqual(await s.pobrane(), []);
    }));
  }

  test('the class test\'s fields only with its box; hidden, they do not count', () => naStronie(1280, async (s) => {
    await otworzBlatt(s);
    assert.equal(await s.element('#b-test-felder', (e) => e.hidden), true);
    await komponuj(s, { nummern: '6 38', 'b-test': true, 'b-zeit': 30 });
    assert.equal(await s.element('#b-test-felder', (e) => e.hidden), false);
    await s.kliknij('#b-test');
    assert.equal(await s.element('#b-test-felder', (e) => e.hidden), true);
    await s.kliknij('#b-laden');
    const [plik] = await s.pobierane(1);
    assert.deepEqual(plik.bajty, dreiecke('blatt', '6', '38').pliki['arbeitsblatt.html']);
    await s.kliknij('#b-test');
    assert.equal(await s.element('#b-zeit', (e) => e.value), '30');
  }));
});

describe('the composed sheet in the address', () => {
  test('opened again: the same controls, kinds in their order, the same files byte for byte', async () => {
    let adres;
    let przed;
    const stan = (s) => s.wykonaj(() => ({
      pola: Object.fromEntries(Array.from(document.querySelectorAll('#blatt-form [name]'), (e) => [e.name, e.type === 'checkbox' ? e.checked : e.value])),
      arten: Array.from(document.querySelectorAll('#b-arten li'), (li) => li.dataset.art + (li.querySelector('input').checked ? '+' : '')),
      liste: Array.from(document.querySelectorAll('#b-liste li'), (li) => li.firstChild.textContent),
      testFelder: !document.getElementById('b-test-felder').hidden,
      knoepfe: Array.from(document.querySelectorAll('#blatt .knoepfe button:not([hidden])'), (b) => b.textContent),
    }));
    const pobierz = async (s) => {
      await s.kliknij('#b-laden');
      await s.pobierane(1);
      await s.kliknij('#b-laden-loesungen');
      return s.pobierane(2);
    };
    let pliki;
    await naStronie(1280, async (s) => {
      await otworzBlatt(s);
      await komponuj(s, { 'b-anzahl': 4, 'b-gruppen': 2, 'b-test': true, 'b-zeit': 40, 'b-hilfsmittel': 'Geodreieck',
        'b-einheit': 'm', 'b-loesungen': 'getrennt', 'b-format': 'odt', 'b-max-seite': 80, arten: ['heron', 'trapez', 'hoehen'] });
      // An unticked kind moved up stays where it was put.
      for (let i = 0; i < 2; i++) await s.kliknij('#b-arten li[data-art=rechtwinklig] .hoch');
      await s.kliknij('#blatt-form button[type=submit]');
      pliki = await pobierz(s);
      adres = ADRES + await s.wykonaj(() => location.hash);
      przed = await stan(s);
    });
    assert.match(przed.pola.zufall, /^\d+$/);
    assert.match(adres, /b-aufgaben=heron,trapez,hoehen&/);
    assert.deepEqual(przed.arten, ['heron+', 'trapez+', 'hoehen+', 'berechnen', 'konstruieren', 'rechtwinklig', 'rueckwaerts',
      'parallelogramm']);
    const cli = dreiecke('blatt', '--anzahl', '4', '--gruppen', '2', '--test', '--zeit', '40', '--hilfsmittel', 'Geodreieck',
      '--einheit', 'm', '--loesungen', 'getrennt', '--format', 'odt', '--max-seite', '80', '--aufgaben', 'heron,trapez,hoehen',
      '--zufall', przed.pola.zufall);
    for (const f of pliki) assert.deepEqual(f.bajty, cli.pliki[f.nazwa], f.nazwa);
    await naStronie(1280, async (s) => {
      assert.deepEqual(await stan(s), przed);
      const znow = await pobierz(s);
      assert.deepEqual(znow.map((f) => f.nazwa), ['arbeitsblatt.odt', 'loesungen.odt']);
      for (const [i, f] of znow.entries()) assert.deepEqual(f.bajty, pliki[i].bajty, f.nazwa);
    }, { adres });
  });

  test('an older page\'s link with typed numbers and kinds opens the same sheet', () => naStronie(1280, async (s) => {
    assert.deepEqual((await arten(s)).filter(([, z]) => z).map(([a]) => a), ['heron', 'rueckwaerts']);
    assert.deepEqual(await s.elementy('#b-liste li', (w) => w.map((li) => li.firstChild.textContent)), ['Dreieck 6', 'Dreieck 38']);
    await s.kliknij('#b-laden');
    const [plik] = await s.pobierane(1);
    assert.deepEqual(plik.bajty, dreiecke('blatt', '6', '38', '--aufgaben', 'Heron, rückwärts').pliki['arbeitsblatt.html']);
  }, { adres: ADRES + '#reiter=blatt&b-nummern=6%2038&b-aufgaben=Heron,%20r%C3%BCckw%C3%A4rts' }));

  test('a link with an order that is not one of the kinds opens the page as new, saying so', () => naStronie(1280, async (s) => {
    assert.equal(await s.element('#hinweis-adresse', (e) => e.textContent),
      'Der Link ließ sich nicht lesen: „b-arten“ ist keine Reihenfolge der Aufgabenarten. Die Seite beginnt deshalb wie neu geöffnet.');
    assert.deepEqual((await arten(s)).map(([a]) => a), ['berechnen', 'konstruieren', 'trapez', 'rueckwaerts', 'heron',
      'parallelogramm', 'rechtwinklig', 'hoehen']);
  }, { adres: ADRES + '#reiter=blatt&b-arten=heron,heron,berechnen,konstruieren,trapez,rueckwaerts,parallelogramm,rechtwinklig' }));

  // Kinds the command line refuses: an unknown one, and an empty one.
  for (const aufgaben of ['heron,dreieck', 'Heron, trapez,', ',heron,,hoehen']) {
    test(`an older page's link with the kinds "${aufgaben}": told beside the kinds as the command line tells it`, () =>
      naStronie(1280, async (s) => {
        await s.kliknij('#b-laden');
        const cli = dreiecke('blatt', '--aufgaben', aufgaben, '--zufall', '1');
        assert.equal(cli.status, 2);
        assert.equal(await s.element('#b-aufgaben-fehler', (e) => e.textContent), komunikat(cli));
        assert.equal(await s.wykonaj(() => document.activeElement.id), 'b-art-berechnen');
        assert.deepEqual(await s.pobrane(), []);
      }, { adres: ADRES + '#reiter=blatt&b-aufgaben=' + encodeURIComponent(aufgaben) + '&b-zufall=1' }));
  }
});

describe('keyboard and accessibility', () => {
  test('a sheet composed by keyboard alone', () => naStronie(1280, async (s) => {
    await tabulatorDo(s, '#reiter-katalog');
    await s.klawisz('ArrowRight');
    await s.klawisz('ArrowRight');
    await tabulatorDo(s, '#b-neu');
    await s.pisz('6 38 120');
    await s.klawisz('Enter');
    // 38 off again, by its button.
    await tabulatorDo(s, '#b-liste li:nth-child(2) button', 'Shift+Tab');
    await s.klawisz('Enter');
    // Heron ticked and moved to the top, berechnen unticked.
    await tabulatorDo(s, '#b-art-berechnen');
    await s.klawisz(' ');
    await tabulatorDo(s, '#b-art-heron');
    await s.klawisz(' ');
    await tabulatorDo(s, '#b-arten li[data-art=heron] .hoch');
    for (let i = 0; i < 4; i++) await s.klawisz('Enter');
    // At the top its "nach oben" is off: the focus went to "nach unten".
    assert.equal(await s.wykonaj(() => document.activeElement.matches('#b-arten li[data-art=heron]:first-child .runter')), true);
    await tabulatorDo(s, '#b-format');
    await s.klawisz('ArrowDown');
    await tabulatorDo(s, '#b-laden');
    await s.klawisz('Enter');
    const [plik] = await s.pobierane(1);
    assert.equal(plik.nazwa, 'arbeitsblatt.odt');
    assert.deepEqual(plik.bajty, dreiecke('blatt', '6', '120', '--aufgaben', 'heron,konstruieren,trapez', '--format', 'odt').pliki['arbeitsblatt.odt']);
  }));

  for (const szerokosc of [390, 1280]) {
    test(`at ${szerokosc} px axe-core finds nothing with the class test open, a list, notices and a message`, () =>
      naStronie(szerokosc, async (s) => {
        await otworzBlatt(s);
        await komponuj(s, { nummern: '6 470 38', 'b-test': true, 'b-zeit': 700, arten: ['heron', 'konstruieren'] });
        await s.kliknij('#blatt-form button[type=submit]');
        assert.equal(await s.element('#b-zeit-fehler', (e) => e.hidden), false);
        assert.deepEqual(await naruszeniaAxe(s), []);
        await s.wykonaj(() => { document.getElementById('b-zeit').value = '45'; });
        await s.kliknij('#blatt-form button[type=submit]');
        assert.ok(await s.elementy('#b-hinweise li', (l) => l.length) > 0);
        assert.deepEqual(await naruszeniaAxe(s), []);
        const breit = await s.wykonaj(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        assert.equal(breit, 0);
      }));
  }
});
