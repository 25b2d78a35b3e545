// Drives the web edition in Debian's headless Chromium: the helpers the
// tests share. The page is the one HTML file the build writes, opened from
// disk as a student would.
import {chromium} from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const hier = path.dirname(fileURLToPath(import.meta.url));
export const wurzel = path.resolve(hier, '../..');
export const seitePfad = process.env.ZIRKULON_HTML || path.join(wurzel, 'build/web/zirkulon.html');
export const programm = process.env.ZIRKULON_PROGRAMM || path.join(wurzel, 'build/default/src/zirkulon');

const browserPfade = ['/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];

export async function browserStarten() {
  const executablePath = browserPfade.find((p) => fs.existsSync(p));
  if (!executablePath) throw new Error('no Chromium: install chromium-headless-shell');
  return chromium.launch({executablePath, args: ['--no-sandbox', '--font-render-hinting=none']});
}

// The page opened at a viewport size, its start message confirmed, ready.
// A fragment ("#entwurf=…") is part of the address the page is opened at;
// anordnung 'fenster' opens it as "Wie das Desktop-Fenster" was chosen.
export async function oeffnen(browser, {breite = 1280, hoehe = 900, skala = 1, beruehrung = false, mobil = false, fragment = '',
  rechte = [], anordnung = null} = {}) {
  const kontext = await browser.newContext({viewport: {width: breite, height: hoehe}, deviceScaleFactor: skala,
    acceptDownloads: true, hasTouch: beruehrung, isMobile: mobil, permissions: rechte});
  const page = await kontext.newPage();
  const fehler = [];
  page.on('pageerror', (e) => fehler.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  // Nothing may come from a network.
  const anfragen = [];
  page.on('request', (r) => { if (!r.url().startsWith('file:') && !r.url().startsWith('data:') && !r.url().startsWith('blob:')) anfragen.push(r.url()); });
  if (anordnung) await page.addInitScript((a) => localStorage.setItem('zirkulon.anordnung', a), anordnung);
  await page.addInitScript(() => {
    window.base64 = (bytes) => {
      let s = '';
      for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(s);
    };
  });
  await page.goto('file://' + seitePfad + fragment);
  await meldungBestaetigen(page, 'Z I R K U L O N');
  await page.waitForSelector('body[data-bereit="1"]');
  return {page, kontext, fehler, anfragen};
}

// The text of the open message box, confirmed with its first (or the
// named) button.
export async function meldungBestaetigen(page, erwartet, knopf) {
  const d = page.locator('#meldung[open]');
  await d.waitFor();
  const text = await page.locator('#meldung_text').textContent();
  const nr = await d.getAttribute('data-nr');
  if (erwartet && !(erwartet instanceof RegExp ? erwartet.test(text) : text.includes(erwartet)))
    throw new Error(`message "${text}" is not ${erwartet}`);
  if (knopf) await page.locator('#meldung_knoepfe button', {hasText: knopf}).click();
  else await page.locator('#meldung_knoepfe button').first().click();
  // Closed, or the next box is open.
  await page.waitForFunction((nr) => !document.querySelector('#meldung').open ||
    document.querySelector('#meldung').dataset.nr !== nr, nr);
  return text;
}

// The page's own question box: its question, answered by typing into its
// field and Enter, as a user does.
export async function frageBeantworten(page, antwort) {
  await page.locator('#meldung[open] #meldung_feld:not([hidden])').waitFor();
  const frage = await page.locator('#meldung_text').textContent();
  await page.locator('#meldung_feld').fill(antwort);
  await page.locator('#meldung_feld').press('Enter');
  await page.waitForFunction(() => !document.querySelector('#meldung_feld:focus'));
  return frage;
}

// The example antenna as z aus from "Z aus aus Messdatei …" at f0 = 450 MHz,
// its load shown in the technical entry.
export async function antenneLaden(page) {
  await page.locator('#menue_Extras').click();
  const wahl = page.waitForEvent('filechooser');
  await page.locator('.menue .eintrag', {hasText: 'Z aus aus Messdatei …'}).click();
  await (await wahl).setFiles(path.join(wurzel, 'beispiele/antenne.s1p'));
  await frageBeantworten(page, '450e6');
  await page.waitForFunction(() => Zirkulon.ansicht().felder.some((f) => f.text === '1.675E+001'));
}

export const offeneMeldung = (page) => page.evaluate(() =>
  document.querySelector('#meldung').open ? document.querySelector('#meldung_text').textContent : null);

// Types into a field as a user does: select all, type, Enter.
export async function tippen(page, id, text) {
  const f = page.locator('#' + id);
  await f.focus();
  await f.press('Control+a');
  await f.type(text);
  await f.press('Enter');
}

export async function klicken(page, id) {
  await page.locator('#' + id).click();
}

// The start example: impedances, normalised, as the fields come.
export async function startbeispiel(page) {
  await page.locator('#RG_z_be_0').check();
  await page.locator('#B_ein').waitFor({state: 'visible'});
}

// The pixels of a canvas in drawing coordinates at scale 1 (the page is
// opened at device scale 1, so the canvas holds the window's scale).
export async function leinwandPixel(page, id) {
  return page.evaluate((id) => {
    const c = document.getElementById(id);
    return {breite: c.width, hoehe: c.height, daten: base64(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)};
  }, id).then(auspacken);
}

// A PNG file's pixels, decoded by the browser.
export async function pngPixel(page, datei) {
  const url = 'data:image/png;base64,' + fs.readFileSync(datei).toString('base64');
  return page.evaluate(async (url) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    return {breite: c.width, hoehe: c.height, daten: base64(ctx.getImageData(0, 0, c.width, c.height).data)};
  }, url).then(auspacken);
}

// The page's picture ("Bild speichern…") at scale 1, as pixels.
export async function seitenBild(page) {
  return page.evaluate(() => {
    const b = Zirkulon.bild(1);
    return {breite: b.breite, hoehe: b.hoehe, daten: base64(b.daten)};
  }).then(auspacken);
}

// Pixels cross from the page as base64: an array of numbers would be
// slow for a whole picture.
const auspacken = (b) => ({breite: b.breite, hoehe: b.hoehe, daten: Buffer.from(b.daten, 'base64')});

export function pixel(bild, x, y) {
  const i = 4 * (y * bild.breite + x);
  return [bild.daten[i], bild.daten[i + 1], bild.daten[i + 2]];
}
