#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "core/response/im_diagramm.h"
#include "form1_fixture.h"
#include "ui/platform/raster_canvas.h"

namespace zirkulon {
namespace {

using MesskurveFlow = Form1Flow;

int zaehlen(const QImage& b, Farbe f) {
  int n = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 640; ++x) n += b.pixel(x, y) == qfarbe(f).rgb();
  return n;
}

// A series R-L-C of 18 Ohm resonant at 447 MHz, 400 .. 500 MHz.
Messdaten antenne() {
  Messdaten m;
  const Extended L = 40e-9L, C = 1 / (std::pow(kZweiPi * 447e6L, 2) * L);
  for (int i = 0; i <= 100; ++i) {
    const Extended f = 400e6L + 1e6L * i, w = kZweiPi * f;
    m.punkte.push_back({f, {18, w * L - 1 / (w * C)}});
  }
  return m;
}

// "Messkurve" follows "Frequenzbahn im Diagramm"; loading a measurement
// turns it on and the window's chart shows the locus; off, none of it.
TEST_F(MesskurveFlow, TheLayerInTheMenuAndOnTheChart) {
  QAction* eintrag = form.ansicht_eintraege()[5];
  EXPECT_EQ(eintrag->text().toStdString(), "Messkurve");
  EXPECT_FALSE(eintrag->isChecked());
  Sitzung& s = form.sitzung();
  ASSERT_TRUE(s.messung_laden(messung_fuer(antenne(), Messseite::Aus), "450e6").ok);
  s.normieren();
  s.eintragen();
  s.berechnen();
  s.netz_zeigen(1, false);
  EXPECT_TRUE(eintrag->isChecked());
  EXPECT_GT(zaehlen(form.flaeche()->bild(), kFarbeMesskurve), 200);
  eintrag->trigger();
  EXPECT_FALSE(form.zustand().ansicht.messkurve);
  EXPECT_EQ(zaehlen(form.flaeche()->bild(), kFarbeMesskurve), 0);
}

// The choice comes back in the next run, as the other layers do.
TEST(Einstellungen, TheMeasuredLocusIsRemembered) {
  QTemporaryDir ordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  QCoreApplication::setOrganizationName(QStringLiteral("ZirkulonTest"));
  QCoreApplication::setApplicationName(QStringLiteral("messkurve"));
  for (const bool an : {true, false}) {
    {
      MessageRecorder m;
      TForm1 f(m);
      f.ansicht_laden();
      if (f.ansicht_eintraege()[5]->isChecked() != an) f.ansicht_eintraege()[5]->trigger();
    }
    MessageRecorder m;
    TForm1 f(m);
    f.ansicht_laden();
    EXPECT_EQ(f.zustand().ansicht.messkurve, an);
    EXPECT_EQ(f.ansicht_eintraege()[5]->isChecked(), an);
  }
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QString());
}

}  // namespace
}  // namespace zirkulon
