// The web edition's response window and its pictures in a real browser:
// the window against the desktop's texts, following a drag, and the SVG
// picture read back.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {browserStarten, oeffnen, klicken, meldungBestaetigen, leinwandPixel, pngPixel, seitenBild,
  programm} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zirkulon-web-fg-'));

async function extras(page, text) {
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: text}).first().click();
}

// The texts of the desktop's response window for a design, from the SVG
// picture the program writes.
function desktopTexte(design) {
  const svg = path.join(tmp, 'desktop.svg');
  execFileSync(programm, ['--frequenzgang', svg, design]);
  return fs.readFileSync(svg, 'utf8');
}
const entschluesselt = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&amp;/g, '&');

const fakten = (page) => page.locator('.fg_fakten:not([hidden])').allTextContents();

// The design the page holds, downloaded as a file.
async function speichern(page, name) {
  page.once('dialog', (d) => d.accept(name));
  const [laden] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
  const datei = path.join(tmp, laden.suggestedFilename());
  await laden.saveAs(datei);
  return datei;
}

// Where the z aus marker (kFarbeZaus, rgb(255, 115, 59)) lies on the page:
// the centre of its colour in the chart's upper part, above the legend
// that shows it too.
async function zAusMarker(page) {
  const b = await leinwandPixel(page, 'diagramm');
  let sx = 0, sy = 0, n = 0;
  for (let y = 0; y < b.hoehe / 2; ++y)
    for (let x = 0; x < b.breite * 0.6; ++x) {
      const i = 4 * (y * b.breite + x);
      if (b.daten[i] === 255 && b.daten[i + 1] === 115 && b.daten[i + 2] === 59) {
        sx += x;
        sy += y;
        ++n;
      }
    }
  assert.ok(n > 0, 'the chart shows z aus');
  const d = await page.locator('#diagramm').boundingBox();
  return [d.x + (sx / n + 0.5) * d.width / b.breite, d.y + (sy / n + 0.5) * d.height / b.hoehe];
}

test('the response window: after computing, the desktop\'s facts, following a drag', async () => {
  const {page, fehler, anfragen} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  // Before the networks are computed the model says why not.
  await extras(page, 'Frequenzgang der Netzwerke…');
  await meldungBestaetigen(page, 'Der Frequenzgang kann erst');
  assert.ok(await page.locator('#frequenzfenster').isHidden());

  await klicken(page, 'B_nw_rechnen');
  await extras(page, 'Frequenzgang der Netzwerke…');
  await page.locator('#frequenzfenster').waitFor({state: 'visible'});
  assert.equal(await page.locator('#fg_hinweis').textContent(),
    'Impedanzeingabe: z aus und z ein werden über der Frequenz als konstant angenommen.');
  // Normalised entry has no frequency to ask for.
  assert.ok(await page.locator('#fg_f0').isHidden());
  const vorher = await fakten(page);
  assert.equal(vorher.length, 4);
  const desktop = entschluesselt(desktopTexte(await speichern(page, 'vorher')));
  for (const z of vorher) assert.ok(desktop.includes(z), `the desktop's window lacks "${z}"`);
  assert.match(vorher[0], /^NW 1: {2}Tiefpass, {2}Gleichstrom geht durch; {2}l1 = 0\.120484, {2}c2 = /);

  // The plot: the curves in the networks' colours on white.
  const plot = await leinwandPixel(page, 'fg_plot');
  const farben = new Set();
  for (let i = 0; i < plot.daten.length; i += 4) farben.add(`${plot.daten[i]},${plot.daten[i + 1]},${plot.daten[i + 2]}`);
  for (const f of ['0,90,200', '200,0,0', '0,150,60', '150,50,180']) assert.ok(farben.has(f), `plot lacks ${f}`);

  // Under the pointer the readout of every network and its line; none
  // left of the axis.
  const kasten = await page.locator('#fg_plot').boundingBox();
  await page.mouse.move(kasten.x + kasten.width / 2, kasten.y + kasten.height / 2);
  await page.locator('.fg_zeiger:not([hidden])').waitFor();
  assert.match(await page.locator('#fg_ablesung').textContent(),
    /^f \/ f0 = 0\.9\d\d: {3}NW 1: [\d.]+ dB {3}NW 2: [\d.]+ dB {3}NW 3: [\d.]+ dB {3}NW 4: [\d.]+ dB$/);
  await page.mouse.move(kasten.x + 5, kasten.y + kasten.height / 2);
  await page.locator('.fg_zeiger').waitFor({state: 'hidden'});

  // The window moved aside by its title bar, a drag of z aus on the chart
  // changes the networks: the window follows.
  const titel = await page.locator('#frequenzfenster > .titelleiste').boundingBox();
  await page.mouse.move(titel.x + 300, titel.y + 5);
  await page.mouse.down();
  await page.mouse.move(titel.x + 300, titel.y + 420, {steps: 4});
  await page.mouse.up();
  const [x, y] = await zAusMarker(page);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 30, y + 20, {steps: 5});
  await page.mouse.up();
  await page.waitForFunction((alt) => document.querySelector('#fg_fakten1').textContent !== alt, vorher[0]);
  const nachher = await fakten(page);
  const desktopNachher = entschluesselt(desktopTexte(await speichern(page, 'nachher')));
  for (const z of nachher) assert.ok(desktopNachher.includes(z), `the desktop's window lacks "${z}"`);
  const plotNachher = await leinwandPixel(page, 'fg_plot');
  assert.notDeepEqual(plotNachher.daten, plot.daten);

  // A click into an entry field drops the networks: the window says so.
  await page.locator('#fenster input.feld:visible').first().click();
  await page.waitForFunction(() => document.querySelector('#fg_hinweis').textContent ===
    'Die Netzwerke sind nicht berechnet.');
  assert.deepEqual(await fakten(page), []);

  await page.locator('#fg_schliessen').click();
  await page.locator('#frequenzfenster').waitFor({state: 'hidden'});
  assert.deepEqual(fehler, []);
  assert.deepEqual(anfragen, []);
});

test('f0 in technical entry: asked for in the window, refused when wrong, Hz once given', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await page.locator('#RG_imped_1').check();
  await klicken(page, 'B_norm');
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await extras(page, 'Frequenzgang der Netzwerke…');
  const f0 = page.locator('#fg_f0');
  await f0.waitFor({state: 'visible'});
  assert.equal(await page.locator('label[for=fg_f0]').textContent(), 'f0 / Hz:');
  assert.match((await fakten(page))[0], /l1 = 0\.120484/);
  await f0.fill('-5');
  await f0.press('Enter');
  await meldungBestaetigen(page, 'Für die Frequenz  f  sind nur');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'fg_f0');
  await f0.fill('1e6');
  await f0.press('Enter');
  await page.waitForFunction(() => /L1 = 1\.918 µH/.test(document.querySelector('#fg_fakten1').textContent));
  assert.match((await fakten(page))[1], /B20 = 211 kHz \(21\.1 %\)/);
  assert.deepEqual(fehler, []);
});

test('pictures as SVG: the chart with the card\'s values, and the response window', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await klicken(page, 'B_norm_nw1');

  const svgSpeichern = async (ausloesen, name) => {
    await ausloesen();
    const [laden] = await Promise.all([page.waitForEvent('download'),
      page.locator('#meldung_knoepfe button', {hasText: 'SVG'}).click()]);
    assert.equal(laden.suggestedFilename(), name);
    const datei = path.join(tmp, name);
    await laden.saveAs(datei);
    return datei;
  };
  // Pictures are named after the design, an unsaved one as such.
  const datei = await svgSpeichern(() => extras(page, 'Bild speichern…'), 'Unbenannt.svg');
  const text = fs.readFileSync(datei, 'utf8');
  // The browser parses it as SVG and finds the card's values as texts.
  const texte = await page.evaluate((t) => {
    const d = new DOMParser().parseFromString(t, 'image/svg+xml');
    if (d.querySelector('parsererror')) return null;
    return Array.from(d.querySelectorAll('text'), (e) => e.textContent);
  }, text);
  assert.ok(texte, 'the SVG parses');
  for (const t of ['x 1 = 0.120484', 'x 2 = -3.234946'])
    assert.ok(texte.includes(t), `the SVG lacks "${t}"`);
  assert.match(text, /<clipPath id="k1"><rect /);
  // librsvg draws the picture the page's canvas draws, but for anti-aliasing
  // and font rendering.
  const png = path.join(tmp, 'zirkulon_svg.png');
  execFileSync('rsvg-convert', ['-o', png, datei]);
  const soll = await seitenBild(page), ist = await pngPixel(page, png);
  assert.deepEqual([ist.breite, ist.hoehe], [soll.breite, soll.hoehe]);
  let anders = 0;
  for (let i = 0; i < soll.daten.length; i += 4)
    if (Math.abs(soll.daten[i] - ist.daten[i]) + Math.abs(soll.daten[i + 1] - ist.daten[i + 1]) +
        Math.abs(soll.daten[i + 2] - ist.daten[i + 2]) > 120) ++anders;
  assert.ok(anders < soll.breite * soll.hoehe * 0.02, `${anders} pixels differ strongly`);

  // The PNG at the scale the user picks.
  await speichern(page, 'kreis.zirkulon');
  await extras(page, 'Bild speichern…');
  await page.locator('#meldung_knoepfe button', {hasText: 'PNG'}).click();
  const [laden] = await Promise.all([page.waitForEvent('download'),
    meldungBestaetigen(page, 'Maßstab des PNG-Bildes:', '3')]);
  assert.equal(laden.suggestedFilename(), 'kreis.png');
  const pngDatei = path.join(tmp, 'kreis.png');
  await laden.saveAs(pngDatei);
  assert.equal(fs.readFileSync(pngDatei).readUInt32BE(16), 3 * (await page.evaluate(() => Zirkulon.bild(1).breite)));

  // The response window's picture holds its facts.
  await extras(page, 'Frequenzgang der Netzwerke…');
  const fg = await svgSpeichern(() => page.locator('#fg_bild').click(), 'kreis_frequenzgang.svg');
  const fgText = entschluesselt(fs.readFileSync(fg, 'utf8'));
  for (const z of await fakten(page)) assert.ok(fgText.includes(z), `the picture lacks "${z}"`);
  execFileSync('rsvg-convert', ['-o', path.join(tmp, 'frequenzgang.png'), fg]);
  assert.deepEqual(fehler, []);
});

process.on('exit', () => fs.rmSync(tmp, {recursive: true, force: true}));
