// Plays the core's drawing operations (see browser_canvas.h) as an SVG
// picture: the same shapes, pixels and clipping as leinwand.js, written as
// SVG elements, so a picture stays sharp at any size. Texts stay texts in
// the faces the program names; the browser measures them as it does on
// the canvas, to place them by their top-left corner.
'use strict';

const SvgBild = (() => {
  const L = Leinwand;
  const OP = L.OP;

  const hex = (f) => {
    f >>>= 0;
    return '#' + [f & 255, (f >>> 8) & 255, (f >>> 16) & 255].map((v) => v.toString(16).padStart(2, '0')).join('');
  };
  const xml = (t) => String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
  const z = (v) => +v.toFixed(3);  // numbers short, without float noise

  let messen = null;
  function messkontext() {
    if (!messen) messen = document.createElement('canvas').getContext('2d');
    return messen;
  }

  // Returns the SVG text of ops (an Int32Array) with its texts, breite x
  // hoehe pixels on white.
  function erzeugen(ops, texte, breite, hoehe, titel = '') {
    const flaeche = {l: -L.RAND, t: -L.RAND, r: breite + L.RAND, b: hoehe + L.RAND};
    let stift = {farbe: 0, breite: 1, art: 0}, pinsel = {farbe: 0xffffff, art: 0};
    let font = {name: 'Courier New', hoehe: -13, farbe: 0, fett: false};
    const teile = [];
    let clips = 0, geclippt = false;
    // Consecutive lines of one pen go into one path.
    let pfad = null, pfadStrich = '';
    const pfadSchliessen = () => {
      if (pfad) teile.push(`<path d="${pfad.join('')}" fill="none"${pfadStrich}/>`);
      pfad = null;
    };
    const aus = (s) => {
      pfadSchliessen();
      teile.push(s);
    };
    // Lines of odd width on pixel centres, of even width on pixel edges, as
    // the canvas player draws them.
    const o = () => (Math.max(1, stift.breite) % 2 === 1 || stift.art === 1 ? 0.5 : 0);
    // The pen as attributes, empty for no pen.
    const strich = () => {
      if (stift.art === 1) return null;
      const w = Math.max(1, stift.breite);
      let s = ` stroke="${hex(stift.farbe)}" stroke-width="${w}" stroke-linejoin="round"`;
      s += ` stroke-linecap="${w === 1 || stift.art === 2 ? 'butt' : 'round'}"`;
      if (stift.art === 2) s += ` stroke-dasharray="${z(Math.max(3, 6 / w) * w)} ${z(Math.max(2, 4 / w) * w)}"`;
      return s;
    };
    const fuellung = (regel) => pinsel.art === 0
      ? ` fill="${hex(pinsel.farbe)}"${regel ? ` fill-rule="${regel}"` : ''}` : ' fill="none"';
    const form = (element, attribute, regel) => {
      const s = strich();
      if (s === null && pinsel.art !== 0) return;
      aus(`<${element} ${attribute}${fuellung(regel)}${s || ''}/>`);
    };
    const polygon = (pts) => {
      if (pts.length < 2) return;
      const v = o();
      form('polygon', `points="${pts.map((p) => z(p[0] + v) + ',' + z(p[1] + v)).join(' ')}"`, 'evenodd');
    };
    const linie = (s) => {
      const strichJetzt = strich();
      if (strichJetzt === null) return;
      if (!pfad || pfadStrich !== strichJetzt) {
        pfadSchliessen();
        pfad = [];
        pfadStrich = strichJetzt;
      }
      const v = o();
      pfad.push(`M${z(s[0] + v)} ${z(s[1] + v)}L${z(s[2] + v)} ${z(s[3] + v)}`);
    };

    for (let i = 0; i < ops.length;) {
      const code = ops[i++];
      switch (code) {
        case OP.stift: stift = {farbe: ops[i], breite: ops[i + 1], art: ops[i + 2]}; i += 3; break;
        case OP.pinsel: pinsel = {farbe: ops[i], art: ops[i + 1]}; i += 2; break;
        case OP.schrift:
          font = {name: texte[ops[i]], hoehe: ops[i + 1], farbe: ops[i + 2], fett: ops[i + 3] !== 0};
          i += 4;
          break;
        case OP.rechteck: {
          const b = L.rechteckKasten(ops, i, flaeche);
          i += 4;
          // Without a pen the fill covers the box's pixels from its corner.
          const versatz = stift.art === 1 ? 0 : o();
          form('rect', `x="${b.l + versatz}" y="${b.t + versatz}" width="${b.w}" height="${b.h}"`);
          break;
        }
        case OP.ellipse: {
          const [x1, y1, x2, y2] = [ops[i], ops[i + 1], ops[i + 2], ops[i + 3]];
          i += 4;
          const b = L.kasten(x1, y1, x2, y2);
          const cx = b.l + b.w / 2, cy = b.t + b.h / 2;
          if (![x1, y1, x2, y2].every((v) => v > -L.SICHER && v < L.SICHER)) {
            polygon(L.polygonKappen(L.bogenpunkte(cx, cy, b.w / 2, b.h / 2, 0, 2 * Math.PI), flaeche));
            break;
          }
          if (cx + b.w / 2 < flaeche.l || cx - b.w / 2 > flaeche.r || cy + b.h / 2 < flaeche.t ||
              cy - b.h / 2 > flaeche.b) break;
          form('ellipse', `cx="${z(cx + o())}" cy="${z(cy + o())}" rx="${z(b.w / 2)}" ry="${z(b.h / 2)}"`);
          break;
        }
        case OP.polygon: {
          const n = ops[i++];
          let pts = [];
          let sicher = true;
          for (let j = 0; j < n; ++j) {
            pts.push([ops[i + 2 * j], ops[i + 2 * j + 1]]);
            sicher = sicher && Math.abs(ops[i + 2 * j]) < L.SICHER && Math.abs(ops[i + 2 * j + 1]) < L.SICHER;
          }
          i += 2 * n;
          if (!sicher) pts = L.polygonKappen(pts, flaeche);
          polygon(pts);
          break;
        }
        case OP.bogen: {
          const {x1, y1, x2, y2, cx, cy, a, bb, t3, spanne} = L.bogen(ops, i);
          i += 8;
          if (cx + a < flaeche.l - L.RAND || cx - a > flaeche.r + L.RAND || cy + bb < flaeche.t - L.RAND ||
              cy - bb > flaeche.b + L.RAND) break;
          const s = strich();
          if (s === null) break;
          let d = '';
          if ([x1, y1, x2, y2].every((v) => v > -L.SICHER && v < L.SICHER)) {
            // Counterclockwise on screen is SVG's negative sweep; a whole
            // turn goes in two halves.
            const punkt = (t) => `${z(cx + o() + a * Math.cos(t))} ${z(cy + o() - bb * Math.sin(t))}`;
            const stuecke = spanne > 1.999 * Math.PI ? 2 : 1;
            d = `M${punkt(t3)}`;
            for (let j = 1; j <= stuecke; ++j) {
              const teil = spanne / stuecke;
              d += `A${z(a)} ${z(bb)} 0 ${teil > Math.PI ? 1 : 0} 0 ${punkt(t3 + teil * j)}`;
            }
          } else {
            const pts = L.bogenpunkte(cx, cy, a, bb, t3, spanne);
            for (let j = 0; j + 1 < pts.length; ++j) {
              const st = L.streckeKappen([pts[j][0], pts[j][1], pts[j + 1][0], pts[j + 1][1]], flaeche);
              if (st) d += `M${z(st[0] + o())} ${z(st[1] + o())}L${z(st[2] + o())} ${z(st[3] + o())}`;
            }
          }
          if (d) aus(`<path d="${d}" fill="none"${s}/>`);
          break;
        }
        case OP.linie: {
          const s = L.streckeKappen([ops[i], ops[i + 1], ops[i + 2], ops[i + 3]], flaeche);
          i += 4;
          if (s) linie(s);
          break;
        }
        case OP.text: {
          const x = ops[i], y = ops[i + 1], text = texte[ops[i + 2]];
          i += 3;
          const ctx = messkontext();
          const css = L.schrift(ctx, font.name, font.hoehe, font.fett);
          ctx.font = css;
          const m = ctx.measureText(text);
          const oben = Math.round(m.fontBoundingBoxAscent);
          if (pinsel.art === 0) {
            aus(`<rect x="${x}" y="${y}" width="${Math.round(m.width)}" height="${oben +
              Math.round(m.fontBoundingBoxDescent)}" fill="${hex(pinsel.farbe)}"/>`);
          }
          const px = /([\d.]+)px/.exec(css)[1];
          aus(`<text x="${x}" y="${y + oben}" font-family="${xml(L.familie(font.name))}" font-size="${px}"` +
            `${font.fett ? ' font-weight="bold"' : ''} fill="${hex(font.farbe)}">${xml(text)}</text>`);
          break;
        }
        case OP.clip:
        case OP.clipRund: {
          const l = Math.min(ops[i], ops[i + 2]), r = Math.max(ops[i], ops[i + 2]);
          const t = Math.min(ops[i + 1], ops[i + 3]), b = Math.max(ops[i + 1], ops[i + 3]);
          const rund = code === OP.clipRund;
          i += 4;
          if (geclippt) aus('</g>');
          const id = 'k' + ++clips;
          const form = rund ? `<ellipse cx="${(l + r) / 2}" cy="${(t + b) / 2}" rx="${(r - l) / 2}" ry="${(b - t) / 2}"/>`
            : `<rect x="${l}" y="${t}" width="${r - l}" height="${b - t}"/>`;
          aus(`<clipPath id="${id}">${form}</clipPath><g clip-path="url(#${id})">`);
          geclippt = true;
          break;
        }
        case OP.ohneClip:
          if (geclippt) aus('</g>');
          geclippt = false;
          break;
        case OP.marken: {
          const f = ops[i], n = ops[i + 1];
          i += 2;
          const gesehen = new Set();
          let d = '';
          for (let j = 0; j < n; ++j) {
            const x = ops[i + 2 * j], y = ops[i + 2 * j + 1];
            if (x < -8 || y < -8 || x > breite + 8 || y > hoehe + 8) continue;
            const ort = y * 65536 + x;
            if (gesehen.has(ort)) continue;
            gesehen.add(ort);
            if (f === L.ZAUS) d += `M${x - 1.5} ${y + 0.5}L${x + 0.5} ${y - 1.5}L${x + 2.5} ${y + 0.5}L${x + 0.5} ${y + 2.5}Z`;
            else if (f === L.LIME) d += `M${x - 1.5} ${y - 1.5}h4v4h-4Z`;
            else d += `M${x} ${y}h1v1h-1Z`;
          }
          i += 2 * n;
          const umriss = f === L.ZAUS || f === L.LIME ? ` stroke="${hex(f)}" stroke-width="1"` : '';
          if (d) aus(`<path d="${d}" fill="${hex(f)}"${umriss}/>`);
          break;
        }
        default:
          throw new Error('unknown drawing operation ' + code);
      }
    }
    if (geclippt) aus('</g>');
    pfadSchliessen();
    return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" version="1.1" ` +
      `width="${breite}" height="${hoehe}" viewBox="0 0 ${breite} ${hoehe}" xml:space="preserve">\n` +
      (titel ? `<title>${xml(titel)}</title>\n` : '') + `<rect width="${breite}" height="${hoehe}" fill="#ffffff"/>\n` +
      teile.join('\n') + '\n</svg>\n';
  }

  return {erzeugen};
})();
