// The page's service worker, for a page served from a school server or a
// learning platform: it keeps the page, its manifest and its icon, and
// answers from them, so that the installed page works without the network.
// Each build names its own store (the page's SHA-256), so that a new page
// replaces the old one's files as soon as the browser has fetched this worker
// anew; the stores of older builds are dropped.
'use strict';
var SKLAD = 'dreiecke-@WERSJA@';
var PLIKI = ['dreiecke.html', 'dreiecke.webmanifest', 'dreiecke.svg'];

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(SKLAD).then(function (c) { return c.addAll(PLIKI); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (nazwy) {
    return Promise.all(nazwy.filter(function (n) { return n.indexOf('dreiecke-') === 0 && n !== SKLAD; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept files first, whatever the address's query; anything else from
// the network, as without this worker.
self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== self.location.origin) return;
  e.respondWith(caches.open(SKLAD).then(function (c) {
    return c.match(e.request, { ignoreSearch: true });
  }).then(function (odpowiedz) {
    return odpowiedz || fetch(e.request);
  }));
});
