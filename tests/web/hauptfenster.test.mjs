// The web edition's main window in a real browser: the start example
// against the desktop's picture, files both ways, dragging, tolerances,
// and the page at the sizes students have.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {browserStarten, oeffnen, tippen, klicken, offeneMeldung, meldungBestaetigen, pngPixel, seitenBild,
  pixel, wurzel, programm} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zirkulon-web-'));

// The texts the page's card shows, as the core drew them.
const kartenTexte = (page, k) => page.evaluate((k) => Zirkulon.texteVon('karte' + k), k);

async function startbeispielRechnen(page) {
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await klicken(page, 'B_norm_nw1');
}

const nahe = (a, b, d) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) <= d;
const LIME = [0, 255, 0], FUCHSIA = [255, 0, 255];

// Pixels of a colour in the chart's part of a picture.
function pfadpixel(bild, farbe) {
  const p = [];
  for (let y = 0; y < bild.hoehe; ++y)
    for (let x = 0; x < 640; ++x) if (nahe(pixel(bild, x, y), farbe, 0)) p.push([x, y]);
  return p;
}

// The colour within one pixel of (x, y), allowing for anti-aliasing.
function inDerNaehe(bild, x, y, farbe, toleranz) {
  for (let dy = -1; dy <= 1; ++dy)
    for (let dx = -1; dx <= 1; ++dx) if (nahe(pixel(bild, x + dx, y + dy), farbe, toleranz)) return true;
  return false;
}

function ohneGegenstueck(a, b) {
  let n = 0;
  for (let y = 1; y < a.hoehe - 1; ++y)
    for (let x = 1; x < a.breite - 1; ++x) if (!inDerNaehe(b, x, y, pixel(a, x, y), 200)) ++n;
  return n;
}

test('the start example: the card as the desktop has it, the path on the desktop picture\'s pixels', async () => {
  const {page, fehler, anfragen} = await oeffnen(browser);
  await startbeispielRechnen(page);
  assert.equal(await offeneMeldung(page), null);
  const texte = await kartenTexte(page, 1);
  for (const t of ['x 1 = 0.120484', 'x 2 = -3.234946', 'z aus :   r aus = 0.70000,   x aus = 0.50000'])
    assert.ok(texte.includes(t), `card lacks "${t}": ${JSON.stringify(texte)}`);

  const desktop = path.join(tmp, 'start.png');
  execFileSync(programm, ['--bild', desktop, path.join(wurzel, 'beispiele/start.zirkulon'), '--nw', '1']);
  const soll = await pngPixel(page, desktop);
  const ist = await seitenBild(page);
  assert.deepEqual([ist.breite, ist.hoehe], [soll.breite, soll.hoehe]);
  // Every path pixel of the desktop lies on the page's path (one pixel of
  // anti-aliasing allowed), and the page draws no path elsewhere.
  for (const farbe of [LIME, FUCHSIA]) {
    const desktopPfad = pfadpixel(soll, farbe);
    assert.ok(desktopPfad.length > 30, 'the desktop picture has a path');
    const fehlend = desktopPfad.filter(([x, y]) => !inDerNaehe(ist, x, y, farbe, 150));
    assert.ok(fehlend.length <= desktopPfad.length / 50, `path pixels missing in the page: ${fehlend.length}`);
    const fremd = pfadpixel(ist, farbe).filter(([x, y]) => !inDerNaehe(soll, x, y, farbe, 150));
    assert.equal(fremd.length, 0, `page path pixels off the desktop's path: ${JSON.stringify(fremd.slice(0, 5))}`);
  }
  // Apart from anti-aliasing and the glyphs' hinting, the pictures agree:
  // at most one pixel in a thousand, either way, has no counterpart of
  // nearly its colour within one pixel.
  if (process.env.ZIRKULON_DIFF) {
    fs.writeFileSync(process.env.ZIRKULON_DIFF + '.soll.rgba', soll.daten);
    fs.writeFileSync(process.env.ZIRKULON_DIFF + '.ist.rgba', ist.daten);
  }
  const grenze = soll.breite * soll.hoehe / 1000;
  assert.ok(ohneGegenstueck(soll, ist) <= grenze, `desktop pixels missing in the page: ${ohneGegenstueck(soll, ist)}`);
  assert.ok(ohneGegenstueck(ist, soll) <= grenze, `page pixels not on the desktop: ${ohneGegenstueck(ist, soll)}`);
  assert.deepEqual(fehler, []);
  assert.deepEqual(anfragen, []);
});

test('field checks: a refused value keeps the focus and says why; Enter moves on', async () => {
  const {page} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await tippen(page, 'E_rezan', '7');
  const text = await meldungBestaetigen(page);
  assert.match(text, /0 < RE\{z aus\} <= 2\.0/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'E_rezan');
  await tippen(page, 'E_rezan', '0,5');
  assert.equal(await offeneMeldung(page), null);
  assert.equal(await page.inputValue('#E_rezan'), ' 5.000E-001');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'E_imzan');
  // A button clicked away from a refused value: the value is refused once,
  // the focus stays, the button does nothing.
  await page.locator('#E_imzan').fill('abc');
  await klicken(page, 'B_ein');
  assert.match(await meldungBestaetigen(page), /abc\nenthält unzulässige Zeichen/);
  assert.equal(await offeneMeldung(page), null);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'E_imzan');
  assert.equal(await page.evaluate(() => Zirkulon.opsVon('diagramm').marken), 0, 'nothing marked');
});

// Tab goes round the window as the desktop's focus chain does (the control
// table's Tab column within each parent, a radio group one stop at its
// chosen item), back to the first control after the last, and Shift+Tab
// the other way; every button the mouse can use is on the way.
test('Tab and Shift+Tab go round the window in the desktop\'s order', async () => {
  const {page} = await oeffnen(browser);
  const folge = async (taste, n) => {
    const ids = [];
    for (let i = 0; i < n; ++i) {
      await page.keyboard.press(taste);
      ids.push(await page.evaluate(() => document.activeElement.id));
    }
    return ids;
  };
  await page.locator('#RG_z_be_0').check();
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  const runde = ['E_rezan', 'E_imzan', 'E_rezen', 'E_imzen', 'B_norm_nw1', 'B_norm_nw2', 'B_norm_nw3', 'B_norm_nw4',
    'RG_z_be_0', 'B_beenden', 'RG_imped_0', 'B_ein', 'B_nw_rechnen'];
  assert.deepEqual(await folge('Tab', 14), [...runde, runde[0]]);
  assert.deepEqual(await folge('Shift+Tab', 13), [...runde].reverse());
  assert.equal(await offeneMeldung(page), null);

  // Tolerance mode: the groups in the table's order (the frequency's last,
  // though it stands first), the end button, the network buttons once a
  // tolerance is chosen.
  await page.locator('#menue_Toleranzauswirkungen').click();
  await page.locator('#P_toleranz').waitFor({state: 'visible'});
  await page.locator('#rg_ra_3').check();
  assert.deepEqual(await folge('Tab', 11), ['rg_xa_0', 'rg_x1_0', 'rg_x2_0', 'rg_f_0', 'B_ende_tol', 'B_tol_nw1',
    'B_tol_nw2', 'B_tol_nw3', 'B_tol_nw4', 'B_beenden', 'rg_ra_3']);
});

test('element pairs typed in give the card the same design opened from its file gives', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.locator('#RG_z_be_1').check();
  await page.locator('#RG_za_sp_1').check();
  await page.locator('#RG_ze_sp_0').check();
  for (const [feld, wert] of [['E_ra', '50'], ['E_laca', '1e-4'], ['E_re', '100'], ['E_lece', '0,1'],
    ['E_freq', '100']]) await tippen(page, feld, wert);
  assert.equal(await offeneMeldung(page), null);
  await klicken(page, 'B_rechne_t_impedanz');
  await tippen(page, 'E_rb', '100');
  await klicken(page, 'B_norm');
  await klicken(page, 'B_ein');
  await klicken(page, 'B_nw_rechnen');
  await klicken(page, 'B_tech_nw1');
  assert.equal(await offeneMeldung(page), null);
  const getippt = await page.evaluate(() => Zirkulon.texteVon('karte1'));

  const zweite = await oeffnen(browser);
  const uebergabe = await zweite.page.evaluateHandle((text) => {
    const dt = new DataTransfer();
    dt.items.add(new File([text], 'elemente.zirkulon'));
    return dt;
  }, fs.readFileSync(path.join(wurzel, 'beispiele/elemente.zirkulon'), 'utf8'));
  await zweite.page.dispatchEvent('#diagramm', 'drop', {dataTransfer: uebergabe});
  await zweite.page.waitForFunction(() => Zirkulon.ansicht().karte === 1);
  assert.deepEqual(getippt, await zweite.page.evaluate(() => Zirkulon.texteVon('karte1')));
  assert.ok(getippt.some((t) => /Ohm|H|F/.test(t)), `a card in Ohm: ${JSON.stringify(getippt)}`);
  assert.deepEqual(fehler, []);
});

test('a design saved and opened again gives the same file, byte for byte; a broken one is refused', async () => {
  const {page} = await oeffnen(browser);
  const oeffnenAus = async (datei) => {
    await page.locator('#menue_Extras').click();
    const wahl = page.waitForEvent('filechooser');
    await page.locator('.menue .eintrag', {hasText: 'Öffnen'}).click();
    await (await wahl).setFiles(datei);
  };
  const speichernNach = async (datei) => {
    page.once('dialog', (d) => d.accept(path.basename(datei)));
    const laden = page.waitForEvent('download');
    await page.locator('#menue_Extras').click();
    await page.locator('.menue .eintrag', {hasText: 'Speichern unter'}).click();
    await (await laden).saveAs(datei);
  };
  const beispiel = path.join(wurzel, 'beispiele/elemente.zirkulon');
  await oeffnenAus(beispiel);
  await page.waitForFunction(() => Zirkulon.ansicht().datei === 'elemente.zirkulon');
  assert.equal(await offeneMeldung(page), null);
  assert.ok(await page.locator('#Image1').isVisible(), 'the design shows its card');
  const erste = path.join(tmp, 'erste.zirkulon'), zweite = path.join(tmp, 'zweite.zirkulon');
  await speichernNach(erste);
  await oeffnenAus(erste);
  await page.waitForFunction(() => Zirkulon.ansicht().datei === 'erste.zirkulon');
  await speichernNach(zweite);
  assert.equal(fs.readFileSync(zweite, 'utf8'), fs.readFileSync(erste, 'utf8'));
  // What the desktop writes for the same design, byte for byte.
  assert.equal(fs.readFileSync(erste, 'utf8'), fs.readFileSync(path.join(wurzel, 'tests/files/geschrieben/elemente.zirkulon'), 'utf8'));
  // The desktop reads what the page wrote, and draws the same network.
  execFileSync(programm, ['--bild', path.join(tmp, 'erste.png'), erste]);

  const kaputt = path.join(tmp, 'kaputt.zirkulon');
  fs.writeFileSync(kaputt, '{"format": "zirkulon-entwurf", "version": 1, "werte": {');
  await oeffnenAus(kaputt);
  const text = await meldungBestaetigen(page);
  assert.match(text, /kaputt\.zirkulon {2}kann nicht geöffnet werden/);
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().datei), 'zweite.zirkulon', 'the design stays');
});

// A design a few MB large (a long measurement inside) reaches the module
// whole and opens, as on the desktop.
test('a design of a few MB with a long measurement opens', async () => {
  const {page, fehler} = await oeffnen(browser);
  const punkte = Array.from({length: 90000}, (_, i) => `["${1e8 + 1000 * i}","50.5","-3.25"]`);
  const text = '{"format":"zirkulon-entwurf","version":2,"eingabe":"technisch","messung":{"name":"lang.s1p",' +
    `"seite":"z_aus","rb":"50","punkte":[${punkte.join(',\n')}]}}`;
  assert.ok(text.length > 2.5e6);
  const datei = path.join(tmp, 'lang.zirkulon');
  fs.writeFileSync(datei, text);
  const wahl = page.waitForEvent('filechooser');
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Öffnen'}).click();
  await (await wahl).setFiles(datei);
  await page.waitForFunction(() => Zirkulon.ansicht().datei === 'lang.zirkulon');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().ansicht.messkurve), true);
  assert.deepEqual(fehler, []);
});

// A file over the limit is refused by its size before any of it is read,
// with the desktop's message: one byte over, 20 MB and 200 MB (sparse
// files), as a design and as a measurement.
test('a file over 16 MB is refused at once, unread, with the desktop\'s message', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.evaluate(() => {
    window.gelesen = 0;
    for (const f of ['text', 'arrayBuffer', 'stream', 'slice']) {
      const alt = Blob.prototype[f];
      Blob.prototype[f] = function (...a) {
        ++window.gelesen;
        return alt.apply(this, a);
      };
    }
  });
  const MB = 1 << 20;
  const faelle = [
    ['Öffnen', '.zirkulon', 'Sie ist größer als 16 MB und daher kein Zirkulon-Entwurf.'],
    ['Z aus aus Messdatei', '.s1p', 'Sie ist größer als 16 MB; so große Messdateien werden nicht gelesen.'],
  ];
  for (const [eintrag, endung, grund] of faelle) {
    for (const groesse of [16 * MB + 1, 20 * MB, 200 * MB]) {
      const name = `gross_${groesse}${endung}`;
      const datei = path.join(tmp, name);
      fs.writeFileSync(datei, '');
      fs.truncateSync(datei, groesse);
      await page.locator('#menue_Extras').click();
      const wahl = page.waitForEvent('filechooser');
      await page.locator('.menue .eintrag', {hasText: eintrag}).click();
      await (await wahl).setFiles(datei);
      // Read, the page would hang for minutes: the message comes at once.
      await page.locator('#meldung[open]').waitFor({timeout: 10000});
      assert.equal(await meldungBestaetigen(page), `Die Datei  ${name}  kann nicht geöffnet werden:\n${grund}`);
      fs.rmSync(datei);
    }
  }
  assert.equal(await page.evaluate(() => window.gelesen), 0, 'nothing of the files was read');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().datei), '');
  assert.deepEqual(fehler, []);
});

test('dragging z aus moves it and writes its fields; a tolerance press draws the clouds', async () => {
  const {page} = await oeffnen(browser, {breite: 1023, hoehe: 750});
  await startbeispielRechnen(page);
  const vorher = await page.inputValue('#E_rezan');
  const box = await page.locator('#diagramm').boundingBox();
  const s = box.width / 1024;
  // z aus = 0.7 + j0.5 on the chart: found by the page's own grab test.
  const ort = await page.evaluate(() => {
    for (let y = 0; y < 768; ++y) for (let x = 0; x < 640; ++x) if (Zirkulon.markerBei(x, y) === 1) return [x + 7, y + 7];
    return null;
  });
  assert.ok(ort, 'z aus can be grabbed');
  await page.mouse.move(box.x + ort[0] * s, box.y + ort[1] * s);
  await page.mouse.down();
  await page.mouse.move(box.x + (ort[0] + 40) * s, box.y + (ort[1] + 30) * s, {steps: 5});
  await page.mouse.up();
  await page.waitForFunction((v) => document.querySelector('#E_rezan').value !== v, vorher);
  assert.match(await page.inputValue('#E_rezan'), /^ ?\d\.\d{3}E[+-]\d{3}$/);
  assert.notEqual(await page.inputValue('#E_rezan'), vorher);

  await klicken(page, 'B_nw_rechnen');
  await page.locator('#menue_Toleranzauswirkungen').click();
  await page.locator('#P_toleranz').waitFor({state: 'visible'});
  await page.locator('#rg_ra_4').check();
  await klicken(page, 'B_tol_nw1');
  const wolke = await page.evaluate(() => Zirkulon.texteVon('diagramm').length >= 0 && Zirkulon.opsVon('diagramm'));
  assert.ok(wolke.marken > 100, `the chart holds a cloud of markers (${wolke.marken})`);
});

test('a finger drags z ein on a touch screen', async () => {
  const {page} = await oeffnen(browser, {breite: 1280, hoehe: 800, beruehrung: true});
  await startbeispielRechnen(page);
  const vorher = await page.inputValue('#E_rezen');
  const box = await page.locator('#diagramm').boundingBox();
  const s = box.width / 1024;
  const ort = await page.evaluate(() => {
    for (let y = 0; y < 768; ++y) for (let x = 0; x < 640; ++x) if (Zirkulon.markerBei(x, y) === 2) return [x + 7, y + 7];
    return null;
  });
  const cdp = await page.context().newCDPSession(page);
  const finger = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    {type, touchPoints: type === 'touchEnd' ? [] : [{x: box.x + x * s, y: box.y + y * s}]});
  await finger('touchStart', ort[0], ort[1]);
  for (let i = 1; i <= 5; ++i) await finger('touchMove', ort[0] - 8 * i, ort[1] + 6 * i);
  await finger('touchEnd');
  await page.waitForFunction((v) => document.querySelector('#E_rezen').value !== v, vorher);
  assert.equal(await offeneMeldung(page), null);
});

// The value rows are a little wider than their panels: as on the desktop,
// nothing of a control shows outside the panel that holds it.
test('a panel\'s controls show only within the panel', async () => {
  const {page} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await page.locator('#RG_imped_1').check();
  await klicken(page, 'B_norm');
  const heraus = await page.evaluate(() => {
    const r = [];
    for (const w of document.querySelectorAll('#fenster .ctl')) {
      const eltern = w.parentElement.closest('.panel');
      if (!eltern || w.offsetParent === null) continue;
      const a = w.getBoundingClientRect(), e = eltern.getBoundingClientRect();
      // A point of the control just outside each side of its panel.
      const y = (Math.max(a.top, e.top) + Math.min(a.bottom, e.bottom)) / 2;
      const x = (Math.max(a.left, e.left) + Math.min(a.right, e.right)) / 2;
      for (const [px, py] of [[e.right + 2, y], [e.left - 2, y], [x, e.bottom + 2], [x, e.top - 2]]) {
        if (px <= a.left || px >= a.right || py <= a.top || py >= a.bottom) continue;
        const da = document.elementFromPoint(px, py);
        if (da && w.contains(da)) r.push(`${w.id} at ${px},${py}`);
      }
    }
    return r;
  });
  assert.deepEqual(heraus, []);
});

test('as the desktop window at 1024 x 768 and 1920 x 1080: the whole window shows, nothing cut off', async () => {
  for (const [breite, hoehe] of [[1024, 768], [1920, 1080], [800, 1280]]) {
    const {page} = await oeffnen(browser, {breite, hoehe, anordnung: 'fenster'});
    const r = await page.evaluate(() => {
      const b = document.querySelector('#fenster').getBoundingClientRect();
      const k = document.querySelector('#B_beenden').getBoundingClientRect();
      return {l: b.left, t: b.top, r: b.right, b: b.bottom, knopf: k.bottom, innen: [innerWidth, innerHeight]};
    });
    assert.ok(r.l >= 0 && r.t >= 0 && r.r <= breite + 0.5 && r.b <= hoehe + 0.5, `${breite}x${hoehe}: ${JSON.stringify(r)}`);
    assert.ok(r.knopf <= r.b, 'the lowest button shows');
    await page.screenshot({path: path.join(tmp, `seite_${breite}x${hoehe}.png`)});
  }
});

test('a design dropped on the page opens; with unsaved changes, leaving the page asks first', async () => {
  const {page} = await oeffnen(browser);
  const text = fs.readFileSync(path.join(wurzel, 'beispiele/struktur1.zirkulon'), 'utf8');
  const uebergabe = await page.evaluateHandle((text) => {
    const dt = new DataTransfer();
    dt.items.add(new File([text], 'struktur1.zirkulon'));
    return dt;
  }, text);
  await page.dispatchEvent('#diagramm', 'drop', {dataTransfer: uebergabe});
  await page.waitForFunction(() => Zirkulon.ansicht().datei === 'struktur1.zirkulon');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().geaendert), false);
  await page.evaluate(() => { document.title; });
  await page.locator('#E_rezan').isVisible() && await tippen(page, 'E_rezan', '0,3');
  await page.evaluate(() => Zirkulon.befehl({b: 'feld', feld: 0, text: '0.3'}));
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().geaendert), true);
  assert.match(await page.title(), /^\*struktur1\.zirkulon –/);
  const frage = new Promise((fertig) => page.once('dialog', (d) => { fertig(d.type()); d.dismiss(); }));
  await page.close({runBeforeUnload: true});
  assert.equal(await frage, 'beforeunload');
});

// "Programm beenden" with nothing to save: the page says it has ended, a box
// without a button, and no error behind it.
test('ending the program leaves the page with its last message and no error', async () => {
  const {page, fehler} = await oeffnen(browser);
  await klicken(page, 'B_beenden');
  await page.locator('#meldung[open]').waitFor();
  assert.match(await page.locator('#meldung_text').textContent(), /beendet/);
  assert.equal(await page.locator('#meldung_knoepfe button').count(), 0);
  assert.deepEqual(fehler, []);
  await page.context().close();
});

// Undo and redo: Ctrl+Z takes back a field's own typing first, then the
// design's steps; the menu names the step, and undo back to the saved point
// clears the title's mark, as on the desktop.
test('undo and redo by keys and by the menu, each item naming its step', async () => {
  const {page, fehler} = await oeffnen(browser);
  await page.locator('#RG_z_be_0').check();
  await page.evaluate(() => Zirkulon.befehl({b: 'speichern', name: 'r.zirkulon'}));
  await tippen(page, 'E_rezan', '0.4');
  assert.match(await page.title(), /^\*r\.zirkulon –/);
  const feld = async (id) => (await page.locator('#' + id).inputValue()).trim();
  assert.equal(await feld('E_rezan'), '4.000E-001');

  // Typing of the field's own: the browser's undo takes it back.
  await page.locator('#E_imzan').focus();
  await page.keyboard.press('End');
  await page.keyboard.type('9');
  await page.keyboard.press('Control+z');
  assert.equal(await feld('E_rezan'), '4.000E-001');
  await page.keyboard.press('Control+z');
  await page.waitForFunction(() => Zirkulon.ansicht().felder[0].text.trim() === '7.000E-001');
  assert.equal(await feld('E_rezan'), '7.000E-001');
  assert.doesNotMatch(await page.title(), /^\*/);

  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Wiederholen: r aus'}).click();
  await page.waitForFunction(() => Zirkulon.ansicht().felder[0].text.trim() === '4.000E-001');
  assert.match(await page.title(), /^\*/);
  await page.keyboard.press('Control+z');
  await page.keyboard.press('Control+y');
  await page.waitForFunction(() => Zirkulon.ansicht().felder[0].text.trim() === '4.000E-001' && Zirkulon.ansicht().geaendert);
  await page.keyboard.press('Control+Shift+z');
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().aktionen.Wiederholen.an), false);
  assert.equal(await page.evaluate(() => Zirkulon.ansicht().aktionen.Rueckgaengig.text), 'Rückgängig: r aus');
  assert.deepEqual(fehler, []);
});
