// What every tab does with its forms: the fields as the module takes them,
// the module's messages beside their fields, downloads, and handlers that
// never leave a JavaScript error behind.
D.formularze = (function () {
  function pola(form) {
    var wynik = {};
    Array.prototype.forEach.call(form.elements, function (el) {
      if (!el.name) return;
      wynik[el.name] = el.type === 'checkbox' ? (el.checked ? '1' : '0') : el.value.trim();
    });
    return wynik;
  }

  function bladStrony(tekst) {
    var p = document.getElementById('fehler-seite');
    p.textContent = tekst;
    p.hidden = !tekst;
  }

  // Shows each message beside its field; focuses the first wrong one (unless
  // told not to). A message without a field of the form goes to the top of
  // the page. True when there was none.
  function pokazBledy(form, bledy, bezFokusu) {
    var pierwszy = null;
    var bezPola = Object.keys(bledy).filter(function (k) {
      return !form.elements[k] || !document.getElementById(form.elements[k].id + '-fehler');
    });
    bladStrony(bezPola.map(function (k) { return bledy[k]; }).join(' '));
    Array.prototype.forEach.call(form.elements, function (el) {
      if (!el.name) return;
      var meldunek = document.getElementById(el.id + '-fehler');
      if (!meldunek) return;
      var blad = bledy[el.name];
      meldunek.textContent = blad || '';
      meldunek.hidden = !blad;
      if (blad) {
        el.setAttribute('aria-invalid', 'true');
        if (!pierwszy) pierwszy = el;
      } else {
        el.removeAttribute('aria-invalid');
      }
    });
    if (pierwszy && !bezFokusu) pierwszy.focus();
    return !pierwszy && bezPola.length === 0;
  }

  function pobierz(nazwa, bajty, typ) {
    var url = URL.createObjectURL(new Blob([bajty], { type: typ || 'application/octet-stream' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = nazwa;
    a.hidden = true;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }

  // A handler that never leaves a JavaScript error: an unexpected one shows
  // as a German message at the top of the page.
  function bezpiecznie(f) {
    return function (ev) {
      try {
        return f(ev);
      } catch (e) {
        if (ev && ev.preventDefault) ev.preventDefault();
        bladStrony(D.modul.gotowy() ? 'Etwas ist schiefgegangen: ' + (e && e.message ? e.message : e)
          : 'Die Seite wird noch vorbereitet; bitte einen Augenblick.');
      }
    };
  }

  function naFormularz(id, f) {
    var form = document.getElementById(id);
    form.addEventListener('submit', bezpiecznie(function (ev) {
      ev.preventDefault();
      f(form);
    }));
    return form;
  }

  // The numbers of a list field ("6 38, 120"), as words.
  function slowa(tekst) {
    return tekst.split(/[\s,]+/).filter(Boolean);
  }

  return {
    pola: pola, pokazBledy: pokazBledy, bladStrony: bladStrony, pobierz: pobierz, bezpiecznie: bezpiecznie,
    naFormularz: naFormularz, slowa: slowa
  };
})();
