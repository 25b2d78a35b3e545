// The practice window and the exercise sheet, driven as a student does.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {browserStarten, oeffnen, meldungBestaetigen} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser?.close(); });

// Extras ▸ Übung ▸ item; the item's state when it is not to be clicked.
async function uebungMenue(page, eintrag, klicken = true) {
  await page.locator('#menue_Extras').click();
  // The submenu may open over its own entry near the window's edge.
  await page.locator('.menue .eintrag.unter', {hasText: 'Übung'}).hover({force: true});
  const e = page.getByRole('menuitem', {name: eintrag, exact: true});
  if (klicken) return e.click();
  const aus = await e.evaluate((x) => x.classList.contains('aus'));
  // A press on the page's background closes the menus.
  await page.evaluate(() => document.body.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true})));
  return aus;
}

const urteil = (page) => page.locator('#uebung_urteil');
const hintergrund = (page) => urteil(page).evaluate((e) => e.style.background);

// Task 4711: z aus = 1.45 + j0.65, z ein = 1.3 - j0.55. Right, a sign
// slip, an unreadable value, a number beyond the tasks, the solution and
// back; the main window locks what would give the answer away, and the
// window leaves the task's markers in view.
test('a task answered right, with a slip, then solved and ended', async () => {
  const {page, fehler} = await oeffnen(browser);
  assert.equal(await uebungMenue(page, 'Übungsblatt…', false), false);
  await uebungMenue(page, 'Neue Aufgabe…');
  await page.locator('#uebung').waitFor();
  await page.locator('#uebung_nummer').fill('4711');
  await page.locator('#uebung_nummer').press('Enter');
  await page.waitForFunction(() => Zirkulon.ansicht().uebung.nummer === 4711);
  assert.equal(await page.locator('#uebung_text').textContent(),
    'Transformieren Sie  z aus = 1.45 + j (0.65)  in  z ein = 1.30 + j (-0.55).');
  assert.equal(await page.locator('#RG_z_be_0').isDisabled(), true);
  assert.equal(await uebungMenue(page, 'Übungsblatt…', false), true);

  // Each marker's pixel shows the chart, not the window.
  const verdeckt = await page.evaluate(() => {
    const r = document.getElementById('diagramm').getBoundingClientRect();
    const k = r.width / 1024;
    return Zirkulon.ansicht().uebung.marken.map(([x, y]) =>
      document.elementFromPoint(r.left + (x + 0.5) * k, r.top + (y + 0.5) * k).id);
  });
  assert.deepEqual(verdeckt, ['diagramm', 'diagramm']);

  // By keyboard: Return moves from x to b and checks after b.
  await page.locator('#uebung_laengs').fill('-0.3037');
  await page.locator('#uebung_laengs').press('Enter');
  await page.keyboard.type('0.4318');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('uebung_urteil').textContent !== '');
  assert.match(await urteil(page).textContent(), /^Richtig: das ist NW 1\. /);
  assert.equal(await hintergrund(page), 'rgb(0, 255, 0)');

  await page.locator('#uebung_quer').fill('-0.4318');
  await page.locator('#uebung_pruefen').click();
  await page.waitForFunction(() => document.getElementById('uebung_urteil').textContent.startsWith('Falsch'));
  assert.match(await urteil(page).textContent(),
    /^Falsch: am Ende bleibt \|Γ\| = .*\nDas Vorzeichen des Querelements ist falsch\.$/);
  assert.notEqual(await hintergrund(page), 'rgb(0, 255, 0)');

  // A value the fields cannot read is named, and its field has the focus.
  await page.locator('#uebung_quer').fill('abc');
  await page.locator('#uebung_pruefen').click();
  assert.equal(await meldungBestaetigen(page), 'b: Ihre Eingabe   abc\nenthält unzulässige Zeichen!');
  await page.waitForFunction(() => document.activeElement.id === 'uebung_quer');

  await page.locator('#uebung_nummer').fill('1000003');
  await page.locator('#uebung_laden').click();
  assert.equal(await meldungBestaetigen(page), 'Aufgaben gibt es mit den Nummern 0 bis 999999.');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().uebung.nummer), 4711);

  await page.locator('#uebung_loesung').click();
  await page.waitForFunction(() => document.getElementById('uebung_urteil').textContent.startsWith('Lösung'));
  assert.equal(await urteil(page).textContent(),
    'Lösung:\nNW 1 (Struktur 1):  x = -0.3037,  b = 0.4318\nNW 2 (Struktur 1):  x = -0.9963,  b = 0.1202\n' +
    'NW 3 (Struktur 2):  x = -1.3075,  b = -0.0772\nNW 4 (Struktur 2):  x = 0.2075,  b = 0.5920');
  assert.equal(await hintergrund(page), '');
  assert.equal(await uebungMenue(page, 'Übungsblatt…', false), false);

  await page.locator('#uebung_ende').click();
  await page.locator('#uebung').waitFor({state: 'hidden'});
  assert.equal(await page.locator('#RG_z_be_0').isDisabled(), false);
  assert.deepEqual(fehler, []);
  await page.context().close();
});

// A technical task: the part fields take their kinds, which reach the
// check.
test('a technical task is answered with parts and their kinds', async () => {
  const {page} = await oeffnen(browser);
  await uebungMenue(page, 'Neue Aufgabe…');
  await page.locator('#uebung_nummer').fill('4711');
  await page.locator('#uebung_laden').click();
  await page.locator('#uebung_technisch').check();
  await page.waitForFunction(() => Zirkulon.ansicht().uebung.technisch);
  assert.equal(await page.locator('#uebung_laengs_name').textContent(), 'Längselement (Wert in H oder F)');
  assert.match(await page.locator('#uebung_text').textContent(), /Z aus = 145\.00 \+ j \(65\.00\) Ω/);
  const antworten = async (laengsArt) => {
    await page.locator('#uebung_laengs_art').selectOption({label: laengsArt});
    await page.locator('#uebung_quer_art').selectOption({label: 'C (F)'});
    await page.locator('#uebung_laengs').fill('5.24E-10');
    await page.locator('#uebung_quer').fill('6.87E-11');
    await page.locator('#uebung_pruefen').click();
    await page.waitForFunction(() => document.getElementById('uebung_urteil').textContent !== '');
    return urteil(page).textContent();
  };
  assert.match(await antworten('C (F)'), /^Richtig: das ist NW 1\./);
  assert.match(await antworten('L (H)'), /^Falsch/);
  await page.context().close();
});

// The sheet's dialog refuses a range beyond the tasks and stays open; the
// sheet has a page per task, then one of solution per task, and prints as
// those pages alone.
test('the exercise sheet', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.evaluate(() => { window.print = () => { window.gedruckt = (window.gedruckt || 0) + 1; }; });
  await uebungMenue(page, 'Übungsblatt…');
  await page.locator('#blatt_dialog[open]').waitFor();
  for (const [start, anzahl, meldung] of [
    ['999999', '2', 'Ab Nummer 999999 gibt es nur noch 1 Aufgabe; die Anzahl muss 1 sein.'],
    ['999990', '50', 'Ab Nummer 999990 gibt es noch 10 Aufgaben; die Anzahl muss zwischen 1 und 10 liegen.'],
  ]) {
    await page.locator('#blatt_start').fill(start);
    await page.locator('#blatt_anzahl').fill(anzahl);
    await page.locator('#blatt_ok').click();
    assert.equal(await meldungBestaetigen(page), 'Aufgaben gibt es mit den Nummern 0 bis 999999.\n' + meldung);
    assert.equal(await page.locator('#blatt_dialog').evaluate((d) => d.open), true);
  }
  await page.locator('#blatt_start').fill('4711');
  await page.locator('#blatt_anzahl').fill('2');
  // Return is OK.
  await page.locator('#blatt_anzahl').press('Enter');
  await page.locator('#blatt:not([hidden])').waitFor();
  await page.waitForFunction(() => window.gedruckt === 1);

  const seiten = await page.locator('.blattseite').evaluateAll((s) => s.map((x) => ({
    kopf: x.querySelector('h1').textContent, text: x.querySelector('p').textContent,
    zeilen: x.querySelector('.antwort').textContent,
    bild: [x.querySelector('img').naturalWidth, x.querySelector('img').naturalHeight]})));
  const text4711 = 'Transformieren Sie  z aus = 1.45 + j (0.65)  in  z ein = 1.30 + j (-0.55).';
  const antwort = 'Struktur:  ______     x = __________     b = __________\nNetzwerk (NW 1 … 4):  ______';
  assert.deepEqual(seiten.map((s) => s.kopf),
    ['Übungsblatt – Aufgabe 4711', 'Übungsblatt – Aufgabe 4712',
      'Lösung zu Aufgabe 4711', 'Lösung zu Aufgabe 4712']);
  assert.equal(seiten[0].text, text4711);
  assert.equal(seiten[2].text, text4711);
  assert.equal(seiten[0].zeilen, antwort);
  assert.equal(seiten[1].zeilen, antwort);
  assert.equal(seiten[2].zeilen,
    'NW 1 (Struktur 1):  x = -0.3037,  b = 0.4318\nNW 2 (Struktur 1):  x = -0.9963,  b = 0.1202\n' +
    'NW 3 (Struktur 2):  x = -1.3075,  b = -0.0772\nNW 4 (Struktur 2):  x = 0.2075,  b = 0.5920');
  // Charts at print resolution: the chart alone on a task's page, the
  // whole picture on a solution's.
  assert.deepEqual(seiten.map((s) => s.bild), [[1935, 2115], [1935, 2115], [3060, 2220], [3060, 2220]]);

  // On paper only the sheet, a page each.
  await page.emulateMedia({media: 'print'});
  assert.equal(await page.locator('#buehne').isVisible(), false);
  const pdf = (await page.pdf({preferCSSPageSize: true})).toString('latin1');
  assert.equal(pdf.match(/\/Type\s*\/Page(?!s)/g).length, 4);
  await page.emulateMedia({media: 'screen'});

  await page.locator('#blatt_schliessen').click();
  await page.locator('#blatt').waitFor({state: 'hidden'});
  assert.equal(await page.locator('#buehne').isVisible(), true);
  assert.deepEqual(fehler, []);
  await page.context().close();
});

// A long sheet shows how far it has come, page by page, and the bar goes
// when the sheet is there.
test('a sheet of many tasks shows its progress while its pages are drawn', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.evaluate(() => { window.print = () => { window.gedruckt = true; }; });
  await uebungMenue(page, 'Übungsblatt…');
  await page.locator('#blatt_start').fill('100');
  await page.locator('#blatt_anzahl').fill('12');
  await page.locator('#blatt_ok').click();
  await page.locator('#blatt_fortschritt').waitFor();
  const stand = await page.evaluate(() => new Promise((fertig) => {
    const gesehen = [];
    const schauen = () => {
      const p = document.getElementById('blatt_fortschritt');
      if (!p) return fertig(gesehen);
      gesehen.push([p.value, p.max, p.nextElementSibling.textContent]);
      setTimeout(schauen, 5);
    };
    schauen();
  }));
  assert.ok(stand.length >= 3, `the bar was seen ${stand.length} times`);
  assert.ok(stand.every(([, max]) => max === 24));
  assert.ok(stand.some(([wert]) => wert > 0) && stand.some(([wert]) => wert < 12), JSON.stringify(stand));
  for (let i = 1; i < stand.length; ++i) assert.ok(stand[i][0] >= stand[i - 1][0], 'it only grows');
  assert.match(stand[stand.length - 1][2], /^Seite \d+ von 24$/);
  await page.waitForFunction(() => window.gedruckt);
  assert.equal(await page.locator('.blattseite').count(), 24);
  assert.equal(await page.locator('#blatt_fortschritt').count(), 0);
  assert.deepEqual(fehler, []);
});
