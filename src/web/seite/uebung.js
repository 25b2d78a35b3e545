// The practice window and the exercise sheet: views of the model's
// practice. The task, the checks, the verdicts and every text come from the
// module; the window sends what the student does.
'use strict';

(() => {
  const BREITE = 1023, HOEHE = 750, MENUE = 21, RAND = 3;
  // Room a marker takes on the chart, as far as the window must keep off.
  const MARKE = 30;
  let api = null, t = null, tb = null, texte = null;
  const el = {};
  // The task whose answer fields are shown: a new one clears them.
  let gezeigt = null;

  const farbe = (f) => `rgb(${f & 255},${(f >>> 8) & 255},${(f >>> 16) & 255})`;
  function neu(tag, eigenschaften = {}, kinder = []) {
    const e = Object.assign(document.createElement(tag), eigenschaften);
    for (const k of kinder) e.append(k);
    return e;
  }
  const {beschriftet, erneuern} = Zirkulon.beschriftungen();
  const textknoten = (text) => beschriftet(document.createTextNode(''), 'data', text);
  function beschriften() {
    texte = api.texte();
    t = texte.uebung;
    tb = texte.blatt;
    erneuern();
  }
  const zeile = (...kinder) => neu('div', {className: 'zeile'}, kinder);
  const frei = () => neu('span', {className: 'frei'});
  function wahl(name, text, id) {
    const r = neu('input', {type: 'radio', name, id});
    return [r, neu('label', {}, [r, textknoten(text)])];
  }
  function knopf(id, text, tun) {
    const k = beschriftet(neu('button', {id}), 'textContent', text);
    k.addEventListener('click', () => api.nacheinander(tun));
    return k;
  }

  // ---- The practice window ----------------------------------------------------
  function bauen(a) {
    api = a;
    texte = api.texte();
    t = texte.uebung;
    tb = texte.blatt;
    const nummer = neu('input', {type: 'text', id: 'uebung_nummer', inputMode: 'numeric', autocomplete: 'off',
      spellcheck: false, maxLength: String(t.hoechste_nummer).length + 1});
    nummer.style.width = '70px';
    // Digits only, as a number field takes them.
    nummer.addEventListener('input', () => { nummer.value = nummer.value.replace(/\D/g, ''); });
    nummer.addEventListener('keydown', (e) => {
      // The arrows step the number as a number box's do.
      if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        e.preventDefault();
        const n = Number(nummer.value || 0) + (e.key === 'ArrowUp' ? 1 : -1);
        nummer.value = Math.max(0, n);
      }
      if (e.key !== 'Enter') return;
      e.preventDefault();
      api.nacheinander(laden);
    });
    const [normiert, normiertL] = wahl('uebung_art', () => t.normiert, 'uebung_normiert');
    const [technisch, technischL] = wahl('uebung_art', () => t.technisch, 'uebung_technisch');
    for (const r of [normiert, technisch])
      r.addEventListener('change', () =>
        api.nacheinander(() => api.befehl({b: 'uebung_art', technisch: technisch.checked})));
    const [s1, s1L] = wahl('uebung_struktur', () => t.struktur1, 'uebung_struktur1');
    const [s2, s2L] = wahl('uebung_struktur', () => t.struktur2, 'uebung_struktur2');
    s1.checked = true;
    const wertfeld = (id) =>
      neu('input', {type: 'text', id, className: 'wert', autocomplete: 'off', spellcheck: false});
    const artwahl = (id) =>
      neu('select', {id}, t.arten.map(([, wert], i) =>
        beschriftet(neu('option', {value: wert}), 'textContent', () => t.arten[i][0])));
    const laengs = wertfeld('uebung_laengs'), quer = wertfeld('uebung_quer');
    const laengsArt = artwahl('uebung_laengs_art'), querArt = artwahl('uebung_quer_art');
    // Return moves from the series value to the shunt value and checks
    // after it.
    laengs.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      quer.focus();
    });
    quer.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      api.nacheinander(pruefen);
    });
    const schliessen = beschriftet(neu('button', {textContent: '✕', tabIndex: -1}), 'title', () => t.ende);
    schliessen.addEventListener('click', () => api.nacheinander(beenden));
    const titel = neu('div', {className: 'titelleiste'},
      [beschriftet(neu('span'), 'textContent', () => t.titel), schliessen]);
    ziehbar(titel);
    const f = neu('div', {id: 'uebung', className: 'fenster2 uebung', hidden: true}, [titel,
      neu('div', {className: 'uebung_inhalt'}, [
        zeile(textknoten(() => t.aufgabe_nr), nummer, knopf('uebung_laden', () => t.laden, laden),
          knopf('uebung_neu', () => t.neu, () => api.befehl({b: 'aufgabe_neu'}))),
        zeile(normiertL, technischL),
        neu('div', {id: 'uebung_text', className: 'uebung_text'}),
        s1L, s2L,
        neu('div', {id: 'uebung_laengs_name'}),
        zeile(laengs, laengsArt),
        neu('div', {id: 'uebung_quer_name'}),
        zeile(quer, querArt),
        zeile(knopf('uebung_pruefen', () => t.pruefen, pruefen),
          knopf('uebung_loesung', () => t.loesung, () => api.befehl({b: 'loesung'})), frei(),
          knopf('uebung_ende', () => t.ende, beenden)),
        neu('div', {id: 'uebung_urteil', className: 'uebung_urteil'}),
      ])]);
    f.setAttribute('role', 'dialog');
    beschriftet(f, 'ariaLabel', () => t.titel);
    Object.assign(el, {f, nummer, normiert, technisch, s2, laengs, quer, laengsArt, querArt});
    api.$('buehne').appendChild(f);
    blattBauen();
  }

  async function laden() {
    const u = api.ansicht().uebung;
    // An emptied number field loads the task shown, as a number box keeps
    // its value.
    const nummer = el.nummer.value === '' ? (u.nummer || 0) : Number(el.nummer.value);
    const r = await api.befehl({b: 'aufgabe', nummer});
    if (r.meldungen.length) {
      el.nummer.focus();
      el.nummer.select();
    }
  }

  async function pruefen() {
    const r = await api.befehl({b: 'antwort', struktur: el.s2.checked ? 2 : 1, laengs: el.laengs.value,
      quer: el.quer.value, laengs_art: Number(el.laengsArt.value), quer_art: Number(el.querArt.value)});
    if (r.feld === undefined || r.feld < 0) return;
    const feld = r.feld === 0 ? el.laengs : el.quer;
    feld.focus();
    feld.select();
  }

  const beenden = () => api.befehl({b: 'uebung_ende'});

  function zeigen(was, ansicht) {
    const u = ansicht.uebung;
    if (!u.aktiv || u.nummer === undefined) {
      el.f.hidden = true;
      gezeigt = null;
      return;
    }
    const neuGeoeffnet = el.f.hidden;
    el.f.hidden = false;
    el.technisch.checked = u.technisch;
    el.normiert.checked = !u.technisch;
    el.laengsArt.hidden = el.querArt.hidden = !u.technisch;
    api.$('uebung_laengs_name').textContent = u.technisch ? t.laengs_teil : t.laengs;
    api.$('uebung_quer_name').textContent = u.technisch ? t.quer_teil : t.quer;
    api.$('uebung_text').textContent = u.text;
    const aufgabe = u.nummer + ':' + u.technisch;
    if (gezeigt !== aufgabe) {
      gezeigt = aufgabe;
      if (document.activeElement !== el.nummer || Number(el.nummer.value) !== u.nummer) el.nummer.value = u.nummer;
      el.laengs.value = '';
      el.quer.value = '';
      el.laengs.focus();
    }
    const urteil = api.$('uebung_urteil');
    urteil.textContent = u.urteil;
    // Only a grade has a colour; the solution stands on the window's own.
    urteil.style.background = 'farbe' in u && !u.geloest ? farbe(u.farbe) : '';
    // Placed when it opens; a new task whose markers it covers moves it.
    // On the page it is a panel beside or below the chart.
    if (api.seite()) return;
    if (neuGeoeffnet || verdeckt({x: el.f.offsetLeft, y: el.f.offsetTop}, u.marken)) setzen(platz(u.marken));
  }

  // ---- Where the window stands -------------------------------------------------
  // A marker on the chart (its pixel below the menu bar) under the window
  // at p.
  function verdeckt(p, marken) {
    const w = el.f.offsetWidth, h = el.f.offsetHeight;
    return marken.some(([x, y]) => x + MARKE >= p.x && x - MARKE < p.x + w &&
      y + MENUE + MARKE >= p.y && y + MENUE - MARKE < p.y + h);
  }
  // Beside the chart over the panel column, at its top; else at its
  // bottom; else the chart's corners: the first place that covers no
  // marker of the task.
  function platz(marken) {
    const w = el.f.offsetWidth, h = el.f.offsetHeight;
    const rechts = Math.max(t.spalte, BREITE - w - RAND), unten = Math.max(MENUE + RAND, HOEHE - h - RAND);
    const plaetze = [{x: rechts, y: MENUE + RAND}, {x: rechts, y: unten}, {x: RAND, y: MENUE + RAND},
      {x: RAND, y: unten}];
    return plaetze.find((p) => !verdeckt(p, marken)) || plaetze[0];
  }
  function setzen(p) {
    el.f.style.left = p.x + 'px';
    el.f.style.top = p.y + 'px';
  }

  // The title bar moves the window within the page's window.
  function ziehbar(leiste) {
    let start = null;
    leiste.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || e.target.closest('button') || api.seite()) return;
      start = {x: e.clientX, y: e.clientY, links: el.f.offsetLeft, oben: el.f.offsetTop};
      leiste.setPointerCapture(e.pointerId);
    });
    leiste.addEventListener('pointermove', (e) => {
      if (!start) return;
      const k = api.skala();
      const x = start.links + (e.clientX - start.x) / k, y = start.oben + (e.clientY - start.y) / k;
      // Its title bar stays within reach.
      setzen({x: Math.round(Math.min(BREITE - 40, Math.max(40 - el.f.offsetWidth, x))),
        y: Math.round(Math.min(HOEHE - 22, Math.max(0, y)))});
    });
    const los = () => { start = null; };
    leiste.addEventListener('pointerup', los);
    leiste.addEventListener('pointercancel', los);
  }

  // "Extras ▸ Übung ▸ Neue Aufgabe…": a task at random; the window shows it.
  function neueAufgabe() {
    return api.befehl({b: 'aufgabe_neu'});
  }

  // ---- The exercise sheet ------------------------------------------------------
  function blattBauen() {
    const start = neu('input', {type: 'number', id: 'blatt_start', min: 0, max: tb.hoechste_aufgabe, step: 1});
    const anzahl = neu('input', {type: 'number', id: 'blatt_anzahl', min: 1, max: tb.hoechste_anzahl, step: 1});
    const [normiert, normiertL] = wahl('blatt_art', () => tb.normiert, 'blatt_normiert');
    const [technisch, technischL] = wahl('blatt_art', () => tb.technisch, 'blatt_technisch');
    normiert.checked = true;
    const text = (e, f) => beschriftet(e, 'textContent', f);
    const ok = text(neu('button', {id: 'blatt_ok'}), () => texte.ok);
    const abbrechen = text(neu('button', {id: 'blatt_abbrechen'}), () => texte.abbrechen);
    const d = neu('dialog', {id: 'blatt_dialog', className: 'blatt_dialog'}, [
      text(neu('div', {className: 'titelleiste'}), () => tb.titel),
      neu('div', {className: 'formular'}, [
        text(neu('label', {htmlFor: 'blatt_start'}), () => tb.start), start,
        text(neu('label', {htmlFor: 'blatt_anzahl'}), () => tb.anzahl), anzahl,
        text(neu('span'), () => tb.art), neu('div', {}, [normiertL, technischL])]),
      neu('div', {className: 'meldung_knoepfe'}, [ok, abbrechen])]);
    const leiste = neu('div', {className: 'blatt_leiste'}, [
      text(neu('button', {id: 'blatt_drucken', onclick: drucken}), () => tb.drucken),
      text(neu('button', {id: 'blatt_schliessen', onclick: blattSchliessen}), () => tb.schliessen)]);
    const blatt = neu('div', {id: 'blatt', className: 'blatt', hidden: true, tabIndex: -1},
      [leiste, neu('div', {id: 'blatt_seiten'})]);
    blatt.addEventListener('keydown', (e) => { if (e.key === 'Escape') blattSchliessen(); });
    // Return in a field is OK, as a dialog's default button.
    d.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.target.tagName === 'BUTTON') return;
      e.preventDefault();
      ok.click();
    });
    document.body.append(d, blatt);
    Object.assign(el, {d, start, anzahl, blattNormiert: normiert, blattTechnisch: technisch, ok, abbrechen, blatt});
  }

  // A number field's value as a number box holds it: within its range, and
  // the last one where it holds none.
  function spinwert(feld, vorher) {
    if (feld.value === '' || !Number.isFinite(Number(feld.value))) return vorher;
    return Math.min(Number(feld.max), Math.max(Number(feld.min), Math.trunc(Number(feld.value))));
  }

  // "Übung ▸ Übungsblatt…": the first task, the count and the kind, then
  // the sheet, which the browser prints.
  async function uebungsblatt() {
    if (!api.ansicht().menue.Uebungsblatt) return;
    const v = await api.befehl({b: 'blatt_vorgabe'});
    el.start.value = v.start;
    el.anzahl.value = v.anzahl;
    el.blattNormiert.checked = true;
    let werte = {start: v.start, anzahl: v.anzahl};
    const seiten = await new Promise((fertig) => {
      el.ok.onclick = async () => {
        werte = {start: spinwert(el.start, werte.start), anzahl: spinwert(el.anzahl, werte.anzahl)};
        el.start.value = werte.start;
        el.anzahl.value = werte.anzahl;
        const r = await api.befehl({b: 'blatt', ...werte, technisch: el.blattTechnisch.checked});
        if (r.ok) {
          el.d.close();
          fertig(r.seiten);
        } else if (r.feld) {
          // The dialog stays open for a count that fits.
          const feld = r.feld === 'start' ? el.start : el.anzahl;
          feld.focus();
          feld.select();
        }
      };
      el.abbrechen.onclick = () => {
        el.d.close();
        fertig(null);
      };
      el.d.oncancel = () => fertig(null);
      el.d.showModal();
      el.start.focus();
      el.start.select();
    });
    if (!seiten) return;
    await blattZeigen(seiten);
    drucken();
  }

  // Each chart drawn by the core at print resolution (about 280 dpi on the
  // page), kept as a picture. A few are encoded while the next are drawn.
  const DRUCKFAKTOR = 3, GLEICHZEITIG = 4;
  const bildAdressen = [];
  function bild(flaeche, breite, hoehe) {
    const c = document.createElement('canvas');
    api.malen(c, flaeche, breite, hoehe, DRUCKFAKTOR);
    const img = neu('img', {alt: ''});
    const fertig = new Promise((f) => c.toBlob(f, 'image/png')).then((blob) => {
      img.src = URL.createObjectURL(blob);
      bildAdressen.push(img.src);
      return img.decode();
    });
    return {img, fertig};
  }

  async function blattZeigen(seiten) {
    const ziel = api.$('blatt_seiten');
    blattLeeren();
    document.body.style.cursor = 'progress';
    // A bar that grows page by page; the page answers meanwhile, as it
    // gives the browser its turn after each page.
    const balken = neu('progress', {id: 'blatt_fortschritt', max: seiten.length, value: 0});
    const zeile = neu('div');
    const anzeige = neu('div', {className: 'blatt_fortschritt', role: 'status'}, [neu('div', {textContent: tb.entsteht}),
      balken, zeile]);
    balken.setAttribute('aria-label', tb.entsteht);
    document.body.append(anzeige);
    const offen = [];
    for (const [i, s] of seiten.entries()) {
      balken.value = i;
      zeile.textContent = s.fortschritt;
      const b = bild(s.flaeche, s.breite, s.hoehe);
      offen.push(b.fertig);
      if (offen.length >= GLEICHZEITIG) await offen.shift();
      else await new Promise((weiter) => setTimeout(weiter, 0));
      ziel.append(neu('section', {className: 'blattseite' + (s.loesung ? ' loesung' : '')}, [
        neu('h1', {textContent: s.kopf}), neu('p', {textContent: s.text}), b.img,
        neu('div', {className: 'antwort', textContent: s.zeilen.join('\n')})]));
    }
    await Promise.all(offen);
    anzeige.remove();
    document.body.style.cursor = '';
    el.blatt.hidden = false;
    el.blatt.scrollTop = 0;
    document.body.classList.add('drucken');
    api.$('blatt_drucken').focus();
  }

  function blattLeeren() {
    api.$('blatt_seiten').textContent = '';
    for (const a of bildAdressen.splice(0)) URL.revokeObjectURL(a);
  }

  function drucken() {
    // The printed file is named after the sheet.
    const titel = document.title;
    document.title = tb.titel;
    window.print();
    document.title = titel;
  }

  function blattSchliessen() {
    el.blatt.hidden = true;
    document.body.classList.remove('drucken');
    blattLeeren();
  }

  // From the page back to the window: placed anew, as when it opens.
  let aufSeite = false;
  function groesse() {
    if (api.seite()) {
      el.f.style.left = el.f.style.top = '';
      aufSeite = true;
    } else if (aufSeite) {
      aufSeite = false;
      if (!el.f.hidden) setzen(platz(api.ansicht().uebung.marken));
    }
  }

  Zirkulon.fenster({bauen, zeigen, neueAufgabe, uebungsblatt, beschriften, groesse});
})();
