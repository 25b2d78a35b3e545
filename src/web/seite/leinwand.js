// Plays the core's drawing operations (see browser_canvas.h) onto an HTML
// canvas with the semantics of the desktop's canvas: integer pixels, the
// right and bottom edge of a box excluded, one-pixel lines without their
// end pixel, arcs counterclockwise on screen, texts by their top-left
// corner. Lines lie on pixel centres, so they stay sharp at any whole
// device pixel ratio.
'use strict';

const Leinwand = (() => {
  const OP = {stift: 1, pinsel: 2, schrift: 3, rechteck: 10, ellipse: 11, polygon: 12, bogen: 13, linie: 14,
    text: 15, clip: 16, ohneClip: 17, marken: 18, clipRund: 19};
  const ZAUS = 3896319, LIME = 0x00ff00;
  // Beyond this, shapes are cut to the surface before the browser sees them.
  const SICHER = 20000, RAND = 32;

  const farbe = (f) => {
    f >>>= 0;
    return `rgb(${f & 255},${(f >>> 8) & 255},${(f >>> 16) & 255})`;
  };

  // The faces the program names, with what stands in for them where they
  // are missing (the desktop does the same).
  const familie = (name) => name === 'Courier New'
    ? '"Courier New", "Liberation Mono", monospace'
    : name === 'Tahoma' ? 'Tahoma, "Liberation Sans", sans-serif' : `"${name}", sans-serif`;

  const pixelgroessen = new Map();
  // A positive height is the cell height (ascent + descent), as the
  // desktop measures it once per face at 100 px.
  function schrift(ctx, name, hoehe, fett) {
    let px = -hoehe;
    if (hoehe > 0) {
      const key = name + '|' + hoehe + '|' + fett;
      if (!pixelgroessen.has(key)) {
        ctx.font = `${fett ? 'bold ' : ''}100px ${familie(name)}`;
        const m = ctx.measureText('Hg');
        const zelle = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
        pixelgroessen.set(key, Math.max(1, Math.round(hoehe * 100 / zelle)));
      }
      px = pixelgroessen.get(key);
    }
    return `${fett ? 'bold ' : ''}${px}px ${familie(name)}`;
  }

  // The box as the desktop outlines it: through the centres of its outer
  // pixels, right and bottom edge excluded.
  function kasten(x1, y1, x2, y2) {
    const l = Math.min(x1, x2), r = Math.max(x1, x2), t = Math.min(y1, y2), b = Math.max(y1, y2);
    return {l, t, w: Math.max(0, r - l - 1), h: Math.max(0, b - t - 1)};
  }

  // A rectangle's box with its edges brought near the surface: edges far
  // beyond it change no pixel.
  function rechteckKasten(ops, i, flaeche) {
    const k = (v, a, b) => Math.min(Math.max(v, a), b);
    return kasten(k(ops[i], flaeche.l, flaeche.r), k(ops[i + 1], flaeche.t, flaeche.b),
      k(ops[i + 2], flaeche.l, flaeche.r), k(ops[i + 3], flaeche.t, flaeche.b));
  }

  // An arc's ellipse and its parametric angles from the two rays, y
  // upwards; scaling by the other axis keeps a flat ellipse defined.
  function bogen(ops, i) {
    const [x1, y1, x2, y2, x3, y3, x4, y4] = Array.from(ops.subarray(i, i + 8));
    const b = kasten(x1, y1, x2, y2);
    const cx = b.l + b.w / 2, cy = b.t + b.h / 2, a = b.w / 2, bb = b.h / 2;
    const t3 = Math.atan2(-(y3 - cy) * a, (x3 - cx) * bb);
    const t4 = Math.atan2(-(y4 - cy) * a, (x4 - cx) * bb);
    let spanne = t4 - t3;
    while (spanne <= 0) spanne += 2 * Math.PI;
    return {x1, y1, x2, y2, cx, cy, a, bb, t3, spanne};
  }

  function streckeKappen(s, r) {
    let t0 = 0, t1 = 1;
    const dx = s[2] - s[0], dy = s[3] - s[1];
    const p = [-dx, dx, -dy, dy];
    const q = [s[0] - r.l, r.r - s[0], s[1] - r.t, r.b - s[1]];
    for (let i = 0; i < 4; ++i) {
      if (p[i] === 0) {
        if (q[i] < 0) return null;
      } else {
        const t = q[i] / p[i];
        if (p[i] < 0) {
          if (t > t1) return null;
          t0 = Math.max(t0, t);
        } else {
          if (t < t0) return null;
          t1 = Math.min(t1, t);
        }
      }
    }
    return [s[0] + t0 * dx, s[1] + t0 * dy, s[0] + t1 * dx, s[1] + t1 * dy];
  }

  function polygonKappen(punkte, r) {
    let poly = punkte;
    for (let kante = 0; kante < 4 && poly.length; ++kante) {
      const innen = (p) => kante === 0 ? p[0] >= r.l : kante === 1 ? p[0] <= r.r : kante === 2 ? p[1] >= r.t : p[1] <= r.b;
      const schnitt = (a, b) => {
        const t = kante === 0 ? (r.l - a[0]) / (b[0] - a[0]) : kante === 1 ? (r.r - a[0]) / (b[0] - a[0])
          : kante === 2 ? (r.t - a[1]) / (b[1] - a[1]) : (r.b - a[1]) / (b[1] - a[1]);
        return [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];
      };
      const aus = [];
      for (let i = 0; i < poly.length; ++i) {
        const a = poly[i], b = poly[(i + 1) % poly.length];
        if (innen(a)) {
          aus.push(a);
          if (!innen(b)) aus.push(schnitt(a, b));
        } else if (innen(b)) {
          aus.push(schnitt(a, b));
        }
      }
      poly = aus;
    }
    return poly;
  }

  // Points of an ellipse arc, fine enough that chords stay within a
  // quarter pixel of the curve.
  function bogenpunkte(cx, cy, a, b, t0, spanne) {
    const r = Math.max(a, b, 1);
    const n = Math.min(Math.max(Math.ceil(Math.abs(spanne) / Math.sqrt(2 / r)), 8), 4000000);
    const pts = new Array(n + 1);
    for (let i = 0; i <= n; ++i) {
      const t = t0 + spanne * i / n;
      pts[i] = [cx + a * Math.cos(t), cy - b * Math.sin(t)];
    }
    return pts;
  }

  const sicher = (...v) => v.every((x) => x > -SICHER && x < SICHER);

  // Plays ops (an Int32Array) with its texts onto ctx, whose transform maps
  // the drawing's pixels; breite and hoehe are the surface in those pixels.
  function abspielen(ctx, ops, texte, breite, hoehe) {
    const flaeche = {l: -RAND, t: -RAND, r: breite + RAND, b: hoehe + RAND};
    let stift = {farbe: 0, breite: 1, art: 0}, pinsel = {farbe: 0xffffff, art: 0};
    let font = {name: 'Courier New', hoehe: -13, farbe: 0, fett: false};
    let geclippt = false;
    ctx.save();
    // Lines of odd width lie on pixel centres, of even width on pixel
    // edges, so both cover whole pixels as the desktop's do.
    const o = () => (Math.max(1, stift.breite) % 2 === 1 || stift.art === 1 ? 0.5 : 0);
    const stiftSetzen = () => {
      if (stift.art === 1) return false;
      const w = Math.max(1, stift.breite);
      ctx.strokeStyle = farbe(stift.farbe);
      ctx.lineWidth = w;
      ctx.lineJoin = 'round';
      ctx.lineCap = w === 1 || stift.art === 2 ? 'butt' : 'round';
      ctx.setLineDash(stift.art === 2 ? [Math.max(3, 6 / w) * w, Math.max(2, 4 / w) * w] : []);
      return true;
    };
    const fuellen = (regel) => {
      if (pinsel.art === 0) {
        ctx.fillStyle = farbe(pinsel.farbe);
        ctx.fill(regel);
      }
    };
    const polygonZeichnen = (pts) => {
      if (pts.length < 2) return;
      ctx.beginPath();
      const v = o();
      ctx.moveTo(pts[0][0] + v, pts[0][1] + v);
      for (let i = 1; i < pts.length; ++i) ctx.lineTo(pts[i][0] + v, pts[i][1] + v);
      ctx.closePath();
      fuellen('evenodd');
      if (stiftSetzen()) ctx.stroke();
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
          const b = rechteckKasten(ops, i, flaeche);
          i += 4;
          if (pinsel.art === 0) {
            // The fill covers the box's pixels inside the outline.
            ctx.fillStyle = farbe(pinsel.farbe);
            if (stift.art === 1) ctx.fillRect(b.l, b.t, b.w, b.h);
            else ctx.fillRect(b.l + 0.5, b.t + 0.5, b.w, b.h);
          }
          if (stiftSetzen()) ctx.strokeRect(b.l + o(), b.t + o(), b.w, b.h);
          break;
        }
        case OP.ellipse: {
          const [x1, y1, x2, y2] = [ops[i], ops[i + 1], ops[i + 2], ops[i + 3]];
          i += 4;
          const b = kasten(x1, y1, x2, y2);
          const cx = b.l + b.w / 2, cy = b.t + b.h / 2;
          if (!sicher(x1, y1, x2, y2)) {
            polygonZeichnen(polygonKappen(bogenpunkte(cx, cy, b.w / 2, b.h / 2, 0, 2 * Math.PI), flaeche));
            break;
          }
          if (cx + b.w / 2 < flaeche.l || cx - b.w / 2 > flaeche.r || cy + b.h / 2 < flaeche.t ||
              cy - b.h / 2 > flaeche.b) break;
          ctx.beginPath();
          ctx.ellipse(cx + o(), cy + o(), b.w / 2, b.h / 2, 0, 0, 2 * Math.PI);
          fuellen('nonzero');
          if (stiftSetzen()) ctx.stroke();
          break;
        }
        case OP.polygon: {
          const n = ops[i++];
          let pts = [];
          let alleSicher = true;
          for (let j = 0; j < n; ++j) {
            pts.push([ops[i + 2 * j], ops[i + 2 * j + 1]]);
            alleSicher = alleSicher && sicher(ops[i + 2 * j], ops[i + 2 * j + 1]);
          }
          i += 2 * n;
          if (!alleSicher) pts = polygonKappen(pts, flaeche);
          polygonZeichnen(pts);
          break;
        }
        case OP.bogen: {
          const {x1, y1, x2, y2, cx, cy, a, bb, t3, spanne} = bogen(ops, i);
          i += 8;
          if (cx + a < flaeche.l - RAND || cx - a > flaeche.r + RAND || cy + bb < flaeche.t - RAND ||
              cy - bb > flaeche.b + RAND) break;
          if (!stiftSetzen()) break;
          ctx.beginPath();
          if (sicher(x1, y1, x2, y2)) {
            ctx.ellipse(cx + o(), cy + o(), a, bb, 0, -t3, -(t3 + spanne), true);
          } else {
            const pts = bogenpunkte(cx, cy, a, bb, t3, spanne);
            for (let j = 0; j + 1 < pts.length; ++j) {
              const s = streckeKappen([pts[j][0], pts[j][1], pts[j + 1][0], pts[j + 1][1]], flaeche);
              if (!s) continue;
              ctx.moveTo(s[0] + o(), s[1] + o());
              ctx.lineTo(s[2] + o(), s[3] + o());
            }
          }
          ctx.stroke();
          break;
        }
        case OP.linie: {
          const s = streckeKappen([ops[i], ops[i + 1], ops[i + 2], ops[i + 3]], flaeche);
          i += 4;
          if (!s || !stiftSetzen()) break;
          ctx.beginPath();
          ctx.moveTo(s[0] + o(), s[1] + o());
          ctx.lineTo(s[2] + o(), s[3] + o());
          ctx.stroke();
          break;
        }
        case OP.text: {
          const x = ops[i], y = ops[i + 1], text = texte[ops[i + 2]];
          i += 3;
          ctx.font = schrift(ctx, font.name, font.hoehe, font.fett);
          ctx.textBaseline = 'alphabetic';
          const m = ctx.measureText(text);
          const oben = Math.round(m.fontBoundingBoxAscent);
          if (pinsel.art === 0) {
            ctx.fillStyle = farbe(pinsel.farbe);
            ctx.fillRect(x, y, Math.round(m.width), oben + Math.round(m.fontBoundingBoxDescent));
          }
          ctx.fillStyle = farbe(font.farbe);
          ctx.fillText(text, x, y + oben);
          break;
        }
        case OP.clip:
        case OP.clipRund: {
          if (geclippt) ctx.restore();
          const l = Math.min(ops[i], ops[i + 2]), r = Math.max(ops[i], ops[i + 2]);
          const t = Math.min(ops[i + 1], ops[i + 3]), b = Math.max(ops[i + 1], ops[i + 3]);
          i += 4;
          ctx.save();
          ctx.beginPath();
          if (code === OP.clipRund) ctx.ellipse((l + r) / 2, (t + b) / 2, (r - l) / 2, (b - t) / 2, 0, 0, 2 * Math.PI);
          else ctx.rect(l, t, r - l, b - t);
          ctx.clip();
          geclippt = true;
          break;
        }
        case OP.ohneClip:
          if (geclippt) ctx.restore();
          geclippt = false;
          break;
        case OP.marken: {
          const f = ops[i], n = ops[i + 1];
          i += 2;
          // Each place once, as one path: a cloud lands on the same
          // centres many times over.
          const gesehen = new Set();
          const pfad = new Path2D();
          for (let j = 0; j < n; ++j) {
            const x = ops[i + 2 * j], y = ops[i + 2 * j + 1];
            if (x < -8 || y < -8 || x > breite + 8 || y > hoehe + 8) continue;
            const ort = y * 65536 + x;
            if (gesehen.has(ort)) continue;
            gesehen.add(ort);
            if (f === ZAUS) {
              pfad.moveTo(x - 2 + 0.5, y + 0.5);
              pfad.lineTo(x + 0.5, y - 2 + 0.5);
              pfad.lineTo(x + 2 + 0.5, y + 0.5);
              pfad.lineTo(x + 0.5, y + 2 + 0.5);
              pfad.closePath();
            } else if (f === LIME) {
              pfad.rect(x - 2 + 0.5, y - 2 + 0.5, 4, 4);
            } else {
              pfad.rect(x, y, 1, 1);
            }
          }
          i += 2 * n;
          ctx.fillStyle = farbe(f);
          ctx.fill(pfad);
          if (f === ZAUS || f === LIME) {
            ctx.strokeStyle = farbe(f);
            ctx.lineWidth = 1;
            ctx.setLineDash([]);
            ctx.stroke(pfad);
          }
          break;
        }
        default:
          throw new Error('unknown drawing operation ' + code);
      }
    }
    if (geclippt) ctx.restore();
    ctx.restore();
  }

  return {abspielen, OP, ZAUS, LIME, SICHER, RAND, farbe, familie, schrift, kasten, rechteckKasten, bogen, streckeKappen,
    polygonKappen, bogenpunkte};
})();
