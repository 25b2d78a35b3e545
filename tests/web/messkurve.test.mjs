// The measured locus in the web edition: on once a measurement is taken,
// with its band's ends labelled on the chart and the shown network's input
// across the band; "Messkurve" in the menu switches it off to the chart
// without it.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {browserStarten, oeffnen, klicken, antenneLaden} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

test('the measured locus as a layer of the chart', async () => {
  const {page, fehler} = await oeffnen(browser);
  await antenneLaden(page);
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().ansicht.messkurve), true);
  for (const knopf of ['B_norm', 'B_ein', 'B_nw_rechnen', 'B_tech_nw2']) await klicken(page, knopf);
  const texte = await page.evaluate(() => Zirkulon.texteVon('diagramm'));
  // The measured ends, and the matched locus's ends in the network's colour.
  assert.equal(texte.filter((t) => t === '400.0 MHz').length, 2, JSON.stringify(texte));
  assert.ok(texte.includes('f0'), JSON.stringify(texte));
  const mit = await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef);

  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Ansicht'}).hover();
  await page.locator('.menue .eintrag', {hasText: 'Messkurve'}).click();
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().ansicht.messkurve), false);
  assert.ok(!(await page.evaluate(() => Zirkulon.texteVon('diagramm'))).includes('400.0 MHz'));
  assert.notEqual(await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef), mit);
  assert.deepEqual(fehler, []);
});
