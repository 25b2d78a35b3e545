// Extras ▸ Netzform ▸ Leitungsdaten… on the page: the dialog refuses a
// value and stays open with the focus there; a stub of Z0 = 2 Rb gives the
// open stub match its longer stub, and undo the one of Z0 = Rb.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {browserStarten, oeffnen, klicken, meldungBestaetigen, offeneMeldung} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

async function netzformMenue(page, name) {
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag.unter', {hasText: 'Netzform'}).hover({force: true});
  await page.getByRole('menuitem', {name, exact: true}).click();
}

test('the line data: a refused Z0 keeps the dialog, Z0 stub = 2 lengthens the stub, undo shortens it', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await klicken(page, 'B_norm_nw1');
  await netzformMenue(page, 'Stichleitung, leerlaufend');
  await page.waitForFunction(() => Zirkulon.ansicht().netzform === 1);

  await netzformMenue(page, 'Leitungsdaten…');
  const d = page.locator('#leitung_dialog[open]');
  await d.waitFor();
  // Normalised entry: Z0 in units of Rb, the defaults.
  assert.equal(await page.locator('label[for=leitung1]').textContent(), 'Z0 Stichleitung / Rb:');
  assert.deepEqual(await Promise.all([0, 1, 2].map((i) => page.locator('#leitung' + i).inputValue())), ['1', '1', '1']);

  await page.locator('#leitung1').fill('0');
  await page.locator('#leitung_ok').click();
  await meldungBestaetigen(page, 'Der Wellenwiderstand  Z0  muss zwischen');
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'leitung1');
  assert.ok(await d.isVisible());

  // Enter is OK, as in the desktop's dialog.
  await page.locator('#leitung1').fill('2');
  await page.locator('#leitung1').press('Enter');
  await page.locator('#leitung_dialog').waitFor({state: 'hidden'});
  assert.equal(await offeneMeldung(page), null);
  // The line stays (a stub's Z0 only scales its length); the stub is the one
  // with tan(2 pi l) / 2 = tan(2 pi 0.02994) by hand: l = 0.05791.
  let karte = await page.evaluate(() => Zirkulon.texteVon('karte1'));
  assert.ok(karte.includes('d = 0.0210 λ'), JSON.stringify(karte));
  assert.ok(karte.includes('l = 0.0579 λ'), JSON.stringify(karte));

  await page.keyboard.press('Control+z');
  await page.waitForFunction(() => Zirkulon.texteVon('karte1').includes('l = 0.0299 λ'));
  karte = await page.evaluate(() => Zirkulon.texteVon('karte1'));
  assert.ok(karte.includes('d = 0.0210 λ'), JSON.stringify(karte));
  assert.deepEqual(fehler, []);
});
