// The main window in the pseudo-language: every text it shows, in its
// controls and its menus, comes from the catalogue.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <string>

#include "support/sprache_pruefen.h"
#include "ui/app/form1.h"
#include "ui/platform/widgets.h"

namespace zirkulon {
namespace {

// Texts the window still shows outside the catalogue, and the area that
// holds them; the next session migrates these. The test fails once one of
// them comes from the catalogue, so the list stays true.
// Empty now: every text of the main window is in the catalogue. Add an entry
// here ({"text", "area"}) only for a new text that cannot be migrated yet.
const std::map<std::string, const char*> kNochOffen = {};

void menue_texte(QMenu* m, std::vector<std::string>& t) {
  for (QAction* a : m->actions()) {
    if (a->isSeparator()) continue;
    t.push_back(a->text().toStdString());
    if (a->menu()) menue_texte(a->menu(), t);
  }
}

// Every text the window shows after the networks are computed and NW 1 is
// shown: title, labels, buttons, group captions, menus, messages.
std::vector<std::string> fenstertexte() {
  MessageRecorder meldungen;
  TForm1 form(meldungen);
  form.starten();
  // Networks computed and NW 1 shown, so the run-time captions are set.
  QTest::mouseClick(form.control(form1::B_ein), Qt::LeftButton);
  QTest::mouseClick(form.control(form1::B_nw_rechnen), Qt::LeftButton);
  QTest::mouseClick(form.control(form1::B_norm_nw1), Qt::LeftButton);

  std::vector<std::string> texte{form.windowTitle().toStdString()};
  for (QLabel* l : form.findChildren<QLabel*>()) texte.push_back(l->text().toStdString());
  for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) texte.push_back(b->text().toStdString());
  for (RadioGroup* g : form.findChildren<RadioGroup*>()) texte.push_back(g->caption().toStdString());
  for (QAction* a : form.menuBar()->actions()) {
    texte.push_back(a->text().toStdString());
    if (a->menu()) menue_texte(a->menu(), texte);
  }
  for (const MessageRecorder::Entry& m : meldungen.entries) texte.push_back(m.text);
  return texte;
}

TEST(KatalogFenster, TheWindowShowsOnlyCatalogueTexts) {
  InSprache pseudo(Sprache::Pseudo);
  const std::vector<std::string> texte = fenstertexte();

  std::map<std::string, bool> offen_gesehen;
  for (const std::string& t : texte) {
    if (unmarkiert(t).empty()) continue;
    std::string ohne_kuerzel = t;  // menu accelerators
    std::erase(ohne_kuerzel, '&');
    if (kNochOffen.contains(ohne_kuerzel)) {
      offen_gesehen[ohne_kuerzel] = true;
      continue;
    }
    ADD_FAILURE() << "outside the catalogue: \"" << t << "\"";
  }
  for (const auto& [text, bereich] : kNochOffen)
    EXPECT_TRUE(offen_gesehen.contains(text))
        << "\"" << text << "\" (" << bereich << ") comes from the catalogue now: remove it from the list";
}

TEST(KatalogFenster, TheWindowInEnglishHoldsNoGermanWords) {
  InSprache en(Sprache::Englisch);
  for (const std::string& t : fenstertexte()) EXPECT_EQ(deutsche_woerter(t), "") << t;
}

// Each label, which sizes itself to its text, and a control beside it that
// it runs under, with its text (the table lays some German labels under
// their fields on purpose).
std::map<std::pair<std::string, std::string>, std::string> labels_unter_steuerelementen() {
  MessageRecorder meldungen;
  TForm1 form(meldungen);
  form.starten();
  std::map<std::pair<std::string, std::string>, std::string> paare;
  for (QLabel* l : form.findChildren<QLabel*>()) {
    if (!l->parentWidget()) continue;
    const QRect text(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
    for (QWidget* w : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != l && w->x() > l->x() && text.intersects(w->geometry()))
        paare[{l->objectName().toStdString(), w->objectName().toStdString()}] = l->text().toStdString();
  }
  return paare;
}

// An English label runs under no control its German one keeps clear of.
TEST(KatalogFenster, TheEnglishLabelsFitWhereTheGermanOnesDo) {
  const auto deutsch = labels_unter_steuerelementen();
  InSprache en(Sprache::Englisch);
  for (const auto& [paar, text] : labels_unter_steuerelementen())
    EXPECT_TRUE(deutsch.contains(paar)) << "\"" << text << "\" runs under " << paar.second;
}

}  // namespace
}  // namespace zirkulon
