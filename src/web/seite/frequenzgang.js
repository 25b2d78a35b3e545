// The response window ("Frequenzgang der Netzwerke"): the core draws the
// plot, the model gives the note and each network's facts, with a
// measurement the band table and its level; the window shows them while
// the model has it open and follows every change.
'use strict';

(() => {
  let api = null, t = null;
  const el = {};

  function neu(tag, klasse, eltern, text) {
    const e = document.createElement(tag);
    if (klasse) e.className = klasse;
    if (text !== undefined) e.textContent = text;
    if (eltern) eltern.appendChild(e);
    return e;
  }

  const {beschriftet, erneuern} = Zirkulon.beschriftungen();
  function beschriften() {
    t = api.texte().frequenzgang;
    erneuern();
  }

  function bauen(a) {
    api = a;
    t = api.texte().frequenzgang;
    const f = neu('div', 'fenster2 frequenzfenster');
    f.id = 'frequenzfenster';
    f.hidden = true;
    f.tabIndex = -1;
    verschiebbar(f, beschriftet(neu('div', 'titelleiste', f), 'textContent', () => t.titel));
    const inhalt = neu('div', 'fg_inhalt', f);
    el.plotKasten = neu('div', 'fg_plot', inhalt);
    el.plot = neu('canvas', 'leinwand', el.plotKasten);
    el.plot.id = 'fg_plot';
    plotGroesse(t.hoehe);
    el.zeiger = neu('div', 'fg_zeiger', el.plotKasten);
    el.zeiger.hidden = true;
    el.hinweis = neu('div', 'fg_zeile', inhalt);
    el.hinweis.id = 'fg_hinweis';
    el.ablesung = neu('div', 'fg_zeile', inhalt);
    el.ablesung.id = 'fg_ablesung';
    el.fakten = [];
    for (let k = 1; k <= 4; ++k) {
      const z = neu('div', 'fg_zeile fg_fakten', inhalt);
      z.id = 'fg_fakten' + k;
      el.fakten.push(z);
    }
    el.band = neu('div', 'fg_band', inhalt);
    el.band.id = 'fg_band';
    el.band.hidden = true;
    el.bandTitel = neu('div', 'fg_band_titel', el.band);
    el.bandKriterium = neu('div', 'fg_band_kriterium', el.band);
    el.bandNormwerte = neu('div', 'fg_band_kriterium', el.band);
    el.bandTabelle = neu('table', 'fg_band_tabelle', el.band);
    const leiste = neu('div', 'fg_knoepfe', f);
    // A text field with its label.
    const feld = (id, name, hinweis) => {
      const l = beschriftet(neu('label', 'fg_f0_name', leiste), 'textContent', () => t[name]);
      const e = beschriftet(neu('input', 'feld ' + id, leiste), 'title', () => t[hinweis]);
      e.id = id;
      e.type = 'text';
      e.spellcheck = false;
      e.autocomplete = 'off';
      l.htmlFor = id;
      return [l, e];
    };
    [el.f0Name, el.f0] = feld('fg_f0', 'f0', 'f0_hinweis');
    [el.pegelName, el.pegel] = feld('fg_pegel', 'pegel', 'pegel_hinweis');
    el.pegelName.hidden = el.pegel.hidden = true;
    el.bild = beschriftet(neu('button', 'knopf', leiste), 'textContent', () => t.bild);
    el.bild.id = 'fg_bild';
    neu('div', 'fg_luecke', leiste);
    el.schliessen = beschriftet(neu('button', 'knopf', leiste), 'textContent', () => t.schliessen);
    el.schliessen.id = 'fg_schliessen';
    api.$('buehne').appendChild(f);
    el.fenster = f;

    el.f0.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      api.nacheinander(async () => {
        const r = await api.befehl({b: 'frequenz', text: el.f0.value});
        if (!r.ok) {
          el.f0.focus();
          el.f0.select();
        }
      });
    });
    // Enter, or leaving the field with a text not yet sent: a refused one
    // keeps the focus, and leaving it for the message does not send it again.
    el.pegel.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      pegelSenden();
    });
    el.pegel.addEventListener('blur', () => {
      if (!el.pegel.hidden && !el.fenster.hidden && el.pegel.value !== pegelGesendet) pegelSenden();
    });
    el.bild.addEventListener('click', () => api.nacheinander(() =>
      api.flaecheSpeichern('frequenzgang_bild', t.breite,
        api.ansicht().frequenzfenster.messung ? t.band_bild_hoehe : t.bild_hoehe,
        api.ansicht().bildname + '_frequenzgang', t.titel)));
    el.schliessen.addEventListener('click', schliessen);
    // One readout per frame: the pointer moves faster than the page draws.
    let rahmen = 0, zuletzt = null;
    el.plot.addEventListener('pointermove', (e) => {
      zuletzt = e;
      if (!rahmen) rahmen = requestAnimationFrame(() => {
        rahmen = 0;
        ablesen(zuletzt);
      });
    });
    el.plot.addEventListener('pointerleave', () => { el.zeiger.hidden = true; });
  }

  // Moved by its title bar, as a window is: the chart and the menus stay
  // reachable while it is open.
  function verschiebbar(f, leiste) {
    let start = null;
    leiste.addEventListener('pointerdown', (e) => {
      // On the page it is a panel in its place.
      if (e.button !== 0 || api.seite()) return;
      start = {x: e.clientX, y: e.clientY, links: f.offsetLeft, oben: f.offsetTop};
      leiste.setPointerCapture(e.pointerId);
    });
    leiste.addEventListener('pointermove', (e) => {
      if (!start) return;
      const k = api.skala();
      f.style.left = start.links + (e.clientX - start.x) / k + 'px';
      f.style.top = Math.max(0, start.oben + (e.clientY - start.y) / k) + 'px';
    });
    const los = () => { start = null; };
    leiste.addEventListener('pointerup', los);
    leiste.addEventListener('pointercancel', los);
  }

  // With a measurement the plot is lower, to leave room for the band table.
  const plotHoehe = () => api.ansicht().frequenzfenster.messung ? t.band_hoehe : t.hoehe;
  function plotGroesse(hoehe) {
    for (const e of [el.plotKasten, el.plot]) Object.assign(e.style, {width: t.breite + 'px', height: hoehe + 'px'});
    // On the page the plot takes the panel's width.
    el.plot.style.aspectRatio = t.breite + ' / ' + hoehe;
  }
  function plotMalen() {
    const hoehe = plotHoehe();
    if (el.plot.style.height !== hoehe + 'px') plotGroesse(hoehe);
    api.malen(el.plot, 'frequenzgang', t.breite, hoehe);
  }

  function schliessen() { api.nacheinander(() => api.befehl({b: 'frequenzgang_zu'})); }

  let pegelGesendet = null;
  function pegelSenden() {
    const text = el.pegel.value;
    pegelGesendet = text;
    api.nacheinander(async () => {
      const r = await api.befehl({b: 'bandpegel', text});
      if (!r.ok) {
        el.pegel.focus();
        el.pegel.select();
      } else {
        el.pegel.value = pegelGesendet = r.pegel;
      }
    });
  }

  // The band table as the model ranks it, each row in its network's colour.
  function bandZeigen(band) {
    el.band.hidden = !band;
    if (!band) return;
    el.bandTitel.textContent = band.titel;
    el.bandKriterium.textContent = band.kriterium;
    el.bandNormwerte.textContent = band.normwerte;
    el.bandNormwerte.hidden = !band.normwerte;
    const tabelle = el.bandTabelle;
    tabelle.textContent = '';
    const kopf = neu('tr', '', neu('thead', '', tabelle));
    for (const k of band.kopf) neu('th', '', kopf, k);
    const rumpf = neu('tbody', '', tabelle);
    for (const z of band.zeilen) {
      const zeile = neu('tr', '', rumpf);
      zeile.dataset.nw = z.nw;
      zeile.style.color = api.lesbar(z.farbe);
      for (const zelle of z.zellen) neu('td', '', zeile, zelle);
    }
  }

  // The exact values under the pointer, and its line, from the core.
  function ablesen(e) {
    if (el.fenster.hidden) return;
    const r = el.plot.getBoundingClientRect();
    const k = r.width / t.breite;
    const x = Math.floor((e.clientX - r.left) / k), y = Math.floor((e.clientY - r.top) / k);
    api.befehl({b: 'frequenzgang_ablesen', x, y}).then((a) => {
      if (!a.text) {
        el.zeiger.hidden = true;
        return;
      }
      el.ablesung.textContent = a.text;
      // Plot pixels to the panel's: 1 in the window, less on a narrow page.
      const q = el.plot.offsetWidth / t.breite;
      Object.assign(el.zeiger.style, {left: a.zeiger.x * q + 'px', top: a.zeiger.oben * q + 'px',
        height: (a.zeiger.unten - a.zeiger.oben) * q + 'px'});
      el.zeiger.hidden = false;
    });
  }

  // The facts and the plot cost a response curve per network: while z aus
  // or z ein is dragged they follow once the drag rests, so the chart keeps
  // up with the pointer.
  let faellig = 0;
  function inhaltZeigen() {
    faellig = 0;
    const r = JSON.parse(api.roh({b: 'frequenzgang_fakten'}));
    el.fakten.forEach((z, i) => {
      const x = r.fakten[i];
      z.hidden = !x;
      z.textContent = x ? x.text : '';
      if (x) z.style.color = api.lesbar(x.farbe);
    });
    bandZeigen(r.band);
    el.ablesung.textContent = '';
    el.zeiger.hidden = true;
    plotMalen();
  }

  function zeigen(was, ansicht) {
    const f = el.fenster;
    if (!ansicht.frequenzgang) {
      if (!f.hidden) f.hidden = true;
      return;
    }
    const offen = !f.hidden;
    const v = ansicht.frequenzfenster;
    el.hinweis.textContent = v.hinweis;
    el.f0Name.hidden = el.f0.hidden = !v.f0_fragen;
    if (document.activeElement !== el.f0 && el.f0.value !== v.f0) el.f0.value = v.f0;
    el.pegelName.hidden = el.pegel.hidden = !v.messung;
    if (document.activeElement !== el.pegel && el.pegel.value !== v.pegel) el.pegel.value = pegelGesendet = v.pegel;
    const W = api.was;
    if (!offen || was === undefined || (was & (W.felder | W.netze | W.ansicht | W.frequenzgang | W.datei))) {
      clearTimeout(faellig);
      if (api.zieht()) faellig = setTimeout(inhaltZeigen, 150);
      else inhaltZeigen();
    }
    if (!offen) {
      f.hidden = false;
      // On the page the chart stays in view: the panel opens beside or
      // below it without scrolling the page to its last button.
      el.schliessen.focus({preventScroll: api.seite()});
    }
  }

  // First under the menu bar, centred; where the user moved it afterwards.
  let gesetzt = false, aufSeite = null;
  function groesse() {
    const f = el.fenster;
    // The facts' colours are the page's or the desktop's: written anew.
    if (aufSeite !== null && aufSeite !== api.seite() && !f.hidden) inhaltZeigen();
    aufSeite = api.seite();
    if (api.seite()) {
      f.removeAttribute('style');
      gesetzt = false;
    } else if (!gesetzt) {
      const b = api.texte().breite;
      Object.assign(f.style, {left: Math.max(0, (b - t.breite - 20) / 2) + 'px',
        top: api.$('menueleiste').offsetHeight + 'px', width: t.breite + 20 + 'px'});
      gesetzt = true;
    }
    if (!f.hidden) plotMalen();
  }

  Zirkulon.fenster({bauen, zeigen, groesse, beschriften});
})();
