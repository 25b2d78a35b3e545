#include "core/schematics/schaltbild.h"

#include <cmath>

#include "core/networks/leitungen.h"
#include "core/networks/texte.h"
#include "core/platform/number_text.h"
#include "core/response/im_diagramm.h"

namespace zirkulon {

namespace {

// Canvas calls relative to the card's corner.
struct Karte {
  Canvas& c;
  int dx, dy;
  void linie(int x1, int y1, int x2, int y2) {
    c.MoveTo(dx + x1, dy + y1);
    c.LineTo(dx + x2, dy + y2);
  }
  void rechteck(int x1, int y1, int x2, int y2) { c.Rectangle(dx + x1, dy + y1, dx + x2, dy + y2); }
  void text(int x, int y, const std::string& t) { c.TextOut(dx + x, dy + y, t); }
  Farbe farbe(Farbe f) const { return dx == 0 ? f : clBlack; }
};

bool vorhanden(Extended wert) { return element_vorhanden(wert); }

void rahmen_und_kopf(const Zustand& z, Karte& k, int nw, bool normiert) {
  Canvas& c = k.c;
  c.brush = {clWhite, BrushStyle::Solid};
  c.pen = {clWhite, 1, PenStyle::Solid};
  k.rechteck(0, 0, 367, 190);
  c.brush.style = BrushStyle::Clear;
  c.pen.color = clBlack;
  for (int y : {0, 25, 42, 59}) k.linie(0, y, 355, y);
  k.linie(0, 0, 0, 180);
  k.linie(354, 0, 354, 180);
  k.linie(0, 180, 355, 180);

  // The header rows in the narrow face of the same height, so the title
  // stays inside the frame.
  const Font schrift = c.font;
  c.font.name = kKartenkopfSchrift;
  k.text(3, 6, texte::karte_titel(nw, normiert));
  if (normiert) {
    k.text(5, 27, texte::karte_z_aus(true, format_f(z.netze.aus.real(), 5), format_f(z.netze.aus.imag(), 5)));
    k.text(5, 44, texte::karte_z_ein(true, format_f(z.netze.ein.real(), 5), format_f(z.netze.ein.imag(), 5)));
  } else {
    k.text(5, 27, texte::karte_z_aus(false, format_f(z.R_aus, 5), format_f(z.X_aus, 5)));
    k.text(5, 44, texte::karte_z_ein(false, format_f(z.R_ein, 5), format_f(z.X_ein, 5)));
  }
  c.font = schrift;
  c.pen.color = k.farbe(kFarbeZaus);
  c.pen.width = 2;
  k.rechteck(50, 100, 70, 140);
}

// The series element as a box in the top rail, or a wire if it is absent.
void laengselement(Karte& k, Extended x2, int links, int rechts) {
  if (vorhanden(x2)) {
    k.c.pen.color = k.farbe(clLime);
    k.rechteck(links, 70, rechts, 90);
  } else {
    k.c.pen.color = clBlack;
    k.linie(links, 80, rechts, 80);
  }
}

void verdrahtung(Karte& k, int links, int rechts) {
  k.c.pen.color = clBlack;
  k.linie(60, 100, 60, 80);
  k.linie(59, 80, links, 80);
  k.linie(rechts, 80, 280, 80);
  k.linie(60, 140, 60, 160);
  k.linie(60, 160, 280, 160);
  k.rechteck(278, 78, 283, 83);
  k.rechteck(278, 158, 283, 163);
}

struct Beschriftung {
  Extended laengs_wert;  // series reactance, normalised
  bool laengs_da;
  Extended quer_eintrag;  // shunt susceptance of the record
  int x1_x, x1_y, x2_x, x2_y;
  bool x1_ist_laengs;
};

// The texts of x 1 and x 2 as the card gives them, empty for an element
// that is not there.
std::pair<std::string, std::string> elementbeschriftung(const Zustand& z, bool normiert, const Beschriftung& b) {
  const bool quer_da = vorhanden(b.quer_eintrag);
  const Extended quer_wert = quer_da ? -1 / b.quer_eintrag : 0;
  const auto label = [&](bool laengs) -> std::pair<bool, std::string> {
    const std::string name = texte::karte_element(laengs == b.x1_ist_laengs ? 1 : 2, normiert);
    if (normiert) {
      const bool da = laengs ? b.laengs_da : quer_da;
      return {da, name + format_f(laengs ? b.laengs_wert : quer_wert, 6)};
    }
    if (!laengs && !quer_da) return {true, name + texte::kKarteEntfaellt};
    return {true, name + ohm_text((laengs ? b.laengs_wert : quer_wert) * z.Rb)};
  };
  const auto [x1_da, x1_text] = label(b.x1_ist_laengs);
  const auto [x2_da, x2_text] = label(!b.x1_ist_laengs);
  return {x1_da ? x1_text : std::string(), x2_da ? x2_text : std::string()};
}

void beschriften(const Zustand& z, Karte& k, bool normiert, const Beschriftung& b, int werte) {
  k.c.font.color = clBlack;
  k.text(40, 165, texte::karte_z_aus_name(normiert));
  const auto [x1_text, x2_text] = elementbeschriftung(z, normiert, b);
  // Projection gives the window's card its values in larger text; the
  // series value of structure 1 starts further left to stay clear of the
  // shunt element.
  const Font schrift = k.c.font;
  const bool gross = z.ansicht.projektion && k.dx == 0;
  if (gross) {
    k.c.font.height = -13;
    k.c.font.bold = true;
  }
  if (!x1_text.empty() && werte >= 1) k.text(gross && b.x1_ist_laengs ? 74 : b.x1_x, b.x1_y, x1_text);
  if (!x2_text.empty() && werte >= 2) k.text(b.x2_x, b.x2_y, x2_text);
  k.c.font = schrift;
  k.text(280, 110, texte::karte_z_ein_pfeil(normiert));
}

Beschriftung beschriftung(const Zustand& z, int k, bool normiert) {
  const Leiterwerte& e = leiterwerte(z.netze[k].netz);
  if (l_struktur(z.netze[k].netz) == 1) return {e.x2, vorhanden(e.x2), e.b3, normiert ? 95 : 90, 100, 160, 165, /*x1_ist_laengs=*/true};
  return {e.x2, vorhanden(e.x2), e.b1, 95, 165, 160, 95, /*x1_ist_laengs=*/false};
}

}  // namespace

std::string ohm_text(Extended v) {
  // The printed number (three decimals, rounded) decides: below 1000 or the
  // last unit.
  const std::pair<Extended, const char*> einheiten[] = {{1, " Ohm"}, {1000, " kOhm"}, {1000000, " MOhm"}};
  for (const auto& [teiler, name] : einheiten) {
    const std::string t = format_f(v / teiler, 3);
    const std::size_t punkt = t.find('.');
    const std::size_t ganz = punkt - (t[0] == '-' ? 1 : 0);
    if (punkt == std::string::npos || ganz <= 3 || teiler == 1000000) return t + name;
  }
  return {};
}

void struktur1_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy, int werte) {
  Karte karte{c, dx, dy};
  const Leiterwerte& e = leiterwerte(z.netze[k].netz);
  rahmen_und_kopf(z, karte, k, normiert);
  laengselement(karte, e.x2, 110, 150);
  if (vorhanden(e.b3)) {
    c.pen.color = karte.farbe(clFuchsia);
    karte.rechteck(190, 100, 210, 140);
    c.pen.color = clBlack;
    karte.rechteck(198, 78, 203, 83);
    karte.rechteck(198, 158, 203, 163);
    karte.linie(200, 80, 200, 100);
    karte.linie(200, 140, 200, 160);
  }
  verdrahtung(karte, 110, 150);
  beschriften(z, karte, normiert, beschriftung(z, k, normiert), werte);
}

void struktur2_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy, int werte) {
  Karte karte{c, dx, dy};
  const Leiterwerte& e = leiterwerte(z.netze[k].netz);
  rahmen_und_kopf(z, karte, k, normiert);
  if (vorhanden(e.b1)) {
    c.pen.color = karte.farbe(clFuchsia);
    karte.rechteck(120, 100, 140, 140);
    karte.linie(130, 80, 130, 100);
    karte.linie(130, 140, 130, 160);
    c.pen.color = clBlack;
    karte.rechteck(128, 78, 133, 83);
    karte.rechteck(128, 158, 133, 163);
  }
  laengselement(karte, e.x2, 180, 220);
  verdrahtung(karte, 180, 220);
  beschriften(z, karte, normiert, beschriftung(z, k, normiert), werte);
}

namespace {

bool mit_leitungen(const Netzwerk& n) {
  for (const Element& e : n.kette())
    if (e.gesetz == Gesetz::Leitung || e.gesetz == Gesetz::StichOffen || e.gesetz == Gesetz::StichKurz) return true;
  return false;
}

// A line as two conductors in the rails between links and rechts, its
// values between them; a stub as a branch of two conductors down from the
// top rail, closed by a bar where it is shorted, its values below it.
void leitungskarte_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy, int werte) {
  Karte karte{c, dx, dy};
  const Netzwerk& n = z.netze[k].netz;
  rahmen_und_kopf(z, karte, k, normiert);
  c.pen.color = clBlack;
  c.pen.width = 2;
  karte.linie(60, 100, 60, 80);
  karte.linie(60, 140, 60, 160);
  const Extended f0 = normiert ? 0 : z.freq;
  const Font schrift = c.font;
  const bool gross = z.ansicht.projektion && dx == 0;
  // The length and its angle; larger in projection, as the lumped values.
  const auto laengen = [&](int tx, const Leitungstext& t) {
    if (gross) {
      c.font.height = -13;
      c.font.bold = true;
    }
    karte.text(tx, 95, t.wert);
    karte.text(tx, 112, t.laenge);
    c.font = schrift;
  };
  int x = 60;
  for (std::size_t i = 0; i < n.laenge(); ++i) {
    const Element& e = n[i];
    const Leitungstext t = leitungstext(n, i, f0, z.verkuerzung);
    const bool zeigen = static_cast<int>(i) < werte;
    if (e.gesetz == Gesetz::Leitung) {
      // The rails as wire up to the line, the line thick in its colour.
      c.pen = {clBlack, 2, PenStyle::Solid};
      karte.linie(x, 80, x + 20, 80);
      karte.linie(x, 160, x + 20, 160);
      c.pen = {karte.farbe(clLime), 4, PenStyle::Solid};
      karte.linie(x + 20, 80, x + 90, 80);
      karte.linie(x + 20, 160, x + 90, 160);
      c.font.color = clBlack;
      if (zeigen) {
        laengen(x + 18, t);
        if (i == 0 && !normiert) karte.text(x + 18, 129, "Z0 = " + ohm_text(e.z0 * z.Rb));
        if (i == 0 && normiert) karte.text(x + 18, 129, "Z0 = " + format_f(e.z0, 4));
        if (!t.mm.empty()) karte.text(x + 18, i == 0 ? 144 : 129, t.mm);
      }
      x += 90;
      continue;
    }
    // A stub across the path.
    c.pen = {clBlack, 2, PenStyle::Solid};
    karte.linie(x, 80, x + 25, 80);
    karte.linie(x, 160, x + 25, 160);
    x += 25;
    c.pen = {karte.farbe(clFuchsia), 3, PenStyle::Solid};
    karte.linie(x - 5, 80, x - 5, 125);
    karte.linie(x + 5, 80, x + 5, 125);
    if (e.gesetz == Gesetz::StichKurz) karte.linie(x - 5, 125, x + 5, 125);
    c.font.color = clBlack;
    if (zeigen) {
      laengen(x + 12, t);
      // The line's Z0 stands under the line; a stub of another Z0 says so.
      const bool eigenes_z0 = e.z0 != n[0].z0;
      if (eigenes_z0) karte.text(x + 12, 129, "Z0 = " + (normiert ? format_f(e.z0, 4) : ohm_text(e.z0 * z.Rb)));
      if (!t.mm.empty()) karte.text(x + 12, eigenes_z0 ? 144 : 129, t.mm);
    }
  }
  c.pen = {clBlack, 2, PenStyle::Solid};
  karte.linie(x, 80, 280, 80);
  karte.linie(x, 160, 280, 160);
  karte.rechteck(278, 78, 283, 83);
  karte.rechteck(278, 158, 283, 163);
  c.pen.width = 1;
  c.font.color = clBlack;
  karte.text(40, 165, texte::karte_z_aus_name(normiert));
  karte.text(280, 110, texte::karte_z_ein_pfeil(normiert));
}

}  // namespace

std::pair<std::string, std::string> elementtexte(const Zustand& z, int k, bool normiert) {
  const Netzwerk& n = z.netze[k].netz;
  if (mit_leitungen(n)) {
    std::pair<std::string, std::string> t;
    if (n.laenge() > 0) t.first = leitungstext(n, 0).wert;
    if (n.laenge() > 1) t.second = leitungstext(n, 1).wert;
    return t;
  }
  return elementbeschriftung(z, normiert, beschriftung(z, k, normiert));
}

void karte_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy, int werte) {
  if (mit_leitungen(z.netze[k].netz)) {
    leitungskarte_zeichnen(z, c, k, normiert, dx, dy, werte);
    return;
  }
  if (l_struktur(z.netze[k].netz) == 1)
    struktur1_zeichnen(z, c, k, normiert, dx, dy, werte);
  else
    struktur2_zeichnen(z, c, k, normiert, dx, dy, werte);
  // The overview gives its standard values in its element lines.
  if (!normiert && dx == 0 && werte >= 2) normwerte_karte_zeichnen(z, c, k, dx, dy);
}

}  // namespace zirkulon
