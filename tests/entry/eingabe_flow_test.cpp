/*
 * Drives the entry form through its widgets and checks three things against each other: the values
 * held in form.zustand(), the text and visibility of the controls, and the messages recorded in
 * meldungen. Input goes through the fixture's waehlen, klicken and eingeben, so focus changes and
 * handlers run as they would for a user. Steps within a test build on each other: a radio choice
 * first opens the panel, then fields are filled, then a button converts or computes. Many
 * expectations rest on the form's starting values, such as r_aus = 0.7 and R_aus = 70.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "core/platform/number_text.h"
#include "form1_fixture.h"
#include "ui/platform/widgets.h"

namespace zirkulon {
namespace {

using EingabeFlow = Form1Flow;

using Spalte = std::vector<std::pair<std::string, int>>;

// spalte() gives the visible panels with their top edges, so one comparison checks visibility,
// order and position together. The comma in "0,3" is read as a decimal point, and the field is
// then rewritten in the form's own notation, with a leading space that belongs to the expected
// text.
TEST_F(EingabeFlow, TypicalRoadUpToTheFirstEntry) {
  waehlen(form1::RG_z_be, 0);
  EXPECT_EQ(spalte(), (Spalte{{"RG_z_be", 0}, {"RG_imped", 35}, {"P_norm", 70}}));
  eingeben(form1::E_rezan, "0,3");
  EXPECT_TRUE(meldungen.entries.empty());
  EXPECT_EQ(form.zustand().r_aus, 0.3L);
  EXPECT_EQ(text(form1::E_rezan), " 3.000E-001");
  // Technical values are untouched by a normalised entry.
  EXPECT_EQ(form.zustand().R_aus, 70);
  // Enter moved on as Tab would.
  EXPECT_EQ(QApplication::focusWidget(), form.control(form1::E_imzan));
}

TEST_F(EingabeFlow, ModeSwitchesMoveThePanelColumn) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  EXPECT_EQ(spalte(), (Spalte{{"RG_z_be", 0}, {"RG_imped", 35}, {"P_techn", 70}}));
  EXPECT_FALSE(form.zustand().norm_input);
  EXPECT_EQ(hintergrund(form.control(Id::RG_imped)), clSkyBlue);
  klicken(form1::B_norm);
  // Each top edge is the one above plus that panel's height: P_techn starts at 70 and is 105 high,
  // so P_norm follows at 175. The same 105 returns further down, where P_techn at 224 puts P_norm
  // at 329. A changed panel height therefore shifts several of these expectations at once.
  EXPECT_EQ(spalte(), (Spalte{{"RG_z_be", 0}, {"RG_imped", 35}, {"P_techn", 70}, {"P_norm", 175}}));
  EXPECT_FALSE(form.control(form1::E_rezan)->isEnabled());

  // "Impedanzen" again shows only the normalised panel; norm_input stays.
  waehlen(form1::RG_z_be, 1);
  // The detour through item 1 is needed because choosing the item already selected runs no
  // handler.
  waehlen(form1::RG_z_be, 0);
  EXPECT_EQ(spalte(), (Spalte{{"RG_z_be", 0}, {"RG_imped", 35}, {"P_norm", 70}}));
  EXPECT_FALSE(form.zustand().norm_input);
  EXPECT_FALSE(form.control(form1::E_rezan)->isEnabled());
  waehlen(form1::RG_imped, 0);
  EXPECT_TRUE(form.control(form1::E_rezan)->isEnabled());
  EXPECT_TRUE(form.zustand().norm_input);
  EXPECT_EQ(hintergrund(form.control(Id::RG_imped)), clMoneyGreen);

  // Element mode: p_elemente over RG_imped, P_freq only once both kinds
  // are chosen.
  waehlen(form1::RG_z_be, 2);
  EXPECT_EQ(spalte(), (Spalte{{"RG_z_be", 0}, {"RG_imped", 35}, {"p_elemente", 35}}));
  EXPECT_FALSE(form.zustand().series_elements);
  EXPECT_EQ(form.control(form1::RG_za_sp)->caption().toStdString(), "Z aus besteht aus der Parallelschaltung von");
  EXPECT_FALSE(form.control(form1::B_rechne_t_impedanz)->isEnabled());
  waehlen(form1::RG_za_sp, 1);
  EXPECT_EQ(form.control(form1::L_laca)->text().toStdString(), "C aus/F");
  EXPECT_FALSE(form.control(Id::P_laca)->isHidden());
  EXPECT_TRUE(form.control(Id::P_freq)->isHidden());
  waehlen(form1::RG_ze_sp, 0);
  // P_freq appears directly below p_elemente, which starts at 35 and is 118 high, hence 153.
  EXPECT_EQ(spalte(), (Spalte{{"RG_z_be", 0}, {"RG_imped", 35}, {"p_elemente", 35}, {"P_freq", 153}}));
  EXPECT_TRUE(form.control(form1::B_rechne_t_impedanz)->isEnabled());
  klicken(form1::B_rechne_t_impedanz);
  klicken(form1::B_norm);
  EXPECT_EQ(
      spalte(),
      (Spalte{
          {"RG_z_be", 0}, {"RG_imped", 35}, {"p_elemente", 35}, {"P_freq", 153}, {"P_techn", 224}, {"P_norm", 329}}));

  // Series after parallel clears both kinds; the value panels stay.
  waehlen(form1::RG_z_be, 1);
  EXPECT_EQ(form.control(form1::RG_za_sp)->itemIndex(), -1);
  EXPECT_EQ(form.control(form1::RG_ze_sp)->itemIndex(), -1);
  EXPECT_FALSE(form.control(form1::B_rechne_t_impedanz)->isEnabled());
  EXPECT_FALSE(form.control(Id::P_ra)->isHidden());
  EXPECT_EQ(form.control(form1::RG_ze_sp)->caption().toStdString(), "Z ein besteht aus der Serienschaltung von");
  EXPECT_TRUE(meldungen.entries.empty());
}

TEST_F(EingabeFlow, RadioHandlersRunOnlyWhenTheSelectionChanges) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  // Hiding the panel by hand is the probe: the handler for item 1 shows P_techn, so if it ran
  // again the panel would reappear.
  form.control(Id::P_techn)->hide();
  waehlen(form1::RG_imped, 1);  // already selected: nothing runs
  EXPECT_TRUE(form.control(Id::P_techn)->isHidden());
}

TEST_F(EingabeFlow, FrequencyAndOmega) {
  waehlen(form1::RG_z_be, 1);
  waehlen(form1::RG_za_sp, 0);
  waehlen(form1::RG_ze_sp, 0);
  eingeben(form1::E_omeg, "50");
  // Both directions use the same constant: 50 / 2π = 7.958 and 2π · 100 = 628.3. The values are
  // compared exactly, so the stored number must be the unrounded quotient or product and not the
  // four digits shown in the field.
  EXPECT_EQ(form.zustand().freq, 50 / kZweiPi);
  EXPECT_EQ(text(form1::E_freq), "7.958E+000");
  eingeben(form1::E_freq, "100", Qt::Key_Tab);
  EXPECT_EQ(form.zustand().omega, kZweiPi * 100);
  EXPECT_EQ(text(form1::E_omeg), "6.283E+002");
  EXPECT_TRUE(meldungen.entries.empty());
}

// One conversion case: modus is the item of RG_z_be (1 series, 2 parallel), za and ze choose the
// reactive part (0 inductor, 1 capacitor), and the strings are the resulting field texts.
struct UmrechnungZeile {
  int modus, za, ze;
  const char* R_aus;
  const char* X_aus;
  const char* R_ein;
  const char* X_ein;
};

// The rows check one another. Row one gives the series parts R = 50 and X = 62.83. In parallel
// these become R·X²/(R² + X²) = 50 · 3948 / 6448 = 30.61 and R²·X/(R² + X²) = 2500 · 62.83 / 6448
// = 24.36, which is row three.
TEST_F(EingabeFlow, ElementConversionWritesTheTechnicalFields) {
  // clang-format off
  const UmrechnungZeile kZeilen[] = {
    {1, 0, 0, "5.000E+001", "6.283E+001", "1.000E+002", "1.571E+002"},
    {1, 1, 1, "5.000E+001", "-1.592E+002", "1.000E+002", "-1.592E+003"},
    {2, 0, 0, "3.061E+001", "2.436E+001", "7.116E+001", "4.530E+001"},
    {2, 1, 1, "4.551E+001", "-1.430E+001", "9.961E+001", "-6.258E+000"},
  };
  // clang-format on
  for (const UmrechnungZeile& z : kZeilen) {
    waehlen(form1::RG_z_be, z.modus == 1 ? 2 : 1);  // make the next selection a change
    waehlen(form1::RG_z_be, z.modus);
    waehlen(form1::RG_za_sp, z.za);
    waehlen(form1::RG_ze_sp, z.ze);
    klicken(form1::B_rechne_t_impedanz);
    EXPECT_EQ(text(form1::E_rezat), z.R_aus);
    EXPECT_EQ(text(form1::E_imzat), z.X_aus);
    EXPECT_EQ(text(form1::E_rezet), z.R_ein);
    EXPECT_EQ(text(form1::E_imzet), z.X_ein);
    EXPECT_EQ(form.control(Id::P_techn)->y(), 224);
  }
  // The normalised values follow only with B_norm.
  EXPECT_EQ(form.zustand().r_aus, 0.7L);
  // The last row's 45.51 is divided by 100, giving 0.4551. Until this click r_aus has kept its
  // starting value through all four conversions.
  klicken(form1::B_norm);
  EXPECT_EQ(text(form1::E_rezan), " 4.551E-001");
  EXPECT_TRUE(meldungen.entries.empty());
}

TEST_F(EingabeFlow, LeavingAFieldAgainKeepsFullPrecision) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  eingeben(form1::E_imzat, "123.456", Qt::Key_Tab);
  // The field shows only four digits, so reading its own text back would turn 123.456 into 123.5.
  // The exact comparisons here and below catch that loss.
  EXPECT_EQ(form.zustand().X_aus, 123.456L);
  EXPECT_EQ(text(form1::E_imzat), "1.235E+002");
  EXPECT_EQ(form.zustand().x_aus, 123.456L / 100);
  // Clicking into the field leaves it again: the value stays exact.
  QTest::mouseClick(form.control(form1::E_imzat), Qt::LeftButton);
  EXPECT_EQ(form.zustand().X_aus, 123.456L);
  // Enter reads the field twice; still exact.
  eingeben(form1::E_imzat, "123.456");
  EXPECT_EQ(form.zustand().X_aus, 123.456L);
  // A newly typed text is read as typed.
  eingeben(form1::E_imzat, "123.5");
  // 123.456 and 123.5 are both shown as 1.235E+002. An entry must therefore not be judged
  // unchanged by comparing formatted values, or this one would be dropped.
  EXPECT_EQ(form.zustand().X_aus, 123.5L);
  EXPECT_TRUE(meldungen.entries.empty());
}

TEST_F(EingabeFlow, ARejectedEntryGivesOneMessageAndKeepsEverything) {
  waehlen(form1::RG_z_be, 0);
  for (const Qt::Key ende : {Qt::Key_Return, Qt::Key_Tab}) {
    // Start from the written-back text (the click into a field holding a
    // rejected text would check that text once more).
    form.control(form1::E_rezan)->setText(" 7.000E-001");
    meldungen.entries.clear();
    const Extended vorher = form.zustand().r_aus;
    // "2,5" is a readable number but not an accepted one, which gives a Warning; the letters
    // further down give an Error. Both ending keys are tried because each tries to leave the
    // field, and the focus must come back without a second message.
    eingeben(form1::E_rezan, "2,5", ende);
    ASSERT_EQ(meldungen.entries.size(), 1u) << "key " << ende;
    EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Warning);
    EXPECT_EQ(QApplication::focusWidget(), form.control(form1::E_rezan));
    EXPECT_EQ(text(form1::E_rezan), "2,5");
    EXPECT_EQ(form.zustand().r_aus, vorher);
  }
  // The rejected text stays until an accepted entry elsewhere rewrites it.
  meldungen.entries.clear();
  form.control(form1::E_rezan)->setText(" 7.000E-001");
  eingeben(form1::E_imzan, "abc");
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text, "Ihre Eingabe   abc\renthält unzulässige Zeichen!");
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
}

// A field never shows a value other than the one in use: while it holds a
// refused text, a command refuses with the field's message and gives the
// focus back; a click into the field to correct it brings no message.
TEST_F(EingabeFlow, ARefusedValueStopsTheCommandsThatWouldReadIt) {
  waehlen(form1::RG_z_be, 0);
  QLineEdit* feld = form.control(form1::E_rezan);
  eingeben(form1::E_rezan, "3");
  ASSERT_EQ(meldungen.entries.size(), 1u);
  // Kept as the reference: each command below must repeat this very text.
  const auto meldung = meldungen.entries[0];

  meldungen.entries.clear();
  QTest::mouseClick(feld, Qt::LeftButton);
  EXPECT_TRUE(meldungen.entries.empty()) << meldungen.entries[0].text;
  EXPECT_EQ(QApplication::focusWidget(), feld);

  const std::pair<const char*, std::function<void()>> kBefehle[] = {
      {"mark", [&] { klicken(form1::B_ein); }},
      {"compute", [&] { klicken(form1::B_nw_rechnen); }},
      {"ratios from the menu", [&] { form.menu_item(Menue::Signalverhaeltnisse)->trigger(); }},
      {"normalised entry again", [&] { waehlen(form1::RG_imped, 0); }},
  };
  // The refused "3" stays in the field from one command to the next, so each round also shows that
  // the previous command neither cleared nor accepted it. The unchanged picture content proves
  // that nothing was marked or computed.
  for (const auto& [name, befehl] : kBefehle) {
    SCOPED_TRACE(name);
    meldungen.entries.clear();
    befehl();
    ASSERT_EQ(meldungen.entries.size(), 1u);
    EXPECT_EQ(meldungen.entries[0].text, meldung.text);
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(text(form1::E_rezan), "3");
    EXPECT_EQ(form.zustand().r_aus, 0.7L);
    EXPECT_EQ(form.sitzung().bildinhalt().art, Bildinhalt::Art::Diagramm);
  }

  // A text typed and not yet confirmed is taken by the command.
  meldungen.entries.clear();
  // Selecting first makes the typed text replace the "3"; otherwise the keys would add to it. No
  // Enter or Tab follows, so the menu command itself has to take the entry over.
  feld->selectAll();
  QTest::keyClicks(feld, "0.5");
  form.menu_item(Menue::Signalverhaeltnisse)->trigger();
  EXPECT_EQ(form.zustand().r_aus, 0.5L);
  EXPECT_EQ(text(form1::E_rezan), " 5.000E-001");
  klicken(form1::B_ein);
  EXPECT_EQ(form.sitzung().bildinhalt().art, Bildinhalt::Art::Markiert);
}

TEST_F(EingabeFlow, AClickIntoAFieldResetsTheNetworkSelection) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw[3]);
  ASSERT_TRUE(form.zustand().netze_berechnet);
  ASSERT_EQ(form.zustand().netz_gewaehlt, 3);
  // The click alone, before any text changes, discards the computed networks, since they belong to
  // the values about to be edited. The whole text ends up selected, so typing replaces it.
  QTest::mouseClick(form.control(form1::E_rezen), Qt::LeftButton);
  EXPECT_FALSE(form.zustand().netze_berechnet);
  EXPECT_FALSE(form.zustand().draw_paths);
  EXPECT_EQ(form.zustand().netz_gewaehlt, 0);
  EXPECT_TRUE(form.control(Id::P_norm_anzeigen)->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), form.control(form1::E_rezen));
  EXPECT_EQ(form.control(form1::E_rezen)->selectedText(), form.control(form1::E_rezen)->text());
}

TEST_F(EingabeFlow, ElementsThatGiveNoImpedanceAreReportedAndChangeNothing) {
  waehlen(form1::RG_z_be, 1);
  waehlen(form1::RG_za_sp, 1);
  waehlen(form1::RG_ze_sp, 0);
  // E_laca serves as the capacitance field here because RG_za_sp is on item 1. Zero is accepted as
  // an entry; only the conversion refuses it, since a series capacitor's reactance -1/(ωC) has no
  // finite value at C = 0.
  eingeben(form1::E_laca, "0");
  ASSERT_TRUE(meldungen.entries.empty());
  EXPECT_EQ(form.zustand().Ca_el, 0);
  klicken(form1::B_rechne_t_impedanz);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
  EXPECT_NE(meldungen.entries[0].text.find("C aus"), std::string::npos);
  // Z ein could be converted, but the failure on the other side must leave the technical values,
  // their field and the hidden panel as they were.
  EXPECT_EQ(form.zustand().R_aus, 70);
  EXPECT_EQ(form.zustand().X_aus, 50);
  EXPECT_TRUE(form.control(Id::P_techn)->isHidden());
  EXPECT_EQ(text(form1::E_rezat), "7.000E+001");
}

}  // namespace
}  // namespace zirkulon
