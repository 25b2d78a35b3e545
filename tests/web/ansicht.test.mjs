// The web edition's views beyond entry: the overview, the layers and
// lecture-hall choices, step by step, the readout and the ratios, each
// reached through the page as a user reaches it.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {browserStarten, oeffnen, klicken, offeneMeldung, meldungBestaetigen, pngPixel, seitenBild, pixel, wurzel,
  programm} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

async function gerechnet(page, nw = 1) {
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await klicken(page, 'B_norm_nw' + nw);
}

async function ansichtMenue(page, text) {
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Ansicht'}).hover();
  await page.locator('.menue .eintrag', {hasText: text}).click();
}

test('the overview: only after computing, all four cards, closed by its button or Escape', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.locator('#menue_est1').click();
  assert.match(await meldungBestaetigen(page), /erst\s+nach der Berechnung/);
  assert.ok(await page.locator('#fenster2').isHidden());
  await gerechnet(page);
  for (const schliessen of [() => page.keyboard.press('Escape'), () => klicken(page, 'B_ende2')]) {
    await page.locator('#menue_est1').click();
    await page.locator('#fenster2').waitFor({state: 'visible'});
    const texte = (await page.evaluate(() => Zirkulon.texteVon('uebersicht'))).join('\n');
    for (const k of [1, 2, 3, 4]) assert.match(texte, new RegExp(`NW ${k}: TRAFO VON`));
    await schliessen();
    await page.locator('#fenster2').waitFor({state: 'hidden'});
    assert.equal(await page.evaluate(() => Zirkulon.ansicht().uebersicht), false);
  }
  assert.deepEqual(fehler, []);
});

test('layers and lecture-hall choices change the chart, and off again it is as before', async () => {
  const {page, fehler} = await oeffnen(browser);
  await gerechnet(page);
  const vorher = await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef);
  const texteVorher = await page.evaluate(() => Zirkulon.texteVon('diagramm'));
  for (const [text, name] of [['Linien konstanter Güte', 'guete'], ['Stehwellenkreise', 'stehwelle'],
    ['Anpassungskreise um z ein', 'anpassung'], ['Lösbarkeitsbereiche', 'bereiche'], ['Frequenzbahn im Diagramm', 'frequenzbahn'],
    ['Alle Netzwerke im Diagramm', 'alle_netze'], ['Projektion', 'projektion']]) {
    await ansichtMenue(page, text);
    assert.equal(await page.evaluate((n) => Zirkulon.ansicht().ansicht[n], name), true, name);
    assert.notEqual(await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef), vorher, `${name} changes the chart`);
    await ansichtMenue(page, text);
    assert.equal(await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef), vorher, `${name} off`);
  }
  assert.deepEqual(await page.evaluate(() => Zirkulon.texteVon('diagramm')), texteVorher);
  assert.equal(await offeneMeldung(page), null);
  assert.deepEqual(fehler, []);
});

test('step by step: the arrows grow the path and go back; another network ends the steps', async () => {
  const {page} = await oeffnen(browser);
  await gerechnet(page);
  await ansichtMenue(page, 'Schritt für Schritt');
  const stufe = () => page.evaluate(() => Zirkulon.ansicht().ansicht.schritte);
  assert.equal(await stufe(), true);
  const ganz = await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef);
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => !Zirkulon.ansicht().ansicht.schritt_waechst);
  const eins = await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef);
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef), eins, 'back to the first step');
  assert.notEqual(eins, ganz);
  await klicken(page, 'B_norm_nw2');
  assert.equal(await stufe(), false);
});

test('the readout follows the pointer over the chart; the ratios of a network show their texts', async () => {
  const {page} = await oeffnen(browser);
  const box = await page.locator('#diagramm').boundingBox();
  const s = box.width / 1024;
  await page.mouse.move(box.x + 350 * s, box.y + 200 * s);
  const a = page.locator('#ablesung');
  await a.waitFor({state: 'visible'});
  assert.match(await a.textContent(), /\d\.\d+/);
  await page.mouse.move(box.x + 900 * s, box.y + 700 * s);
  await a.waitFor({state: 'hidden'});

  await gerechnet(page);
  await page.locator('#menue_Signalverhaeltnisse').click();
  await klicken(page, 'B_verh3');
  assert.equal(await page.locator('#L_verh1').textContent(), 'Beim ausgewählten NW 3 gilt für ');
  assert.match(await page.locator('#L1').textContent(), /\d/);
  await klicken(page, 'B_verh_ende');
  assert.ok(await page.locator('#p_verh').isHidden());
});

// Step by step gives the chart the keyboard; the chart reaches below the
// window, and taking the focus must not scroll the window's content, or
// the menu bar would leave the window for good.
test('step by step leaves the menu bar where it is', async () => {
  const {page} = await oeffnen(browser);
  await gerechnet(page);
  const versatz = () => page.evaluate(() =>
    document.getElementById('menueleiste').getBoundingClientRect().top -
    document.getElementById('fenster').getBoundingClientRect().top);
  await ansichtMenue(page, 'Schritt für Schritt');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'diagramm');
  assert.equal(await versatz(), 0);
  await page.locator('#diagramm').click({position: {x: 600, y: 700}});
  await page.keyboard.press('ArrowRight');
  assert.equal(await versatz(), 0);
});

// Extras ▸ Ansicht ▸ Diagramm ▸ item.
async function diagrammMenue(page, text) {
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Ansicht'}).hover();
  await page.locator('.menue .eintrag.unter', {hasText: 'Diagramm'}).hover({force: true});
  await page.getByRole('menuitem', {name: text, exact: true}).click();
}

test('the Smith chart: chosen in the menu, z aus dragged in it with the networks following, the plane as before', async () => {
  const {page, fehler} = await oeffnen(browser);
  await gerechnet(page);
  const ebene = await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef);
  await diagrammMenue(page, 'Smith-Diagramm');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().ansicht.diagramm), 'smith');
  assert.notEqual(await page.evaluate(() => Zirkulon.opsVon('diagramm').pruef), ebene);

  // The centre of the chart reads z = 1.
  const box = await page.locator('#diagramm').boundingBox();
  const s = box.width / 1024;
  await page.mouse.move(box.x + 325.5 * s, box.y + 322.5 * s);
  await page.locator('#ablesung').waitFor({state: 'visible'});
  assert.match(await page.locator('#ablesung').textContent(), /^z = 1\.000 \+ j0\.000/);

  const vorher = await page.inputValue('#E_rezan');
  const ort = await page.evaluate(() => {
    for (let y = 0; y < 768; ++y) for (let x = 0; x < 640; ++x) if (Zirkulon.markerBei(x, y) === 1) return [x + 7, y + 7];
    return null;
  });
  assert.ok(ort, 'z aus can be grabbed in the Smith chart');
  await page.mouse.move(box.x + ort[0] * s, box.y + ort[1] * s);
  await page.mouse.down();
  await page.mouse.move(box.x + (ort[0] + 40) * s, box.y + (ort[1] + 30) * s, {steps: 5});
  await page.mouse.up();
  await page.waitForFunction((v) => document.querySelector('#E_rezan').value !== v, vorher);
  assert.equal(await offeneMeldung(page), null, 'no hint that paths leave the Smith chart');

  await diagrammMenue(page, 'Impedanzebene');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().ansicht.diagramm), 'impedanz');
  assert.deepEqual(fehler, []);
});

// Task 4711 (z aus = 1.45 + j0.65, z ein = 1.3 - j0.55) in the Smith chart:
// the practice keeps its markers in view where Gamma = (z - 1)/(z + 1) puts
// them, about the chart's centre (325, 322) at 285 pixels to |Gamma| = 1.
test('a practice task in the Smith chart: its markers where Gamma puts them', async () => {
  const {page, fehler} = await oeffnen(browser);
  await diagrammMenue(page, 'Smith-Diagramm');
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag.unter', {hasText: 'Übung'}).hover({force: true});
  await page.getByRole('menuitem', {name: 'Neue Aufgabe…', exact: true}).click();
  await page.locator('#uebung_nummer').fill('4711');
  await page.locator('#uebung_nummer').press('Enter');
  await page.waitForFunction(() => Zirkulon.ansicht().uebung.nummer === 4711);
  const pixel = (r, x) => {
    const n = (r + 1) ** 2 + x ** 2, u = (r * r + x * x - 1) / n, v = 2 * x / n;
    return [325 + Math.trunc(u * 285), 322 - Math.trunc(v * 285)];
  };
  const marken = await page.evaluate(() => Zirkulon.ansicht().uebung.marken);
  const erwartet = [pixel(1.45, 0.65), pixel(1.3, -0.55)];
  for (let i = 0; i < 2; ++i)
    for (let j = 0; j < 2; ++j) assert.ok(Math.abs(marken[i][j] - erwartet[i][j]) <= 1, `${marken} ${erwartet}`);
  assert.deepEqual(fehler, []);
});

// Extras ▸ Netzform: the open stub's networks, their card and their paths
// as the desktop draws them for the same design and form.
test('the network form: an open stub match as the desktop has it, the L-section back by undo', async () => {
  const {page, fehler} = await oeffnen(browser);
  await gerechnet(page);
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag.unter', {hasText: 'Netzform'}).hover({force: true});
  await page.getByRole('menuitem', {name: 'Stichleitung, leerlaufend', exact: true}).click();
  await page.waitForFunction(() => Zirkulon.ansicht().netzform === 1);
  assert.equal(await offeneMeldung(page), null);
  const karte = await page.evaluate(() => Zirkulon.texteVon('karte1'));
  assert.ok(karte.includes('d = 0.0210 λ'), `card lacks the line: ${JSON.stringify(karte)}`);
  assert.ok(karte.includes('l = 0.0299 λ'), `card lacks the stub: ${JSON.stringify(karte)}`);

  const desktop = path.join(os.tmpdir(), 'zirkulon-stich.png');
  execFileSync(programm, ['--bild', desktop, '--netzform', 'stich-offen', '--nw', '1',
    path.join(wurzel, 'beispiele/start.zirkulon')]);
  const soll = await pngPixel(page, desktop);
  const ist = await seitenBild(page);
  assert.deepEqual([ist.breite, ist.hoehe], [soll.breite, soll.hoehe]);
  // Anti-aliasing and glyph hinting aside, the same picture: at most one
  // pixel in a thousand, either way, without a counterpart of nearly its
  // colour within one pixel.
  const nahe = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) <= 200;
  const ohneGegenstueck = (a, b) => {
    let n = 0;
    for (let y = 1; y < a.hoehe - 1; ++y)
      for (let x = 1; x < a.breite - 1; ++x) {
        let da = false;
        for (let dy = -1; dy <= 1 && !da; ++dy)
          for (let dx = -1; dx <= 1 && !da; ++dx) da = nahe(pixel(b, x + dx, y + dy), pixel(a, x, y));
        n += !da;
      }
    return n;
  };
  const grenze = soll.breite * soll.hoehe / 1000;
  assert.ok(ohneGegenstueck(soll, ist) <= grenze, `desktop pixels missing in the page: ${ohneGegenstueck(soll, ist)}`);
  assert.ok(ohneGegenstueck(ist, soll) <= grenze, `page pixels not on the desktop: ${ohneGegenstueck(ist, soll)}`);

  await page.keyboard.press('Control+z');
  await page.waitForFunction(() => Zirkulon.ansicht().netzform === 0);
  assert.deepEqual(fehler, []);
});
