#include "core/chart/smith.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "core/chart/texte.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

// The r/x grid solid in grey, the g/b grid dashed in silver: on a projector
// they differ in style, not only in shade.
constexpr Farbe kFarbeRx = clGray;
constexpr Farbe kFarbeGb = clSilver;
// The g labels a shade darker than their circles: silver text is hard to
// read from the back of a room.
constexpr Farbe kFarbeGbText = clGray;

struct Wert {
  Extended v;
  bool beschriftet;  // labelled, and drawn bold
};

// The grid's values for each cut-out: about a dozen circles across the
// rim, the labelled ones where a reader looks first.
constexpr std::array<Wert, 20> kRxGanz{{{0.1L, false}, {0.2L, true},  {0.3L, false}, {0.4L, false},  {0.5L, true},
                                        {0.6L, false}, {0.7L, false}, {0.8L, false}, {0.9L, false},  {1.0L, true},
                                        {1.2L, false}, {1.4L, false}, {1.6L, false}, {1.8L, false},  {2.0L, true},
                                        {3.0L, false}, {4.0L, false}, {5.0L, true},  {10.0L, false}, {20.0L, false}}};
constexpr std::array<Wert, 17> kRxHalb{{{0.2L, true},
                                        {0.3L, false},
                                        {0.4L, false},
                                        {0.5L, true},
                                        {0.6L, false},
                                        {0.7L, false},
                                        {0.8L, false},
                                        {0.9L, false},
                                        {1.0L, true},
                                        {1.2L, false},
                                        {1.4L, false},
                                        {1.6L, false},
                                        {1.8L, false},
                                        {2.0L, true},
                                        {2.5L, false},
                                        {3.0L, false},
                                        {5.0L, false}}};
constexpr std::array<Wert, 14> kRxMitte{{{0.1L, true},
                                         {0.2L, true},
                                         {0.3L, false},
                                         {0.4L, true},
                                         {0.6L, false},
                                         {0.7L, false},
                                         {0.8L, true},
                                         {0.9L, false},
                                         {1.0L, true},
                                         {1.1L, false},
                                         {1.2L, true},
                                         {1.3L, false},
                                         {1.4L, false},
                                         {1.5L, true}}};
constexpr std::array<Extended, 5> kGbGanz{0.2L, 0.5L, 1.0L, 2.0L, 5.0L};
constexpr std::array<Extended, 3> kGbHalb{0.5L, 1.0L, 2.0L};
constexpr std::array<Extended, 3> kGbMitte{0.8L, 1.0L, 1.25L};

std::span<const Wert> rx_werte(const Zustand& z) {
  if (z.ansicht.ausschnitt <= 20) return kRxMitte;
  if (z.ansicht.ausschnitt <= 50) return kRxHalb;
  return kRxGanz;
}
std::span<const Extended> gb_werte(const Zustand& z) {
  if (z.ansicht.ausschnitt <= 20) return kGbMitte;
  if (z.ansicht.ausschnitt <= 50) return kGbHalb;
  return kGbGanz;
}

Extended winkel_um(const Gkreis& k, Gamma p) { return std::atan2(p.v - k.v, p.u - k.u); }

// The angle from a to b counterclockwise, in [0, 2 pi).
Extended gegen_uhr(Extended a, Extended b) {
  const Extended voll = 2 * std::numbers::pi_v<Extended>;
  Extended d = std::fmod(b - a, voll);
  if (d < 0) d += voll;
  return d;
}

// Where the circle k meets the rim of radius a: two points, or none.
std::optional<std::pair<Gamma, Gamma>> schnitt_mit_rand(const Gkreis& k, Extended a) {
  const Extended d = std::hypot(k.u, k.v);
  if (!(d > std::fabs(a - k.rho)) || !(d < a + k.rho)) return std::nullopt;
  const Extended t = (a * a - k.rho * k.rho + d * d) / (2 * d);
  const Extended h = std::sqrt(std::max<Extended>(0, a * a - t * t));
  const Extended eu = k.u / d, ev = k.v / d;
  return std::pair{Gamma{t * eu - h * ev, t * ev + h * eu}, Gamma{t * eu + h * ev, t * ev - h * eu}};
}

struct Etikett {
  Bereich kasten;
  std::string text;
  Farbe farbe;
};

int breite_von(const std::string& text) {
  int n = 0;
  for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return 8 * n;
}

// The text outside the rim at p, on the side the rim faces there.
Bereich aussen_am_rand(const Zustand& z, Gamma p, const std::string& text) {
  const Extended d = std::hypot(p.u, p.v);
  const Extended eu = p.u / d, ev = p.v / d;
  const Extended weg = kSmithRand + 5;
  const int ax = z.chart_x0 + static_cast<int>(std::lround(static_cast<double>(eu * weg)));
  const int ay = z.chart_y0 - static_cast<int>(std::lround(static_cast<double>(ev * weg)));
  const int b = breite_von(text), h = 16;
  const int links = eu > 0.35L ? ax : eu < -0.35L ? ax - b : ax - b / 2;
  const int oben = ev > 0.35L ? ay - h : ev < -0.35L ? ay : ay - h / 2;
  return {links, oben, links + b, oben + h};
}

std::string vorzeichen_j(Extended x) { return (x < 0 ? "-j" : "+j") + format_f(std::fabs(x), 1); }

std::string wert_text(Extended v) {
  return format_f(v, v < 10 && std::fabs(v * 10 - std::round(v * 10)) < 1e-9L ? 1 : 2);
}

// Every label of the grid, in drawing order: r on the real axis above left
// of its circle's crossing, g below right of its own, x at the rim where
// its arc ends; a label that would cover one before it is left out.
std::vector<Etikett> etiketten(const Zustand& z) {
  std::vector<Etikett> e;
  const Extended a = smith_ausschnitt(z);
  const auto frei = [&](const Bereich& k) {
    return std::none_of(e.begin(), e.end(), [&](const Etikett& o) {
      return k.links < o.kasten.rechts && o.kasten.links < k.rechts && k.oben < o.kasten.unten &&
             o.kasten.oben < k.unten;
    });
  };
  const auto dazu = [&](Bereich k, std::string text, Farbe f) {
    if (frei(k)) e.push_back({k, std::move(text), f});
  };
  for (const Wert& w : rx_werte(z)) {
    if (!w.beschriftet) continue;
    const Gamma g{(w.v - 1) / (w.v + 1), 0};
    if (std::fabs(g.u) > a * 0.92L) continue;
    const Punkt p = gamma_punkt(z, g);
    const std::string t = wert_text(w.v);
    const int b = breite_von(t);
    dazu({p.x - 2 - b, p.y - 17, p.x - 2, p.y - 1}, t, clBlack);
  }
  for (const Extended gv : gb_werte(z)) {
    const Gamma g{(1 - gv) / (1 + gv), 0};
    if (std::fabs(g.u) > a * 0.92L) continue;
    const Punkt p = gamma_punkt(z, g);
    const std::string t = wert_text(gv);
    dazu({p.x + 3, p.y + 2, p.x + 3 + breite_von(t), p.y + 18}, t, kFarbeGbText);
  }
  for (const Wert& w : rx_werte(z)) {
    if (!w.beschriftet) continue;
    for (const int seite : {1, -1}) {
      const Extended x = seite * w.v;
      const auto s = schnitt_mit_rand(x_kreis(x), a);
      if (!s) continue;
      // Of the two ends, the one away from Gamma = 1 (where every x
      // circle meets the others).
      const auto weit = [](Gamma p) { return (p.u - 1) * (p.u - 1) + p.v * p.v; };
      const Gamma p = weit(s->first) > weit(s->second) ? s->first : s->second;
      const std::string t = vorzeichen_j(x);
      dazu(aussen_am_rand(z, p, t), t, clBlack);
    }
  }
  return e;
}

// The key of the two grids, in the top left corner outside the rim.
constexpr int kSchluesselLinks = 8, kSchluesselOben = 6;

constexpr Farbe kFarbeGenerator = clBlack;
constexpr Farbe kFarbeLast = farbe_aus_rgb(150, 50, 0);
constexpr Farbe kFarbeWinkel = farbe_aus_rgb(0, 90, 200);

// The three numbers of the scales at the angle t, one inside the other
// toward the centre, as far apart as their boxes need in that direction.
struct Skalentext {
  int ring;
  Bereich kasten;
};
std::vector<Skalentext> skalentexte(const Zustand& z, Extended t, const std::string (&texte)[3]) {
  std::vector<Skalentext> e;
  const Extended cu = std::cos(t), sv = std::sin(t);
  Extended r = kSmithRand - 12;
  for (int i = 0; i < 3; ++i) {
    const int b = breite_von(texte[i]), h = 16;
    const Extended halb = (std::fabs(cu) * b + std::fabs(sv) * h) / 2;
    r -= halb;
    const int x = z.chart_x0 + static_cast<int>(std::lround(static_cast<double>(r * cu)));
    const int y = z.chart_y0 - static_cast<int>(std::lround(static_cast<double>(r * sv)));
    e.push_back({i, {x - b / 2, y - h / 2, x - b / 2 + b, y + h / 2}});
    r -= halb + 4;
  }
  return e;
}

// The scales at the rim, inside it: a tick every 0.01 wavelength (longer
// every 0.05), and at every 0.05 the wavelengths toward the generator
// (clockwise from the short circuit at Gamma = -1), toward the load
// (counterclockwise) and the angle of Gamma; their key in the bottom left
// corner.
void wellenskala_zeichnen(const Zustand& z, Canvas& c) {
  const Extended pi = std::numbers::pi_v<Extended>;
  const Extended rand = kSmithRand;
  const auto punkt = [&](Extended theta, Extended r) {
    return Punkt{z.chart_x0 + static_cast<int>(std::lround(static_cast<double>(r * std::cos(theta)))),
                 z.chart_y0 - static_cast<int>(std::lround(static_cast<double>(r * std::sin(theta))))};
  };
  // Hundredths of a wavelength toward the generator: 0 at 180 degrees,
  // half a wavelength a full turn.
  const auto winkel_von = [&](int hundertstel) { return pi - hundertstel * 2 * pi / 50; };
  c.pen = {clBlack, 1, PenStyle::Solid};
  for (int h = 0; h < 50; ++h) {
    const Extended t = winkel_von(h);
    const Punkt a = punkt(t, rand), b = punkt(t, rand - (h % 5 == 0 ? 10 : 5));
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
  }
  c.brush = {clWhite, BrushStyle::Solid};
  // On the real axis the rings would cover the labels of r: there both
  // scales read alike, 0 at the short circuit and 0.25 at the open end,
  // given once outside the rim.
  c.font.color = kFarbeGenerator;
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.Rectangle(2, z.chart_y0 - 8, 34, z.chart_y0 + 8);
  c.TextOut(2, z.chart_y0 - 8, "0.00");
  c.Rectangle(z.chart_x0 + kSmithRand + 4, z.chart_y0 - 8, z.chart_x0 + kSmithRand + 36, z.chart_y0 + 8);
  c.TextOut(z.chart_x0 + kSmithRand + 4, z.chart_y0 - 8, "0.25");
  for (int h = 5; h < 50; h += 5) {
    if (h == 25) continue;
    const Extended t = winkel_von(h);
    Extended grad = t * 180 / pi;
    if (grad > 180) grad -= 360;
    const std::string texte[] = {format_f(h / 100.0L, 2), format_f(((50 - h) % 50) / 100.0L, 2),
                                 format_f(grad, 0) + "°"};
    const Farbe farben[] = {kFarbeGenerator, kFarbeLast, kFarbeWinkel};
    for (const Skalentext& e : skalentexte(z, t, texte)) {
      c.pen = {clWhite, 1, PenStyle::Solid};
      c.font.color = farben[e.ring];
      c.Rectangle(e.kasten.links, e.kasten.oben, e.kasten.rechts, e.kasten.unten);
      c.TextOut(e.kasten.links, e.kasten.oben, texte[e.ring]);
    }
  }
  c.brush.style = BrushStyle::Clear;
  const Text namen[] = {texte::kSkalaGenerator, texte::kSkalaLast, texte::kSkalaWinkel};
  const Farbe farben[] = {kFarbeGenerator, kFarbeLast, kFarbeWinkel};
  for (int i = 0; i < 3; ++i) {
    c.font.color = farben[i];
    c.TextOut(8, 590 + 16 * i, namen[i]);
  }
}

}  // namespace

std::optional<Gkreis> kreis_durch(Gamma a, Gamma b, Gamma c) {
  const Extended d = 2 * (a.u * (b.v - c.v) + b.u * (c.v - a.v) + c.u * (a.v - b.v));
  if (d == 0 || !std::isfinite(d)) return std::nullopt;
  const Extended a2 = a.u * a.u + a.v * a.v, b2 = b.u * b.u + b.v * b.v, c2 = c.u * c.u + c.v * c.v;
  const Extended u = (a2 * (b.v - c.v) + b2 * (c.v - a.v) + c2 * (a.v - b.v)) / d;
  const Extended v = (a2 * (c.u - b.u) + b2 * (a.u - c.u) + c2 * (b.u - a.u)) / d;
  return Gkreis{u, v, std::hypot(a.u - u, a.v - v)};
}

std::optional<Gkreis> z_kreis(Extended r, Extended x, Extended rho) {
  return kreis_durch(gamma_von(r + rho, x), gamma_von(r, x + rho), gamma_von(r - rho, x));
}

void gamma_bogen_zeichnen(const Zustand& z, Canvas& c, const Gkreis& k, Gamma von, Gamma ueber, Gamma bis) {
  const Punkt p1 = gamma_punkt(z, von), p2 = gamma_punkt(z, bis);
  // An arc that starts and ends at the same pixel is shorter than a pixel;
  // the canvas would take it for a full turn.
  if (p1 == p2) return;
  const Punkt a = gamma_punkt(z, {k.u - k.rho, k.v + k.rho}), b = gamma_punkt(z, {k.u + k.rho, k.v - k.rho});
  // The canvas turns counterclockwise: from von where that passes ueber
  // first, else from bis.
  const Extended w_von = winkel_um(k, von);
  const bool vorwaerts = gegen_uhr(w_von, winkel_um(k, ueber)) < gegen_uhr(w_von, winkel_um(k, bis));
  const Punkt start = vorwaerts ? p1 : p2, ende = vorwaerts ? p2 : p1;
  c.Arc(a.x, a.y, b.x, b.y, start.x, start.y, ende.x, ende.y);
}

std::optional<Linie> gamma_kreis_zeichnen(const Zustand& z, Canvas& c, const Gkreis& k) {
  try {
    const Punkt a = gamma_punkt(z, {k.u - k.rho, k.v + k.rho}), b = gamma_punkt(z, {k.u + k.rho, k.v - k.rho});
    c.Ellipse(a.x, a.y, b.x, b.y);
    return Linie{true, (a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (b.x - a.x) / 2.0, 0};
  } catch (const PixelBereichsfehler&) {
    return std::nullopt;
  }
}

void im_rand_zeichnen(const Zustand& z, Canvas& c, const Gkreis& k) {
  const Extended a = smith_ausschnitt(z);
  const Extended d = std::hypot(k.u, k.v);
  // Inside, or touching the rim from inside (every r and g circle does at
  // |Gamma| = 1).
  if (d + k.rho <= a * (1 + 1e-12L)) {
    gamma_kreis_zeichnen(z, c, k);
    return;
  }
  const auto s = schnitt_mit_rand(k, a);
  if (!s) return;
  // The inside part holds the circle's point nearest the centre.
  const Gamma nah = d > 0 ? Gamma{k.u - k.rho * k.u / d, k.v - k.rho * k.v / d} : Gamma{k.u - k.rho, k.v};
  try {
    gamma_bogen_zeichnen(z, c, k, s->first, nah, s->second);
  } catch (const PixelBereichsfehler&) {
  }
}

Extended wellen_zum_generator(Gamma g) {
  const Extended pi = std::numbers::pi_v<Extended>;
  Extended w = (pi - std::atan2(g.v, g.u)) / (4 * pi);
  if (w >= Extended{0.5}) w -= Extended{0.5};
  return w;
}

Gamma pixel_zu_gamma(const Zustand& z, int px, int py) {
  const auto mitte = [&](int d) { return d == 0 ? Extended{0} : (d > 0 ? d + 0.5L : d - 0.5L) / z.chart_scale; };
  return {mitte(px - z.chart_x0), mitte(z.chart_y0 - py)};
}

std::pair<Extended, Extended> gamma_zu_z(Gamma g) {
  // z = (1 + Gamma) / (1 - Gamma); at Gamma = 1 as far out as any entry.
  const Extended n = std::max<Extended>((1 - g.u) * (1 - g.u) + g.v * g.v, 1e-24L);
  return {(1 - g.u * g.u - g.v * g.v) / n, 2 * g.v / n};
}

bool randclip_setzen(const Zustand& z, Canvas& c) {
  if (!smith(z) || z.ansicht.ausschnitt >= 100) return false;
  c.SetClipEllipse(z.chart_x0 - kSmithRand, z.chart_y0 - kSmithRand, z.chart_x0 + kSmithRand + 1,
                   z.chart_y0 + kSmithRand + 1);
  return true;
}

RandClip::RandClip(const Zustand& z, Canvas& c) : c_(c), an_(randclip_setzen(z, c)) {}

RandClip::~RandClip() {
  if (an_) c_.RemoveClip();
}

bool im_smith_rand(const Zustand& z, int px, int py) {
  const Extended dx = px - z.chart_x0, dy = py - z.chart_y0;
  return dx * dx + dy * dy <= (kSmithRand + 0.5L) * (kSmithRand + 0.5L);
}

void smith_raster_zeichnen(const Zustand& z, Canvas& c) {
  flaeche_wischen(c);
  if (z.ansicht.bereiche) bereiche_zeichnen(z, c);  // under everything

  // The admittance grid first, under the impedance grid.
  c.brush.style = BrushStyle::Clear;
  c.pen = {kFarbeGb, 1, PenStyle::Dash};
  for (const Extended v : gb_werte(z)) im_rand_zeichnen(z, c, g_kreis(v));
  for (const Extended v : gb_werte(z))
    for (const int seite : {1, -1}) im_rand_zeichnen(z, c, b_kreis(seite * v));
  c.pen = {kFarbeRx, 1, PenStyle::Solid};
  for (const Wert& w : rx_werte(z)) {
    c.pen.width = w.beschriftet ? 2 : 1;
    im_rand_zeichnen(z, c, r_kreis(w.v));
  }
  for (const Wert& w : rx_werte(z))
    for (const int seite : {1, -1}) {
      c.pen.width = w.beschriftet ? 2 : 1;
      im_rand_zeichnen(z, c, x_kreis(seite * w.v));
    }

  // The real axis and the rim.
  const int rand = kSmithRand;
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.MoveTo(z.chart_x0 - rand, z.chart_y0);
  c.LineTo(z.chart_x0 + rand + 1, z.chart_y0);
  c.pen.width = 2;
  c.Ellipse(z.chart_x0 - rand, z.chart_y0 - rand, z.chart_x0 + rand + 1, z.chart_y0 + rand + 1);

  const Bereich b = diagramm_bereich(z);
  c.SetClipRect(b.links, b.oben, b.rechts, b.unten);
}

void smith_beschriftung_zeichnen(const Zustand& z, Canvas& c) {
  c.RemoveClip();
  c.brush = {clWhite, BrushStyle::Solid};
  for (const Etikett& e : etiketten(z)) {
    c.pen = {clWhite, 1, PenStyle::Solid};
    c.font.color = e.farbe;
    c.Rectangle(e.kasten.links, e.kasten.oben, e.kasten.rechts, e.kasten.unten);
    c.TextOut(e.kasten.links, e.kasten.oben, e.text);
  }

  if (z.ansicht.wellenskala) wellenskala_zeichnen(z, c);

  // Which grid is which.
  c.brush.style = BrushStyle::Clear;
  c.font.color = clBlack;
  const int x = kSchluesselLinks, y = kSchluesselOben;
  c.pen = {kFarbeRx, 2, PenStyle::Solid};
  c.MoveTo(x, y + 8);
  c.LineTo(x + 30, y + 8);
  c.TextOut(x + 36, y, texte::kSmithImpedanz);
  c.pen = {kFarbeGb, 2, PenStyle::Dash};
  c.MoveTo(x, y + 26);
  c.LineTo(x + 30, y + 26);
  c.TextOut(x + 36, y + 18, texte::kSmithAdmittanz);

  // Legend, where the plane has it.
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clSilver, BrushStyle::Solid};
  c.Rectangle(153, 638, 567, 667);
  c.TextOut(160, 647, texte::kLegende);
  const bool gross = z.ansicht.projektion;
  marke_zeichnen(c, kFarbeZaus, false, gross, {401, 654});
  marke_zeichnen(c, clLime, false, gross, {541, 654});
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
}

std::vector<Bereich> smith_beschriftungskaesten(const Zustand& z) {
  std::vector<Bereich> k;
  for (const Etikett& e : etiketten(z)) k.push_back(e.kasten);
  k.push_back({kSchluesselLinks, kSchluesselOben, kSchluesselLinks + 36 + 8 * 17, kSchluesselOben + 36});
  if (z.ansicht.wellenskala) {
    k.push_back({8, 590, 8 + 8 * 18, 590 + 48});
    // The scales' numbers along the rim, at their widest.
    const std::string breit[] = {"0.00", "0.00", "-144°"};
    for (int h = 5; h < 50; h += (h == 20 ? 10 : 5))
      for (const Skalentext& e : skalentexte(z, std::numbers::pi_v<Extended> * (1 - h / 25.0L), breit))
        k.push_back(e.kasten);
  }
  k.push_back({153, 638, 567, 667});  // legend
  return k;
}

}  // namespace zirkulon
