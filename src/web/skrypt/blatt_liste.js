// The sheet's chosen triangles: the numbers field (hidden; what the module
// and the address take, "6 38 120") shown as a list, each entry with a
// button that takes it off; the number field beside adds one or several
// ("6 38, 120"), each checked as the command line checks it, each once.
D.blattListe = (function () {
  var M = D.modul;
  var F = D.formularze;
  var pole, lista, pokazane = null;

  function el(id) { return document.getElementById(id); }
  function numery() { return F.slowa(pole.value); }

  // The list as the field says; drawn again only when that changed.
  function pokaz() {
    var n = numery();
    if (n.join(' ') === pokazane) return;
    pokazane = n.join(' ');
    lista.textContent = '';
    n.forEach(function (nr, i) {
      var li = document.createElement('li');
      var tekst = document.createElement('span');
      tekst.textContent = 'Dreieck ' + nr;
      var przycisk = document.createElement('button');
      przycisk.type = 'button';
      var kto = document.createElement('span');
      kto.className = 'unsichtbar';
      kto.textContent = 'Dreieck ' + nr + ' ';
      przycisk.append(kto, 'entfernen');
      przycisk.addEventListener('click', F.bezpiecznie(function () { usun(i); }));
      li.append(tekst, przycisk);
      lista.append(li);
    });
    lista.hidden = n.length === 0;
    el('b-liste-leer').hidden = n.length > 0;
  }

  // The field changed as typing would change it: the address and the
  // preview follow.
  function ustaw(n, stand) {
    pole.value = n.join(' ');
    pokaz();
    el('b-liste-stand').textContent = stand;
    pole.dispatchEvent(new Event('input', { bubbles: true }));
  }

  // The focus goes to the entry that took its place, else the one before,
  // else to the number field.
  function usun(i) {
    var n = numery();
    var nr = n.splice(i, 1)[0];
    ustaw(n, 'Dreieck ' + nr + ' entfernt.');
    var przyciski = lista.querySelectorAll('button');
    (przyciski[Math.min(i, przyciski.length - 1)] || el('b-neu')).focus();
  }

  function bladDodania(tekst) {
    var wpis = el('b-neu');
    el('b-neu-fehler').textContent = tekst || '';
    el('b-neu-fehler').hidden = !tekst;
    if (tekst) {
      wpis.setAttribute('aria-invalid', 'true');
      wpis.focus();
    } else {
      wpis.removeAttribute('aria-invalid');
    }
  }

  // What the number field holds, added behind the list: all or, with a
  // wrong one, none.
  function dodajWpisane() {
    var wpis = el('b-neu');
    var slowa = F.slowa(wpis.value);
    if (!slowa.length) slowa = [''];
    var n = numery();
    var juz = [];
    for (var i = 0; i < slowa.length; i++) {
      var odp = M.wywolaj('web_nummer', { nr: slowa[i] });
      if (!odp.ok) return bladDodania(odp.bledy.nr);
      var nr = M.naTekst(odp.bajty);
      if (n.indexOf(nr) >= 0) juz.push(nr); else n.push(nr);
    }
    bladDodania(null);
    wpis.value = '';
    ustaw(n, juz.length ? 'Schon auf dem Arbeitsblatt: ' + juz.join(' ') + '.'
      : 'Auf dem Arbeitsblatt: ' + n.join(' ') + '.');
  }

  // Triangle nr from the catalogue; what the page tells about it.
  function dodajNumer(nr) {
    var n = numery();
    var juz = n.indexOf(String(nr)) >= 0;
    if (!juz) {
      n.push(String(nr));
      ustaw(n, '');
    }
    return (juz ? 'Dreieck ' + nr + ' steht schon auf dem Arbeitsblatt: ' : 'Auf dem Arbeitsblatt: ') +
      n.join(' ') + '.';
  }

  function start(form) {
    pole = form.elements.nummern;
    lista = el('b-liste');
    el('b-hinzu').addEventListener('click', F.bezpiecznie(dodajWpisane));
    // Enter in the number field adds, it does not make the sheet.
    el('b-neu').addEventListener('keydown', F.bezpiecznie(function (ev) {
      if (ev.key !== 'Enter') return;
      ev.preventDefault();
      dodajWpisane();
    }));
    pokaz();
  }

  return { start: start, pokaz: pokaz, dodajNumer: dodajNumer };
})();
