// The page in German, English and the pseudo-language: every text it shows
// comes from the core's catalogue, a switch keeps the design, the practice
// and every window, and the choice survives a reload.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {browserStarten, oeffnen, klicken, meldungBestaetigen, wurzel} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser?.close(); });

// The word lists of the core's and the desktop's checks: the words a text
// may hold outside the catalogue (numbers, units, symbols), and the German
// words an English text must not hold.
const pruefen = fs.readFileSync(path.join(wurzel, 'tests/support/sprache_pruefen.h'), 'utf8');
const liste = (name) =>
  new Set([...pruefen.match(new RegExp(name + '\\{([^}]*)\\}'))[1].matchAll(/"([^"]*)"/g)].map((m) => m[1]));
const ZEICHEN = liste('erlaubt'), DEUTSCH = liste('deutsch');

// The words of s outside its ⟦marked⟧ parts that are not numbers, units or
// symbols.
function unmarkiert(s) {
  let rest = '', tiefe = 0;
  for (const z of s) {
    if (z === '⟦') {
      if (tiefe++ === 0) rest += ' ';
    } else if (z === '⟧') {
      --tiefe;
    } else if (tiefe === 0) {
      rest += z;
    }
  }
  return rest.split(/[^\p{L}]+/u).filter((w) => w.length > 1 && !ZEICHEN.has(w));
}

// German words and letters in an English text.
const deutscheWoerter = (t) => [...t.split(/[^A-Za-z]+/).filter((w) => DEUTSCH.has(w)),
  ...(t.match(/[äöüÄÖÜß]/g) || [])];

// Every text the page shows now: the title, each visible element's own
// text, tooltips and labels, field values and a list's choices. (What the
// core draws on a surface its own tests check in the pseudo-language.)
function sichtbareTexte(page) {
  return page.evaluate(() => {
    const texte = [document.title];
    for (const e of document.querySelectorAll('body *')) {
      if (!e.checkVisibility({checkVisibilityCSS: true})) continue;
      for (const k of e.childNodes) if (k.nodeType === Node.TEXT_NODE && k.data.trim()) texte.push(k.data);
      for (const a of ['title', 'aria-label']) if (e.getAttribute(a)) texte.push(e.getAttribute(a));
      if (e.tagName === 'INPUT' && e.type !== 'radio' && e.value) texte.push(e.value);
      if (e.tagName === 'SELECT') for (const o of e.options) texte.push(o.textContent);
    }
    return texte;
  });
}

// The texts of "Extras" and of each of its submenus, opened one after
// another.
async function menueTexte(page) {
  await page.locator('#menue_Extras').click();
  const texte = await sichtbareTexte(page);
  const untermenues = async (ebene) => {
    const unter = page.locator(`.menue[data-ebene="${ebene}"] > .eintrag.unter`);
    for (let i = 0; i < await unter.count(); ++i) {
      await unter.nth(i).hover({force: true});
      const menue = page.locator(`.menue[data-ebene="${ebene + 1}"]`);
      texte.push(...await menue.evaluate((m) =>
        [...m.querySelectorAll('.eintrag')].flatMap((e) => [e.childNodes[0].data, e.title].filter(Boolean))));
      await untermenues(ebene + 1);
    }
  };
  await untermenues(0);
  // A press on the page's background closes the menus.
  await page.evaluate(() => document.body.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true})));
  await page.locator('.menue').first().waitFor({state: 'detached'});
  return texte;
}

const sprache = (page, s) => page.evaluate((s) => Zirkulon.sprache(s), s);
const befehl = (page, b) => page.evaluate((b) => Zirkulon.befehl(b), b);

// The start example computed, NW 1 shown, the response window open.
async function entwurf(page) {
  await page.locator('#RG_z_be_0').check();
  for (const k of ['B_ein', 'B_nw_rechnen', 'B_norm_nw1']) await klicken(page, k);
  await befehl(page, {b: 'aktion', name: 'Frequenzgang'});
  await page.locator('#frequenzfenster').waitFor();
}

// Task 4711 answered with a sign slip: the verdict stands in the window.
async function uebung(page) {
  await befehl(page, {b: 'aufgabe', nummer: 4711});
  await page.locator('#uebung').waitFor();
  await page.locator('#uebung_laengs').fill('-0.3037');
  await page.locator('#uebung_quer').fill('-0.4318');
  // By keyboard: the response window may stand over the practice's.
  await page.locator('#uebung_quer').press('Enter');
  await page.waitForFunction(() => document.getElementById('uebung_urteil').textContent !== '');
}

// In the pseudo-language every text is marked: one that is not was written
// outside the catalogue, or was not taken anew on the switch.
test('every text the page shows comes from the catalogue', async () => {
  const {page, fehler} = await oeffnen(browser);
  await entwurf(page);
  // The overview open across the switch stays, in the new language.
  await befehl(page, {b: 'menue', name: 'est1'});
  await sprache(page, 'pseudo');
  assert.equal(await page.locator('#fenster2').isVisible(), true);
  const texte = await sichtbareTexte(page);
  await klicken(page, 'B_ende2');
  texte.push(...await menueTexte(page));
  await befehl(page, {b: 'menue', name: 'Signalverhaeltnisse'});
  await befehl(page, {b: 'klick', name: 'B_verh1'});
  texte.push(...await sichtbareTexte(page));
  // The sheet's dialog, before a practice locks it.
  const blatt = page.evaluate(() => new Promise((fertig) => {
    document.getElementById('blatt_dialog').addEventListener('close', fertig, {once: true});
  }));
  await page.locator('#menue_Extras').click();
  await page.locator('.menue[data-ebene="0"] > .eintrag.unter', {hasText: 'Übung'}).hover({force: true});
  await page.locator('.menue[data-ebene="1"] > .eintrag', {hasText: 'Übungsblatt'}).click();
  await page.locator('#blatt_dialog[open]').waitFor();
  texte.push(...await sichtbareTexte(page));
  await page.locator('#blatt_abbrechen').click();
  await blatt;
  await uebung(page);
  texte.push(...await sichtbareTexte(page));
  await befehl(page, {b: 'uebung_art', technisch: true});
  texte.push(...await sichtbareTexte(page));
  // A message box: its title, text and button.
  const meldung = befehl(page, {b: 'aufgabe', nummer: 1000003});
  await page.locator('#meldung[open]').waitFor();
  texte.push(...await sichtbareTexte(page));
  await meldungBestaetigen(page);
  await meldung;

  const fremd = texte.filter((t) => unmarkiert(t).length);
  assert.deepEqual(fremd, []);
  assert.deepEqual(fehler, []);
  await page.context().close();
});

// Extras ▸ Sprache ▸ a language, as the user picks it in either language.
const sprachmenue = (page) =>
  page.locator('.menue[data-ebene="0"] > .eintrag.unter', {hasText: /^(Sprache|Language)$/});
async function spracheWaehlen(page, name) {
  await page.locator('#menue_Extras').click();
  await sprachmenue(page).hover({force: true});
  await page.locator('.menue[data-ebene="1"] > .eintrag', {hasText: name}).click();
  await page.waitForFunction((lang) => document.documentElement.lang === lang, name === 'English' ? 'en' : 'de');
}

// What the switch must keep: the model's view but its texts, the fields,
// the practice's answer and where each window stands.
const zustand = (page) => page.evaluate(() => {
  const a = Zirkulon.ansicht();
  const wert = (id) => document.getElementById(id).value;
  return {felder: a.felder, karte: a.karte, frequenzgang: a.frequenzgang, uebung: a.uebung.nummer,
    antwort: [wert('uebung_laengs'), wert('uebung_quer'), wert('uebung_nummer')],
    fenster: ['frequenzfenster', 'uebung'].map((id) => {
      const f = document.getElementById(id);
      return [f.hidden, f.style.left, f.style.top];
    })};
});

// English and back keeps the design, NW 1, the response window and the
// practice with its verdict; German comes back exactly as it was.
test('a switch to English and back keeps every window', async () => {
  const {page, fehler} = await oeffnen(browser);
  await entwurf(page);
  await uebung(page);
  await page.locator('#uebung_laengs').fill('0.5');  // typed, not checked yet
  const vorher = await zustand(page);
  const deutsch = [...await sichtbareTexte(page), ...await menueTexte(page)];

  await spracheWaehlen(page, 'English');
  assert.deepEqual(await zustand(page), vorher);
  const englisch = [...await sichtbareTexte(page), ...await menueTexte(page)];
  assert.deepEqual(englisch.filter((t) => deutscheWoerter(t).length), []);
  assert.match(await page.locator('#uebung_urteil').textContent(), /^Wrong/);
  assert.equal(await page.locator('#menue_Extras').textContent(), ' Extras ');

  await spracheWaehlen(page, 'Deutsch');
  assert.deepEqual(await zustand(page), vorher);
  assert.deepEqual([...await sichtbareTexte(page), ...await menueTexte(page)], deutsch);
  assert.deepEqual(fehler, []);
  await page.context().close();
});

// The choice is the browser's to remember; a stored value the page does
// not know is German.
test('the language chosen survives a reload', async () => {
  const {page, fehler} = await oeffnen(browser);
  await spracheWaehlen(page, 'English');
  const neuLaden = async () => {
    await page.reload();
    await meldungBestaetigen(page, 'Z I R K U L O N');
    await page.waitForSelector('body[data-bereit="1"]');
    return page.evaluate(() => [document.documentElement.lang, Zirkulon.ansicht().sprache,
      document.getElementById('menue_est1').textContent.trim()]);
  };
  assert.deepEqual(await neuLaden(), ['en', 'en', 'Show all matching networks']);
  await page.locator('#menue_Extras').click();
  await sprachmenue(page).hover({force: true});
  assert.deepEqual(await page.locator('.menue[data-ebene="1"] > .eintrag.an').allTextContents(), ['English']);
  await page.evaluate(() => localStorage.setItem('zirkulon.sprache', 'fr'));
  assert.deepEqual(await neuLaden(), ['de', 'de', 'Alle Transformations-Netzwerke darstellen']);
  assert.deepEqual(fehler, []);
  await page.context().close();
});

// Every radio group's items, in either language, stand side by side inside
// the group: none runs under the next one's button or past the frame.
test('the radio groups keep their items apart in English too', async () => {
  const {page, fehler} = await oeffnen(browser);
  const ueberlappungen = () => page.evaluate(() => {
    const falsch = [];
    for (const g of document.querySelectorAll('fieldset.gruppe')) {
      const rahmen = g.getBoundingClientRect();
      const items = [...g.querySelectorAll(':scope > label')].map((l) => [l.textContent, l.getBoundingClientRect()]);
      for (const [t, r] of items) {
        if (r.right > rahmen.right + 0.5) falsch.push(`${t} past the frame`);
        for (const [u, s] of items)
          if (t !== u && r.left < s.left && r.right > s.left + 0.5 && r.top < s.bottom && s.top < r.bottom)
            falsch.push(`${t} under ${u}`);
      }
    }
    return falsch;
  });
  assert.deepEqual(await ueberlappungen(), []);
  await spracheWaehlen(page, 'English');
  assert.deepEqual(await ueberlappungen(), []);
  assert.deepEqual(fehler, []);
  await page.context().close();
});
