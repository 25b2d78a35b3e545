// A measured load in the web edition: the file chosen from the Extras menu,
// f0 asked until it lies in the band, the technical entry filled as the
// desktop fills it, and the design saved with its measurement inside, which
// the desktop opens.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {browserStarten, oeffnen, frageBeantworten, offeneMeldung, wurzel, programm} from './seite.mjs';

let browser, tmp;
before(async () => {
  browser = await browserStarten();
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zirkulon-messung-'));
});
after(async () => {
  await browser.close();
  fs.rmSync(tmp, {recursive: true, force: true});
});

// A refusal before the question comes again: its text, confirmed.
async function meldungVorFrage(page) {
  await page.locator('#meldung[open] #meldung_feld[hidden]').waitFor({state: 'attached'});
  const text = await page.locator('#meldung_text').textContent();
  await page.locator('#meldung_knoepfe button').first().click();
  return text;
}

async function messdateiWaehlen(page, datei) {
  await page.locator('#menue_Extras').click();
  const wahl = page.waitForEvent('filechooser');
  await page.locator('.menue[data-ebene="0"] > .eintrag', {hasText: /^Z (aus|out) /}).click();
  await (await wahl).setFiles(datei);
}

test('z aus from a measurement file: f0 outside the band is asked again, the design keeps the measurement', async () => {
  const {page, fehler} = await oeffnen(browser);
  // The file's name for the download.
  page.on('dialog', (d) => d.accept('antenne_450.zirkulon'));
  await messdateiWaehlen(page, path.join(wurzel, 'beispiele/antenne.s1p'));
  assert.match(await frageBeantworten(page, '5.5e8'), /Betriebsfrequenz f0 in Hz im Messbereich 400\.0 MHz … 500\.0 MHz/);
  assert.match(await meldungVorFrage(page), /f0 = 550\.0 MHz liegt nicht im Messbereich von antenne\.s1p \(400\.0 MHz … 500\.0 MHz\)/);
  // Asked again after the refusal.
  await frageBeantworten(page, '450e6');
  await page.waitForFunction(() => Zirkulon.ansicht().felder.some((f) => f.text === '1.675E+001'));
  const felder = Object.fromEntries((await page.evaluate(() => Zirkulon.ansicht().felder)).map((f) => [f.id, f.text]));

  // The same texts the desktop's fields show for this measurement.
  const desktop = execFileSync(programm, ['--messdatei', path.join(wurzel, 'beispiele/antenne.s1p'), '--f0', '450e6',
    '--bild', path.join(tmp, 'd.pdf')]);
  assert.equal(desktop.length, 0);
  assert.ok(Object.values(felder).includes('1.675E+001'), JSON.stringify(felder));
  assert.ok(Object.values(felder).includes('5.000E+001'), JSON.stringify(felder));

  const laden = page.waitForEvent('download');
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Speichern unter'}).click();
  const datei = path.join(tmp, 'antenne_450.zirkulon');
  await (await laden).saveAs(datei);
  const text = fs.readFileSync(datei, 'utf8');
  assert.match(text, /"version": 2,/);
  assert.match(text, /"name": "antenne\.s1p"/);
  // The desktop opens it without the measurement file and shows the load.
  execFileSync(programm, ['--bild', path.join(tmp, 'w.pdf'), datei]);
  assert.match(execFileSync('pdftotext', [path.join(tmp, 'w.pdf'), '-']).toString(), /Z aus = 16\.75057 \+ j \(-9\.39573\) Ohm/);
  assert.deepEqual(fehler, []);
});

// f0 is asked in the page's own box, since a course page may embed the page
// in a frame that blocks the browser's own prompt: the field has the focus
// with the proposal selected, Escape cancels, Enter takes the answer, and
// an empty answer is asked for by its own message.
test('f0 is asked in the page\'s own box, by keyboard, without the browser\'s prompt', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.evaluate(() => {
    // What a sandboxed frame's prompt does: nothing, with null.
    window.prompt = () => {
      window.promptGerufen = true;
      return null;
    };
  });
  const vorher = await page.evaluate(() => Zirkulon.ansicht().felder);
  await messdateiWaehlen(page, path.join(wurzel, 'beispiele/antenne.s1p'));
  const feld = page.locator('#meldung[open] #meldung_feld');
  await feld.waitFor();
  assert.equal(await page.locator('#meldung_titel').textContent(), 'Betriebsfrequenz f0 für antenne.s1p');
  assert.deepEqual(await page.evaluate(() => {
    const f = document.activeElement;
    return [f.id, f.value, f.selectionStart, f.selectionEnd];
  }), ['meldung_feld', '4.5e+08', 0, 7]);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('#meldung').open);
  assert.deepEqual(await page.evaluate(() => Zirkulon.ansicht().felder), vorher, 'Escape loads nothing');

  await messdateiWaehlen(page, path.join(wurzel, 'beispiele/antenne.s1p'));
  await frageBeantworten(page, '');
  assert.equal(await meldungVorFrage(page), 'Bitte geben Sie die Betriebsfrequenz f0 ein.');
  await page.keyboard.type('450e6');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Zirkulon.ansicht().felder.some((f) => f.text === '1.675E+001'));
  assert.equal(await offeneMeldung(page), null);

  await page.evaluate(() => Zirkulon.sprache('en'));
  await messdateiWaehlen(page, path.join(wurzel, 'beispiele/antenne.s1p'));
  await frageBeantworten(page, ' ');
  assert.equal(await meldungVorFrage(page), 'Please enter the operating frequency f0.');
  await page.locator('#meldung[open] #meldung_feld').waitFor();
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('#meldung').open);
  assert.equal(await page.evaluate(() => window.promptGerufen), undefined);
  assert.deepEqual(fehler, []);
});

// A two-port asks which port was measured; its buttons' long texts wrap
// within the buttons, in either language.
test('the port question of a two-port shows each answer whole', async () => {
  const zweitor = path.join(tmp, 'zweitor.s2p');
  fs.writeFileSync(zweitor, '# MHz S RI R 50\n400 -0.2 -0.6 0.1 0.1 0.1 0.1 -0.3 0.2\n500 -0.2 -0.6 0.1 0.1 0.1 0.1 -0.3 0.2\n');
  const {page, fehler} = await oeffnen(browser);
  for (const sprache of ['de', 'en']) {
    await page.evaluate((s) => Zirkulon.sprache(s), sprache);
    await page.locator('#menue_Extras').click();
    const wahl = page.waitForEvent('filechooser');
    await page.locator('.menue[data-ebene="0"] > .eintrag', {hasText: /^Z (aus|out) /}).click();
    await (await wahl).setFiles(zweitor);
    await page.locator('#meldung[open]').waitFor();
    const knoepfe = await page.locator('#meldung_knoepfe button').evaluateAll((bs) =>
      bs.map((b) => ({text: b.textContent, passt: b.scrollHeight <= b.clientHeight && b.scrollWidth <= b.clientWidth})));
    assert.equal(knoepfe.length, 3);
    assert.deepEqual(knoepfe.filter((k) => !k.passt), [], sprache);
    await page.locator('#meldung_knoepfe button').last().click();
    await page.waitForFunction(() => !document.querySelector('#meldung').open);
  }
  assert.deepEqual(fehler, []);
  await page.context().close();
});
