// A page open in one of the engines, as the tests use it: the same methods in
// each. An engine's adapter (silnik_puppeteer.mjs, silnik_webkit.mjs) gives
// the few steps it does its own way; what is built on them lives here.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

const LIMIT = 20000;
const pauza = (ms) => new Promise((r) => setTimeout(r, ms));

// A function made in node from its source, to be sent into the page like any
// other (the page's policy allows no eval there).
function funkcja(zrodlo) {
  return new Function(`return (${zrodlo});`)();
}

// A data: address's bytes.
function zDanych(adres) {
  const przecinek = adres.indexOf(',');
  const naglowek = adres.slice(5, przecinek);
  const dane = adres.slice(przecinek + 1);
  return /;base64$/i.test(naglowek) ? Buffer.from(dane, 'base64') : Buffer.from(decodeURIComponent(dane), 'latin1');
}

// A file the browser saved under a name of its own for a repeated download
// ("a(1).svg", "a (1).svg") keeps its name for this comparison.
function bezNumeru(nazwa) {
  const { name, ext } = path.parse(nazwa);
  return name.replace(/ ?\(\d+\)$/, '') + ext;
}

// The files a browser saved into a folder, those it is still writing
// (Firefox's .part) left out.
export function plikiFolderu(folder) {
  return fs.readdirSync(folder).filter((n) => !n.startsWith('.') && !n.endsWith('.part'))
    .map((nazwa) => ({ nazwa, bajty: fs.readFileSync(path.join(folder, nazwa)) }));
}

export class Strona {
  // adres: the address opened. prawdziwePobrane, set by the engine where it
  // can tell: a function giving the files the browser itself saved
  // ({nazwa, bajty} each).
  constructor(adres) {
    this.adres = adres;
    this.prawdziwePobrane = null;
  }

  // --- Given by each engine ---
  // wykonaj(f, ...argumenty): f's result in the page, awaited when a promise
  //   (f's arguments and result as JSON);
  // wstrzyknij(kod): a script's text run in the page by the driver, which
  //   the page's policy does not stop (axe-core);
  // kliknij(selektor, ktory = 0): a real click in the middle of the element
  //   (the ktory-th of those matching);
  // dotknij(selektor, ktory = 0): a finger's tap on the element;
  // wpisz(selektor, tekst): keys typed into the element;
  // klawisz(nazwa): one key pressed where the focus is ('Tab', 'Enter',
  //   'ArrowRight', 'Shift+Tab', ...);
  // pisz(tekst): keys typed where the focus is;
  // rozmiar(szerokosc, wysokosc): the view resized;
  // przeladuj(): the page loaded again from its address;
  // zamknij();
  // bledySilnika(), zapytaniaSilnika(): what the engine's driver reported.
  bledySilnika() { return []; }
  zapytaniaSilnika() { return []; }
  // What keeps the browser from installing the page, where the engine tells.
  bledyInstalacji() { return null; }

  // f(element, ...argumenty) for the first element matching the selector.
  element(selektor, f, ...argumenty) {
    return this.wykonaj(funkcja(`(selektor, ...a) => {
      const e = document.querySelector(selektor);
      if (!e) throw new Error('no element ' + selektor);
      return (${f})(e, ...a);
    }`), selektor, ...argumenty);
  }

  // f(array of elements, ...argumenty) for all that match the selector.
  elementy(selektor, f, ...argumenty) {
    return this.wykonaj(funkcja(`(selektor, ...a) => (${f})(Array.from(document.querySelectorAll(selektor)), ...a)`),
      selektor, ...argumenty);
  }

  // Chooses the option of that value in a <select>, as the browser does when
  // a user picks it: the value set, then input and change.
  wybierz(selektor, wartosc) {
    return this.element(selektor, (e, v) => {
      e.value = v;
      if (e.value !== v) throw new Error(`no option ${v} in ${e.id}`);
      e.dispatchEvent(new Event('input', { bubbles: true }));
      e.dispatchEvent(new Event('change', { bubbles: true }));
    }, wartosc);
  }

  // Clicks every element matching the selector, in document order.
  async kliknijKazdy(selektor) {
    const n = await this.elementy(selektor, (e) => e.length);
    for (let i = 0; i < n; i++) await this.kliknij(selektor, i);
    return n;
  }

  // Waits until f(...argumenty) in the page is true; its value.
  async czekaj(f, ...argumenty) {
    const koniec = Date.now() + LIMIT;
    for (;;) {
      const w = await this.wykonaj(f, ...argumenty);
      if (w) return w;
      if (Date.now() > koniec) throw new Error(`not true in ${LIMIT} ms: ${f}`);
      await pauza(50);
    }
  }

  czekajNa(selektor) {
    return this.czekaj((s) => document.querySelector(s) !== null, selektor);
  }

  // Console errors, uncaught exceptions, what failed to load and what the
  // page's policy refused, so far.
  async bledy() {
    const wStronie = await this.wykonaj(() => window.__dreieckeTesty.bledy);
    return [...this.bledySilnika(), ...wStronie];
  }

  // Every address the page asked for, but those of its own data (data:,
  // blob:): the document itself, what the engine saw requested where it can
  // tell, and the resources the page recorded as loaded.
  async zapytania() {
    const { dokument, zasoby } = await this.wykonaj(() => ({
      dokument: [location.href],
      zasoby: window.__dreieckeTesty.zasoby,
    }));
    const wszystkie = [...dokument, ...this.zapytaniaSilnika(), ...zasoby];
    return [...new Set(wszystkie.filter((a) => !/^(data|blob):/.test(a)))];
  }

  // The downloads so far, {nazwa, bajty} in the order the page made them, up
  // to the first still being read. A file saved by the browser that the page
  // did not hand out through a link is an error.
  async pobrane() {
    const wpisy = await this.wykonaj(() => window.__dreieckeTesty.pobrane);
    for (const w of wpisy) if (w.blad) throw new Error('download ' + w.nazwa + ': ' + w.blad);
    if (this.prawdziwePobrane) {
      const nazwy = new Set(wpisy.map((w) => w.nazwa));
      const obce = this.prawdziwePobrane().filter((p) => !nazwy.has(bezNumeru(p.nazwa)));
      assert.deepEqual(obce.map((p) => p.nazwa), [], 'files the browser saved without a link of the page');
    }
    const czytane = wpisy.findIndex((w) => w.bajty === null && w.dane === null);
    return wpisy.slice(0, czytane < 0 ? wpisy.length : czytane).map((w) => ({
      nazwa: w.nazwa, bajty: w.dane !== null ? zDanych(w.dane) : Buffer.from(w.bajty, 'base64'),
    }));
  }

  // Waits until n downloads in all have arrived and, where the engine can
  // tell, until the browser has saved each of them with the same name and
  // bytes; the downloads.
  async pobierane(n, limit = 10000) {
    const koniec = Date.now() + limit;
    let pobrane = await this.pobrane();
    while (pobrane.length < n && Date.now() < koniec) {
      await pauza(50);
      pobrane = await this.pobrane();
    }
    if (!this.prawdziwePobrane) return pobrane;
    for (;;) {
      const brak = this.niezapisane(pobrane);
      if (!brak.length) return pobrane;
      if (Date.now() > koniec) assert.fail('the browser did not save these as the page handed them out: ' + brak.join(', '));
      await pauza(50);
    }
  }

  // The names of downloads the browser has not saved with their bytes.
  niezapisane(pobrane) {
    const zapisane = this.prawdziwePobrane();
    return [...new Set(pobrane.map((p) => p.nazwa))].filter((nazwa) => {
      const bajty = pobrane.filter((p) => p.nazwa === nazwa).map((p) => p.bajty);
      return !zapisane.some((z) => bezNumeru(z.nazwa) === nazwa && bajty.some((b) => b.equals(z.bajty)));
    });
  }
}
