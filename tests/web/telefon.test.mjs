// The page on a phone (390 × 844) and a tablet, driven with a finger only:
// the README's first task and a practice task; every control a finger's
// height, nothing beyond the screen's edge, the chart and its panels
// beside or below it, never over it.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {browserStarten, oeffnen, seitePfad} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

const telefon = {breite: 390, hoehe: 844, skala: 3, beruehrung: true, mobil: true};

// What a finger cannot use or cannot reach on the page as it stands:
// visible controls lower than 40 px, anything past the right edge, and a
// panel lying over the chart.
function maengel(page) {
  return page.evaluate(() => {
    const r = [];
    const sichtbar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const name = (e) => e.id || e.textContent.trim().slice(0, 30) || e.tagName;
    const breite = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > breite) r.push(`page ${document.documentElement.scrollWidth} wide`);
    const bedienbar = 'button, input:not([type=radio]), select, .menueleiste > .punkt, fieldset.gruppe > label, ' +
      '.uebung_inhalt label';
    for (const e of document.querySelectorAll(bedienbar)) {
      if (!sichtbar(e) || e.closest('[hidden], dialog:not([open])')) continue;
      const b = e.getBoundingClientRect();
      if (b.height < 39.5) r.push(`${name(e)} ${b.height.toFixed(1)} px high`);
      if (b.right > breite + 0.5 || b.left < -0.5) r.push(`${name(e)} beyond the edge (${b.left}..${b.right})`);
    }
    const d = document.getElementById('flaeche').getBoundingClientRect();
    for (const f of document.querySelectorAll('.fenster2')) {
      if (!sichtbar(f)) continue;
      const b = f.getBoundingClientRect();
      if (b.left < d.right && b.right > d.left && b.top < d.bottom && b.bottom > d.top) r.push(`${f.id} over the chart`);
    }
    return r;
  });
}

// A finger on the chart at drawing pixel (x, y), moved by steps, lifted.
async function fingerZiehen(page, [x, y], [dx, dy], schritte = 6) {
  const box = await page.locator('#diagramm').boundingBox();
  const s = box.width / 1024;
  const cdp = await page.context().newCDPSession(page);
  const punkt = (i) => ({x: box.x + (x + dx * i / schritte) * s, y: box.y + (y + dy * i / schritte) * s});
  const finger = (type, p) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [p] : []});
  await finger('touchStart', punkt(0));
  let ablesung = null;
  for (let i = 1; i <= schritte; ++i) {
    await finger('touchMove', punkt(i));
    await page.waitForTimeout(30);
    ablesung = await page.evaluate(() => {
      const a = document.getElementById('ablesung');
      return a.hidden ? null : a.getBoundingClientRect().toJSON();
    });
  }
  await finger('touchEnd');
  return {ablesung, ende: punkt(schritte)};
}

// Where the model has marker k (1 z aus, 2 z ein) on the chart.
const markerOrt = (page, k) => page.evaluate((k) => {
  for (let y = 0; y < 729; y += 2) for (let x = 0; x < 648; x += 2) if (Zirkulon.markerBei(x, y) === k) return [x + 6, y + 6];
  return null;
}, k);

// The start box on a phone: whole on the screen, its button a finger's
// size, and after it the chart in sight.
test('the start box fits a phone', async () => {
  const kontext = await browser.newContext({viewport: {width: 360, height: 640}, deviceScaleFactor: 3, hasTouch: true,
    isMobile: true});
  const page = await kontext.newPage();
  await page.goto('file://' + seitePfad);
  await page.locator('#meldung[open]').waitFor();
  const r = await page.evaluate(() => [document.getElementById('meldung').getBoundingClientRect().toJSON(),
    document.querySelector('#meldung_knoepfe button').getBoundingClientRect().toJSON(), innerWidth]);
  const [box, knopf, breite] = r;
  assert.equal(breite, 360);
  assert.ok(box.left >= 0 && box.right <= 360 && box.top >= 0 && box.bottom <= 640, JSON.stringify(box));
  assert.ok(knopf.height >= 40, JSON.stringify(knopf));
  await page.locator('#meldung_knoepfe button').tap();
  await page.waitForSelector('body[data-bereit="1"]');
  const d = await page.locator('#flaeche').boundingBox();
  assert.ok(d.y < 640 && d.width > 340, JSON.stringify(d));
  await kontext.close();
});

test('the first task at phone size with a finger: the chart across the width, the card and the curves below', async () => {
  const {page, fehler, anfragen} = await oeffnen(browser, telefon);
  assert.deepEqual(await maengel(page), []);
  const chart = await page.locator('#flaeche').boundingBox();
  assert.ok(chart.width >= 370 && chart.x >= 0 && chart.x + chart.width <= 390, JSON.stringify(chart));

  await page.locator('label:has(#RG_z_be_0)').tap();
  await page.locator('#B_ein').tap();
  await page.locator('#B_nw_rechnen').tap();
  await page.locator('#B_norm_nw1').tap();
  await page.locator('#Image1').waitFor({state: 'visible'});
  assert.deepEqual(await maengel(page), []);

  await page.locator('#menue_Extras').tap();
  await page.locator('.menue .eintrag', {hasText: 'Frequenzgang der Netzwerke'}).tap();
  await page.locator('#frequenzfenster').waitFor({state: 'visible'});
  assert.deepEqual(await maengel(page), []);
  // The curves right below the chart, on the first screen.
  await page.evaluate(() => window.scrollTo(0, 0));
  const d = await page.locator('#flaeche').boundingBox(), fg = await page.locator('#fg_plot').boundingBox();
  assert.ok(fg.y >= d.y + d.height && fg.y < 844 - 100, `${JSON.stringify(d)} ${JSON.stringify(fg)}`);

  // z aus dragged by a finger: its readout stays above the finger, and the
  // entry follows.
  await page.evaluate(() => window.scrollTo(0, 0));
  const vorher = await page.inputValue('#E_rezan');
  const ort = await markerOrt(page, 1);
  assert.ok(ort, 'z aus is on the chart');
  const {ablesung, ende} = await fingerZiehen(page, ort, [40, -30]);
  // Nothing of it where the finger and the hand below it are.
  const frei = ablesung && (ablesung.bottom < ende.y - 20 || ablesung.left > ende.x + 30 || ablesung.right < ende.x - 30);
  assert.ok(frei, `readout ${JSON.stringify(ablesung)} clear of the finger at ${ende.x}, ${ende.y}`);
  await page.waitForFunction((v) => document.getElementById('E_rezan').value !== v, vorher);
  assert.deepEqual(fehler, []);
  assert.deepEqual(anfragen, []);
});

test('a practice task at phone size with a finger', async () => {
  const {page, fehler} = await oeffnen(browser, telefon);
  await page.locator('#menue_Extras').tap();
  await page.locator('.menue .eintrag.unter', {hasText: 'Übung'}).tap();
  await page.getByRole('menuitem', {name: 'Neue Aufgabe…', exact: true}).tap();
  await page.locator('#uebung').waitFor({state: 'visible'});
  await page.locator('#uebung_nummer').tap();
  await page.locator('#uebung_nummer').fill('4711');
  await page.locator('#uebung_laden').tap();
  await page.waitForFunction(() => Zirkulon.ansicht().uebung.nummer === 4711);
  assert.deepEqual(await maengel(page), []);
  await page.locator('#uebung_laengs').tap();
  await page.locator('#uebung_laengs').fill('-0.3037');
  await page.locator('#uebung_quer').tap();
  await page.locator('#uebung_quer').fill('0.4318');
  await page.locator('#uebung_pruefen').tap();
  await page.waitForFunction(() => Zirkulon.ansicht().uebung.urteil !== '');
  assert.match(await page.locator('#uebung_urteil').textContent(), /^Richtig: das ist NW 1\. /);
  await page.locator('#uebung_loesung').tap();
  await page.locator('#uebung_ende').tap();
  await page.waitForFunction(() => !Zirkulon.ansicht().uebung.aktiv);
  assert.deepEqual(fehler, []);
});

// A tablet in portrait and a laptop: every arrangement keeps the chart
// free, and "Wie das Desktop-Fenster" brings back the window as a whole.
test('the chart stays free of panels on every screen; the desktop window is a view option', async () => {
  for (const [breite, hoehe] of [[800, 1280], [1366, 768], [1920, 1080], [360, 640]]) {
    // A finger taps its way through, a mouse points and clicks (a mouse
    // left over a menu would open its submenus by itself).
    const finger = breite < 1200;
    const {page, kontext} = await oeffnen(browser, {breite, hoehe, beruehrung: finger, mobil: finger});
    const druecken = (l) => (finger ? l.tap() : l.click());
    const eintrag = (text) => page.locator('.menue .eintrag', {hasText: text});
    await druecken(page.locator('label:has(#RG_z_be_0)'));
    for (const k of ['B_ein', 'B_nw_rechnen', 'B_norm_nw1']) await druecken(page.locator('#' + k));
    await druecken(page.locator('#menue_Extras'));
    await druecken(eintrag('Frequenzgang der Netzwerke'));
    await druecken(page.locator('#menue_est1'));
    await page.locator('#fenster2').waitFor({state: 'visible'});
    assert.deepEqual(await maengel(page).then((m) => finger ? m : m.filter((x) => !/px high/.test(x))), [],
      `${breite} × ${hoehe}`);
    if (!finger) {
      // Wide: the chart as high as the screen, the response beside it.
      const d = await page.locator('#flaeche').boundingBox(), f = await page.locator('#fg_plot').boundingBox();
      assert.ok(d.y + d.height <= hoehe && d.height > hoehe - 80, `chart ${JSON.stringify(d)}`);
      assert.ok(f.x >= d.x + d.width && f.y < hoehe, `response ${JSON.stringify(f)}`);
    }
    await druecken(page.locator('#B_ende2'));
    await druecken(page.locator('#menue_Extras'));
    // A tap opens the submenu where it lands (on a small screen over its
    // own entry).
    await (finger ? eintrag('Ansicht').dispatchEvent('pointerenter') : eintrag('Ansicht').hover());
    await druecken(eintrag('Wie das Desktop-Fenster'));
    const b = await page.locator('#buehne').boundingBox();
    assert.ok(Math.abs(b.width / b.height - 1023 / 750) < 0.01, `the window as a whole at ${breite} × ${hoehe}`);
    await kontext.close();
  }
});
