import {browserStarten, oeffnen, klicken, tippen, offeneMeldung, meldungBestaetigen} from './seite.mjs';
const b = await browserStarten();
try {
  const {page, fehler} = await oeffnen(b, {breite: 1280, hoehe: 800});
  await page.locator('#RG_z_be_0').check();
  await tippen(page, 'E_rezan', '0,7');
  console.log('msg', await offeneMeldung(page));
  await klicken(page, 'B_ein');
  console.log('msg', await offeneMeldung(page));
  await klicken(page, 'B_nw_rechnen');
  console.log('msg', await offeneMeldung(page));
  await klicken(page, 'B_norm_nw1');
  await page.screenshot({path: '/tmp/web2.png'});
  await tippen(page, 'E_rezan', '7');
  console.log('msg', await offeneMeldung(page));
  await page.screenshot({path: '/tmp/web3.png'});
  console.log('errors', fehler);
} catch (e) { console.log('FAIL', e.message); }
await b.close();
