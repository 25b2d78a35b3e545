// The main window in the pseudo-language: every text it shows, in its
// controls and its menus, comes from the catalogue.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>

#include "form1_fixture.h"
#include "support/recording_canvas.h"
#include "support/sprache_pruefen.h"
#include "ui/app/form1.h"
#include "ui/overview/form2.h"
#include "ui/platform/widgets.h"
#include "ui/practice/uebungsfenster.h"
#include "ui/response/frequenzfenster.h"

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

// Every text a visible window shows: title, labels, buttons, group
// captions, lists, tooltips, menus, and the texts the plots draw.
std::vector<std::string> sichtbare_texte() {
  std::vector<std::string> t;
  const auto dazu = [&](const QString& s) {
    if (!s.isEmpty()) t.push_back(s.toStdString());
  };
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    dazu(w->windowTitle());
    for (QWidget* k : w->findChildren<QWidget*>()) {
      if (!k->isVisibleTo(w)) continue;
      dazu(k->toolTip());
      if (auto* l = qobject_cast<QLabel*>(k)) dazu(l->text());
      if (auto* b = qobject_cast<QAbstractButton*>(k)) dazu(b->text());
      if (auto* g = qobject_cast<RadioGroup*>(k)) dazu(g->caption());
      if (auto* c = qobject_cast<QComboBox*>(k))
        for (int i = 0; i < c->count(); ++i) dazu(c->itemText(i));
      if (auto* p = qobject_cast<Frequenzplot*>(k)) {
        RecordingCanvas c;
        p->zeichnen(c);
        for (const Operation& o : c.ops_of(Op::TextOut)) t.push_back(o.text);
      }
    }
    if (auto* m = qobject_cast<QMainWindow*>(w))
      for (QAction* a : m->menuBar()->actions()) {
        dazu(a->text());
        if (a->menu()) menue_texte(a->menu(), t);
      }
  }
  return t;
}

// The language switched in the running program: the design, the ratios,
// the overview, the response window and a graded practice stay as they
// are, and every text of every window follows. In the pseudo-language a
// text the switch missed, or one outside the catalogue, stays unmarked.
class Sprachwechsel : public Form1Flow {
 protected:
  void TearDown() override { form.sprache_waehlen(Sprache::Deutsch); }
  std::vector<std::string> felder() {
    std::vector<std::string> f;
    for (int i = 0; i < kAnzahlFelder; ++i) f.push_back(form.control(static_cast<Feld>(i))->text().toStdString());
    return f;
  }
  // Widgets a window adds while shown appear from the event loop.
  void sprache(Sprache s) {
    form.sprache_waehlen(s);
    QApplication::processEvents();
  }
  void alles_pruefen(const char* fall) {
    SCOPED_TRACE(fall);
    QApplication::processEvents();
    const std::vector<std::string> deutsch = sichtbare_texte();
    const std::vector<std::string> werte = felder();
    const std::vector<QImage> bilder_deutsch = bilder();
    sprache(Sprache::Pseudo);
    for (const std::string& t : sichtbare_texte())
      if (const std::string f = unmarkiert(t); !f.empty()) ADD_FAILURE() << "not switched: \"" << t << "\": " << f;
    sprache(Sprache::Englisch);
    for (const std::string& t : sichtbare_texte()) EXPECT_EQ(deutsche_woerter(t), "") << t;
    EXPECT_EQ(felder(), werte);
    const std::vector<QImage> bilder_englisch = bilder();
    for (std::size_t i = 0; i < bilder_deutsch.size(); ++i)
      EXPECT_NE(bilder_englisch[i], bilder_deutsch[i]) << "picture " << i << " kept its German texts";
    sprache(Sprache::Deutsch);
    const std::vector<std::string> wieder = sichtbare_texte();
    ASSERT_EQ(wieder.size(), deutsch.size());
    for (std::size_t i = 0; i < wieder.size(); ++i) EXPECT_EQ(wieder[i], deutsch[i]);
    EXPECT_EQ(bilder(), bilder_deutsch);
  }
  // The pictures with texts: the chart (its legend), the first card, the
  // overview and the response plot while they are open; the plot at one
  // size, for the window may grow with the longer texts of a language.
  std::vector<QImage> bilder() {
    std::vector<QImage> b{form.flaeche()->bild()};
    if (form.control(form1::Image[1])->isVisible()) b.push_back(form.control(form1::Image[1])->bild());
    if (form.form2()->isVisible()) b.push_back(form.form2()->flaeche()->bild());
    if (form.frequenzgang() && form.frequenzgang()->isVisible()) {
      QImage plot(760, 420, QImage::Format_RGB32);
      RasterCanvas c(&plot);
      form.frequenzgang()->plot()->zeichnen(c, plot.width(), plot.height());
      b.push_back(plot);
    }
    return b;
  }
};

TEST_F(Sprachwechsel, EveryWindowFollowsAndTheDesignStays) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_ein);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  form.menu_item(Menue::Signalverhaeltnisse)->trigger();
  form.ausfuehren([&] { form.zeigen(form.sitzung().verhaeltnis_zeigen(1)); });
  form.menu_item(Menue::est1)->trigger();
  form.FrequenzgangClick();
  ASSERT_TRUE(form.form2()->isVisible());
  ASSERT_TRUE(form.frequenzgang() && form.frequenzgang()->isVisible());
  alles_pruefen("design");
  EXPECT_TRUE(form.form2()->isVisible());
  EXPECT_TRUE(form.frequenzgang()->isVisible());
}

TEST_F(Sprachwechsel, APracticeKeepsItsAnswerAndVerdict) {
  form.uebung_fortsetzen(7);
  TUebung* u = form.uebung();
  ASSERT_TRUE(u->isVisible());
  QLineEdit* x = u->findChild<QLineEdit*>(QStringLiteral("x"));
  QLineEdit* b = u->findChild<QLineEdit*>(QStringLiteral("b"));
  x->setText(QStringLiteral("1"));
  b->setText(QStringLiteral("0.5"));
  QTest::mouseClick(u->pruefen_knopf(), Qt::LeftButton);
  ASSERT_FALSE(u->urteil()->text().isEmpty());
  alles_pruefen("practice");
  EXPECT_TRUE(u->isVisible());
  EXPECT_EQ(x->text(), QStringLiteral("1"));
  EXPECT_EQ(b->text(), QStringLiteral("0.5"));
  EXPECT_TRUE(form.sitzung().uebung_aktiv());
}

TEST_F(Sprachwechsel, TheMeasuredBandFollows) {
  ASSERT_NO_FATAL_FAILURE(antenne_berechnen());
  form.FrequenzgangClick();
  ASSERT_TRUE(form.frequenzgang() && form.frequenzgang()->isVisible());
  alles_pruefen("measured band");
  EXPECT_NE(form.sitzung().messung(), nullptr);
}

// The lecturer types f0 into the response window, goes to the main window
// and switches the language before pressing Enter: the typing stays, in
// each direction, and Enter then takes it.
TEST_F(Sprachwechsel, TheResponseWindowKeepsAnF0BeingTyped) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  klicken(form1::B_norm);
  klicken(form1::B_nw_rechnen);
  form.FrequenzgangClick();
  TFrequenzgang* f = form.frequenzgang();
  ASSERT_TRUE(f && f->f0()->isVisible());
  f->f0()->setText(QStringLiteral("2e8"));
  for (const Sprache s : {Sprache::Englisch, Sprache::Deutsch}) {
    sprache(s);
    EXPECT_EQ(f->f0()->text(), QStringLiteral("2e8"));
  }
  QTest::keyClick(f->f0(), Qt::Key_Return);
  EXPECT_EQ(form.zustand().freq, 2e8);
}

// English texts are longer in places: each fits its control (a label its
// panel), or is no wider than the German text the design was drawn for.
TEST_F(Sprachwechsel, EveryEnglishTextFitsItsControl) {
  struct Platz {
    std::string wo;
    int text, frei;
  };
  const auto vermessen = [&] {
    std::vector<Platz> p;
    for (const Steuerelement& st : form1_steuerelemente()) {
      QWidget* w = form.control(st.id);
      const QFontMetrics fm(w->font());
      const auto breite = [&](const QString& t) {
        int b = 0;
        for (const QString& zeile : t.split(QChar('\n'))) b = std::max(b, fm.horizontalAdvance(zeile));
        return b;
      };
      const auto dazu = [&](const QString& t, int frei) {
        p.push_back({st.name + (": " + t.toStdString()), breite(t), frei});
      };
      if (auto* l = qobject_cast<QLabel*>(w)) dazu(l->text(), w->parentWidget()->width() - w->x());
      if (auto* b = qobject_cast<QPushButton*>(w)) dazu(b->text(), w->width() - 6);
      if (auto* g = qobject_cast<RadioGroup*>(w)) {
        dazu(g->caption(), w->width() - 8);
        // Items stand in their columns beside their indicator, and the
        // columns inside the group.
        for (int i = 0; i < g->count(); ++i) {
          const QAbstractButton* b = g->button(i);
          EXPECT_LE(b->x() + b->width(), w->width()) << st.name;
          dazu(b->text(), b->width() - 18);
        }
      }
    }
    return p;
  };
  const std::vector<Platz> deutsch = vermessen();
  form.sprache_waehlen(Sprache::Englisch);
  const std::vector<Platz> englisch = vermessen();
  ASSERT_EQ(englisch.size(), deutsch.size());
  for (std::size_t i = 0; i < englisch.size(); ++i)
    EXPECT_LE(englisch[i].text, std::max(englisch[i].frei, deutsch[i].text)) << englisch[i].wo;
}

// The menu's choice is remembered for the next start, where the window
// keeps its settings; a window that keeps none leaves the choice alone.
TEST(SpracheMerken, TheMenuChoiceIsRemembered) {
  QTemporaryDir ordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  QCoreApplication::setOrganizationName(QStringLiteral("ZirkulonTest"));
  QCoreApplication::setApplicationName(QStringLiteral("sprache"));
  for (const Sprache s : {Sprache::Englisch, Sprache::Deutsch}) {
    MessageRecorder m;
    TForm1 f(m);
    f.ansicht_laden();
    f.sprache_eintraege()[s == Sprache::Englisch ? 1 : 0]->trigger();
    EXPECT_EQ(sprache(), s);
    EXPECT_EQ(gemerkte_sprache(), s);
  }
  {
    MessageRecorder m;
    TForm1 f(m);
    f.sprache_eintraege()[1]->trigger();
    EXPECT_EQ(gemerkte_sprache(), Sprache::Deutsch);
    f.sprache_waehlen(Sprache::Deutsch);
  }
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QString());
}

}  // namespace
}  // namespace zirkulon
