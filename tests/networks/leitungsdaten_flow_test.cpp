// Extras ▸ Netzform ▸ Leitungsdaten…: the item after the forms, and its
// dialog in technical entry, which refuses a value and stays open.
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMenu>

#include "core/networks/texte.h"
#include "form1_fixture.h"
#include "ui/app/leitungsdialog.h"

namespace zirkulon {
namespace {

using LeitungsdatenFlow = Form1Flow;

TEST_F(LeitungsdatenFlow, TheItemFollowsTheFormsAfterASeparator) {
  QMenu* formen = form.findChild<QMenu*>(QStringLiteral("Netzform"));
  ASSERT_NE(formen, nullptr);
  const QList<QAction*> a = formen->actions();
  ASSERT_GE(a.size(), 2);
  EXPECT_TRUE(a[a.size() - 2]->isSeparator());
  EXPECT_EQ(a.back()->text(), QStringLiteral("Leitungsdaten…"));
}

// In Ohm with Rb = 100: Z0 = 0 Ohm is refused with the catalogue's message,
// the focus goes back to the field and the dialog stays; 200 Ohm is taken
// as Z0 = 2 Rb and closes it.
TEST_F(LeitungsdatenFlow, TheDialogRefusesAValueAndKeepsTheFocusThere) {
  Sitzung& s = form.sitzung();
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  TLeitungsDialog d(s, meldungen, &form);
  auto* zeilen = qobject_cast<QFormLayout*>(d.layout());
  ASSERT_NE(zeilen, nullptr);
  auto* name = qobject_cast<QLabel*>(zeilen->labelForField(d.feld(1)));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), QStringLiteral("Z0 Stichleitung / Ohm:"));
  EXPECT_EQ(d.feld(0)->text(), QStringLiteral("100"));
  d.show();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

  d.feld(1)->setText(QStringLiteral("0"));
  d.feld(0)->setFocus();
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text, texte::kZ0Ungueltig.str());
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), d.feld(1));
  EXPECT_EQ(d.feld(1)->selectedText(), QStringLiteral("0"));
  EXPECT_EQ(s.zustand().z0_stich, 1);

  meldungen.entries.clear();
  d.feld(1)->setText(QStringLiteral("200"));
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_TRUE(meldungen.entries.empty());
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(s.zustand().z0_stich, 2);
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: Leitungsdaten");
}

}  // namespace
}  // namespace zirkulon
