#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "core/platform/number_text.h"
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

// Task 4711: z aus = 1.45 + j0.65, z ein = 1.3 - j0.55; a right answer, one
// read off the chart, a slipped one, the solution, and back to the design
// that was on screen. While the task is open the main window shows no
// answer; the practice window is a tool window of it.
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
  EXPECT_EQ(u->parentWidget(), &form);
  EXPECT_TRUE(u->windowFlags() & Qt::Tool);
  u->aufgabe_setzen(4711);
  EXPECT_EQ(text(form1::E_rezan), " 1.450E+000");
  EXPECT_EQ(text(form1::E_rezen), " 1.300E+000");
  EXPECT_EQ(versuchspixel(form), 0);
  // Nothing that shows the answer.
  const auto gesperrt = [&] {
    bool alle = !form.control(form1::B_nw_rechnen)->isEnabled();
    for (const Menue m : {Menue::Signalverhaeltnisse, Menue::Toleranzauswirkungen, Menue::est1})
      alle = alle && !form.menu_item(m)->isEnabled();
    return alle;
  };
  EXPECT_TRUE(gesperrt());

  const auto antworten = [&](const char* x, const char* b) {
    u->laengs()->setText(QString::fromUtf8(x));
    u->quer()->setText(QString::fromUtf8(b));
    QTest::mouseClick(u->pruefen_knopf(), Qt::LeftButton);
    return u->urteil()->text().toStdString();
  };
  EXPECT_EQ(antworten("-0.3037", "0.4318").rfind("Richtig: das ist NW 1.", 0), 0u);
  EXPECT_EQ(hintergrund(u->urteil()), clLime);
  EXPECT_GT(versuchspixel(form), 50);
  const std::string gut = antworten("-0.3", "0.45");
  EXPECT_EQ(gut.rfind("Gut abgelesen: das ist NW 1.", 0), 0u) << gut;
  EXPECT_NE(gut.find("Genau: x = -0.3037,  b = 0.4318"), std::string::npos) << gut;
  EXPECT_EQ(hintergrund(u->urteil()), clYellow);

  const std::string falsch = antworten("-0.3037", "-0.4318");
  EXPECT_EQ(falsch.rfind("Falsch: am Ende bleibt |Γ| = ", 0), 0u) << falsch;
  EXPECT_NE(falsch.find("Das Vorzeichen des Querelements ist falsch."), std::string::npos) << falsch;
  EXPECT_EQ(hintergrund(u->urteil()), kFarbeZaus);
  EXPECT_GT(versuchspixel(form), 50);

  // Values are read as every field reads them.
  meldungen.entries.clear();
  antworten("0,4887", "abc");
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text, "b: Ihre Eingabe   abc\renthält unzulässige Zeichen!");
  EXPECT_TRUE(gesperrt());

  // The solution in the task's quantities, in place of the verdict; the
  // main window offers everything again.
  QTest::mouseClick(u->loesung_knopf(), Qt::LeftButton);
  EXPECT_EQ(u->urteil()->text().toStdString(),
            "Lösung:\nNW 1 (Struktur 1):  x = -0.3037,  b = 0.4318\nNW 2 (Struktur 1):  x = -0.9963,  b = 0.1202\n"
            "NW 3 (Struktur 2):  x = -1.3075,  b = -0.0772\nNW 4 (Struktur 2):  x = 0.2075,  b = 0.5920");
  EXPECT_FALSE(u->urteil()->autoFillBackground());
  EXPECT_FALSE(gesperrt());
  EXPECT_TRUE(form.control(form1::B_norm_nw1)->isEnabled());
  EXPECT_FALSE(form.control(form1::Image1)->isHidden());
  EXPECT_EQ(versuchspixel(form), 0);

  QTest::mouseClick(u->ende_knopf(), Qt::LeftButton);
  EXPECT_FALSE(u->isVisible());
  EXPECT_EQ(text(form1::E_rezan), feld_vorher);
  EXPECT_EQ(form.flaeche()->bild(), chart_vorher);
  EXPECT_EQ(form.zustand().netz_gewaehlt, 2);
}

// A technical task through the window: the parts of NW 1 in the element
// fields' reading are right; f taken for omega is named; the solution gives
// parts. A number beyond the tasks is refused with a message.
TEST_F(UebungFlow, ATechnicalTaskIsAnsweredWithParts) {
  form.NeueAufgabeClick();
  TUebung* u = form.uebung();
  u->technisch()->setChecked(true);
  // The two choices do not exclude each other.
  EXPECT_TRUE(u->struktur(1)->isChecked());
  u->aufgabe_setzen(4711);
  const TechnischeAufgabe t = technische_aufgabe(4711);
  const TeileAntwort l = teile_loesung(t, 1);
  const auto antworten = [&](const TeileAntwort& w) {
    u->laengs_art()->setCurrentIndex(w.laengs.art == Bauart::Induktivitaet ? 0 : 1);
    u->quer_art()->setCurrentIndex(w.quer.art == Bauart::Induktivitaet ? 0 : 1);
    u->laengs()->setText(QString::fromStdString(format_e(w.laengs.wert, 6)));
    u->quer()->setText(QString::fromStdString(format_e(w.quer.wert, 6)));
    QTest::mouseClick(u->pruefen_knopf(), Qt::LeftButton);
    return u->urteil()->text().toStdString();
  };
  EXPECT_EQ(antworten(l).rfind("Richtig: das ist NW 1.", 0), 0u);
  EXPECT_EQ(hintergrund(u->urteil()), clLime);
  const std::string falsch = antworten(teile_fehler_anwenden(t, 1, Fehler::ZweiPi));
  EXPECT_NE(falsch.find("f und ω sind verwechselt"), std::string::npos) << falsch;
  QTest::mouseClick(u->loesung_knopf(), Qt::LeftButton);
  EXPECT_NE(u->urteil()->text().indexOf(QStringLiteral("NW 1 (Struktur 1):  Längselement ")), -1)
      << u->urteil()->text().toStdString();
  meldungen.entries.clear();
  u->aufgabe_setzen(1000003);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text, "Aufgaben gibt es mit den Nummern 0 bis 999999.");
  EXPECT_EQ(u->aufgabe().nummer, 4711u);
}

// Opening a design would end the practice without a word: it asks first,
// and "Nein" keeps the practice as it was.
TEST_F(UebungFlow, OpeningADesignDuringAPracticeAsksFirst) {
  form.uebung_fortsetzen(4711);
  meldungen.entries.clear();
  meldungen.ja = false;
  form.OeffnenClick();
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(meldungen.entries[0].text,
            "Die Übung läuft noch.\rSie endet, wenn ein Entwurf geöffnet wird. Trotzdem öffnen?");
  EXPECT_TRUE(form.sitzung().uebung_aktiv());
  EXPECT_TRUE(form.uebung()->isVisible());
  EXPECT_EQ(text(form1::E_rezan), " 1.450E+000");
}

// A link from the web edition (--link): a task starts the practice with
// its window and kind; a design ends it; a broken link changes nothing and
// says why in the design file's words.
TEST_F(UebungFlow, ALinkStartsATaskOrOpensADesign) {
  form.link_oeffnen(QStringLiteral("file:///kurs/zirkulon.html#aufgabe=4711&technisch"));
  EXPECT_TRUE(meldungen.entries.empty());
  ASSERT_NE(form.uebung(), nullptr);
  EXPECT_TRUE(form.uebung()->isVisible());
  EXPECT_TRUE(form.sitzung().uebung().technisch);
  EXPECT_EQ(form.sitzung().uebung().aufgabe->aufgabe.aufgabe.nummer, 4711u);

  form.link_oeffnen(QStringLiteral("#entwurf=%5B%5D"));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
  EXPECT_EQ(meldungen.entries[0].text,
            "Die Entwurfsdatei im Link kann nicht geöffnet werden:\rSie ist kein Zirkulon-Entwurf.");
  EXPECT_TRUE(form.sitzung().uebung_aktiv());

  form.link_oeffnen(QStringLiteral(
      R"(entwurf={"format":"zirkulon-entwurf","version":1,"eingabe":"normiert","werte":{"r_aus":"0.3"}})"));
  EXPECT_FALSE(form.sitzung().uebung_aktiv());
  EXPECT_FALSE(form.uebung()->isVisible());
  EXPECT_EQ(text(form1::E_rezan), " 3.000E-001");
  EXPECT_TRUE(form.sitzung().datei().empty());
}

// One page per task, then one page of solution per task; numbers beyond the
// tasks' range are refused.
TEST(Uebungsblatt, TasksThenOneSolutionPageEach) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
  ASSERT_TRUE(uebungsblatt_schreiben(pfad, 4711, 3));
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 6) << pdf.size();
  EXPECT_FALSE(uebungsblatt_schreiben(ordner.filePath(QStringLiteral("fehlt/blatt.pdf")), 1, 1));
  EXPECT_TRUE(aufgaben_im_bereich(999999, 1));
  EXPECT_FALSE(aufgaben_im_bereich(999999, 2));
  EXPECT_FALSE(aufgaben_im_bereich(1000000, 1));
  EXPECT_FALSE(aufgaben_im_bereich(1, 0));
}

// The sheet's dialog asks the start number first, then the count, and
// offers technical tasks. A count beyond the last task is refused with the
// count that fits, and the dialog stays open for a new one.
TEST_F(UebungFlow, TheSheetDialogRefusesARangeAndStaysOpen) {
  TBlattDialog d(meldungen, 4711, &form);
  auto* form_layout = qobject_cast<QFormLayout*>(d.layout());
  ASSERT_NE(form_layout, nullptr);
  int zeile_start = -1, zeile_anzahl = -1;
  QFormLayout::ItemRole rolle{};
  form_layout->getWidgetPosition(d.start_feld(), &zeile_start, &rolle);
  form_layout->getWidgetPosition(d.anzahl_feld(), &zeile_anzahl, &rolle);
  EXPECT_LT(zeile_start, zeile_anzahl);
  EXPECT_EQ(d.technisch_wahl()->text(), QStringLiteral("technisch"));
  d.show();
  QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  const struct {
    int start, anzahl;
    const char* meldung;  // empty: accepted
  } faelle[] = {
      {999999, 2, "Ab Nummer 999999 gibt es nur noch 1 Aufgabe; die Anzahl muss 1 sein."},
      {999990, 50, "Ab Nummer 999990 gibt es noch 10 Aufgaben; die Anzahl muss zwischen 1 und 10 liegen."},
      {999990, 10, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.start);
    meldungen.entries.clear();
    d.start_feld()->setValue(f.start);
    d.anzahl_feld()->setValue(f.anzahl);
    QTest::mouseClick(ok, Qt::LeftButton);
    if (*f.meldung) {
      ASSERT_EQ(meldungen.entries.size(), 1u);
      EXPECT_EQ(meldungen.entries[0].text, "Aufgaben gibt es mit den Nummern 0 bis 999999.\r" + std::string(f.meldung));
      EXPECT_TRUE(d.isVisible());
    } else {
      EXPECT_TRUE(meldungen.entries.empty());
      EXPECT_EQ(d.result(), QDialog::Accepted);
      EXPECT_FALSE(d.isVisible());
    }
  }
}

// A written sheet is confirmed with its file and tasks.
TEST_F(UebungFlow, AWrittenSheetIsConfirmed) {
  QTemporaryDir ordner;
  ASSERT_TRUE(form.uebungsblatt_speichern(ordner.filePath(QStringLiteral("blatt.pdf")), 4711, 3, true));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Information);
  EXPECT_EQ(meldungen.entries[0].text,
            "Das Übungsblatt  blatt.pdf  ist gespeichert:\rAufgaben 4711 bis 4713 mit ihren Lösungen.");
}

}  // namespace
}  // namespace zirkulon
