#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include "form1_fixture.h"
#include "ui/practice/blatt.h"
#include "ui/practice/uebungsfenster.h"

namespace zirkulon {
namespace {

using UebungFlow = Form1Flow;

int versuchspixel(TForm1& form) {
  const QImage& chart = form.flaeche()->bild();
  int n = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 640; ++x) n += chart.pixel(x, y) == qRgb(0, 0, 255);
  return n;
}

// Task 4711: z aus = 0.85 + j0.5, z ein = 2; a right answer, a slipped one,
// the solution, and back to the design that was on screen.
TEST_F(UebungFlow, RightSlippedSolutionAndBack) {
  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "0,3");
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw2);
  const QImage chart_vorher = form.flaeche()->bild();
  const std::string feld_vorher = text(form1::E_rezan);

  form.NeueAufgabeClick();
  TUebung* u = form.uebung();
  ASSERT_NE(u, nullptr);
  EXPECT_TRUE(u->isVisible());
  u->aufgabe_setzen(4711);
  EXPECT_EQ(text(form1::E_rezan), " 8.500E-001");
  EXPECT_EQ(text(form1::E_rezen), " 2.000E+000");
  EXPECT_EQ(versuchspixel(form), 0);

  const auto antworten = [&](const char* x, const char* b) {
    u->laengs()->setText(QString::fromUtf8(x));
    u->quer()->setText(QString::fromUtf8(b));
    QTest::mouseClick(u->pruefen_knopf(), Qt::LeftButton);
    return u->urteil()->text().toStdString();
  };
  EXPECT_EQ(antworten("0.4887", "0.5816").rfind("Richtig: das ist NW 1.", 0), 0u);
  EXPECT_EQ(hintergrund(u->urteil()), clLime);
  EXPECT_GT(versuchspixel(form), 50);

  const std::string falsch = antworten("0.4887", "-0.5816");
  EXPECT_EQ(falsch.rfind("Noch nicht: am Ende bleibt |Γ| = ", 0), 0u) << falsch;
  EXPECT_NE(falsch.find("Das Vorzeichen des Querelements ist falsch."), std::string::npos) << falsch;
  EXPECT_EQ(hintergrund(u->urteil()), kFarbeZaus);
  EXPECT_GT(versuchspixel(form), 50);

  // Values are read as every field reads them.
  meldungen.entries.clear();
  antworten("0,4887", "abc");
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text, "Ihre Eingabe   abc\renthält unzulässige Zeichen!");

  QTest::mouseClick(u->loesung_knopf(), Qt::LeftButton);
  EXPECT_TRUE(form.control(form1::B_norm_nw1)->isEnabled());
  EXPECT_FALSE(form.control(form1::Image1)->isHidden());
  EXPECT_EQ(versuchspixel(form), 0);

  QTest::mouseClick(u->ende_knopf(), Qt::LeftButton);
  EXPECT_FALSE(u->isVisible());
  EXPECT_EQ(text(form1::E_rezan), feld_vorher);
  EXPECT_EQ(form.flaeche()->bild(), chart_vorher);
  EXPECT_EQ(form.zustand().nw_sel, 2);
}

// Tasks on the first page, then one page of solution per task.
TEST(Uebungsblatt, TasksThenOneSolutionPageEach) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
  ASSERT_TRUE(uebungsblatt_schreiben(pfad, 4711, 3));
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 4) << pdf.size();
  EXPECT_FALSE(uebungsblatt_schreiben(ordner.filePath(QStringLiteral("fehlt/blatt.pdf")), 1, 1));
}

}  // namespace
}  // namespace zirkulon
