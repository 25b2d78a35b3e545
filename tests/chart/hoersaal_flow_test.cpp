// For the lecture hall: all networks in one chart, the path step by step,
// and projection, drawn from the model as the window and pictures draw it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "core/chart/diagramm.h"
#include "core/chart/hilfslinien.h"
#include "core/chart/wege.h"
#include "core/model/sitzung.h"
#include "form1_fixture.h"
#include "support/recording_canvas.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/platform/raster_canvas.h"

namespace zirkulon {
namespace {

QRgb rgb(Farbe f) { return qRgb(rot_anteil(f), gruen_anteil(f), blau_anteil(f)); }

class Hoersaal : public ::testing::Test {
 protected:
  void SetUp() override {
    const EntwurfGelesen g = entwurf_lesen(QStringLiteral(ZIRKULON_BEISPIELE "/start.zirkulon"));
    ASSERT_TRUE(g.ok);
    s.oeffnen(g.entwurf, "start.zirkulon");
    s.netz_zeigen(1, true);
    ASSERT_EQ(s.bildinhalt().art, Bildinhalt::Art::Netz);
  }
  QImage bild() const {
    QImage b(kFlaecheBreite, kFlaecheHoehe, QImage::Format_RGB32);
    b.fill(Qt::white);
    RasterCanvas c(&b);
    EXPECT_TRUE(diagramm_malen(s, c));
    return b;
  }
  static int zaehlen(const QImage& b, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < 645; ++x) n += b.pixel(x, y) == farbe;
    return n;
  }
  // The mean position of the pixels of a colour, in a part of the chart.
  static QPointF mitte(const QImage& b, QRgb farbe, QRect teil = QRect(0, 0, 645, kFlaecheHoehe)) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
      for (int x = teil.left(); x <= teil.right(); ++x)
        if (b.pixel(x, y) == farbe) {
          sx += x;
          sy += y;
          ++n;
        }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
  }
  Sitzung s;
};

// Every network's path in its own colour, its middle point, and a legend
// line per network naming its two element values; the single path's lime
// and fuchsia are gone. With the option off the chart is as before.
TEST_F(Hoersaal, AllNetworksInOneChart) {
  const QImage einzeln = bild();
  s.ebene_schalten(&Ansicht::alle_netze, true);
  const QImage alle = bild();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(s.zustand().netze.gilt(k));
    EXPECT_GT(zaehlen(alle, rgb(netzfarbe(k))), 150);
    EXPECT_EQ(zaehlen(einzeln, rgb(netzfarbe(k))), 0);
  }
  EXPECT_EQ(zaehlen(alle, rgb(clFuchsia)), 0);
  // The legend: a silver box above the chart's legend, one line of text
  // per network with a colour sample at its start.
  const Kasten k = netzlegende_kasten(4);
  EXPECT_EQ(alle.pixel(k.rechts - 5, k.oben + 3), rgb(clSilver));
  for (int n = 1; n <= 4; ++n) {
    const int y = k.oben + 5 + 16 * (n - 1) + 7;
    EXPECT_EQ(alle.pixel(k.links + 12, y), rgb(netzfarbe(n))) << n;
    int schrift = 0;
    for (int x = k.links + 50; x < k.rechts - 2; ++x)
      for (int dy = -5; dy <= 5; ++dy) schrift += qGray(alle.pixel(x, y + dy)) < 100;
    EXPECT_GT(schrift, 100) << n;
  }
  s.ebene_schalten(&Ansicht::alle_netze, false);
  EXPECT_EQ(bild(), einzeln);
}

// A middle point that lies under the legend of all networks stays in
// sight over it, in projection too.
TEST(AlleNetze, TheLegendHidesNoMiddlePoint) {
  int gefunden = 0;
  for (const bool projektion : {false, true})
    for (const char* r_aus : {"0.3", "0.6", "1", "1.5"})
      for (const char* x_aus : {"-1", "-0.5", "0", "0.5", "1"}) {
        Sitzung s;
        s.eingabeart_waehlen(0);
        s.feld_eingeben(Feld::r_aus, r_aus);
        s.feld_eingeben(Feld::x_aus, x_aus);
        s.eintragen();
        s.berechnen();
        s.netz_zeigen(1, true);
        s.ebene_schalten(&Ansicht::alle_netze, true);
        s.ebene_schalten(&Ansicht::projektion, projektion);
        QImage b(kFlaecheBreite, kFlaecheHoehe, QImage::Format_RGB32);
        b.fill(Qt::white);
        RasterCanvas c(&b);
        diagramm_malen(s, c);
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += s.zustand().netze.gilt(k);
        const Kasten kasten = netzlegende_kasten(n, 40);
        for (int k = 1; k <= 4; ++k) {
          if (!s.zustand().netze.gilt(k)) continue;
          const Punkt p = diagramm_punkt(s.zustand(), s.zustand().netze[k].punkt(1).real(), s.zustand().netze[k].punkt(1).imag());
          if (p.x < kasten.links + 8 || p.x > kasten.rechts - 8 || p.y < kasten.oben + 8 || p.y > kasten.unten - 8)
            continue;
          ++gefunden;
          EXPECT_EQ(b.pixel(p.x, p.y), rgb(netzfarbe(k)))
              << "NW " << k << " of " << r_aus << " + j" << x_aus << (projektion ? ", projection" : "");
        }
      }
  EXPECT_GT(gefunden, 0) << "no middle point under the legend: the case is not tried";
}

// Stage 0 shows z aus and z ein alone, stage 1 the first element's step
// (NW 1: the series step, lime), stage 2 both; a growing step stands
// between; back goes one stage; the card gives the values drawn so far.
// Another network ends the steps, a layer does not.
TEST_F(Hoersaal, ThePathStepByStep) {
  const QImage ganz = bild();
  const int lime_marken = [&] {
    Sitzung nur_marken;
    nur_marken.entwurf_laden(s.entwurf());
    nur_marken.eintragen();
    QImage b(kFlaecheBreite, kFlaecheHoehe, QImage::Format_RGB32);
    b.fill(Qt::white);
    RasterCanvas c(&b);
    diagramm_malen(nur_marken, c);
    return zaehlen(b, rgb(clLime));
  }();
  s.schritte_beginnen();
  ASSERT_TRUE(s.schritte());
  const QImage stufe0 = bild();
  EXPECT_EQ(zaehlen(stufe0, rgb(clLime)), lime_marken);
  EXPECT_EQ(zaehlen(stufe0, rgb(clFuchsia)), 0);
  EXPECT_EQ(s.bildinhalt().kartenwerte(), 0);

  EXPECT_TRUE(s.schritt_vor());
  EXPECT_TRUE(s.schritt_waechst());
  s.schritt_wachsen(0.5);
  const int halb = zaehlen(bild(), rgb(clLime)) - lime_marken;
  s.schritt_wachsen(1);
  EXPECT_FALSE(s.schritt_waechst());
  const QImage stufe1 = bild();
  const int voll = zaehlen(stufe1, rgb(clLime)) - lime_marken;
  EXPECT_GT(halb, 5);
  EXPECT_GT(voll, halb + 5);
  EXPECT_EQ(zaehlen(stufe1, rgb(clFuchsia)), 0);
  EXPECT_EQ(s.bildinhalt().kartenwerte(), 1);

  EXPECT_TRUE(s.schritt_vor());
  s.schritt_wachsen(0.5);
  const int bogen_halb = zaehlen(bild(), rgb(clFuchsia));
  EXPECT_TRUE(s.schritt_vor());  // ends the growing step
  EXPECT_FALSE(s.schritt_waechst());
  EXPECT_EQ(bild(), ganz);
  EXPECT_GT(bogen_halb, 5);
  EXPECT_LT(bogen_halb, zaehlen(ganz, rgb(clFuchsia)) - 5);
  EXPECT_EQ(s.bildinhalt().kartenwerte(), 2);
  EXPECT_FALSE(s.schritt_vor());

  s.schritt_zurueck();
  EXPECT_EQ(bild(), stufe1);
  s.schritt_zurueck();
  EXPECT_EQ(bild(), stufe0);
  s.schritt_zurueck();
  EXPECT_EQ(s.schritte()->stufe, 0);

  s.ebene_schalten(&Ansicht::stehwelle, true);
  EXPECT_TRUE(s.schritte());
  s.netz_zeigen(2, true);
  EXPECT_FALSE(s.schritte());
  s.schritte_beginnen();
  s.ziehen(1, 0.6L, 0.5L, true);
  EXPECT_FALSE(s.schritte());
  s.schritte_beenden();
  EXPECT_EQ(s.bildinhalt().stufe, -1);
}

// Projection draws paths, markers and guide lines thicker and tints
// stronger, at the same places: each colour's pixels keep their centre.
TEST_F(Hoersaal, ProjectionChangesWidthsAndTintsOnly) {
  s.ansicht_setzen([] {
    Ansicht a;
    a.bereiche = true;
    return a;
  }());
  const QImage normal = bild();
  s.ebene_schalten(&Ansicht::projektion, true);
  const QImage gross = bild();
  for (const Farbe f : {clFuchsia, clLime, kFarbeZaus})
    EXPECT_GT(zaehlen(gross, rgb(f)), zaehlen(normal, rgb(f)) * 3 / 2);
  // Around z aus, z ein and along the series step (x = 0.7, from 0.5 to
  // 0.62): the same centres.
  const Zustand& z = s.zustand();
  const Punkt aus = diagramm_punkt(z, z.r_aus, z.x_aus), ein = diagramm_punkt(z, z.r_ein, z.x_ein);
  const Punkt mid = diagramm_punkt(z, z.netze[1].punkt(1).real(), z.netze[1].punkt(1).imag());
  const std::tuple<Farbe, QRect> teile[] = {
      {kFarbeZaus, QRect(aus.x - 14, aus.y - 14, 29, 29)},
      {clLime, QRect(ein.x - 14, ein.y - 14, 29, 29)},
      {clLime, QRect(aus.x - 10, mid.y + 12, 21, aus.y - mid.y - 24)},
  };
  for (const auto& [f, teil] : teile) {
    SCOPED_TRACE(f);
    const QPointF a = mitte(normal, rgb(f), teil), b = mitte(gross, rgb(f), teil);
    ASSERT_GE(a.x(), 0);
    EXPECT_NEAR(a.x(), b.x(), 1);
    EXPECT_NEAR(a.y(), b.y(), teil.height() > 29 ? 3 : 1);
  }
  // The regions cover the same pixels, in stronger tints.
  const std::pair<Farbe, Farbe> tints[] = {{kFarbeBereich1, kFarbeBereich1Projektion},
                                           {kFarbeBereich2, kFarbeBereich2Projektion},
                                           {kFarbeBereich12, kFarbeBereich12Projektion}};
  for (const auto& [hell, stark] : tints) {
    int gleich = 0, n = 0;
    for (int y = 0; y < normal.height(); ++y)
      for (int x = 0; x < 645; ++x)
        if (normal.pixel(x, y) == rgb(hell)) {
          ++n;
          gleich += gross.pixel(x, y) == rgb(stark);
        }
    EXPECT_GT(n, 1000);
    EXPECT_GT(gleich, n * 97 / 100);
  }
  s.ebene_schalten(&Ansicht::projektion, false);
  EXPECT_EQ(bild(), normal);
}

// A growing step's dot and its running label follow projection: what the
// growing adds to stage 0 (dot, label, the step in lime) has far more dark
// pixels.
TEST_F(Hoersaal, TheGrowingStepFollowsProjection) {
  const auto dunkel_dazu = [&](bool projektion) {
    s.ebene_schalten(&Ansicht::projektion, projektion);
    s.schritte_beginnen();
    const QImage stufe0 = bild();
    s.schritt_vor();
    s.schritt_wachsen(0.5);
    const QImage waechst = bild();
    s.schritte_beenden();
    int n = 0;
    for (int y = 0; y < waechst.height(); ++y)
      for (int x = 0; x < 645; ++x) {
        const QRgb p = waechst.pixel(x, y);
        n += p != stufe0.pixel(x, y) && qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
      }
    return n;
  };
  const int normal = dunkel_dazu(false), gross = dunkel_dazu(true);
  EXPECT_GT(normal, 50);
  EXPECT_GT(gross, normal * 2) << normal;
}

// The growing step's running label stays inside the chart beside its
// right and top edges, in projection too: measured in the window's font.
TEST(Schrittbeschriftung, StaysInsideTheChart) {
  struct Fall {
    const char* name;
    const char *r_aus, *x_aus, *r_ein, *x_ein;
  };
  const Fall kFaelle[] = {{"at the right edge", "1.95", "0.3", "1", "0"},
                          {"at the right edge, shunt first", "1.9", "-0.5", "0.4", "0.2"},
                          {"at the top", "0.3", "1", "1", "1"}};
  int geprueft = 0;
  for (const Fall& f : kFaelle)
    for (const bool projektion : {false, true})
      for (int k = 1; k <= 4; ++k)
        for (int stufe = 1; stufe <= 2; ++stufe) {
          SCOPED_TRACE(testing::Message()
                       << f.name << (projektion ? ", projection" : "") << ", NW " << k << ", stage " << stufe);
          Sitzung s;
          s.eingabeart_waehlen(0);
          s.feld_eingeben(Feld::r_aus, f.r_aus);
          s.feld_eingeben(Feld::x_aus, f.x_aus);
          s.feld_eingeben(Feld::r_ein, f.r_ein);
          s.feld_eingeben(Feld::x_ein, f.x_ein);
          s.eintragen();
          s.berechnen();
          if (!s.zustand().netze.gilt(k)) continue;
          s.netz_zeigen(k, true);
          s.ebene_schalten(&Ansicht::projektion, projektion);
          s.schritte_beginnen();
          // Into stage 1; for stage 2, stage 1 done and on.
          for (int i = 0; i < (stufe == 1 ? 1 : 3); ++i) s.schritt_vor();
          s.schritt_wachsen(0.5);
          RecordingCanvas rec;
          diagramm_malen(s, rec);
          const Bereich b = diagramm_bereich(s.zustand());
          int gefunden = 0;
          for (const Operation& o : rec.ops_of(Op::TextOut)) {
            if (o.text.rfind(stufe == 1 ? " 1 = " : " 2 = ", 1) != 1) continue;
            QFont schrift(QString::fromStdString(o.font.name));
            schrift.setPixelSize(std::abs(o.font.height));
            schrift.setBold(o.font.bold);
            const QFontMetrics m(schrift);
            const int x = o.args[0], y = o.args[1];
            EXPECT_GE(x, b.links) << o.text;
            EXPECT_LE(x + m.horizontalAdvance(QString::fromStdString(o.text)), b.rechts) << o.text << " at " << x;
            EXPECT_GE(y, b.oben) << o.text;
            EXPECT_LE(y + m.height(), b.unten) << o.text;
            ++gefunden;
          }
          EXPECT_EQ(gefunden, 1);
          ++geprueft;
        }
  EXPECT_GT(geprueft, 8);
}

// In the window the growing step is driven by a timer: the window keeps
// answering, and the step reaches its end by itself.
TEST_F(Form1Flow, AStepGrowsByItselfWhileTheWindowAnswers) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  form.schritt_eintrag()->trigger();
  ASSERT_TRUE(form.sitzung().schritte());
  EXPECT_EQ(QApplication::focusWidget(), form.flaeche());
  QTest::keyClick(form.flaeche(), Qt::Key_Right);
  EXPECT_TRUE(form.sitzung().schritt_waechst());
  bool dazwischen = false;
  QTRY_VERIFY_WITH_TIMEOUT((dazwischen |= form.sitzung().schritt_waechst() && form.sitzung().schritte()->anteil > 0,
                            !form.sitzung().schritt_waechst()),
                           5000);
  EXPECT_TRUE(dazwischen);
  EXPECT_EQ(form.sitzung().schritte()->stufe, 1);
  QTest::keyClick(form.flaeche(), Qt::Key_Left);
  EXPECT_EQ(form.sitzung().schritte()->stufe, 0);
  // Another network ends it; the menu item follows.
  QTest::keyClick(form.flaeche(), Qt::Key_Right);
  klicken(form1::B_norm_nw2);
  EXPECT_FALSE(form.sitzung().schritte());
  EXPECT_FALSE(form.schritt_eintrag()->isChecked());
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// The Smith chart zoomed to |Gamma| <= 0.2: z aus of the start (|Gamma| =
// 0.33) lies beyond the rim, and nothing of it is drawn there; the whole
// chart shows it.
TEST_F(Hoersaal, AZoomedSmithChartEndsAtItsRim) {
  s.diagramm_waehlen(Diagrammart::Smith);
  const auto zaus_ueber_legende = [](const QImage& b) {
    int n = 0;
    for (int y = 0; y < 630; ++y)
      for (int x = 0; x < 645; ++x) n += b.pixel(x, y) == rgb(kFarbeZaus);
    return n;
  };
  EXPECT_GT(zaus_ueber_legende(bild()), 50);
  s.ausschnitt_waehlen(20);
  const QImage b = bild();
  EXPECT_EQ(zaus_ueber_legende(b), 0);
  // The series step leaves the rim: its lime ends there too.
  for (int y = 0; y < 630; ++y)
    for (int x = 0; x < 645; ++x)
      if (b.pixel(x, y) == rgb(clLime)) {
        const int dx = x - s.zustand().chart_x0, dy = y - s.zustand().chart_y0;
        EXPECT_LE(dx * dx + dy * dy, (kSmithRand + 2) * (kSmithRand + 2)) << x << "," << y;
      }
}

}  // namespace
}  // namespace zirkulon
