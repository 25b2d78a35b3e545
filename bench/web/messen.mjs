// The web edition's speed on this machine, in Debian's headless Chromium:
// the page ready with its chart, a drag step, a tolerance press, the file's
// size and the page's memory during the press. Medians of repeated runs.
// Usage: node bench/web/messen.mjs   (after building the web preset and
// `cd tests/web && npm ci`)
import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {browserStarten, oeffnen, seitePfad, wurzel} from '../../tests/web/seite.mjs';

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const browser = await browserStarten();
const ergebnis = {};
try {
  // Ready: the module compiled and the window built (until the start
  // message), plus drawing the chart after it.
  const bereit = [];
  for (let i = 0; i < 5; ++i) {
    const {page, kontext} = await oeffnen(browser, {breite: 1280, hoehe: 900});
    const fenster = await page.evaluate(() => performance.getEntriesByName('zirkulon-fenster')[0].startTime);
    const diagramm = Number(await page.evaluate(() => document.body.dataset.diagrammMs));
    bereit.push(fenster + diagramm);
    await kontext.close();
  }
  ergebnis['page ready, chart drawn (ms)'] = median(bereit);

  const {page} = await oeffnen(browser, {breite: 1280, hoehe: 900});
  const befehle = [{b: 'gruppe', name: 'RG_z_be', index: 0}, {b: 'klick', name: 'B_ein'},
    {b: 'klick', name: 'B_nw_rechnen'}, {b: 'klick', name: 'B_norm_nw1'}];
  for (const b of befehle) await page.evaluate((b) => Zirkulon.messen(b), b);
  // A drag of z aus in 60 steps, each with its drawing.
  const zug = await page.evaluate(() => {
    const t = [];
    for (let i = 0; i < 60; ++i) t.push(Zirkulon.messen({b: 'ziehen', welcher: 1, x: 250 + i, y: 200 + (i % 7), los: false}));
    Zirkulon.messen({b: 'ziehen', welcher: 1, x: 310, y: 205, los: true});
    return t;
  });
  ergebnis['drag step, median / max (ms)'] = [median(zug), Math.max(...zug)];
  // The same with the response window open: it follows once the drag rests.
  await page.evaluate(() => Zirkulon.messen({b: 'klick', name: 'B_nw_rechnen'}));
  await page.evaluate(() => Zirkulon.messen({b: 'menue', name: 'Frequenzgang'}));
  const zugOffen = await page.evaluate(() => {
    const t = [];
    for (let i = 0; i < 60; ++i) t.push(Zirkulon.messen({b: 'ziehen', welcher: 1, x: 310 - i, y: 205 - (i % 5), los: false}));
    t.push(Zirkulon.messen({b: 'ziehen', welcher: 1, x: 250, y: 200, los: true}));
    return t;
  });
  ergebnis['drag step, response window open (ms)'] = [median(zugOffen.slice(0, -1)), Math.max(...zugOffen.slice(0, -1))];
  ergebnis['release with the response window open (ms)'] = zugOffen[zugOffen.length - 1];
  await page.evaluate(() => Zirkulon.messen({b: 'frequenzgang_zu'}));
  for (const b of [{b: 'klick', name: 'B_nw_rechnen'}, {b: 'menue', name: 'Toleranzauswirkungen'},
    ...['rg_f', 'rg_ra', 'rg_xa', 'rg_x1', 'rg_x2'].map((name) => ({b: 'gruppe', name, index: 4}))])
    await page.evaluate((b) => Zirkulon.messen(b), b);
  const druck = [];
  let speicher = 0;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  for (let i = 0; i < 5; ++i) {
    druck.push(await page.evaluate((k) => Zirkulon.messen({b: 'klick', name: 'B_tol_nw' + k}), 1 + (i % 2)));
    const m = (await cdp.send('Performance.getMetrics')).metrics;
    const js = m.find((x) => x.name === 'JSHeapTotalSize').value;
    speicher = Math.max(speicher, js + await page.evaluate(() => Zirkulon.speicher()));
  }
  ergebnis['tolerance press, all groups 10 % (ms)'] = median(druck);
  ergebnis['memory: JS heap + WebAssembly memory (MB)'] = Math.round(speicher / 1e5) / 10;
  ergebnis['zirkulon.html (MB)'] = Math.round(fs.statSync(seitePfad).size / 1e4) / 100;

  // An exercise sheet of 50 tasks, from OK to its print preview, and the
  // longest the page left a frame undrawn meanwhile.
  {
    const {page: blatt} = await oeffnen(browser, {breite: 1280, hoehe: 900});
    await blatt.evaluate(() => { window.print = () => { window.gedruckt = performance.now(); }; });
    await blatt.locator('#menue_Extras').click();
    await blatt.locator('.menue .eintrag.unter', {hasText: 'Übung'}).hover({force: true});
    await blatt.getByRole('menuitem', {name: 'Übungsblatt…', exact: true}).click();
    await blatt.locator('#blatt_start').fill('100');
    await blatt.locator('#blatt_anzahl').fill('50');
    await blatt.evaluate(() => {
      window.beginn = performance.now();
      window.luecke = 0;
      let zuletzt = window.beginn;
      const rahmen = (t) => {
        window.luecke = Math.max(window.luecke, t - zuletzt);
        zuletzt = t;
        if (!window.gedruckt) requestAnimationFrame(rahmen);
      };
      requestAnimationFrame(rahmen);
      document.getElementById('blatt_ok').click();
    });
    await blatt.waitForFunction(() => window.gedruckt, null, {timeout: 300000});
    ergebnis['sheet of 50 tasks to its preview / longest frame (ms)'] =
      await blatt.evaluate(() => [window.gedruckt - window.beginn, window.luecke]);
  }
} finally {
  await browser.close();
}
// The desktop's core in the same run, where its timing program is built:
// the ratio says what WebAssembly and the page cost on top.
const desktop = path.join(wurzel, 'build/default/bench/web_messung');
if (fs.existsSync(desktop)) {
  const text = execFileSync(desktop).toString();
  const median = (muster) => Number(text.split('\n').find((z) => z.startsWith(muster)).match(/median\s+([\d.]+) ms/)[1]);
  const druck = median('tolerance press'), zug = median('drag step');
  ergebnis['desktop core: tolerance press / drag step (ms)'] = [druck, zug];
  ergebnis['ratio browser page / desktop core: press, drag'] = [ergebnis['tolerance press, all groups 10 % (ms)'] / druck,
    ergebnis['drag step, median / max (ms)'][0] / zug];
}
// The desktop program's sheet of the same 50 tasks as PDF, start to end.
const programm = path.join(wurzel, 'build/default/src/zirkulon');
if (fs.existsSync(programm)) {
  const t0 = performance.now();
  execFileSync(programm, ['--uebungsblatt', path.join(fs.mkdtempSync('/tmp/zirkulon-blatt-'), 'b.pdf'), '--aufgabe', '100',
    '--anzahl', '50']);
  ergebnis['desktop: sheet of 50 tasks as PDF (ms)'] = performance.now() - t0;
}
for (const [k, v] of Object.entries(ergebnis)) console.log(`${k.padEnd(48)} ${Array.isArray(v) ? v.map((x) => x.toFixed(x < 1 ? 3 : 1)).join(' / ') : typeof v === 'number' ? v.toFixed(1) : v}`);
