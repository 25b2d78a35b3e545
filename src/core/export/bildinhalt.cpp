/*
 * Draws the chart content onto a canvas and composes the complete picture from it.
 * diagramm_inhalt_zeichnen works from back to front: chart, measurement, markers, paths, frequency
 * planes. bild_zeichnen puts this on a white ground, then adds the card through Versetzt, which
 * shifts coordinates, and the caption from bild_unterschrift. Drawing goes straight to the canvas,
 * so what was drawn before a PixelBereichsfehler stays there.
 */
#include "core/export/bildinhalt.h"

#include <vector>

#include "core/analysis/toleranz.h"
#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/chart/smith.h"
#include "core/chart/texte.h"
#include "core/chart/wege.h"
#include "core/export/texte.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/response/im_diagramm.h"
#include "core/schematics/schaltbild.h"

namespace zirkulon {

bool diagramm_inhalt_zeichnen(Zustand z, Canvas& c, const Bildinhalt& b) {
  try {
    if (b.art == Bildinhalt::Art::Toleranz) {
      toleranz_zeichnen(z, c, b.netz);
      return true;
    }
    diagramm_zeichnen(z, c);
    const RandClip rand(z, c);
    if (b.art == Bildinhalt::Art::Diagramm) return true;
    // Under the markers and paths: the measurement is what they work on.
    if (b.messung) {
      const bool netz = b.art == Bildinhalt::Art::Netz;
      // Only the kind Netz passes its network on, and the last argument holds only for its whole
      // path: netz 2 gives 2 and true with stufe -1, but 2 and false with stufe 1.
      messkurve_zeichnen(z, c, *b.messung, netz ? b.netz : 0, netz && b.stufe < 0);
      randclip_setzen(z, c);  // which the locus's own clip ended
    }
    z_aus_markieren(z, c, false);
    z_ein_markieren(z, c, false);
    // The view of all networks also applies to the kind Markiert, but needs computed networks.
    const bool alle = z.ansicht.alle_netze && z.netze_berechnet;
    if (b.art != Bildinhalt::Art::Netz && !alle) return true;
    // A path that cannot be mapped is left out; what follows it is drawn.
    bool ganz = true;
    // Caught here and not only by the outer handler, so that the frequency planes below are still
    // drawn after a path fails; ganz carries the failure to the result.
    try {
      // A chosen step goes before the view of all networks, and that before the single path. If
      // none applies, no path is drawn and this does not count as a failure.
      if (b.stufe >= 0 && z.netze.gilt(b.netz)) {
        schritte_zeichnen(z, c, b.netz, b.stufe, b.anteil);
      } else if (alle) {
        std::vector<std::string> legende;
        // Networks count from 1 but the legend from 0: the text of network k is legende[k - 1].
        for (int k = 1; k <= z.netze.plaetze(); ++k) {
          const auto [x1, x2] = elementtexte(z, k, b.karte_normiert);
          legende.push_back(texte::netzlegende(k, x1, x2));
        }
        alle_wege_zeichnen(z, c, legende);
        // Four paths meet at z aus and z ein: their markers on top.
        z_aus_markieren(z, c, false);
        z_ein_markieren(z, c, false);
      } else if (z.netze.gilt(b.netz)) {
        weg_zeichnen(z, c, b.netz);
      }
    } catch (const PixelBereichsfehler&) {
      ganz = false;
    }
    if (b.art == Bildinhalt::Art::Netz && b.stufe < 0) {
      frequenzebenen_zeichnen(z, c, b.netz, b.elementmodell);
      randclip_setzen(z, c);
    }
    return ganz;
  } catch (const PixelBereichsfehler&) {
    // Drawing stops where a point lies too far outside.
    return false;
  }
}

std::string bild_unterschrift(const Zustand& z, bool normiert) {
  if (normiert)
    return texte::unterschrift_normiert(format_f(z.r_aus, 5), format_f(z.x_aus, 5), format_f(z.r_ein, 5),
                                        format_f(z.x_ein, 5));
  return texte::unterschrift_technisch(format_f(z.R_aus, 5), format_f(z.X_aus, 5), format_f(z.R_ein, 5),
                                       format_f(z.X_ein, 5), format_e(z.Rb, 5));
}

namespace {

// A canvas drawn at an offset on another: the card keeps its colours,
// which it draws only at its own origin.
class Versetzt : public Canvas {
 public:
  // Starts with the target's current pen, brush and font, so what the caller set before, such as
  // the small font in bild_zeichnen, holds here too.
  Versetzt(Canvas& ziel, int dx, int dy) : z_(ziel), dx_(dx), dy_(dy) {
    pen = z_.pen;
    brush = z_.brush;
    font = z_.font;
  }
  ~Versetzt() override { zurueck(); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    hin();
    z_.Rectangle(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    zurueck();
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    hin();
    z_.Ellipse(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    zurueck();
  }
  void Polygon(std::span<const Punkt> punkte) override {
    std::vector<Punkt> p(punkte.begin(), punkte.end());
    for (Punkt& q : p) q = {q.x + dx_, q.y + dy_};
    hin();
    z_.Polygon(p);
    zurueck();
  }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    hin();
    z_.Arc(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, x3 + dx_, y3 + dy_, x4 + dx_, y4 + dy_);
    zurueck();
  }
  void MoveTo(int x, int y) override {
    // Two positions are kept: the own one in unshifted coordinates, the target's shifted. LineTo
    // draws from the target's, so both must move together.
    Canvas::MoveTo(x, y);
    z_.MoveTo(x + dx_, y + dy_);
  }
  void LineTo(int x, int y) override {
    hin();
    z_.LineTo(x + dx_, y + dy_);
    zurueck();
    pos_ = {x, y};
  }
  void TextOut(int x, int y, const std::string& t) override {
    hin();
    z_.TextOut(x + dx_, y + dy_, t);
    zurueck();
  }
  void SetClipRect(int x1, int y1, int x2, int y2) override { z_.SetClipRect(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_); }
  void SetClipEllipse(int x1, int y1, int x2, int y2) override {
    z_.SetClipEllipse(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
  }
  void RemoveClip() override { z_.RemoveClip(); }

 private:
  // Pen, brush and font are plain fields, so a change to them goes unnoticed until something is
  // drawn. Every drawing method therefore hands them to the target first.
  void hin() {
    z_.pen = pen;
    z_.brush = brush;
    z_.font = font;
  }
  // Takes over whatever the target changed while drawing, so the next hin does not overwrite it
  // with older values.
  void zurueck() {
    pen = z_.pen;
    brush = z_.brush;
    font = z_.font;
  }
  Canvas& z_;
  int dx_, dy_;
};

}  // namespace

// The result of the chart drawing is not passed on: a picture lacking an unmappable part still
// gets its card and caption.
void bild_zeichnen(const Zustand& z, Canvas& c, const Bildinhalt& b, bool normiert) {
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.Rectangle(0, 0, kBildBreite, kBildHoehe);
  diagramm_inhalt_zeichnen(z, c, b);
  // A clip left over from the chart would cut off the card and the caption.
  c.RemoveClip();
  const Font klein{"Tahoma", -11, clBlack, false};
  if (b.karte >= 1 && b.karte <= 4) {
    c.font = klein;
    // Shifts the card's own origin to its place in the picture: its point (10, 20) lands at (658,
    // 495).
    Versetzt karte(c, kKarteLinks, kKarteOben);
    karte_zeichnen(z, karte, b.karte, b.karte_normiert, 0, 0, b.kartenwerte());
  }
  c.font = klein;
  c.brush.style = BrushStyle::Clear;
  const std::string u = bild_unterschrift(z, normiert);
  // The caption holds its line break as '\r'. The rest goes 15 units lower as a second line;
  // without a break, substr takes the whole text as one line.
  const std::size_t umbruch = u.find('\r');
  c.TextOut(kUnterschriftLinks, kUnterschriftOben, u.substr(0, umbruch));
  if (umbruch != std::string::npos) c.TextOut(kUnterschriftLinks, kUnterschriftOben + 15, u.substr(umbruch + 1));
}

}  // namespace zirkulon
