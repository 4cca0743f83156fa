// What the tests put into the page before its own script, the same in every
// engine (its source is sent to the browser, so it uses nothing from
// outside): the files the page hands out for download, with their bytes,
// read back from the blob (or data: address) of each <a download> it
// clicks, as a user's click or the script's a.click(); the addresses of the
// resources the page loaded; what failed to load and what the page's policy
// refused; and, for an engine whose driver reports neither, console errors
// and uncaught exceptions.
// Everything is kept in window.__dreieckeTesty.
export function warstwaStrony(bledyZeStrony) {
  const stan = { pobrane: [], zasoby: [], bledy: [] };
  Object.defineProperty(window, '__dreieckeTesty', { value: stan });

  // The blobs behind the addresses the page made, kept after it frees them.
  const bloby = new Map();
  const utworz = URL.createObjectURL;
  URL.createObjectURL = function (obiekt) {
    const adres = utworz.call(this, obiekt);
    if (obiekt instanceof Blob) bloby.set(adres, obiekt);
    return adres;
  };

  function base64(bufor) {
    const b = new Uint8Array(bufor);
    let tekst = '';
    for (let i = 0; i < b.length; i += 0x8000) tekst += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
    return btoa(tekst);
  }

  // A click on a link with a download name: recorded at once (a browser may
  // have saved the file before a later task runs), and dropped again once
  // the click has run its course if a handler cancelled it.
  function klikniete(a, zdarzenie) {
    if (!a.hasAttribute('download')) return;
    const adres = a.href;
    const wpis = { nazwa: a.download, bajty: null, dane: null, blad: null };
    stan.pobrane.push(wpis);
    if (zdarzenie) {
      setTimeout(() => {
        if (zdarzenie.defaultPrevented) stan.pobrane.splice(stan.pobrane.indexOf(wpis), 1);
      }, 0);
    }
    if (adres.startsWith('data:')) {
      wpis.dane = adres;
    } else if (bloby.has(adres)) {
      bloby.get(adres).arrayBuffer().then((b) => { wpis.bajty = base64(b); }, (e) => { wpis.blad = String(e); });
    } else {
      wpis.blad = 'a download from neither a blob made by the page nor a data: address: ' + adres;
    }
  }
  window.addEventListener('click', (e) => {
    const a = e.target instanceof Element ? e.target.closest('a[download]') : null;
    if (a) klikniete(a, e);
  }, true);
  // A link clicked while in no document sends its click event nowhere.
  const klik = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.isConnected) klikniete(this, null);
    return klik.call(this);
  };

  new PerformanceObserver((lista) => {
    for (const w of lista.getEntries()) stan.zasoby.push(w.name);
  }).observe({ type: 'resource', buffered: true });

  // What failed to load and what the page's policy refused: a fault in
  // every engine, whether or not its driver reports it (Firefox's does not).
  window.addEventListener('error', (e) => {
    if (e.target instanceof Element) {
      stan.bledy.push(`failed to load: <${e.target.localName}> ${e.target.currentSrc || e.target.src || e.target.href || ''}`);
    }
  }, true);
  document.addEventListener('securitypolicyviolation',
    (e) => stan.bledy.push(`refused by the page's policy (${e.effectiveDirective}): ${e.blockedURI}`));

  // Console errors and uncaught exceptions, for an engine whose driver does
  // not report them.
  if (!bledyZeStrony) return;
  const tekst = (x) => (x instanceof Error ? x.message : String(x));
  const blad = console.error;
  console.error = function (...argumenty) {
    stan.bledy.push('console: ' + argumenty.map(tekst).join(' '));
    return blad.apply(this, argumenty);
  };
  window.addEventListener('error', (e) => {
    if (!(e.target instanceof Element)) {
      stan.bledy.push('exception: ' + (e.error != null ? tekst(e.error) : `${e.message} (${e.filename}:${e.lineno}:${e.colno})`));
    }
  }, true);
  window.addEventListener('unhandledrejection', (e) => stan.bledy.push('exception: ' + tekst(e.reason)));
}
