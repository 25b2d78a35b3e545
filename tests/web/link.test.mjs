// A design or a task handed on in the link: "Link kopieren" in one browser
// opens the same design in another and in the desktop program; broken and
// hostile fragments are refused and the page starts as usual.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {browserStarten, oeffnen, meldungBestaetigen, offeneMeldung, wurzel, programm} from './seite.mjs';

let browser, tmp;
before(async () => {
  browser = await browserStarten();
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zirkulon-link-'));
});
after(async () => { await browser.close(); });

async function extras(page, text) {
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: text}).click();
}

async function speichernNach(page, datei) {
  page.once('dialog', (d) => d.accept(path.basename(datei)));
  const laden = page.waitForEvent('download');
  await extras(page, 'Speichern unter');
  await (await laden).saveAs(datei);
}

// The page's link, from the clipboard where the browser allows it.
async function linkKopieren(page) {
  await extras(page, 'Link kopieren');
  await page.locator('#hinweis:not([hidden])').waitFor();
  assert.equal(await page.locator('#hinweis').textContent(), 'Der Link ist in der Zwischenablage.');
  return page.evaluate(() => navigator.clipboard.readText());
}

const fragmentVon = (link) => link.slice(link.indexOf('#'));
const linkFertig = (page) => page.waitForFunction(() => document.body.dataset.link !== undefined);

test('a design travels by its link to another browser and to the desktop, the same file byte for byte', async () => {
  const rechte = ['clipboard-read', 'clipboard-write'];
  const a = await oeffnen(browser, {rechte});
  const wahl = a.page.waitForEvent('filechooser');
  await extras(a.page, 'Öffnen');
  await (await wahl).setFiles(path.join(wurzel, 'beispiele/elemente.zirkulon'));
  await a.page.waitForFunction(() => Zirkulon.ansicht().datei === 'elemente.zirkulon');
  // A change not yet saved travels too: another network's card.
  const anderes = await a.page.evaluate(() => ['B_tech_nw4', 'B_tech_nw3', 'B_tech_nw2']
    .find((id) => !document.getElementById(id).disabled));
  await a.page.locator('#' + anderes).click();
  assert.equal(await a.page.evaluate(() => Zirkulon.ansicht().geaendert), true);
  const link = await linkKopieren(a.page);
  assert.ok(link.startsWith('file://') && link.includes('zirkulon.html#entwurf=%7B'), link);
  const dateiA = path.join(tmp, 'a.zirkulon');
  await speichernNach(a.page, dateiA);

  const b = await oeffnen(browser, {fragment: fragmentVon(link)});
  await linkFertig(b.page);
  assert.equal(await offeneMeldung(b.page), null);
  assert.equal(await b.page.evaluate(() => Zirkulon.ansicht().karte), Number(anderes.slice(-1)), 'the card shown');
  assert.equal(await b.page.evaluate(() => Zirkulon.ansicht().geaendert), false);
  const dateiB = path.join(tmp, 'b.zirkulon');
  await speichernNach(b.page, dateiB);
  assert.equal(fs.readFileSync(dateiB, 'utf8'), fs.readFileSync(dateiA, 'utf8'));

  // The desktop takes the whole link, or the fragment alone, and draws
  // what it draws for the saved file.
  const bild = (name, ...args) => {
    const p = path.join(tmp, name);
    execFileSync(programm, ['--bild', p, ...args]);
    return fs.readFileSync(p);
  };
  const soll = bild('datei.png', dateiA);
  assert.ok(soll.equals(bild('link.png', '--link', link)), 'the whole link');
  assert.ok(soll.equals(bild('fragment.png', '--link', fragmentVon(link).slice(1))), 'the fragment alone');
  assert.deepEqual([...a.fehler, ...b.fehler], []);
  assert.deepEqual([...a.anfragen, ...b.anfragen], []);
});

test('a task travels with its kind; during a practice the link holds the task', async () => {
  const {page, fehler} = await oeffnen(browser, {fragment: '#aufgabe=4711&technisch', rechte: ['clipboard-read', 'clipboard-write']});
  await linkFertig(page);
  await page.locator('#uebung').waitFor({state: 'visible'});
  const u = await page.evaluate(() => Zirkulon.ansicht().uebung);
  assert.deepEqual([u.aktiv, u.nummer, u.technisch], [true, 4711, true]);
  assert.equal(fragmentVon(await linkKopieren(page)), '#aufgabe=4711&technisch');
  // A design link pasted into the address bar ends the practice when the
  // student says so.
  await page.evaluate(() => { location.hash = 'entwurf=' + encodeURIComponent(
    '{"format":"zirkulon-entwurf","version":1,"eingabe":"normiert","werte":{"r_aus":"0.25"}}'); });
  await meldungBestaetigen(page, 'Die Übung läuft noch.', 'Ja');
  await page.waitForFunction(() => !Zirkulon.ansicht().uebung.aktiv);
  assert.equal((await page.locator('#E_rezan').inputValue()).trim(), '2.500E-001');
  assert.deepEqual(fehler, []);
});

test('where the clipboard is refused, the link is shown selected to copy by hand', async () => {
  const {page} = await oeffnen(browser);
  await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('verweigert')); });
  await extras(page, 'Link kopieren');
  await page.locator('#meldung[open] #meldung_feld:not([hidden])').waitFor();
  assert.match(await page.locator('#meldung_text').textContent(), /Strg\+C/);
  const feld = await page.evaluate(() => {
    const f = document.getElementById('meldung_feld');
    return {wert: f.value, ganz: f.selectionStart === 0 && f.selectionEnd === f.value.length, fokus: document.activeElement === f};
  });
  assert.match(feld.wert, /^file:\/\/.*zirkulon\.html#entwurf=%7B/);
  assert.ok(feld.ganz && feld.fokus, 'the whole link is selected in the focused field');
  await page.locator('#meldung_feld').press('Enter');
});

// Each refused with its message; afterwards the page is the one that
// starts without a link, and no markup from the fragment reaches it.
test('broken and hostile fragments are refused and the page starts as usual', async () => {
  const faelle = [
    ['#entwurf=%7B%22format', /Die Entwurfsdatei im Link kann nicht geöffnet werden:\nSie enthält kein gültiges JSON/],
    ['#entwurf=%ZZ', /falsch kodiert .* an Stelle 1\)/],
    ['#entwurf=' + encodeURIComponent('{"format":"zirkulon-entwurf","version":1,"eingabe":"normiert",' +
      '"werte":{"r_aus":"<img src=x onerror=document.body.dataset.boese=1>"}}'), /<img src=x onerror=/],
    ['#entwurf=' + encodeURIComponent('{"format":"zirkulon-entwurf","version":7}'), /neueren Version von Zirkulon/],
    ['#entwurf=' + '%5B'.repeat(3000), /zu tief verschachtelt/],
    ['#aufgabe=12x', /Die Aufgabe im Link {2}12x {2}ist keine Nummer\./],
    ['#aufgabe=1000000', /Aufgaben gibt es mit den Nummern 0 bis 999999\./],
    ['#zeige=<b>1</b>', /unbekannte Angabe {2}zeige/],
    ['#entwurf=' + 'a'.repeat(1536 * 1024), /Der Link ist länger als 1 MB und wird nicht geöffnet\./],
  ];
  const ohne = await oeffnen(browser);
  const start = await ohne.page.evaluate(() => document.getElementById('E_rezan').value);
  await ohne.kontext.close();
  for (const [fragment, meldung] of faelle) {
    const {page, fehler, kontext} = await oeffnen(browser, {fragment});
    assert.match(await meldungBestaetigen(page), meldung, fragment.slice(0, 60));
    await linkFertig(page);
    const v = await page.evaluate(() => ({datei: Zirkulon.ansicht().datei, uebung: Zirkulon.ansicht().uebung.aktiv,
      r: document.getElementById('E_rezan').value, boese: document.body.dataset.boese,
      bilder: document.querySelectorAll('img, b').length}));
    assert.deepEqual(v, {datei: '', uebung: false, r: start, boese: undefined, bilder: 0}, fragment.slice(0, 60));
    assert.deepEqual(fehler, []);
    await kontext.close();
  }
});

// The desktop's command line: the link's design or its refusal, as a file.
test('the desktop refuses a broken link as it refuses a broken file', () => {
  const aufruf = (...args) => {
    try {
      execFileSync(programm, args, {stdio: 'pipe'});
      return {code: 0, text: ''};
    } catch (e) {
      return {code: e.status, text: e.stderr.toString()};
    }
  };
  const bild = path.join(tmp, 'x.png');
  assert.deepEqual(aufruf('--bild', bild, '--link', '#entwurf=%7B'),
    {code: 1, text: 'zirkulon: Die Entwurfsdatei im Link kann nicht geöffnet werden: ' +
      'Sie enthält kein gültiges JSON (ein Objekt ist nicht geschlossen an Stelle 1).\n'});
  assert.equal(aufruf('--bild', bild, '--link', '#aufgabe=4711').code, 2);
  assert.equal(aufruf('--bild', bild, '--link', '#aufgabe=4711', path.join(wurzel, 'beispiele/start.zirkulon')).code, 2);
});
