// The page's folder served from the loopback, for the tests and the
// benchmarks; needs no npm module.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

// A folder served from the loopback, as a school server serves the page's
// folder (compressed with gzip where the browser takes it, as Debian's Apache
// and nginx do for text out of the box): adres(name) of a file, the paths
// asked for so far, wylacz() to answer nothing any more (as with the network
// gone), zamknij().
const TYPY = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml' };
export async function serwujFolder(folder) {
  const zapytania = [];
  const serwer = http.createServer((z, o) => {
    const sciezka = decodeURIComponent(new URL(z.url, 'http://x').pathname);
    zapytania.push(sciezka);
    const plik = path.join(folder, path.basename(sciezka));
    if (path.dirname(sciezka) !== '/' || !fs.existsSync(plik) || !TYPY[path.extname(plik)]) {
      o.writeHead(404);
      o.end();
      return;
    }
    let tresc = fs.readFileSync(plik);
    const naglowki = { 'Content-Type': TYPY[path.extname(plik)], 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    if (/\bgzip\b/.test(z.headers['accept-encoding'] || '')) {
      tresc = zlib.gzipSync(tresc);
      naglowki['Content-Encoding'] = 'gzip';
    }
    naglowki['Content-Length'] = tresc.length;
    o.writeHead(200, naglowki);
    o.end(tresc);
  });
  await new Promise((r) => serwer.listen(0, '127.0.0.1', r));
  const zamknij = () => new Promise((r) => {
    serwer.closeAllConnections();
    serwer.close(() => r());
  });
  return {
    adres: (nazwa) => `http://127.0.0.1:${serwer.address().port}/${nazwa}`,
    zapytania,
    wylacz: zamknij,
    zamknij: () => (serwer.listening ? zamknij() : Promise.resolve()),
  };
}
