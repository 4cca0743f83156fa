// The page where it is served, in the engine of this run: from the build's
// folder on the loopback (as from a school server) its service worker takes
// over and the manifest is there, chromium finds nothing that keeps it from
// installing the page, and with the server gone the page starts again from
// the worker's store and still makes the command line's files. Opened as a
// file it registers nothing (the other tests open it so).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { dreiecke, przegladarkaPliku, serwujFolder, STRONA, wierszeTabeli } from './pomocnicze.mjs';

const przegladarka = przegladarkaPliku();
const FOLDER = path.dirname(STRONA);
let serwer;
before(async () => { serwer = await serwujFolder(FOLDER); });
after(async () => { await serwer?.zamknij(); });

describe('installable where served', () => {
  test('the folder holds what the manifest names', () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(FOLDER, 'dreiecke.webmanifest'), 'utf8'));
    assert.equal(manifest.start_url, 'dreiecke.html');
    assert.equal(manifest.lang, 'de');
    for (const plik of [manifest.start_url, ...manifest.icons.map((i) => i.src)]) {
      assert.ok(fs.existsSync(path.join(FOLDER, plik)), plik);
    }
    assert.match(fs.readFileSync(path.join(FOLDER, 'dreiecke-sw.js'), 'utf8'), /'dreiecke-[0-9a-f]{64}'/);
  });

  test('served: the worker takes over, the manifest is linked, and without the server the page still works', async () => {
    const s = await przegladarka.otworz(1280, { adres: serwer.adres('dreiecke.html') });
    try {
      await s.czekaj(() => Boolean(navigator.serviceWorker?.controller && document.querySelector('link[rel=manifest]')));
      assert.equal(await s.element('link[rel=manifest]', (l) => l.href), serwer.adres('dreiecke.webmanifest'));
      // Each test page has a browser context of its own, which chromium
      // counts as incognito, where it installs nothing: that one is ours.
      const instalacja = await s.bledyInstalacji();
      if (instalacja !== null) assert.deepEqual(instalacja.filter((b) => b !== 'in-incognito'), []);
      assert.deepEqual(await s.bledy(), []);

      await serwer.wylacz();
      const przed = serwer.zapytania.length;
      await s.przeladuj();
      await s.czekajNa('body.bereit');
      assert.equal(serwer.zapytania.length, przed);
      assert.equal((await wierszeTabeli(s)).length, 973);
      await s.kliknij('#reiter-konstruktion');
      await s.kliknij('#paar button[type=submit]');
      await s.kliknij('#dateien button.datei');
      const [plik] = await s.pobierane(1);
      assert.deepEqual(plik.bajty, dreiecke('paar', '6', '38').pliki['dreieck_6_38.zir']);
      assert.deepEqual(await s.bledy(), []);
    } finally {
      await s.zamknij();
    }
  });
});
