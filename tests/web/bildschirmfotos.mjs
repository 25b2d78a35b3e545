// Screenshots of the web edition for docs/, taken in headless Chromium as a
// student would see the page. Usage: node tests/web/bildschirmfotos.mjs
import path from 'node:path';
import {browserStarten, oeffnen, klicken, tippen, wurzel, antenneLaden} from './seite.mjs';

const ziel = (name) => path.join(wurzel, 'docs', name);
const browser = await browserStarten();

async function gerechnet(page, nw) {
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await klicken(page, 'B_norm_nw' + nw);
}

try {
  {
    const {page} = await oeffnen(browser, {breite: 1024, hoehe: 768});
    await gerechnet(page, 1);
    await page.screenshot({path: ziel('web_1024x768_nw1.png')});
    await page.locator('#menue_est1').click();
    await page.locator('#fenster2').waitFor({state: 'visible'});
    await page.screenshot({path: ziel('web_1024x768_uebersicht.png')});
  }
  {
    const {page} = await oeffnen(browser, {breite: 1920, hoehe: 1080});
    await gerechnet(page, 1);
    await page.locator('#menue_Toleranzauswirkungen').click();
    await page.locator('#rg_ra_3').check();
    await page.locator('#rg_x1_3').check();
    await page.locator('#rg_f_2').check();
    await klicken(page, 'B_tol_nw1');
    await page.screenshot({path: ziel('web_1920x1080_toleranz.png')});
  }
  {
    const {page} = await oeffnen(browser, {breite: 1280, hoehe: 800});
    await page.locator('#menue_Extras').click();
    await page.locator('.menue .eintrag.unter', {hasText: 'Übung'}).hover({force: true});
    await page.getByRole('menuitem', {name: 'Neue Aufgabe…', exact: true}).click();
    await page.locator('#uebung_nummer').fill('4711');
    await page.locator('#uebung_nummer').press('Enter');
    await page.locator('#uebung_laengs').fill('-0.3037');
    await page.locator('#uebung_quer').fill('-0.4318');
    await page.locator('#uebung_quer').press('Enter');
    await page.waitForFunction(() => document.getElementById('uebung_urteil').textContent !== '');
    await page.screenshot({path: ziel('web_1280x800_uebung.png')});
  }
  {
    const {page} = await oeffnen(browser, {breite: 1280, hoehe: 800});
    await gerechnet(page, 1);
    await page.locator('#menue_Extras').click();
    await page.locator('.menue .eintrag', {hasText: 'Frequenzgang der Netzwerke'}).click();
    await page.waitForTimeout(300);
    await page.screenshot({path: ziel('web_1280x800_frequenzgang.png')});
  }
  {
    // The example antenna at 450 MHz matched to 50 Ohm: the band and its table.
    const {page} = await oeffnen(browser, {breite: 1280, hoehe: 800});
    await antenneLaden(page);
    await tippen(page, 'E_imzet', '0');
    for (const k of ['B_norm', 'B_ein', 'B_nw_rechnen', 'B_tech_nw1']) await klicken(page, k);
    await page.locator('#menue_Extras').click();
    await page.locator('.menue .eintrag', {hasText: 'Frequenzgang der Netzwerke'}).click();
    await page.locator('#fg_band').waitFor({state: 'visible'});
    await page.waitForTimeout(300);
    await page.screenshot({path: ziel('web_1280x800_messband.png')});
  }
  {
    const {page} = await oeffnen(browser, {breite: 800, hoehe: 1280, skala: 2});
    await gerechnet(page, 3);
    await page.screenshot({path: ziel('web_tablet_hochformat.png')});
  }
  {
    // The Smith chart on a tablet, all networks in it.
    const {page} = await oeffnen(browser, {breite: 800, hoehe: 1280, skala: 2, beruehrung: true, mobil: true});
    await gerechnet(page, 1);
    for (const [unter, text] of [['Diagramm', 'Smith-Diagramm'], [null, 'Alle Netzwerke im Diagramm']]) {
      await page.locator('#menue_Extras').click();
      await page.locator('.menue .eintrag', {hasText: 'Ansicht'}).hover();
      if (unter) await page.locator('.menue .eintrag.unter', {hasText: unter}).hover({force: true});
      await page.getByRole('menuitem', {name: text, exact: true}).click();
    }
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.waitForTimeout(300);
    await page.screenshot({path: ziel('web_tablet_smith.png')});
  }
  // The page on each kind of screen with NW 1 and its response: the chart
  // and the curves in view together.
  for (const [breite, hoehe, skala] of [[390, 844, 3], [800, 1280, 2], [1366, 768, 1], [1920, 1080, 1]]) {
    const finger = breite < 1200;
    const {page} = await oeffnen(browser, {breite, hoehe, skala, beruehrung: finger, mobil: finger});
    await gerechnet(page, 1);
    await page.locator('#menue_Extras').click();
    await page.locator('.menue .eintrag', {hasText: 'Frequenzgang der Netzwerke'}).click();
    await page.locator('#frequenzfenster').waitFor({state: 'visible'});
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.waitForTimeout(300);
    await page.screenshot({path: ziel(`web_${breite}x${hoehe}.png`)});
  }
} finally {
  await browser.close();
}
