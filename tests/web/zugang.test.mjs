// Accessibility basics of the page: every control has a name a screen
// reader can say, the keyboard focus is in sight, and text reads at 4.5 : 1
// against what it stands on (the chart and the card keep the desktop's).
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {browserStarten, oeffnen, klicken} from './seite.mjs';

let browser;
before(async () => { browser = await browserStarten(); });
after(async () => { await browser.close(); });

// The page with every kind of control in sight: entry, networks, card,
// the response panel, the practice panel.
async function vieles(page) {
  await page.locator('#RG_z_be_0').check();
  for (const k of ['B_ein', 'B_nw_rechnen', 'B_norm_nw1']) await klicken(page, k);
  await page.locator('#menue_Extras').click();
  await page.locator('.menue .eintrag', {hasText: 'Frequenzgang der Netzwerke'}).click();
  await page.locator('#frequenzfenster').waitFor({state: 'visible'});
}

test('every control in sight has a name in the browser\'s accessibility tree', async () => {
  const {page} = await oeffnen(browser, {breite: 1366, hoehe: 768});
  await vieles(page);
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const bedienbar = new Set(['button', 'textbox', 'radio', 'combobox', 'image', 'menuitem', 'checkbox', 'spinbutton']);
  const ohne = nodes.filter((n) => !n.ignored && bedienbar.has(n.role?.value) && !(n.name?.value || '').trim())
    .map((n) => n.role.value);
  assert.deepEqual(ohne, []);
  const namen = nodes.filter((n) => n.role?.value === 'textbox').map((n) => n.name.value);
  for (const n of ['r aus, normiert', 'x ein, normiert']) assert.ok(namen.includes(n), `no field named "${n}"`);
  assert.ok(nodes.some((n) => n.role?.value === 'image' && n.name?.value === 'Impedanzdiagramm'));
  assert.equal(nodes.filter((n) => n.role?.value === 'menuitem').length, 4, "the menu bar's items");
});

test('the keyboard focus is in sight', async () => {
  const {page} = await oeffnen(browser, {breite: 1366, hoehe: 768});
  await page.locator('#RG_z_be_0').check();
  await page.locator('#RG_z_be_0').press('Tab');
  const r = await page.evaluate(() => {
    const a = document.activeElement, s = getComputedStyle(a);
    return {id: a.id, stil: s.outlineStyle, breite: parseFloat(s.outlineWidth)};
  });
  assert.notEqual(r.id, '');
  assert.ok(r.stil !== 'none' && r.breite >= 2, JSON.stringify(r));
});

// WCAG's contrast of every text in sight that is not disabled, against
// the first background behind it.
test('text reads at 4.5 : 1 outside the chart and the card', async () => {
  for (const [breite, hoehe] of [[1366, 768], [390, 844]]) {
    const {page, kontext} = await oeffnen(browser, {breite, hoehe, beruehrung: breite < 1200, mobil: breite < 1200});
    await vieles(page);
    // Each entry in its panels' colours: normalised, technical, elements.
    for (const art of ['normiert', 'technisch', 'elemente']) {
      if (art === 'technisch') await page.locator('#RG_imped_1').check();
      if (art === 'elemente') await page.locator('#RG_z_be_1').check();
      const schlecht = await page.evaluate(() => {
        const zahlen = (css) => css.match(/[\d.]+/g).map(Number);
        const lin = (c) => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        const L = ([r, g, b]) => 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
        const hinten = (e) => {
          for (; e; e = e.parentElement) {
            const z = zahlen(getComputedStyle(e).backgroundColor);
            if (z.length < 4 || z[3] > 0) return z;
          }
          return [255, 255, 255];
        };
        const r = [];
        const gehen = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let t = gehen.nextNode(); t; t = gehen.nextNode()) {
          const e = t.parentElement;
          if (!t.data.trim() || !e.getClientRects().length || e.closest('[hidden], dialog:not([open]), script, style'))
            continue;
          if (e.closest(':disabled, .aus, [data-aus]') || getComputedStyle(e).visibility === 'hidden') continue;
          const a = L(zahlen(getComputedStyle(e).color)), b = L(hinten(e));
          const k = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
          if (k < 4.5) r.push(`"${t.data.trim().slice(0, 30)}" ${k.toFixed(2)}`);
        }
        return r;
      });
      assert.deepEqual(schlecht, [], `${breite} × ${hoehe}, ${art}`);
    }
    await kontext.close();
  }
});
