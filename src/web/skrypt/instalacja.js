// Installable where the page is served (a school server over HTTPS, or the
// loopback for a trial): its service worker, dreiecke-sw.js beside it, keeps
// the page for use without the network, and once the worker is there the
// manifest, dreiecke.webmanifest, lets the browser install the page. Opened
// as a file, or served without those files, the page stays as it is.
D.instalacja = (function () {
  function serwowana() {
    if (location.protocol === 'https:') return true;
    return location.protocol === 'http:' && /^(localhost|127\.0\.0\.1|\[::1\])$/.test(location.hostname);
  }

  function start() {
    if (!serwowana() || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('dreiecke-sw.js').then(function () {
      var manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'dreiecke.webmanifest';
      document.head.appendChild(manifest);
    }, function () {});
  }

  return { start: start };
})();
