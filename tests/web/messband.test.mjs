// The response window with a measured load: the plot over the file's band,
// the band table against the desktop's, its level typed and refused, the
// readout with |Gamma|, and the picture holding the table.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {browserStarten, oeffnen, tippen, klicken, meldungBestaetigen, wurzel, programm, antenneLaden} from './seite.mjs';

let browser, tmp;
before(async () => {
  browser = await browserStarten();
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zirkulon-messband-'));
});
after(async () => {
  await browser.close();
  fs.rmSync(tmp, {recursive: true, force: true});
});

const antenne = path.join(wurzel, 'beispiele/antenne.s1p');
const entschluesselt = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&amp;/g, '&');
// The texts of an SVG picture in document order.
const svgTexte = (datei) => Array.from(fs.readFileSync(datei, 'utf8').matchAll(/>([^<]*)<\/text>/g),
  (t) => entschluesselt(t[1]).trim());

// The table as the page shows it: the header, and each row's cells with
// its colour.
const tabelle = (page) => page.evaluate(() => ({
  kopf: Array.from(document.querySelectorAll('#fg_band th'), (e) => e.textContent),
  zeilen: Array.from(document.querySelectorAll('#fg_band tbody tr'), (z) => ({
    farbe: getComputedStyle(z).color, zellen: Array.from(z.children, (e) => e.textContent)})),
}));

test('measured load: the band plot and table as the desktop has them, the level, the readout, the picture',
  async () => {
    const {page, fehler, anfragen} = await oeffnen(browser, {breite: 1280, hoehe: 800});
    await antenneLaden(page);
    // Matched to Rb = 50 Ohm, as the command line matches without a design.
    await tippen(page, 'E_imzet', '0');
    for (const k of ['B_norm', 'B_ein', 'B_nw_rechnen']) await klicken(page, k);
    await page.locator('#menue_Extras').click();
    await page.locator('.menue .eintrag', {hasText: 'Frequenzgang der Netzwerke…'}).click();
    await page.locator('#fg_band').waitFor({state: 'visible'});

    const desktopSvg = path.join(tmp, 'desktop.svg');
    execFileSync(programm, ['--messdatei', antenne, '--f0', '450e6', '--frequenzgang', desktopSvg]);
    const desktop = svgTexte(desktopSvg);
    const rang = desktop.indexOf('Rang');
    assert.ok(rang > 0, 'the desktop\'s picture has the band table');
    const t = await tabelle(page);
    // At 10 dB the level has no column of its own: B10 is there already.
    const spalten = ['Rang', 'Netzwerk', 'B10 um f0', 'B20 um f0', 'Grenzen bei 10 dB', 'min. Rückfl. im Band / dB',
      'min. Rückfl. im Messbereich / dB'];
    assert.deepEqual(t.kopf, spalten);
    assert.deepEqual(t.kopf, desktop.slice(rang, rang + 7));
    assert.equal(t.zeilen.length, 2);
    t.zeilen.forEach((z, i) => assert.deepEqual(z.zellen, desktop.slice(rang + 7 * (i + 1), rang + 7 * (i + 2))));
    assert.deepEqual(t.zeilen.map((z) => [z.zellen[1], z.farbe]), [['NW 2', 'rgb(200, 0, 0)'],
      ['NW 1', 'rgb(0, 90, 200)']]);
    assert.equal(await page.locator('#fg_band .fg_band_titel').textContent(), 'Am besten über das Band');
    // The note and the facts lines, without the constant-load bandwidths.
    assert.ok(desktop.includes(await page.locator('#fg_hinweis').textContent()));
    const fakten = await page.locator('.fg_fakten:not([hidden])').allTextContents();
    assert.equal(fakten.length, 2);
    for (const z of fakten) assert.ok(desktop.includes(z), `the desktop's window lacks "${z}"`);

    // Under the pointer: the measured frequency nearest it, each network's
    // return loss and |Gamma| there.
    const kasten = await page.locator('#fg_plot').boundingBox();
    await page.mouse.move(kasten.x + kasten.width / 2, kasten.y + kasten.height / 2);
    await page.locator('.fg_zeiger:not([hidden])').waitFor();
    assert.match(await page.locator('#fg_ablesung').textContent(),
      /^f = 4[45]\d\.000 MHz: {3}NW 1: [\d.> ]+ dB, \|Γ\| = 0\.\d{4} {3}NW 2: [\d.> ]+ dB, \|Γ\| = 0\.\d{4}$/);

    // The level: Enter, or leaving the field, ranks the table anew.
    const pegel = page.locator('#fg_pegel');
    assert.equal(await pegel.inputValue(), '10');
    await tippen(page, 'fg_pegel', '20');
    await page.waitForFunction(() => document.querySelector('#fg_band th:nth-child(5)').textContent === 'Grenzen bei 20 dB');
    const bei20 = await tabelle(page);
    assert.deepEqual(bei20.kopf, spalten.map((k) => k.replace('10 dB', '20 dB')));
    for (const z of bei20.zeilen) assert.equal(z.zellen.length, 7);
    assert.notDeepEqual(bei20.zeilen, t.zeilen);
    assert.match(await page.locator('#fg_band').textContent(), /mit mindestens 20 dB Rückflussdämpfung/);
    await pegel.fill('12,5');
    await pegel.press('Tab');
    await page.waitForFunction(() => document.querySelector('#fg_band th:nth-child(5)').textContent === 'B12.5 um f0');
    assert.equal(await pegel.inputValue(), '12.5');

    // A refused level: the model's message, the focus stays, the table too.
    for (const [text, meldung] of [['150', 'Die Schwelle der Rückflussdämpfung muss zwischen 0 und 100 dB liegen.'],
      ['0', 'Die Schwelle der Rückflussdämpfung muss zwischen 0 und 100 dB liegen.'], ['abc', 'abc']]) {
      await tippen(page, 'fg_pegel', text);
      await meldungBestaetigen(page, meldung);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'fg_pegel', text);
      assert.equal(await pegel.inputValue(), text);
      assert.equal((await tabelle(page)).kopf[4], 'B12.5 um f0', text);
    }
    // Leaving the refused text does not ask again.
    await pegel.press('Tab');
    await page.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig))));
    assert.equal(await page.evaluate(() => document.querySelector('#meldung').open), false);

    // The picture: the plot over the band, the note, the facts and the table.
    await page.locator('#fg_bild').click();
    const [laden] = await Promise.all([page.waitForEvent('download'),
      page.locator('#meldung_knoepfe button', {hasText: 'SVG'}).click()]);
    const bild = path.join(tmp, 'frequenzgang.svg');
    await laden.saveAs(bild);
    const texte = svgTexte(bild);
    const jetzt = await tabelle(page);
    for (const s of ['f / MHz', '400', '500', 'f0', 'Am besten über das Band', ...fakten,
      ...jetzt.zeilen.flatMap((z) => z.zellen)]) assert.ok(texte.includes(s), `the picture lacks "${s}"`);
    assert.ok(!texte.includes('f / f0'));
    execFileSync('rsvg-convert', ['-o', path.join(tmp, 'frequenzgang.png'), bild]);
    assert.deepEqual(fehler, []);
    assert.deepEqual(anfragen, []);
  });
