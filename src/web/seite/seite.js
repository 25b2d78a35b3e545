// The page: builds the window from the core's control table, shows the
// model's view after every command and sends it what the user does. No
// rule, number or text of the program lives here; they come from the
// module (bruecke.cpp).
'use strict';

const Zirkulon = (() => {
  const ART = {Image: 0, Button: 1, Edit: 2, Label: 3, Panel: 4, RadioGroup: 5};
  // What a command changed, by the model's own bits (filled with the texts).
  const WAS = {};
  const BREITE = 1023, HOEHE = 750, MENUE = 21;

  let m = null;  // the module
  let tabelle = null, texte = null;
  let ansicht = null;
  const el = {};  // controls by name
  let tabfolge = [];
  let gestartet = false;
  let skala = 1;
  // A message box is open: a field losing the focus to it is not left.
  let dialogOffen = false;
  // Commands run one after another, each with its messages answered.
  let kette = Promise.resolve();
  // The further windows (practice, response): each registers itself with
  // Zirkulon.fenster before the start and is built and shown with the rest.
  const weitere = [];

  const farbe = (f) => `rgb(${f & 255},${(f >>> 8) & 255},${(f >>> 16) & 255})`;
  const $ = (id) => document.getElementById(id);

  // ---- Contrast of text (4.5 : 1) on the page --------------------------------------
  const leuchte = ([r, g, b]) => {
    const lin = (c) => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  const kontrast = (a, b) => {
    const [h, d] = [leuchte(a), leuchte(b)].sort((x, y) => y - x);
    return (h + 0.05) / (d + 0.05);
  };
  const rgb = (css) => (css.match(/\d+(\.\d+)?/g) || [0, 0, 0]).slice(0, 3).map(Number);
  // A coloured text on white as the desktop draws it, darkened on the page
  // until it reads at 4.5 : 1; the hue stays, so the network is still told
  // by its colour.
  function lesbar(f) {
    let c = [f & 255, (f >>> 8) & 255, (f >>> 16) & 255];
    if (anordnung === 'seite') while (kontrast(c, [255, 255, 255]) < 4.5) c = c.map((x) => Math.floor(x * 0.9));
    return `rgb(${c.join(',')})`;
  }
  // The background a control's text stands on: its own, or its parents'.
  function hintergrundVon(w) {
    for (let e = w; e; e = e.parentElement) {
      const b = getComputedStyle(e).backgroundColor;
      if (b && b !== 'transparent' && !/rgba\(.*,\s*0\)$/.test(b)) return rgb(b);
    }
    return [255, 255, 255];
  }
  // On the page, a caption that does not read at 4.5 : 1 on its panel's
  // colour (white on the desktop's lime or red) is written black or white,
  // whichever reads better; the window keeps the desktop's.
  let kontrastGesetzt = '';
  function kontrastSetzen() {
    const bloecke = [...document.querySelectorAll('#fenster .ctl')];
    const schluessel = anordnung + bloecke.map((w) => w.style.background).join();
    if (schluessel === kontrastGesetzt) return;
    kontrastGesetzt = schluessel;
    for (const w of bloecke) {
      if (w.dataset.schrift === undefined) w.dataset.schrift = w.style.color;
      w.style.color = w.dataset.schrift;
      if (anordnung !== 'seite' || w.tagName === 'CANVAS') continue;
      const hinten = hintergrundVon(w), vorn = rgb(getComputedStyle(w).color);
      if (kontrast(vorn, hinten) >= 4.5) continue;
      w.style.color = kontrast([0, 0, 0], hinten) >= kontrast([255, 255, 255], hinten) ? '#000' : '#fff';
    }
  }

  // ---- The module ---------------------------------------------------------
  // A long text (a design file, a link) goes through the module's heap: on
  // its stack, which holds a few MB, it would overrun it.
  function rufen(name, ...args) {
    const frei = [];
    const werte = args.map((a) => {
      if (typeof a !== 'string' || a.length < 65536) return a;
      const n = m.lengthBytesUTF8(a) + 1, p = m._malloc(n);
      m.stringToUTF8(a, p, n);
      frei.push(p);
      return p;
    });
    try {
      return m.ccall(name, 'string', werte.map((a) => typeof a === 'number' ? 'number' : 'string'), werte);
    } finally {
      for (const p of frei) m._free(p);
    }
  }
  const roh = (b) => JSON.parse(rufen('zk_befehl', JSON.stringify(b)));

  // Sends a command, shows its messages one after another and what changed;
  // resolves with the command's answer once the user has read them.
  function befehl(b) {
    const r = roh(b);
    zeigen(r.was);
    return meldungenZeigen(r.meldungen).then(() => r);
  }
  function nacheinander(f) {
    kette = kette.then(f).catch((e) => console.error(e));
    return kette;
  }

  // ---- Message boxes --------------------------------------------------------
  function box(art, titel, text, knoepfe, vorgabe) {
    return new Promise((fertig) => {
      const d = $('meldung');
      const feld = $('meldung_feld');
      const fragt = vorgabe !== undefined;
      $('meldung_titel').textContent = titel;
      $('meldung_text').textContent = text.replace(/\r/g, '\n');
      $('meldung_symbol').className = 'symbol art' + art;
      $('meldung_symbol').hidden = fragt;
      feld.hidden = !fragt;
      feld.value = fragt ? vorgabe : '';
      feld.onkeydown = null;
      const leiste = $('meldung_knoepfe');
      leiste.textContent = '';
      let erster = null;
      const schliessen = (wert) => {
        d.close();
        dialogOffen = false;
        fertig(wert);
      };
      for (const [text, wert] of knoepfe) {
        const k = document.createElement('button');
        k.textContent = text;
        k.addEventListener('click', () => schliessen(fragt && wert !== null ? feld.value : wert));
        leiste.appendChild(k);
        erster = erster || k;
      }
      d.oncancel = (e) => {
        e.preventDefault();
        if (fragt) schliessen(null);
        else if (knoepfe.length === 1) schliessen(knoepfe[0][1]);
      };
      dialogOffen = true;
      // Each box counted, so a next one is told from the last.
      d.dataset.nr = String(Number(d.dataset.nr || 0) + 1);
      d.showModal();
      if (fragt) {
        feld.onkeydown = (e) => {
          if (e.key !== 'Enter') return;
          e.preventDefault();
          schliessen(feld.value);
        };
        feld.focus();
        feld.select();
      } else if (erster) {
        erster.focus();  // the end box has no button
      }
    });
  }
  // A question answered by a text, in the page's own box: the field has the
  // focus with the proposal selected, Enter or OK take the text, Escape or
  // Abbrechen give null.
  const fragen = (titel, text, vorgabe) =>
    box(3, titel, text, [[texte.ok, true], [texte.abbrechen, null]], vorgabe);
  async function meldungenZeigen(liste) {
    for (const x of liste) await box(x.art, x.titel, x.text, [[texte.ok, true]]);
  }

  // ---- The window -----------------------------------------------------------
  function bauen() {
    const flaeche = $('flaeche');
    for (const c of tabelle) {
      const eltern = c.parent === 'Form1' ? flaeche : el[c.parent];
      let w;
      switch (c.art) {
        case ART.Image:
          w = document.createElement('canvas');
          w.className = 'ctl karte';
          break;
        case ART.Button:
          w = document.createElement('button');
          w.className = 'ctl knopf';
          w.textContent = c.caption;
          w.addEventListener('click', () => nacheinander(() => (klickVerworfen ? undefined : knopf(c.name))));
          break;
        case ART.Edit:
          w = document.createElement('input');
          w.type = 'text';
          w.className = 'ctl feld';
          w.value = c.caption;
          w.spellcheck = false;
          w.autocomplete = 'off';
          feldEreignisse(w);
          break;
        case ART.Label:
          w = document.createElement('div');
          w.className = 'ctl label' + (c.name === 'Label10' ? ' fett' : '');
          w.textContent = c.caption;
          break;
        case ART.Panel:
          w = document.createElement('div');
          w.className = 'ctl panel';
          break;
        case ART.RadioGroup:
          w = gruppeBauen(c);
          break;
      }
      w.id = c.name;
      w.dataset.name = c.name;
      Object.assign(w.style, {left: c.left + 'px', top: c.top + 'px', width: c.width + 'px', height: c.height + 'px'});
      if (c.art === ART.Image) {
        w.width = c.width;
        w.height = c.height;
      }
      if (c.colour >= 0) w.style.background = farbe(c.colour);
      else if (c.art === ART.Panel || c.art === ART.RadioGroup) w.style.background = '#f0f0f0';
      if (c.weiss) w.style.color = '#fff';
      else if (c.parent !== 'Form1' && tabelle.find((p) => p.name === c.parent).weiss) w.style.color = '#000';
      if (c.name === 'RG_ze_sp') w.style.color = '#fff';
      el[c.name] = w;
      eltern.appendChild(w);
    }
    gruppenLegen();
    document.fonts.ready.then(gruppenLegen);
    tabfolgeSetzen();
  }

  // A radio group: its caption in the frame, its items in columns.
  function gruppeBauen(c) {
    const w = document.createElement('fieldset');
    w.className = 'ctl gruppe';
    const titel = document.createElement('span');
    titel.className = 'titel';
    titel.textContent = c.caption;
    w.appendChild(titel);
    const items = c.items.split('\n');
    const spalten = Math.max(1, c.columns);
    const zeilen = Math.ceil(items.length / spalten);
    const breite = (c.width - 8) / spalten;
    items.forEach((text, i) => {
      const l = document.createElement('label');
      const r = document.createElement('input');
      r.type = 'radio';
      r.name = c.name;
      r.value = i;
      r.id = c.name + '_' + i;
      r.checked = i === c.item_index;
      r.addEventListener('change', () => {
        if (r.checked) {
          nacheinander(() => (klickVerworfen ? zeigen(0) : befehl({b: 'gruppe', name: c.name, index: i})));
        }
      });
      l.appendChild(r);
      l.appendChild(document.createTextNode(text));
      l.style.left = 6 + Math.floor(i / zeilen) * breite + 'px';
      w.appendChild(l);
    });
    gruppeZeilen(w, c, c.height);
    return w;
  }

  // The items' rows in a group of this height; on a touch screen each row
  // is a finger's height, the whole row to tap.
  function gruppeZeilen(w, c, hoehe) {
    const labels = w.querySelectorAll(':scope > label');
    const zeilen = Math.ceil(labels.length / Math.max(1, c.columns));
    const zeile = (hoehe - 14) / zeilen, gross = mindest > 0;
    labels.forEach((l, i) => {
      l.style.top = 13 + (i % zeilen) * zeile + (gross ? 0 : (zeile - 16) / 2) + 'px';
      l.style.height = gross ? zeile + 'px' : '';
    });
  }

  // As on the desktop: a column whose longest item needs more than its
  // share takes room from columns that need less, if together they fit (a
  // longer translation); otherwise the columns are of equal width.
  function gruppenLegen() {
    for (const c of tabelle || []) {
      if (c.art !== ART.RadioGroup) continue;
      const labels = [...el[c.name].querySelectorAll(':scope > label')];
      const spalten = Math.max(1, c.columns);
      const zeilen = Math.ceil(labels.length / spalten);
      const breite = (c.width - 8) / spalten;
      const bedarf = new Array(spalten).fill(0);
      labels.forEach((l, i) => {
        const k = Math.floor(i / zeilen);
        bedarf[k] = Math.max(bedarf[k], l.offsetWidth);
      });
      const summe = bedarf.reduce((a, b) => a + b, 0);
      const eng = bedarf.some((b) => b > breite) && summe <= breite * spalten;
      const links = [6];
      for (let k = 1; k < spalten; ++k) links.push(links[k - 1] + (eng ? bedarf[k - 1] + (breite * spalten - summe) / spalten : breite));
      labels.forEach((l, i) => { l.style.left = links[Math.floor(i / zeilen)] + 'px'; });
    }
  }

  // Tab order within each parent follows the table's Tab column; a panel is
  // entered where it stands in its parent's order.
  function tabfolgeSetzen() {
    const folge = [];
    const besuchen = (eltern) => {
      const kinder = tabelle.filter((c) => c.parent === eltern && c.tab >= 0).sort((a, b) => a.tab - b.tab);
      for (const c of kinder) {
        if (c.art === ART.Panel) besuchen(c.name);
        else if (c.art === ART.RadioGroup) folge.push(...el[c.name].querySelectorAll('input'));
        else if (c.art === ART.Button || c.art === ART.Edit) folge.push(el[c.name]);
      }
    };
    besuchen('Form1');
    tabfolge = folge;
    folge.forEach((w, i) => { w.tabIndex = i + 1; });
  }

  const erreichbar = (w) => !w.matches(':disabled') && w.offsetParent !== null && !w.closest('[hidden]') &&
    !w.closest('.aus');

  // A radio group is one stop, at its chosen item or else its first, as
  // on the desktop.
  function haltestelle(w) {
    if (w.type !== 'radio') return true;
    const gewaehlt = document.querySelector(`input[name="${w.name}"]:checked`);
    return gewaehlt ? w === gewaehlt : w.value === '0';
  }

  // The next control in the tab order that can take the focus; from
  // outside the order, the first (or the last going back).
  function weiter(w, vor = true) {
    const n = tabfolge.length;
    let i = tabfolge.indexOf(w);
    if (i < 0) i = vor ? -1 : n;
    for (let j = 1; j <= n; ++j) {
      const k = tabfolge[(((i + (vor ? j : -j)) % n) + n) % n];
      if (k !== w && haltestelle(k) && erreichbar(k) && getComputedStyle(k).visibility !== 'hidden') {
        k.focus();
        if (k.select) k.select();
        return;
      }
    }
  }

  // Tab and Shift+Tab go round the window's tab order as the desktop's
  // focus chain does, whatever the browser's own habit: some reach no
  // button by Tab, and none keeps to the window. The further windows keep
  // the browser's.
  function tabTaste(e) {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey || dialogOffen) return;
    const a = document.activeElement;
    if (a && a !== document.body && !tabfolge.includes(a) && (!$('fenster').contains(a) || a.closest('#tafeln'))) return;
    e.preventDefault();
    weiter(a, !e.shiftKey);
  }

  // ---- Entry fields: leaving, Enter and a click, as on the desktop ----------
  const feldNummer = (w) => ansicht.felder.findIndex((f) => f.id === w.id);
  // The text the model wrote into a field; null for a field of the page's own.
  const feldText = (w) => (feldNummer(w) < 0 ? null : ansicht.felder[feldNummer(w)].text);
  let zurueck = null;  // the field that gets the focus back
  // A value refused on leaving a field keeps the focus there: the click
  // that left it does nothing, as the desktop's message box swallows it.
  let klickVerworfen = false;
  for (const art of ['pointerdown', 'keydown']) document.addEventListener(art, () => { klickVerworfen = false; }, true);
  async function pruefen(w) {
    const f = feldNummer(w);
    if (f < 0) return true;
    const r = await befehl({b: 'feld', feld: f, text: w.value});
    if (!r.ok) {
      klickVerworfen = true;
      zurueck = w;
      w.focus();
      w.select();
      zurueck = null;
    }
    return r.ok;
  }
  function feldEreignisse(w) {
    w.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      nacheinander(async () => {
        if (await pruefen(w)) weiter(w);
      });
    });
    w.addEventListener('blur', (e) => {
      // Not a leave: a message box took the focus, the focus comes back
      // after a refused value, or the browser's window lost it.
      if (dialogOffen || zurueck === w || !document.hasFocus()) return;
      if (e.relatedTarget && e.relatedTarget.closest('dialog')) return;
      nacheinander(() => pruefen(w));
    });
    w.addEventListener('mouseup', () => {
      if (document.activeElement !== w) return;
      nacheinander(async () => {
        await pruefen(w);
        await befehl({b: 'betreten'});
      });
    });
  }

  // ---- Buttons and menus -------------------------------------------------------
  async function knopf(name) {
    if (name === 'B_beenden') return beenden();
    await befehl({b: 'klick', name});
  }

  async function beenden() {
    if (!(await fragenBeantworten('beenden'))) return;
    box(0, texte.titel, texte.beendet, []);
  }

  // The model's questions before a command that replaces what the user
  // has ('oeffnen', 'messung', 'beenden'), asked in turn; false stops it.
  async function fragenBeantworten(vorhaben) {
    for (const f of (await befehl({b: 'fragen', vorhaben})).fragen) {
      if (!f.speichern) {
        if (!(await box(3, texte.titel_bestaetigen, f.text, [[texte.ja, true], [texte.nein, false]]))) return false;
        continue;
      }
      const w = await box(3, texte.titel_bestaetigen, f.text,
        [[texte.speichern, 'speichern'], [texte.verwerfen, 'verwerfen'], [texte.abbrechen, 'abbrechen']]);
      if (w === 'abbrechen') return false;
      if (w === 'speichern') {
        await speichern(false);
        if (ansicht.geaendert) return false;
      }
    }
    return true;
  }

  // ---- Showing the model ---------------------------------------------------------
  function zeigen(was) {
    ansicht = JSON.parse(rufen('zk_ansicht'));
    document.title = ansicht.titel;
    for (const [name, c] of Object.entries(ansicht.controls)) {
      const w = el[name];
      if (!w) continue;
      if ('v' in c) w.hidden = !c.v;
      if ('a' in c) aktivSetzen(w, c.a);
      if ('y' in c) w.dataset.y = c.y;
      if ('c' in c) {
        const titel = w.querySelector(':scope > .titel');
        (titel || w).textContent = c.c;
      }
      if ('i' in c) w.querySelectorAll('input').forEach((r, i) => { r.checked = i === c.i; });
      if ('f' in c) w.style.background = farbe(c.f);
    }
    wirksamSetzen();
    steuerelementeLegen();
    kontrastSetzen();
    ansicht.felder.forEach((f, i) => {
      if (ansicht.geschrieben[i] || was === undefined) el[f.id].value = f.text;
    });
    menueZeigen();
    if (!gestartet) return;
    if (was === undefined || (was & WAS.diagramm)) diagrammMalen();
    if (was === undefined || (was & WAS.karte)) if (ansicht.karte) karteMalen(ansicht.karte);
    uebersichtZeigen(was);
    ablesungVerbergen();
    for (const f of weitere) if (f.zeigen) f.zeigen(was, ansicht);
  }

  // A control is usable when it and every panel around it are, as with
  // the desktop's widgets.
  function aktivSetzen(w, an) {
    if (an) delete w.dataset.aus;
    else w.dataset.aus = '1';
  }
  function wirksamSetzen() {
    for (const w of document.querySelectorAll('#fenster .ctl')) {
      const aus = w.closest('[data-aus]') !== null;
      if (w.tagName === 'FIELDSET' || w.tagName === 'BUTTON' || w.tagName === 'INPUT') {
        if (w.disabled !== aus) w.disabled = aus;
      } else {
        w.classList.toggle('aus', aus);
      }
    }
  }

  // A canvas drawn sharp at this scale and the device's pixel ratio, or at
  // the given pixels per unit (a printed page).
  function malen(canvas, flaeche, breite, hoehe, faktor) {
    const n = m.ccall('zk_zeichnen', 'number', ['string'], [flaeche]);
    if (n < 0) return false;
    const ops = new Int32Array(m.HEAP32.buffer, m._zk_ops(), n).slice();
    const t = JSON.parse(rufen('zk_texte'));
    // On the page never below the drawing's own pixels: a panel narrower
    // than its drawing shows it scaled down by the browser, every line in
    // its colour.
    const k = faktor || Math.max(anordnung === 'seite' ? 1 : 0, massstab(canvas, breite)) * (window.devicePixelRatio || 1);
    const w = Math.round(breite * k), h = Math.round(hoehe * k);
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    const ctx = canvas.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, w, h);
    ctx.setTransform(w / breite, 0, 0, h / hoehe, 0, 0);
    Leinwand.abspielen(ctx, ops, t, breite, hoehe);
    return true;
  }

  // Screen pixels per drawing pixel where a canvas is shown: the stage's
  // scale, or the size the page gave it.
  function massstab(canvas, breite) {
    const r = canvas.getBoundingClientRect();
    return r.width > 0 ? r.width / breite : skala;
  }

  function diagrammMalen() {
    if (!malen($('diagramm'), 'diagramm', 1024, 768))
      meldungenZeigen([{art: 2, titel: texte.fehler, text: texte.pixelbereich}]);
  }
  function karteMalen(k) { malen(el['Image' + k], 'karte' + k, 367, 190); }

  // ---- The overview window ---------------------------------------------------------
  function uebersichtZeigen(was) {
    const f = $('fenster2');
    if (!ansicht.uebersicht) {
      if (!f.hidden) {
        f.hidden = true;
        $('fenster').focus();
      }
      return;
    }
    const neu = f.hidden;
    if (neu) {
      f.hidden = false;
      $('B_ende2').focus();
    }
    if (neu || was === undefined || (was & (WAS.uebersicht | WAS.uebersichtOeffnen)))
      malen($('uebersicht'), 'uebersicht', 1024, 768);
  }
  function uebersichtBeschriften() {
    $('titel2').textContent = texte.uebersicht_titel;
    $('B_ende2').textContent = texte.anzeige_schliessen;
  }
  function uebersichtSchliessen() { nacheinander(() => befehl({b: 'uebersicht_zu'})); }

  // ---- The chart under the pointer: readout and dragging ----------------------------
  let gezogen = 0, zugPunkt = null, zugRahmen = 0, zugVersatz = {x: 0, y: 0};
  // The marker nearest to a finger, within about 24 screen pixels, and
  // how far from the finger it lies.
  function markerNahe(p) {
    const k = massstab($('diagramm'), 1024), weit = Math.ceil(24 / k), schritt = Math.max(1, Math.floor(weit / 8));
    let best = {welcher: 0, dx: 0, dy: 0}, abstand = Infinity;
    for (let dy = -weit; dy <= weit; dy += schritt)
      for (let dx = -weit; dx <= weit; dx += schritt) {
        const a = dx * dx + dy * dy;
        if (a >= abstand || a > weit * weit) continue;
        const w = m._zk_marker_bei(p.x + dx, p.y + dy);
        if (w) {
          best = {welcher: w, dx, dy};
          abstand = a;
        }
      }
    return best;
  }
  const punkt = (e) => {
    const k = massstab($('diagramm'), 1024), r = $('diagramm').getBoundingClientRect();
    return {x: Math.floor((e.clientX - r.left) / k), y: Math.floor((e.clientY - r.top) / k)};
  };
  function ablesungZeigen(p, art) {
    const zeilen = gestartet ? JSON.parse(m.ccall('zk_ablesung', 'string', ['number', 'number'], [p.x, p.y])) : [];
    const a = $('ablesung');
    if (!zeilen.length) {
      a.hidden = true;
      return;
    }
    a.textContent = zeilen.join('\n');
    a.classList.toggle('gross', ansicht.ansicht.projektion);
    a.hidden = false;
    // Drawing pixels to the chart box's: 1 in the window, the chart's
    // scale on the page.
    const k = $('diagramm').offsetWidth / 1024;
    const seite = anordnung === 'seite', f = $('flaeche');
    const rechts = seite ? f.clientWidth : 1023, unten = seite ? f.clientHeight : HOEHE - MENUE;
    const px = p.x * k, py = p.y * k;
    let x = px + 16, y = py + 16;
    if (art === 'touch') {
      // Above the finger, which would hide it below or beside.
      x = Math.max(0, Math.min(rechts - a.offsetWidth, px - a.offsetWidth / 2));
      y = py - 72 - a.offsetHeight;
      if (y < 0) {
        // No room above: beside it, on the side with room.
        y = Math.max(0, py - 40 - a.offsetHeight / 2);
        x = px + 48 + a.offsetWidth <= rechts ? px + 48 : Math.max(0, px - 48 - a.offsetWidth);
      }
    } else {
      if (x + a.offsetWidth > rechts) x = px - 12 - a.offsetWidth;
      if (y + a.offsetHeight > unten) y = py - 12 - a.offsetHeight;
    }
    a.style.left = x + 'px';
    a.style.top = y + 'px';
  }
  function ablesungVerbergen() { if (!gezogen) $('ablesung').hidden = true; }

  function zeigerEreignisse() {
    const d = $('diagramm');
    d.addEventListener('pointermove', (e) => {
      const p = punkt(e);
      if (gezogen) {
        // One step per frame: the model and the drawing keep up.
        zugPunkt = p;
        if (!zugRahmen) zugRahmen = requestAnimationFrame(() => {
          zugRahmen = 0;
          if (gezogen && zugPunkt) ziehen(zugPunkt, false);
        });
      } else {
        d.style.cursor = gestartet && m._zk_marker_bei(p.x, p.y) ? 'move' : 'default';
      }
      ablesungZeigen(gezogen ? {x: p.x + zugVersatz.x, y: p.y + zugVersatz.y} : p, e.pointerType);
    });
    d.addEventListener('pointerdown', (e) => {
      // The chart takes no focus: a field keeps it, as on the desktop.
      e.preventDefault();
      if (e.button !== 0 || !gestartet) return;
      if (ansicht.ansicht.schritte) d.focus();
      const p = punkt(e);
      const t = e.pointerType === 'touch' ? markerNahe(p) : {welcher: m._zk_marker_bei(p.x, p.y), dx: 0, dy: 0};
      gezogen = t.welcher;
      zugVersatz = {x: t.dx, y: t.dy};
      if (gezogen) d.setPointerCapture(e.pointerId);
    });
    // On the page a finger scrolls and pinches the chart, except where it
    // takes a marker.
    d.addEventListener('touchstart', (e) => {
      if (gestartet && e.touches.length === 1 && markerNahe(punkt(e.touches[0])).welcher) e.preventDefault();
    }, {passive: false});
    const loslassen = (e) => {
      if (!gezogen) return;
      const p = punkt(e);
      if (zugRahmen) cancelAnimationFrame(zugRahmen);
      zugRahmen = 0;
      nacheinander(() => ziehen(p, true));
    };
    d.addEventListener('pointerup', loslassen);
    d.addEventListener('pointercancel', loslassen);
    d.addEventListener('pointerleave', () => { if (!gezogen) $('ablesung').hidden = true; });
    // Over the Smith chart the wheel zooms toward its centre and back, a
    // notch at a time.
    let rad = 0;
    d.addEventListener('wheel', (e) => {
      if (!gestartet || ansicht.ansicht.diagramm !== 'smith') return;
      e.preventDefault();
      rad += e.deltaY;
      if (Math.abs(rad) < 100) return;
      const stufen = [100, 50, 20], i = stufen.indexOf(ansicht.ansicht.ausschnitt);
      const neu = stufen[Math.min(2, Math.max(0, i + (rad < 0 ? 1 : -1)))];
      rad = 0;
      if (neu !== ansicht.ansicht.ausschnitt) nacheinander(() => befehl({b: 'ausschnitt', wert: neu}));
    }, {passive: false});
    d.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      menueOeffnen(kontextmenue(), e.clientX, e.clientY);
    });
    d.tabIndex = -1;
    d.addEventListener('keydown', (e) => {
      if (!ansicht.ansicht.schritte || (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft')) return;
      e.preventDefault();
      if (e.key === 'ArrowLeft') nacheinander(() => befehl({b: 'schritt_zurueck'}));
      else nacheinander(() => befehl({b: 'schritt_vor'}).then(() => { if (ansicht.ansicht.schritt_waechst) wachsen(); }));
    });
  }

  function ziehen(p, los) {
    const welcher = gezogen;
    if (los) gezogen = 0;
    if (!welcher) return Promise.resolve();
    return befehl({b: 'ziehen', welcher, x: p.x + zugVersatz.x, y: p.y + zugVersatz.y, los});
  }

  // A step grows in the model's time (about 1.5 s), one frame at a time.
  function wachsen() {
    const beginn = performance.now();
    const takt = () => {
      if (!ansicht.ansicht.schritt_waechst) return;
      befehl({b: 'schritt_wachsen', anteil: (performance.now() - beginn) / texte.schritt_ms});
      if (ansicht.ansicht.schritt_waechst) requestAnimationFrame(takt);
    };
    requestAnimationFrame(takt);
  }

  // ---- Menus ------------------------------------------------------------------------
  let offenesMenue = null;
  function menueSchliessen() {
    document.querySelectorAll('.menue').forEach((x) => x.remove());
    document.querySelectorAll('.menueleiste > .punkt.offen').forEach((x) => x.classList.remove('offen'));
    offenesMenue = null;
  }

  // items: {text, taste, aus, an, rund, tipp, tun, unter: () => items} or '-'
  function menueOeffnen(items, x, y, ebene = 0) {
    if (ebene === 0) menueSchliessen();
    document.querySelectorAll('.menue').forEach((e) => { if (+e.dataset.ebene >= ebene) e.remove(); });
    const menue = document.createElement('div');
    menue.className = 'menue';
    menue.dataset.ebene = ebene;
    menue.setAttribute('role', 'menu');
    for (const it of items) {
      if (it === '-') {
        menue.appendChild(Object.assign(document.createElement('div'), {className: 'linie'}));
        continue;
      }
      const e = document.createElement('div');
      e.className = 'eintrag' + (it.aus ? ' aus' : '') + (it.an ? ' an' : '') + (it.rund ? ' rund' : '') +
        (it.unter ? ' unter' : '');
      e.setAttribute('role', 'menuitem');
      e.textContent = it.text;
      if (it.tipp) e.title = it.tipp;
      if (it.taste) e.appendChild(Object.assign(document.createElement('span'), {className: 'taste', textContent: it.taste}));
      if (it.unter) {
        e.addEventListener('pointerenter', () => {
          const r = e.getBoundingClientRect();
          const u = menueOeffnen(it.unter(), r.right - 2, r.top - 3, ebene + 1);
          // Without room on the right, a submenu opens to the left; where
          // that would cover its own entry (a narrow screen), below it.
          if (r.right - 2 + u.offsetWidth > innerWidth) {
            const links = r.left - u.offsetWidth + 2;
            if (links >= 0) {
              u.style.left = links + 'px';
            } else {
              u.style.left = Math.max(0, Math.min(r.left + 24, innerWidth - u.offsetWidth - 2)) + 'px';
              u.style.top = Math.max(0, Math.min(r.bottom, innerHeight - u.offsetHeight - 2)) + 'px';
            }
          }
        });
      } else {
        e.addEventListener('pointerenter', () => {
          document.querySelectorAll('.menue').forEach((x) => { if (+x.dataset.ebene > ebene) x.remove(); });
        });
        e.addEventListener('click', () => {
          if (it.aus) return;
          menueSchliessen();
          nacheinander(it.tun);
        });
      }
      menue.appendChild(e);
    }
    document.body.appendChild(menue);
    const maxX = innerWidth - menue.offsetWidth - 2, maxY = innerHeight - menue.offsetHeight - 2;
    menue.style.left = Math.max(0, Math.min(x, maxX)) + 'px';
    menue.style.top = Math.max(0, Math.min(y, maxY)) + 'px';
    offenesMenue = menue;
    return menue;
  }

  function menueleisteBauen() {
    const leiste = $('menueleiste');
    for (const name of ['Signalverhaeltnisse', 'Toleranzauswirkungen', 'est1', 'Extras']) {
      const p = document.createElement('div');
      p.className = 'punkt';
      p.id = 'menue_' + name;
      p.setAttribute('role', 'menuitem');
      p.addEventListener('click', (e) => {
        e.stopPropagation();
        if (p.classList.contains('aus')) return;
        if (name === 'Extras') {
          const r = p.getBoundingClientRect();
          menueOeffnen(extras(), r.left, r.bottom);
          p.classList.add('offen');
        } else {
          menueSchliessen();
          nacheinander(() => menuePunkt(name));
        }
      });
      leiste.appendChild(p);
    }
    leisteBeschriften();
    document.addEventListener('pointerdown', (e) => {
      if (!e.target.closest('.menue') && !e.target.closest('.menueleiste')) {
        if (offenesMenue) menueSchliessen();
        leisteMarkieren(-1);
      }
    });
  }

  function leisteBeschriften() {
    for (const p of leistenpunkte()) {
      const name = p.id.slice('menue_'.length);
      p.textContent = name === 'Extras' ? ' ' + texte.menue.Extras + ' ' : texte.menue[name];
    }
  }

  // The menu bar by keyboard, as on the desktop: F10 highlights the first
  // item that can be used; Left and Right move along the bar, Down, Enter
  // or Space open a menu or choose an item; inside a menu Up, Down, Right
  // into a submenu, Left back and Enter; Escape closes a menu, then leaves
  // the bar.
  let leiste = -1;
  const leistenpunkte = () => Array.from(document.querySelectorAll('.menueleiste > .punkt'));
  function leisteMarkieren(i) {
    leistenpunkte().forEach((p, j) => p.classList.toggle('markiert', j === i));
    leiste = i;
  }
  function leisteSchritt(richtung) {
    const p = leistenpunkte();
    for (let j = 1; j <= p.length; ++j) {
      const i = (leiste + richtung * j + p.length * 2) % p.length;
      if (!p[i].classList.contains('aus')) return i;
    }
    return leiste;
  }
  function menueTaste(e) {
    if (dialogOffen) return false;
    if (e.key === 'F10' && !e.shiftKey && !e.ctrlKey && !e.altKey) {
      if (leiste >= 0 || offenesMenue) {
        menueSchliessen();
        leisteMarkieren(-1);
      } else {
        leisteMarkieren(-1);
        leisteMarkieren(leisteSchritt(1));
      }
      return true;
    }
    if (leiste < 0) return false;
    const menues = Array.from(document.querySelectorAll('.menue'));
    const menue = menues[menues.length - 1];
    if (menue) {
      const eintraege = Array.from(menue.querySelectorAll(':scope > .eintrag'));
      const jetzt = eintraege.findIndex((x) => x.classList.contains('aktiv'));
      const setzen = (i) => eintraege.forEach((x, j) => x.classList.toggle('aktiv', j === i));
      const schritt = (r) => {
        for (let j = 1; j <= eintraege.length; ++j) {
          const i = (jetzt + r * j + eintraege.length * 2) % eintraege.length;
          if (!eintraege[i].classList.contains('aus')) return i;
        }
        return jetzt;
      };
      switch (e.key) {
        case 'ArrowDown': setzen(schritt(1)); return true;
        case 'ArrowUp': setzen(schritt(-1)); return true;
        case 'ArrowRight':
          if (jetzt >= 0 && eintraege[jetzt].classList.contains('unter')) {
            eintraege[jetzt].dispatchEvent(new Event('pointerenter'));
            const neu = document.querySelectorAll('.menue');
            const erstes = neu[neu.length - 1].querySelector(':scope > .eintrag:not(.aus)');
            if (erstes) erstes.classList.add('aktiv');
          }
          return true;
        case 'ArrowLeft':
          if (menues.length > 1) menue.remove();
          return true;
        case 'Enter':
        case ' ':
          if (jetzt >= 0) {
            if (eintraege[jetzt].classList.contains('unter')) return menueTaste({key: 'ArrowRight'});
            eintraege[jetzt].click();
            leisteMarkieren(-1);
          }
          return true;
        case 'Escape':
          if (menues.length > 1) menue.remove();
          else {
            menueSchliessen();
            leisteMarkieren(leiste);
          }
          return true;
        default: return true;
      }
    }
    switch (e.key) {
      case 'ArrowRight': leisteMarkieren(leisteSchritt(1)); return true;
      case 'ArrowLeft': leisteMarkieren(leisteSchritt(-1)); return true;
      case 'ArrowDown':
      case 'Enter':
      case ' ': {
        const p = leistenpunkte()[leiste];
        if (p.id === 'menue_Extras') {
          p.click();
          const erstes = document.querySelector('.menue > .eintrag:not(.aus)');
          if (erstes) erstes.classList.add('aktiv');
        } else {
          leisteMarkieren(-1);
          p.click();
        }
        return true;
      }
      case 'Escape': leisteMarkieren(-1); return true;
      default: return false;
    }
  }

  async function menuePunkt(name) {
    await befehl({b: 'menue', name});
  }

  function menueZeigen() {
    for (const name of ['Signalverhaeltnisse', 'Toleranzauswirkungen', 'est1'])
      $('menue_' + name).classList.toggle('aus', !ansicht.menue[name]);
  }

  function ebenen() {
    const a = ansicht.ansicht, t = texte.menue;
    const schalter = (name) => ({text: t[name], an: a[name], tun: () => befehl({b: 'ebene', name, an: !a[name]})});
    return ['guete', 'stehwelle', 'anpassung', 'bereiche', 'frequenzbahn', 'messkurve'].map(schalter);
  }

  function ansichtMenue() {
    const a = ansicht.ansicht, t = texte.menue;
    const normwerte = () => [0, 12, 24].map((r) => ({
      text: r ? 'E' + r : t.NormwerteKeine, rund: true, an: a.normreihe === r, aus: !a.normwerte_moeglich,
      tipp: a.normwerte_grund, tun: () => befehl({b: 'normreihe', reihe: r})}));
    return [...ebenen(), {text: t.Normwerte, unter: normwerte}, '-',
      {text: t.alle_netze, an: a.alle_netze, tun: () => befehl({b: 'ebene', name: 'alle_netze', an: !a.alle_netze})},
      {text: t.schritte, an: a.schritte, aus: !a.schritte_moeglich && !a.schritte,
        tun: () => befehl({b: 'schritte', an: !a.schritte}).then(() => { if (ansicht.ansicht.schritte) $('diagramm').focus(); })},
      '-',
      {text: t.projektion, an: a.projektion, tun: () => befehl({b: 'ebene', name: 'projektion', an: !a.projektion})},
      '-',
      {text: t.WieDesktop, an: anordnung === 'fenster', tun: () => anordnungWaehlen(anordnung === 'fenster' ? 'seite' : 'fenster')},
      {text: t.Diagramm, unter: diagrammMenue}];
  }

  // The plane of z or the Smith chart, and the Smith chart's zoom.
  function diagrammMenue() {
    const a = ansicht.ansicht, t = texte.menue, smith = a.diagramm === 'smith';
    const art = (name, text) => ({text, rund: true, an: a.diagramm === name, tun: () => befehl({b: 'diagramm', art: name})});
    const stufe = (w) => ({text: t['Ausschnitt' + w], rund: true, an: a.ausschnitt === w, aus: !smith,
      tun: () => befehl({b: 'ausschnitt', wert: w})});
    return [art('impedanz', t.Impedanzebene), art('smith', t.Smith), '-', stufe(100), stufe(50), stufe(20), '-',
      {text: t.wellenskala, an: a.wellenskala, aus: !smith,
        tun: () => befehl({b: 'ebene', name: 'wellenskala', an: !a.wellenskala})}];
  }

  // What each item of the core's action table does in the page; its text,
  // keys and whether it can be chosen come with the view.
  const aktionsbefehle = {
    Oeffnen: oeffnen,
    Speichern: () => speichern(false),
    SpeichernUnter: () => speichern(true),
    Rueckgaengig: () => befehl({b: 'aktion', name: 'Rueckgaengig'}),
    Wiederholen: () => befehl({b: 'aktion', name: 'Wiederholen'}),
    Frequenzgang: () => befehl({b: 'aktion', name: 'Frequenzgang'}),
    MessungAus: () => messungOeffnen('aus'),
    MessungEin: () => messungOeffnen('ein'),
    BildSpeichern: bildSpeichern,
    BildKopieren: bildKopieren,
    Drucken: drucken,
    NeueAufgabe: () => haken('neueAufgabe'),
    Uebungsblatt: () => haken('uebungsblatt'),
    Ueber: () => meldungenZeigen([{art: 0, titel: texte.titel_info, text: texte.ueber}]),
    LinkKopieren: () => linkKopieren(),
  };
  function aktion(name) {
    const a = ansicht.aktionen[name], t = texte.menue, k = a.kuerzel[0];
    return {text: a.text, taste: k ? [t.strg, ...(k.umschalt ? [t.umschalt] : []), k.taste].join('+') : undefined,
      aus: !a.an, tun: aktionsbefehle[name]};
  }
  // The item a key with Ctrl chooses, by the table's keys.
  function aktionZuTaste(taste, umschalt) {
    const t = taste.toUpperCase();
    return Object.keys(ansicht.aktionen).find((n) =>
      ansicht.aktionen[n].kuerzel.some((k) => k.taste === t && k.umschalt === umschalt));
  }

  function extras() {
    const t = texte.menue;
    return [
      aktion('Oeffnen'), aktion('Speichern'), aktion('SpeichernUnter'), aktion('LinkKopieren'),
      '-',
      aktion('Rueckgaengig'), aktion('Wiederholen'),
      '-',
      aktion('MessungAus'), aktion('MessungEin'),
      '-',
      aktion('BildSpeichern'), aktion('BildKopieren'), aktion('Drucken'),
      '-',
      {text: t.Ansicht, unter: ansichtMenue},
      aktion('Frequenzgang'),
      {text: t.Netzform, unter: () => [...ansicht.netzformen.map((name, i) => ({text: name, rund: true,
        an: ansicht.netzform === i, aus: !ansicht.netzform_moeglich, tun: () => befehl({b: 'netzform', wert: i})})),
      '-', {text: t.Leitungsdaten, aus: !ansicht.leitungsdaten_moeglich, tun: leitungsdaten}]},
      {text: t.Uebung, unter: () => [aktion('NeueAufgabe'), aktion('Uebungsblatt')]},
      {text: t.Sprache, unter: () => ['de', 'en'].map((s) => ({text: t[s], rund: true, an: ansicht.sprache === s,
        tun: () => spracheWaehlen(s)}))},
      '-',
      aktion('Ueber'),
    ];
  }

  // ---- Line data -------------------------------------------------------------
  // Extras ▸ Netzform ▸ Leitungsdaten…: the model's three fields in its
  // units; a value it refuses keeps the dialog open with the focus there.
  let leitungsdialog = null;
  function leitungsdialogBauen() {
    const neu = (tag, eigenschaften = {}, kinder = []) => {
      const e = Object.assign(document.createElement(tag), eigenschaften);
      e.append(...kinder);
      return e;
    };
    const felder = [0, 1, 2].map((i) => neu('input', {type: 'text', id: 'leitung' + i, spellcheck: false,
      autocomplete: 'off'}));
    const namen = felder.map((f) => neu('label', {htmlFor: f.id}));
    const titel = neu('div', {className: 'titelleiste'});
    const ok = neu('button', {id: 'leitung_ok'}), abbrechen = neu('button', {id: 'leitung_abbrechen'});
    const d = neu('dialog', {id: 'leitung_dialog', className: 'blatt_dialog'}, [titel,
      neu('div', {className: 'formular'}, namen.flatMap((n, i) => [n, felder[i]])),
      neu('div', {className: 'meldung_knoepfe'}, [ok, abbrechen])]);
    // Return in a field is OK, as a dialog's default button.
    d.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.target.tagName === 'BUTTON') return;
      e.preventDefault();
      ok.click();
    });
    document.body.append(d);
    return {d, felder, namen, titel, ok, abbrechen};
  }
  async function leitungsdaten() {
    if (!ansicht.leitungsdaten_moeglich) return;
    leitungsdialog = leitungsdialog || leitungsdialogBauen();
    const {d, felder, namen, titel, ok, abbrechen} = leitungsdialog;
    const v = roh({b: 'leitungsdaten'});
    titel.textContent = v.titel;
    ok.textContent = texte.ok;
    abbrechen.textContent = texte.abbrechen;
    v.namen.forEach((n, i) => {
      namen[i].textContent = n;
      felder[i].value = v.felder[i];
    });
    await new Promise((fertig) => {
      const zu = () => {
        d.close();
        fertig();
      };
      ok.onclick = async () => {
        const r = await befehl({b: 'leitungsdaten_setzen', felder: felder.map((f) => f.value)});
        if (r.ok) return zu();
        if (r.feld >= 0) {
          felder[r.feld].focus();
          felder[r.feld].select();
        }
      };
      abbrechen.onclick = zu;
      d.oncancel = () => fertig();
      d.showModal();
      felder[0].focus();
      felder[0].select();
    });
  }

  function kontextmenue() {
    return [aktion('BildKopieren'), aktion('BildSpeichern'), '-', ...ebenen()];
  }

  // ---- Files -------------------------------------------------------------------------
  function herunterladen(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  async function oeffnen() {
    if (!(await fragenBeantworten('oeffnen'))) return;
    const wahl = $('dateiwahl');
    wahl.value = '';
    wahl.onchange = () => { if (wahl.files[0]) nacheinander(() => dateiLesen(wahl.files[0])); };
    wahl.click();
  }

  // A file over the limit is refused at once by its size, unread.
  async function dateiLesen(datei) {
    if (datei.size > texte.hoechste_dateigroesse) return befehl({b: 'oeffnen', name: datei.name, groesse: datei.size});
    const text = await datei.text();
    return befehl({b: 'oeffnen', name: datei.name, text});
  }

  // A measurement for z aus or z ein: the file, of a two-port its port, then
  // f0 until the model takes it (a refused f0 keeps its text).
  async function messungOeffnen(seite) {
    if (!(await fragenBeantworten('messung'))) return;
    const wahl = $('messwahl');
    wahl.value = '';
    wahl.onchange = () => { if (wahl.files[0]) nacheinander(() => messungLesen(wahl.files[0], seite)); };
    wahl.click();
  }

  async function messungLesen(datei, seite) {
    const r = await befehl(datei.size > texte.hoechste_messdateigroesse
      ? {b: 'messung_lesen', name: datei.name, groesse: datei.size, seite}
      : {b: 'messung_lesen', name: datei.name, text: await datei.text(), seite});
    if (!r.ok) return;
    const titel = seite === 'aus' ? texte.messung_aus_titel : texte.messung_ein_titel;
    let tor = 'S11';
    if (r.tore === 2) {
      tor = await box(3, titel, texte.tor_frage, [[texte.tor_s11, 'S11'], [texte.tor_s22, 'S22'], [texte.abbrechen, null]]);
      if (!tor) return;
    }
    let f0 = r.vorschlag;
    for (;;) {
      f0 = await fragen(r.titel, r.frage, f0);
      if (f0 === null) return;
      if ((await befehl({b: 'messung_laden', seite, tor, f0})).ok) return;
    }
  }

  async function speichern(unter) {
    let name = ansicht.datei;
    if (unter || !name) {
      name = prompt(texte.menue.SpeichernUnter.replace('…', ''), name || texte.unbenannt + '.zirkulon');
      if (name === null) return;
    }
    const r = await befehl({b: 'speichern', name});
    herunterladen(r.name, new Blob([r.text], {type: 'application/json'}));
  }

  // ---- The link -------------------------------------------------------------------------
  // The design (or the practice's task) in the fragment of this page's
  // address, to the clipboard; where the browser refuses, shown to be
  // copied by hand. The fragment never leaves the browser.
  async function linkKopieren() {
    const link = location.href.split('#')[0] + '#' + roh({b: 'link'}).link;
    try {
      await navigator.clipboard.writeText(link);
      hinweisZeigen(texte.link_kopiert);
    } catch (e) {
      await box(0, texte.link_titel, texte.link_selbst, [[texte.ok, true]], link);
    }
  }

  // A link's fragment: the design or the task it holds, or the message why
  // not. A design replaces the practice and unsaved work only when the
  // user says so.
  async function linkOeffnen(fragment) {
    // A task keeps the design to bring it back; a design replaces it.
    if (/^#?entwurf=/.test(fragment) && !(await fragenBeantworten('oeffnen'))) return;
    // Beyond the limit its start is enough for the core to refuse it.
    const n = texte.hoechste_linklaenge;
    await befehl({b: 'link_oeffnen', text: fragment.length > n ? fragment.slice(0, n + 1) : fragment});
  }

  // A short note that needs no answer, read out by a screen reader.
  let hinweisUhr = 0;
  function hinweisZeigen(text) {
    const h = $('hinweis');
    h.textContent = text;
    h.hidden = false;
    clearTimeout(hinweisUhr);
    hinweisUhr = setTimeout(() => { h.hidden = true; }, 4000);
  }

  // A surface's drawing: its operations and texts; null if it cannot be drawn.
  function aufnahme(flaeche) {
    const n = m.ccall('zk_zeichnen', 'number', ['string'], [flaeche]);
    if (n < 0) return null;
    return {ops: new Int32Array(m.HEAP32.buffer, m._zk_ops(), n).slice(), texte: JSON.parse(rufen('zk_texte'))};
  }

  // The picture ("Bild speichern…") drawn at a scale, as the desktop
  // writes it.
  function bildLeinwand(faktor, flaeche = 'bild', breite = texte.bild_breite, hoehe = texte.bild_hoehe) {
    const a = aufnahme(flaeche);
    if (!a) return null;
    const c = document.createElement('canvas');
    c.width = breite * faktor;
    c.height = hoehe * faktor;
    const ctx = c.getContext('2d');
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, c.width, c.height);
    ctx.setTransform(faktor, 0, 0, faktor, 0, 0);
    Leinwand.abspielen(ctx, a.ops, a.texte, breite, hoehe);
    return c;
  }

  // PNG at the scale the user picks, or SVG: the desktop's file types.
  async function flaecheSpeichern(flaeche, breite, hoehe, name, titel) {
    const b = texte.bild;
    const art = await box(3, b.titel, b.art_frage, [...b.arten, [texte.abbrechen, '']]);
    if (!art) return;
    const fehlschlag = () => meldungenZeigen([{art: 2, titel: texte.fehler, text: texte.pixelbereich}]);
    if (art === 'svg') {
      const a = aufnahme(flaeche);
      if (!a) return fehlschlag();
      const svg = SvgBild.erzeugen(a.ops, a.texte, breite, hoehe, titel);
      return herunterladen(name + '.svg', new Blob([svg], {type: 'image/svg+xml'}));
    }
    const faktor = await box(3, b.skala_titel, b.skala_frage, [...b.skalen.map((k) => [String(k), k]),
      [texte.abbrechen, 0]]);
    if (!faktor) return;
    const c = bildLeinwand(faktor, flaeche, breite, hoehe);
    if (!c) return fehlschlag();
    await new Promise((fertig) => c.toBlob((blob) => fertig(herunterladen(name + '.png', blob)), 'image/png'));
  }

  function bildSpeichern() {
    return flaecheSpeichern('bild', texte.bild_breite, texte.bild_hoehe, ansicht.bildname, texte.titel);
  }

  // The picture to the clipboard, where the browser allows it.
  async function bildKopieren() {
    const c = bildLeinwand(1);
    if (!c || !navigator.clipboard || !window.ClipboardItem) return;
    const blob = await new Promise((fertig) => c.toBlob(fertig, 'image/png'));
    try {
      await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
    } catch (e) {
      // Without the browser's permission nothing is copied, as on a
      // desktop without a clipboard.
    }
  }

  // The picture on one printed page: the browser prints, or makes a PDF.
  async function drucken() {
    const c = bildLeinwand(3);
    if (!c) return;
    const seite = document.createElement('div');
    seite.className = 'druckseite';
    const bild = new Image();
    bild.src = c.toDataURL('image/png');
    await bild.decode();
    seite.appendChild(bild);
    document.body.appendChild(seite);
    document.body.classList.add('druckt');
    window.print();
    document.body.classList.remove('druckt');
    seite.remove();
  }

  function bildPixel(faktor) {
    const c = bildLeinwand(faktor);
    return {breite: c.width, hoehe: c.height, daten: c.getContext('2d').getImageData(0, 0, c.width, c.height).data};
  }

  // A menu item that a further window answers.
  function haken(name) {
    for (const f of weitere) if (f[name]) return f[name]();
    return Promise.resolve();
  }

  // What a further window may use of the page.
  const schnittstelle = {
    befehl, nacheinander, box, meldungenZeigen, malen, $,
    texte: () => texte, ansicht: () => ansicht, skala: () => skala, herunterladen,
    roh: (b) => rufen('zk_befehl', JSON.stringify(b)), zieht: () => gezogen !== 0, flaecheSpeichern, was: WAS,
    seite: () => anordnung === 'seite', lesbar,
  };

  // The control table and every text, in the language now.
  function tabelleLesen() {
    const t = JSON.parse(rufen('zk_tabelle'));
    tabelle = t.controls;
    texte = t.texte;
    Object.assign(WAS, texte.aenderungen);
  }

  // ---- Language -------------------------------------------------------------------------
  // The choice is remembered by the browser; German unless English was
  // chosen.
  const SPRACHE = 'zirkulon.sprache';
  function gemerkteSprache() {
    try {
      return localStorage.getItem(SPRACHE) === 'en' ? 'en' : 'de';
    } catch (e) {
      return 'de';  // a browser that keeps nothing for this page
    }
  }

  // Every text anew in the language ("de", "en", or "pseudo" for the
  // tests): the model writes the texts it keeps, the page takes the
  // captions, menus and windows' texts again and shows every view anew.
  // The design, the practice and the open windows stay as they are.
  function spracheWaehlen(sprache) {
    const r = roh({b: 'sprache', sprache});
    if (!r.ok) return;
    document.documentElement.lang = sprache === 'en' ? 'en' : 'de';
    if (sprache !== 'pseudo') try { localStorage.setItem(SPRACHE, sprache); } catch (e) { /* kept for this visit */ }
    if (!tabelle) return;
    tabelleLesen();
    for (const c of tabelle) {
      const w = el[c.name];
      if (c.art === ART.Button || c.art === ART.Label) w.textContent = c.caption;
      if (c.art !== ART.RadioGroup) continue;
      w.querySelector(':scope > .titel').textContent = c.caption;
      const items = c.items.split('\n');
      w.querySelectorAll(':scope > label').forEach((l, i) => { l.lastChild.data = items[i]; });
    }
    gruppenLegen();
    namenSetzen();
    leisteBeschriften();
    uebersichtBeschriften();
    for (const f of weitere) if (f.beschriften) f.beschriften();
    zeigen(r.was);
  }

  // ---- The arrangement -------------------------------------------------------------------
  // The page arranges itself for the screen it is on ("seite"); "fenster"
  // ("Ansicht ▸ Wie das Desktop-Fenster") shows the desktop's window scaled
  // as a whole. Only places differ: the drawings, pictures, prints and
  // sheets are the desktop's either way.
  const ANORDNUNG = 'zirkulon.anordnung';
  let anordnung = 'seite';
  // From this width the column and the panels stand beside the chart.
  const BREIT = 1200, SPALTE = 367, TAFEL = 440, LUECKE = 8;
  // The least height of a control a finger uses, in screen pixels.
  const FINGER = 40;
  let mindest = 0;  // the same in the column's own pixels, 0 for none

  function gemerkteAnordnung() {
    try {
      return localStorage.getItem(ANORDNUNG) === 'fenster' ? 'fenster' : 'seite';
    } catch (e) {
      return 'seite';
    }
  }
  function anordnungWaehlen(a) {
    anordnung = a;
    try { localStorage.setItem(ANORDNUNG, a); } catch (e) { /* kept for this visit */ }
    groesseAnpassen();
  }

  // The chart as the desktop's window shows it, left of its column, down
  // to its frame.
  // A little wider than the desktop shows it, for the axis' arrow.
  const diagrammBreite = () => texte.spalte_links + 12;
  const diagrammHoehe = () => Math.min(HOEHE - MENUE, texte.diagramm_unten + 6);

  // Where each part of the page belongs in each arrangement.
  let seitenteile = null;
  function teileHolen() {
    if (seitenteile) return seitenteile;
    const neu = (id) => Object.assign(document.createElement('div'), {id});
    const seite = neu('seite'), rechts = neu('rechts'), spalte = neu('spalte'), tafeln = neu('tafeln');
    rechts.append(tafeln, spalte);
    seite.append(rechts);
    seitenteile = {seite, rechts, spalte, tafeln,
      bloecke: tabelle.filter((c) => c.parent === 'Form1').map((c) => el[c.name]),
      // The practice beside the chart first, then the response and the overview.
      fenster: ['uebung', 'frequenzfenster', 'fenster2'].map($).filter((f) => f)};
    return seitenteile;
  }
  function teileSetzen(seite) {
    const t = teileHolen();
    const flaeche = $('flaeche');
    if (seite) {
      if (t.seite.parentNode) return;
      $('fenster').appendChild(t.seite);
      t.seite.prepend(flaeche);
      t.spalte.append(...t.bloecke);
      t.tafeln.append(...t.fenster);
    } else {
      if (!t.seite.parentNode) return;
      $('fenster').appendChild(flaeche);
      flaeche.append(...t.bloecke);
      $('buehne').append(...t.fenster);
      t.seite.remove();
    }
  }

  // Each control's place in its parent: the desktop's, or with every
  // control a finger uses at least `mindest` high. A row of such controls
  // grows as a whole and what lies below moves down; a label keeps its
  // middle where the middle of its row went.
  let gelegt = '';
  function steuerelementeLegen() {
    if (!tabelle) return;
    const oben = (c) => (el[c.name].dataset.y === undefined ? c.top : +el[c.name].dataset.y);
    const schluessel = mindest + ':' + anordnung + ':' + tabelle.map(oben).join(',');
    if (schluessel === gelegt) return;
    gelegt = schluessel;
    const platz = new Map();
    const zeilenVon = (c) => Math.ceil(c.items.split('\n').length / Math.max(1, c.columns));
    const bedarf = (c) => {
      if (c.art === ART.Panel) return legen(c.name, c.height);
      if (c.art === ART.RadioGroup) return Math.max(c.height, 14 + zeilenVon(c) * mindest);
      if (c.art === ART.Button || c.art === ART.Edit) return Math.max(c.height, mindest);
      return c.height;
    };
    function legen(eltern, hoehe) {
      const teile = tabelle.filter((c) => c.parent === eltern).map((c) => ({c, t: oben(c), h: c.height, n: bedarf(c)}));
      const reihen = [];
      for (const x of teile.filter((x) => x.n > x.h).sort((a, b) => a.t - b.t)) {
        const r = reihen[reihen.length - 1];
        if (r && x.t < r.b) {
          r.b = Math.max(r.b, x.t + x.h);
          r.s = Math.max(r.s, x.n / x.h);
        } else {
          reihen.push({a: x.t, b: x.t + x.h, s: x.n / x.h});
        }
      }
      const f = (y) => {
        let d = 0;
        for (const r of reihen) if (y > r.a) d += (Math.min(y, r.b) - r.a) * (r.s - 1);
        return y + d;
      };
      for (const x of teile) {
        const waechst = x.n > x.h;
        platz.set(x.c.name, waechst ? {top: f(x.t), hoehe: f(x.t + x.h) - f(x.t)}
          : {top: f(x.t + x.h / 2) - x.h / 2, hoehe: x.h});
      }
      return f(hoehe);
    }
    const seite = anordnung === 'seite';
    // The column's blocks stand one below the other, in the order the
    // desktop shows them from the top.
    const bloecke = tabelle.filter((c) => c.parent === 'Form1');
    const rang = [...bloecke].sort((a, b) => oben(a) - oben(b));
    for (const c of bloecke) {
      const h = bedarf(c);
      const w = el[c.name];
      w.style.top = seite ? '' : oben(c) + 'px';
      w.style.height = h + 'px';
      w.style.order = seite ? rang.indexOf(c) : '';
      if (c.art === ART.RadioGroup) gruppeZeilen(w, c, h);
    }
    for (const [name, p] of platz) {
      const w = el[name], c = tabelle.find((x) => x.name === name);
      w.style.top = p.top + 'px';
      w.style.height = p.hoehe + 'px';
      if (c.art === ART.RadioGroup) gruppeZeilen(w, c, p.hoehe);
    }
  }

  function groesseAnpassen() {
    const seite = anordnung === 'seite';
    document.documentElement.classList.toggle('seite', seite);
    teileSetzen(seite);
    if (seite) seiteAnordnen();
    else fensterAnordnen();
    for (const f of weitere) if (f.groesse) f.groesse();
    if (gestartet) {
      diagrammMalen();
      if (ansicht.karte) karteMalen(ansicht.karte);
      if (ansicht.uebersicht) malen($('uebersicht'), 'uebersicht', 1024, 768);
    }
  }

  function fensterAnordnen() {
    document.documentElement.classList.remove('finger', 'schmal');
    mindest = 0;
    skala = Math.min(innerWidth / BREITE, innerHeight / HOEHE);
    const b = $('buehne');
    b.style.transform = `scale(${skala})`;
    b.style.left = Math.max(0, (innerWidth - BREITE * skala) / 2) + 'px';
    b.style.top = Math.max(0, (innerHeight - HOEHE * skala) / 2) + 'px';
    for (const e of [$('flaeche'), $('diagramm')]) e.removeAttribute('style');
    const f2 = $('fenster2');
    Object.assign(f2.style, {left: (BREITE - texte.uebersicht_breite) / 2 + 'px', top: '0px',
      width: texte.uebersicht_breite + 'px', height: Math.min(HOEHE, texte.uebersicht_hoehe) + 'px'});
    steuerelementeLegen();
    kontrastSetzen();
  }

  // Wide screens: the chart as high as the screen, the panels and the
  // column beside it (the panels above the column where both do not fit
  // side by side). Narrower ones: the chart across the width and as high
  // as the screen allows, the panels and the column below it.
  function seiteAnordnen() {
    skala = 1;
    const t = teileHolen();
    // The layout viewport, without a scroll bar; on a phone innerWidth
    // grows with anything too wide.
    const breite = document.documentElement.clientWidth, hoehe = document.documentElement.clientHeight;
    // A landscape screen narrower than that still takes the chart beside
    // the column when the chart keeps three quarters of its size.
    const breit = breite >= BREIT || (breite > hoehe && breite >= 0.75 * diagrammBreite() + SPALTE + 3 * LUECKE);
    const finger = !breit || matchMedia('(pointer: coarse)').matches;
    document.documentElement.classList.toggle('finger', finger);
    t.seite.classList.toggle('schmal', !breit);
    document.documentElement.classList.toggle('schmal', !breit);
    const frei = breite - 2 * LUECKE;
    const leiste = $('menueleiste').offsetHeight;
    const hoch = hoehe - leiste - 2 * LUECKE;
    const dB = diagrammBreite(), dH = diagrammHoehe();
    let zoom, k;
    if (breit) {
      zoom = 1;
      k = Math.min(hoch / dH, (frei - LUECKE - SPALTE) / dB);
      const rechts = frei - LUECKE - Math.floor(dB * k);
      t.rechts.classList.toggle('gestapelt', rechts < SPALTE + LUECKE + TAFEL);
    } else {
      zoom = Math.min(2, frei / SPALTE);
      k = Math.min(frei / dB, Math.max(hoch, 200) / dH);
      t.rechts.classList.add('gestapelt');
    }
    mindest = finger ? FINGER / zoom : 0;
    const f = $('flaeche');
    Object.assign(f.style, {width: Math.floor(dB * k) + 'px', height: Math.floor(dH * k) + 'px',
      top: breit ? leiste + LUECKE + 'px' : ''});
    Object.assign($('diagramm').style, {width: 1024 * k + 'px', height: 768 * k + 'px'});
    t.spalte.style.zoom = zoom;
    t.spalte.style.width = SPALTE + 'px';
    $('buehne').removeAttribute('style');
    $('fenster2').removeAttribute('style');
    steuerelementeLegen();
    kontrastSetzen();
  }

  // Accessible names where the control shows none of its own: the
  // fields (one label names two of them), the pictures, the groups.
  function namenSetzen() {
    for (const f of texte.feldnamen) el[f.id].setAttribute('aria-label', f.name);
    const d = $('diagramm');
    d.setAttribute('role', 'img');
    d.setAttribute('aria-label', texte.diagramm_name);
    for (const c of tabelle) {
      const w = el[c.name];
      if (c.art === ART.Image) {
        w.setAttribute('role', 'img');
        w.setAttribute('aria-label', texte.karte_name);
      } else if (c.art === ART.RadioGroup) {
        w.setAttribute('aria-label', c.caption.trim());
      }
    }
  }

  // ---- Start --------------------------------------------------------------------------
  async function starten(modul) {
    m = modul;
    anordnung = gemerkteAnordnung();
    spracheWaehlen(gemerkteSprache());
    tabelleLesen();
    bauen();
    namenSetzen();
    for (const f of weitere) if (f.bauen) f.bauen(schnittstelle);
    menueleisteBauen();
    zeigerEreignisse();
    uebersichtBeschriften();
    $('B_ende2').addEventListener('click', uebersichtSchliessen);
    $('fenster2').addEventListener('keydown', (e) => {
      if (e.key === 'Escape') uebersichtSchliessen();
    });
    document.addEventListener('keydown', (e) => {
      if (menueTaste(e)) {
        e.preventDefault();
        e.stopPropagation();
        return;
      }
    }, true);
    document.addEventListener('keydown', tabTaste);
    document.addEventListener('keydown', (e) => {
      const strg = e.ctrlKey || e.metaKey;
      if (!strg || dialogOffen) return;
      const name = e.key.length === 1 ? aktionZuTaste(e.key, e.shiftKey) : undefined;
      if (!name) return;
      // Undo and redo leave a field's own typing to the browser's undo.
      if (!ansicht.aktionen[name].felder_zuerst && e.target.tagName === 'INPUT' &&
          e.target.value !== feldText(e.target)) return;
      if (ansicht.aktionen[name].an) nacheinander(aktionsbefehle[name]);
      e.preventDefault();
    });
    // Drag and drop of a design file onto the window.
    document.addEventListener('dragover', (e) => e.preventDefault());
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      const datei = e.dataTransfer.files[0];
      if (!datei) return;
      nacheinander(async () => {
        if (await fragenBeantworten('oeffnen')) await dateiLesen(datei);
      });
    });
    // Leaving or reloading the page with unsaved changes asks first.
    window.addEventListener('beforeunload', (e) => {
      if (ansicht && ansicht.geaendert) {
        e.preventDefault();
        e.returnValue = '';
      }
    });
    window.addEventListener('resize', groesseAnpassen);
    // A scroll bar that comes or goes changes the width the page has.
    let breiteVorher = 0;
    new ResizeObserver(() => {
      const b = document.documentElement.clientWidth;
      if (anordnung === 'seite' && b !== breiteVorher && breiteVorher) groesseAnpassen();
      breiteVorher = b;
    }).observe(document.documentElement);
    zeigen(undefined);
    groesseAnpassen();
    $('laden').remove();
    performance.mark('zirkulon-fenster');
    // The information message; the chart stays white until OK.
    await meldungenZeigen([{art: 0, titel: texte.titel_info, text: texte.start}]);
    gestartet = true;
    const t0 = performance.now();
    zeigen(undefined);
    document.body.dataset.diagrammMs = String(performance.now() - t0);
    document.body.dataset.bereit = '1';
    // A link opens what it holds once the start box is read; a new one
    // pasted into the address bar too.
    const linkFolgen = () => nacheinander(async () => {
      if (location.hash.length > 1) await linkOeffnen(location.hash);
      document.body.dataset.link = location.hash;
    });
    window.addEventListener('hashchange', linkFolgen);
    linkFolgen();
  }

  // What a surface holds, for looking into the page from outside: its texts
  // and how many markers it stamps.
  function texteVon(flaeche) {
    m.ccall('zk_zeichnen', 'number', ['string'], [flaeche]);
    return JSON.parse(rufen('zk_texte'));
  }
  function opsVon(flaeche) {
    const n = m.ccall('zk_zeichnen', 'number', ['string'], [flaeche]);
    const ops = new Int32Array(m.HEAP32.buffer, m._zk_ops(), Math.max(0, n));
    let marken = 0;
    for (let i = 0; i < ops.length;) {
      const code = ops[i++];
      const laenge = {1: 3, 2: 2, 3: 4, 10: 4, 11: 4, 13: 8, 14: 4, 15: 3, 16: 4, 17: 0}[code];
      if (code === 12) i += 1 + 2 * ops[i];
      else if (code === 18) {
        marken += ops[i + 1];
        i += 2 + 2 * ops[i + 1];
      } else i += laenge;
    }
    // A checksum of the whole drawing, to tell two drawings apart.
    let pruef = 2166136261;
    for (let i = 0; i < ops.length; ++i) pruef = Math.imul(pruef ^ ops[i], 16777619) >>> 0;
    return {zahlen: n, marken, pruef};
  }

  // The texts a further window shows, each with where it stands: set now,
  // and set again by erneuern after a switch of language.
  function beschriftungen() {
    const liste = [];
    return {
      beschriftet(e, eigenschaft, text) {
        const setzen = () => { e[eigenschaft] = text(); };
        liste.push(setzen);
        setzen();
        return e;
      },
      erneuern() { for (const setzen of liste) setzen(); },
    };
  }

  return {starten, befehl: (b) => nacheinander(() => befehl(b)), ansicht: () => ansicht, bild: bildPixel,
    fenster: (f) => weitere.push(f), beschriftungen, texteVon, opsVon, markerBei: (x, y) => m._zk_marker_bei(x, y),
    // A command and all the drawing it causes, synchronously, in ms: for
    // the benchmark page.
    messen: (b) => {
      // A drag step as the pointer makes it.
      if (b.b === 'ziehen') gezogen = b.los ? 0 : b.welcher;
      const t0 = performance.now();
      const r = roh(b);
      zeigen(r.was);
      return performance.now() - t0;
    },
    speicher: () => m.HEAP8.buffer.byteLength, sprache: (s) => nacheinander(() => spracheWaehlen(s))};
})();

