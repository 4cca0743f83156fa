// The sheet's kinds of task: a box for each, in the order in which they take
// turns on the sheet, each with buttons that move it up or down. What is
// ticked, in that order, is the field "aufgaben" (hidden; what the module
// and the address take): "heron,trapez". A field typed elsewhere (an older
// page's link: "Heron, rückwärts") is read by the module as the command line
// reads --aufgaben. The address keeps where the unticked ones stand too
// ("b-arten"), where that is not after the ticked ones in the page's order.
D.blattArten = (function () {
  var M = D.modul;
  var F = D.formularze;
  var pole, lista;
  var PORZADEK;

  function wiersze() { return Array.prototype.slice.call(lista.children); }
  function nazwa(li) { return li.querySelector('strong').textContent; }
  function zaznaczone() {
    return wiersze().filter(function (li) { return li.querySelector('input').checked; })
      .map(function (li) { return li.dataset.art; }).join(',');
  }

  function kolejnosc() { return wiersze().map(function (li) { return li.dataset.art; }); }

  // The rows in this order of their names.
  function ustawKolejnosc(nazwy) {
    nazwy.forEach(function (n) { lista.append(lista.querySelector('li[data-art="' + n + '"]')); });
    przyciski();
  }

  // As the field alone puts them: the ticked ones first, then the others.
  function zwykla() {
    var z = zaznaczone().split(',').filter(Boolean);
    return z.concat(PORZADEK.filter(function (n) { return z.indexOf(n) < 0; }));
  }

  // The first cannot go up, the last not down.
  function przyciski() {
    var w = wiersze();
    w.forEach(function (li, i) {
      li.querySelector('.hoch').disabled = i === 0;
      li.querySelector('.runter').disabled = i === w.length - 1;
    });
  }

  // The boxes into the field, as typing would put it there.
  function zapisz() {
    if (pole.value === zaznaczone()) return;
    pole.value = zaznaczone();
    pole.dispatchEvent(new Event('input', { bubbles: true }));
  }

  // The boxes as the field says: its kinds ticked, first and in its order,
  // the others after them as they stood. A field the module refuses leaves
  // them; its message comes with the sheet.
  function pokaz() {
    var tekst = pole.value;
    if (tekst === zaznaczone()) return;
    var nazwy = [];
    if (tekst.trim()) {
      var odp = M.wywolaj('web_aufgabenarten', { aufgaben: tekst });
      if (!odp.ok) return;
      nazwy = M.naTekst(odp.bajty).split(',');
    }
    var w = wiersze();
    var poKolei = [];
    nazwy.forEach(function (n) {
      var li = w.filter(function (x) { return x.dataset.art === n; })[0];
      if (poKolei.indexOf(li) < 0) poKolei.push(li);
    });
    poKolei.concat(w.filter(function (li) { return poKolei.indexOf(li) < 0; })).forEach(function (li) {
      li.querySelector('input').checked = poKolei.indexOf(li) >= 0;
      lista.append(li);
    });
    przyciski();
  }

  // One place up (-1) or down (1); the focus stays on the row, on its other
  // button where this one can go no further.
  function przesun(li, o) {
    var w = wiersze();
    var i = w.indexOf(li);
    var j = i + o;
    if (j < 0 || j >= w.length) return;
    if (o < 0) lista.insertBefore(li, w[j]); else lista.insertBefore(w[j], li);
    przyciski();
    var przycisk = li.querySelector(o < 0 ? '.hoch' : '.runter');
    (przycisk.disabled ? li.querySelector(o < 0 ? '.runter' : '.hoch') : przycisk).focus();
    document.getElementById('b-arten-stand').textContent =
      nazwa(li) + ' steht jetzt an Stelle ' + (j + 1) + ' von ' + w.length + '.';
    zapisz();
    D.adres.zapisz();
  }

  function start(form) {
    pole = form.elements.aufgaben;
    lista = document.getElementById('b-arten');
    // Before the form hears of it, so that the form's listeners find the
    // field as the boxes are.
    lista.addEventListener('input', F.bezpiecznie(zapisz));
    lista.addEventListener('click', F.bezpiecznie(function (ev) {
      var przycisk = ev.target.closest('button');
      if (przycisk) przesun(przycisk.closest('li'), przycisk.classList.contains('hoch') ? -1 : 1);
    }));
    przyciski();
    PORZADEK = kolejnosc();
  }

  // After the form's fields, whose kinds it orders.
  function doAdresu() {
    D.adres.klucz('b-arten', function () {
      var k = kolejnosc().join(',');
      return k === zwykla().join(',') ? null : k;
    }, function (v) {
      var nazwy = v.split(',');
      if (nazwy.slice().sort().join(',') !== PORZADEK.slice().sort().join(',')) {
        throw D.adres.zly('„b-arten“ ist keine Reihenfolge der Aufgabenarten');
      }
      return nazwy;
    }, function (nazwy) {
      ustawKolejnosc(nazwy || zwykla());
    });
  }

  // The first box, where a message about the kinds sends the focus.
  function pierwsze() { return lista.querySelector('input'); }

  return { start: start, doAdresu: doAdresu, pokaz: pokaz, pierwsze: pierwsze };
})();
