// Composing the worksheet as a teacher does, for the tests: the triangles
// added by number, the kinds of task ticked and put in order with their
// buttons, the other controls filled as wypelnij fills them.
import { wypelnij } from './pomocnicze.mjs';

// Numbers typed into the number field ("6 38 120") and added.
export async function dodajNumery(s, tekst) {
  await s.wpisz('#b-neu', String(tekst));
  await s.kliknij('#b-hinzu');
}

// The kinds (names as the boxes' rows name them) ticked, in this order, the
// others not: each moved up with its "nach oben" button.
export async function ustawArten(s, arten) {
  const stan = () => s.elementy('#b-arten li', (w) => w.map((li) => [li.dataset.art, li.querySelector('input').checked]));
  for (const [art, zaznaczona] of await stan()) {
    if (zaznaczona !== arten.includes(art)) await s.kliknij(`#b-art-${art}`);
  }
  for (const [i, art] of arten.entries()) {
    while ((await stan()).findIndex(([a]) => a === art) > i) await s.kliknij(`#b-arten li[data-art="${art}"] .hoch`);
  }
}

// The sheet's form: nummern and arten as above, the other fields by id.
export async function komponuj(s, { nummern, arten, ...pola }) {
  await wypelnij(s, 'blatt-form', pola);
  if (nummern !== undefined) await dodajNumery(s, nummern);
  if (arten) await ustawArten(s, arten);
}
