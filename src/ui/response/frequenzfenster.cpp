/*
 * Shows the frequency response of up to four networks, either over f / f0 or over a measured band,
 * as a view of the session. Changes in the model arrive in modell_zeigen(), which refreshes the
 * fields and then the content; entries go back as commands through ausfuehren_. Mouse moves over
 * the plot are turned into a frequency, which sets the readout and the line in the plot. Saving
 * and printing render inhalt_ alone, so the fields and buttons outside it stay out of pictures,
 * and OhneAblesung removes the readout meanwhile.
 */
#include "ui/response/frequenzfenster.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgGenerator>
#include <algorithm>
#include <optional>

#include "core/export/texte.h"
#include "core/files/texte.h"
#include "core/response/frequenzgang_bild.h"
#include "core/response/messfenster.h"
#include "core/response/texte.h"
#include "ui/export/bild.h"
#include "ui/files/entwurfsdatei.h"

namespace zirkulon {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const Text& t) { return QString::fromUtf8(t.c_str()); }

QColor farbe(Farbe f) { return QColor(rot_anteil(f), gruen_anteil(f), blau_anteil(f)); }

QLabel* zelle(QWidget* eltern, const QString& text, const QColor& farbe, bool fett) {
  auto* l = new QLabel(text, eltern);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, farbe);
  l->setPalette(p);
  if (fett) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// The plot, its facts and the table: as large as they need where the
// screen has room, scrolled where it has not, for the window keeps to the
// screen and its buttons stay in view.
class Inhaltsbereich : public QScrollArea {
 public:
  explicit Inhaltsbereich(QWidget* eltern) : QScrollArea(eltern) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
  }
  // Before setWidget() there is no content to measure; the invalid size then tells the layout that
  // there is no hint.
  QSize minimumSizeHint() const override { return widget() ? noetig(widget()->minimumSizeHint()) : QSize(); }
  QSize sizeHint() const override {
    return widget() ? noetig(widget()->sizeHint().expandedTo(widget()->minimumSizeHint())) : QSize();
  }

 protected:
  // What the content needs is the area's: the window's layout asks again,
  // also when a new width wraps the table's lines anew.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest && (o == widget() || o == viewport())) updateGeometry();
    return QScrollArea::eventFilter(o, e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    // Line wrapping depends on the width alone, so a change of height asks for nothing.
    if (e->size().width() != e->oldSize().width()) updateGeometry();
  }

 private:
  // With the height its wrapped lines take at the width it has (a
  // layout's minimum leaves them out), and the scroll bar's where it is
  // narrower than its content.
  QSize noetig(QSize s) const {
    // Content 800 wide in an area 700 wide is measured at 800, since it will be scrolled and not
    // squeezed; in a viewport 900 wide it is measured at 900, where fewer lines wrap.
    if (widget()->hasHeightForWidth())
      s.setHeight(std::max(s.height(), widget()->heightForWidth(std::max(s.width(), viewport()->width()))));
    // The horizontal bar takes its height from the viewport; without this allowance it would bring
    // a vertical bar with it.
    if (width() < s.width()) s.rheight() += horizontalScrollBar()->sizeHint().height();
    return s;
  }
};

}  // namespace

TFrequenzgang::TFrequenzgang(Sitzung& s, Messages& meldungen, Ausfuehren ausfuehren)
    : s_(s), meldungen_(meldungen), ausfuehren_(std::move(ausfuehren)) {
  beschriften_.titel(this, texte::kFrequenzgangTitel);
  setObjectName(QStringLiteral("Frequenzgang"));
  auto* aussen = new QVBoxLayout(this);
  inhalt_ = new QWidget(this);
  // Pictures and prints render this widget by itself, so it has to paint its own white ground.
  inhalt_->setAutoFillBackground(true);
  QPalette weiss = inhalt_->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  inhalt_->setPalette(weiss);
  auto* spalte = new QVBoxLayout(inhalt_);

  // One plot for both kinds: over f / f0, or over the measured band.
  plot_ = new Frequenzplot([this](Canvas& c, int breite, int hoehe) { plot_zeichnen(c, breite, hoehe); }, inhalt_);
  plot_->setObjectName(QStringLiteral("Frequenzplot"));
  plot_->setMinimumSize(760, 420);
  plot_->installEventFilter(this);
  spalte->addWidget(plot_, 1);

  hinweis_ = new QLabel(inhalt_);
  ablesung_ = new QLabel(inhalt_);
  // Holds one line free while the readout is empty, so the rows below do not jump when it fills.
  ablesung_->setMinimumHeight(ablesung_->fontMetrics().height());
  spalte->addWidget(hinweis_);
  spalte->addWidget(ablesung_);
  for (int k = 1; k <= 4; ++k) {
    auto* l = new QLabel(inhalt_);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe(netzfarbe(k)));
    l->setPalette(p);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(l);
    // Networks count from 1, the array from 0: network 4 is kept at index 3.
    fakten_[static_cast<std::size_t>(k - 1)] = l;
  }

  // The measured band's table, hidden, and so taking no room, without a
  // measurement.
  band_ = new QWidget(inhalt_);
  band_->setObjectName(QStringLiteral("Bandtabelle"));
  auto* band_spalte = new QVBoxLayout(band_);
  band_spalte->setContentsMargins(0, 6, 0, 0);
  band_titel_ = zelle(band_, QString(), Qt::black, true);
  beschriften_.text(band_titel_, texte::kBandTitel);
  band_kriterium_ = zelle(band_, QString(), Qt::black, false);
  band_kriterium_->setWordWrap(true);
  band_normwerte_ = zelle(band_, QString(), Qt::black, false);
  band_spalte->addWidget(band_titel_);
  band_spalte->addWidget(band_kriterium_);
  band_spalte->addWidget(band_normwerte_);
  band_gitter_ = new QGridLayout();
  band_gitter_->setHorizontalSpacing(14);
  band_spalte->addLayout(band_gitter_);
  band_->hide();
  spalte->addWidget(band_);
  auto* bereich = new Inhaltsbereich(this);
  bereich->setWidget(inhalt_);
  // setWidget() makes the area filter its content by itself, but requests for a new layout are
  // posted to the content's parent, the viewport, so that one needs the filter too.
  bereich->viewport()->installEventFilter(bereich);
  aussen->addWidget(bereich, 1);

  auto* knoepfe = new QHBoxLayout();
  // Outside the plot's part: not in pictures.
  f0_name_ = new QLabel(this);
  beschriften_.text(f0_name_, texte::kFeldF0);
  f0_ = new QLineEdit(this);
  f0_->setObjectName(QStringLiteral("f0"));
  beschriften_.tipp(f0_, texte::kFeldF0Hinweis);
  f0_->setMaximumWidth(110);
  knoepfe->addWidget(f0_name_);
  knoepfe->addWidget(f0_);
  // Return alone sends f0. Text left in the field without it is replaced by the model's at the
  // next frequenz_feld() that sets texts while the field has no focus.
  connect(f0_, &QLineEdit::returnPressed, this, [this] {
    ausfuehren_([this] {
      const Sitzung::Eingabe e = s_.frequenz_eingeben(f0_->text().toStdString());
      for (const Meldung& m : e.meldungen) meldungen_.show(m.art, m.text);
    });
  });
  pegel_name_ = new QLabel(this);
  beschriften_.text(pegel_name_, texte::kFeldBandpegel);
  pegel_ = new QLineEdit(this);
  pegel_->setObjectName(QStringLiteral("bandpegel"));
  beschriften_.tipp(pegel_, texte::kFeldBandpegelHinweis);
  pegel_->setMaximumWidth(70);
  pegel_name_->hide();
  pegel_->hide();
  knoepfe->addWidget(pegel_name_);
  knoepfe->addWidget(pegel_);
  // Enter, or leaving the field with a changed text.
  connect(pegel_, &QLineEdit::editingFinished, this, [this] { pegel_eingeben(); });
  auto* speichern = new QPushButton(this);
  auto* drucken_knopf = new QPushButton(this);
  auto* schliessen = new QPushButton(this);
  beschriften_.text(speichern, texte::kMenueBildSpeichern);
  beschriften_.text(drucken_knopf, texte::kMenueDrucken);
  beschriften_.text(schliessen, texte::kKnopfSchliessen);
  knoepfe->addWidget(speichern);
  knoepfe->addWidget(drucken_knopf);
  knoepfe->addStretch(1);
  knoepfe->addWidget(schliessen);
  aussen->addLayout(knoepfe);
  connect(speichern, &QPushButton::clicked, this, [this] { bild_speichern_fragen(); });
  connect(drucken_knopf, &QPushButton::clicked, this, [this] { drucken(); });
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  // Filled once by hand, because the observer is registered only afterwards. Nothing here shows
  // the window; modell_zeigen() does so when it is told of kFrequenzgang.
  frequenz_feld();
  inhalt_zeigen();
  beobachter_ = s_.beobachten([this](unsigned was) { modell_zeigen(was); });
}

TFrequenzgang::~TFrequenzgang() {
  // Closing the window as it goes ends the edit of a field: by then no
  // command to the model.
  pegel_->disconnect(this);
  f0_->disconnect(this);
  // The observer's lambda holds this pointer, so it must go before the window does; the session
  // therefore has to outlive the window.
  s_.nicht_mehr_beobachten(beobachter_);
}

// Open while the model has it open; its content follows every computation.
void TFrequenzgang::modell_zeigen(unsigned was) {
  if (was & aenderung::kSprache) beschriften_.erneuern();
  // A switch of language changes no value: what is being typed in the
  // fields, also in this window while another is active, stays.
  frequenz_feld(!(was & aenderung::kSprache));
  // A closed window skips the computing below. Nothing is missed: it is shown only on
  // kFrequenzgang, and that flag also refreshes the content first.
  if (!s_.frequenzgang_offen()) {
    if (isVisible()) hide();
    return;
  }
  if (was & (aenderung::kNetze | aenderung::kFelder | aenderung::kFrequenzgang | aenderung::kSprache))
    inhalt_zeigen();
  else if ((was & aenderung::kAnsicht) && gezeigte_reihe() != reihe_)
    inhalt_zeigen();  // standard values chosen or dropped
  // Raised for this flag alone, so a mere recomputation does not take the focus from the window
  // the user works in.
  if (was & aenderung::kFrequenzgang) {
    show();
    raise();
    activateWindow();
  }
}

// Without a window manager the window has no close button of its own:
// Escape does what "Schließen" does, as in the overview.
void TFrequenzgang::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TFrequenzgang::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  if (s_.frequenzgang_offen()) ausfuehren_([this] { s_.frequenzgang_schliessen(); });
}

// A measurement has its own choice of standard series; inhalt_zeigen() keeps the value in reihe_
// so that modell_zeigen() can tell whether a change of view concerns this window.
int TFrequenzgang::gezeigte_reihe() const {
  return s_.messung() ? s_.messband_art().reihe : s_.frequenzgang_art().normreihe;
}

void TFrequenzgang::plot_zeichnen(Canvas& c, int breite, int hoehe) const {
  // Holding the shared pointer keeps the measurement alive until the drawing is done.
  const std::shared_ptr<const Messung> m = s_.messung();
  if (m)
    messband_zeichnen(s_.zustand(), *m, s_.messband_art(), c, breite, hoehe);
  else
    frequenzgang_zeichnen(s_.zustand(), s_.frequenzgang_art(), c, breite, hoehe);
}

Plotflaeche TFrequenzgang::flaeche() const { return frequenzgang_flaeche(plot_->width(), plot_->height()); }

void TFrequenzgang::inhalt_zeigen() {
  const Zustand& z = s_.zustand();
  // Noted before the early return, so that an empty window also counts as showing this series.
  reihe_ = gezeigte_reihe();
  plot_->veraltet();
  if (!z.netze_berechnet) {
    leeren();
    return;
  }
  const std::shared_ptr<const Messung> m = s_.messung();
  messmodus_setzen(m != nullptr);
  ablesung_->clear();
  plot_->zeiger_setzen(std::nullopt);
  if (m) {
    band_zeigen(*m);
    return;
  }
  const bool elementmodell = s_.elementeingabe();
  hinweis_->setText(qs(frequenzgang_hinweis(z, elementmodell)));
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) {
      fakten(k)->clear();
      fakten(k)->hide();
      continue;
    }
    const Kurve kurve = frequenzgang(z, realisieren(z, k), elementmodell);
    fakten(k)->setText(qs(netz_fakten(z, k, elementmodell, normiert(), kurve)));
    fakten(k)->show();
  }
}

// Visibility is always brought up to date; with texte false the typed texts stay. Even otherwise a
// field with the focus is left alone, so a model change during typing does not overwrite the
// entry.
void TFrequenzgang::frequenz_feld(bool texte) {
  const bool zeigen = s_.frequenz_fragen();
  const QString text = s_.frequenz_bekannt() ? QString::fromStdString(s_.feldtext(Feld::freq)).trimmed() : QString();
  f0_name_->setVisible(zeigen);
  f0_->setVisible(zeigen);
  if (!texte) return;
  if (!f0_->hasFocus() && f0_->text() != text) f0_->setText(text);
  const QString pegel = qs(pegel_text(s_.bandpegel()));
  if (!pegel_->hasFocus() && pegel_->text() != pegel) pegel_->setText(pegel);
}

void TFrequenzgang::pegel_eingeben() {
  // Hiding a focused field also ends its edit. Without this test, dropping the measurement would
  // send a level for a field no longer in use. isHidden() looks at the field's own state, not at
  // whether the window is on screen.
  if (pegel_->isHidden()) return;
  ausfuehren_([this] {
    const Sitzung::Eingabe e = s_.bandpegel_eingeben(pegel_->text().toStdString());
    for (const Meldung& m : e.meldungen) meldungen_.show(m.art, m.text);
    if (!e.ok) {
      pegel_->setFocus(Qt::OtherFocusReason);
      pegel_->selectAll();
    } else {
      // Set here because frequenz_feld() skips a field with the focus: after Enter the accepted
      // value appears in the model's spelling.
      pegel_->setText(qs(pegel_text(s_.bandpegel())));
    }
  });
}

void TFrequenzgang::messmodus_setzen(bool an) {
  pegel_name_->setVisible(an);
  pegel_->setVisible(an);
  if (!an) band_->hide();
}

void TFrequenzgang::band_zeigen(const Messung& m) {
  const Zustand& z = s_.zustand();
  const int reihe = s_.messband_art().reihe;
  hinweis_->setText(qs(messband_hinweis(z, m, reihe)));
  // The curves are kept with their network numbers, so each mouse move reads from them instead of
  // computing them again.
  band_verlaeufe_.clear();
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) {
      fakten(k)->clear();
      fakten(k)->hide();
      continue;
    }
    band_verlaeufe_.emplace_back(k, bandverlauf(z, realisieren(z, k), m));
    fakten(k)->setText(qs(netz_merkmale(z, k, false)));
    fakten(k)->show();
  }
  bandtabelle_zeigen(m, reihe);
}

void TFrequenzgang::bandtabelle_zeigen(const Messung& m, int reihe) {
  const Zustand& z = s_.zustand();
  const std::string pegel = pegel_text(s_.bandpegel());
  band_kriterium_->setText(qs(texte::band_kriterium(pegel)));
  band_normwerte_->setText(reihe != 0 ? qs(texte::band_normwerte(reihe)) : QString());
  band_normwerte_->setVisible(reihe != 0);
  // Deleting a label also takes it out of the grid. The vectors are emptied right after, since
  // their pointers are dangling by then.
  for (QLabel* l : band_kopf_) delete l;
  for (const std::vector<QLabel*>& zeile : band_zeilen_)
    for (QLabel* l : zeile) delete l;
  band_kopf_.clear();
  band_zeilen_.clear();
  const std::vector<std::string> kopf = zirkulon::bandkopf(s_.bandpegel());
  for (std::size_t i = 0; i < kopf.size(); ++i) {
    QLabel* l = zelle(band_, qs(kopf[i]), Qt::black, true);
    band_gitter_->addWidget(l, 0, static_cast<int>(i));
    band_kopf_.push_back(l);
  }
  const std::vector<Bandzahlen> zahlen = bandzahlen(z, m, reihe, s_.bandpegel());
  for (std::size_t n = 0; n < zahlen.size(); ++n) {
    // Row numbers count from 1, which also fits the grid: zahlen[0] is numbered 1 and stands in
    // grid row 1, below the heading in row 0.
    const std::vector<std::string> texte = bandzeile(z, zahlen[n], static_cast<int>(n) + 1);
    std::vector<QLabel*> zeile;
    for (std::size_t i = 0; i < texte.size(); ++i) {
      QLabel* l = zelle(band_, qs(texte[i]), farbe(netzfarbe(zahlen[n].netz)), false);
      band_gitter_->addWidget(l, static_cast<int>(n) + 1, static_cast<int>(i));
      zeile.push_back(l);
    }
    band_zeilen_.push_back(std::move(zeile));
  }
  band_->show();
}

void TFrequenzgang::leeren() {
  for (int k = 1; k <= 4; ++k) {
    fakten(k)->clear();
    fakten(k)->hide();
  }
  hinweis_->setText(qs(texte::kNichtBerechnet));
  ablesung_->clear();
  plot_->zeiger_setzen(std::nullopt);
  // With a measurement, its plot stays, empty, with the field for the level.
  messmodus_setzen(s_.messung() != nullptr);
  band_verlaeufe_.clear();
  // messmodus_setzen(true) leaves the table alone, so it is hidden here in either case.
  band_->hide();
}

// Looks for the column from the frequency instead of taking the mouse's, so ablesen() and
// band_ablesen() also work when called with a mere value.
void TFrequenzgang::zeiger_bei(const std::function<Extended(int)>& frequenz, Extended f) {
  // The columns' frequencies rise from left to right.
  const Plotflaeche p = flaeche();
  int links = p.links, rechts = p.rechts;
  // Halves the span until links and rechts are neighbours. From 100 and 108 with f between columns
  // 102 and 103: 104 is too high, 102 is not, 103 is, which ends at 102 and 103.
  while (rechts - links > 1) {
    const int mitte = (links + rechts) / 2;
    (frequenz(mitte) <= f ? links : rechts) = mitte;
  }
  // The nearer neighbour by frequency wins, the left one on a tie. An f below the first column
  // ends on links at the left edge, one above the last on rechts at the right edge.
  const int x = f - frequenz(links) <= frequenz(rechts) - f ? links : rechts;
  plot_->zeiger_setzen(Frequenzplot::Zeiger{x, p.oben, p.unten});
}

void TFrequenzgang::ablesen(Extended nu) {
  const Zustand& z = s_.zustand();
  if (!z.netze_berechnet || s_.messung()) return;
  ablesung_->setText(qs(frequenzgang_ablesung(z, s_.frequenzgang_art(), nu)));
  const Plotflaeche p = flaeche();
  zeiger_bei([&p](int x) { return frequenzgang_nu(p, x); }, nu);
}

void TFrequenzgang::band_ablesen(Extended f) {
  const std::shared_ptr<const Messung> m = s_.messung();
  // inhalt_zeigen() does not empty the curves when it goes over to the plot without a measurement,
  // so their presence alone proves nothing.
  if (band_verlaeufe_.empty() || !m) return;
  ablesung_->setText(qs(band_ablesung(band_verlaeufe_, f)));
  const Plotflaeche p = flaeche();
  const Bandachse achse = bandachse(m->daten);
  zeiger_bei([&](int x) { return messband_f(achse, p, x); }, f);
}

void TFrequenzgang::ablesen_bei(QPoint maus) {
  const Plotflaeche p = flaeche();
  // The edges count as inside. Beyond them the last reading and line stay as they are.
  if (maus.x() < p.links || maus.x() > p.rechts || maus.y() < p.oben || maus.y() > p.unten) return;
  if (const std::shared_ptr<const Messung> m = s_.messung())
    band_ablesen(messband_f(bandachse(m->daten), p, maus.x()));
  else
    ablesen(frequenzgang_nu(p, maus.x()));
}

bool TFrequenzgang::eventFilter(QObject* obj, QEvent* e) {
  // Takes away the line only; the text of the last reading remains. Neither event is consumed, so
  // the plot still handles both.
  if (obj == plot_ && e->type() == QEvent::Leave) plot_->zeiger_setzen(std::nullopt);
  if (obj == plot_ && e->type() == QEvent::MouseMove) ablesen_bei(static_cast<QMouseEvent*>(e)->position().toPoint());
  return QWidget::eventFilter(obj, e);
}

// The mouse readout and its line belong to the cursor, not to a picture:
// left out while a picture is taken, back afterwards.
class TFrequenzgang::OhneAblesung {
 public:
  explicit OhneAblesung(TFrequenzgang& f) : f_(f), text_(f.ablesung_->text()), linie_(f.plot_->zeiger()) {
    f_.ablesung_->clear();
    f_.plot_->zeiger_setzen(std::nullopt);
  }
  // Runs on every way out of the saving, also for an unknown file ending.
  ~OhneAblesung() {
    f_.ablesung_->setText(text_);
    f_.plot_->zeiger_setzen(linie_);
  }
  // A copy would put the readout back too early, while the picture is still being taken.
  OhneAblesung(const OhneAblesung&) = delete;
  OhneAblesung& operator=(const OhneAblesung&) = delete;

 private:
  TFrequenzgang& f_;
  QString text_;
  std::optional<Frequenzplot::Zeiger> linie_;
};

bool TFrequenzgang::bild_speichern(const QString& pfad) {
  const OhneAblesung ohne(*this);
  // Lower case, so that .PNG and .png pick the same writer.
  const QString art = QFileInfo(pfad).suffix().toLower();
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  // Grabbing first applies the sizes the layout has given but a window
  // never shown has not taken yet (a table that has just grown): a vector
  // picture sized before would cut off what render() then draws below.
  const QImage bild = inhalt_->grab().toImage();
  const QSize groesse = inhalt_->size();
  std::string grund;
  if (art == QStringLiteral("png")) {
    grund = png_schreiben(pfad, bild);
  } else if (art == QStringLiteral("svg")) {
    // Painted into memory first: the file is written only once the drawing has succeeded and
    // produced data.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(qs(texte::kFrequenzgangTitel));
    QPainter p;
    bool gemalt = p.begin(&svg);
    if (gemalt) {
      inhalt_->render(&p);
      gemalt = p.end() && !daten.isEmpty();
    }
    grund = gemalt ? datei_schreiben(pfad, daten) : texte::kNichtSchreibbar;
  } else if (art == QStringLiteral("pdf")) {
    grund = pdf_schreiben(
        pfad,
        [&](QPdfWriter& pdf) {
          pdf.setResolution(72);
          // At 72 dots per inch a unit is a point, so content of 800 by 900 pixels gets a page of
          // 800 by 900 points and render() fits it without scaling.
          pdf.setPageSize(QPageSize(QSizeF(groesse), QPageSize::Point));
          pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
          pdf.setTitle(qs(texte::kFrequenzgangTitel));
        },
        [this](QPdfWriter&, QPainter& p) {
          inhalt_->render(&p);
          return true;
        });
  } else {
    meldungen_.show(MessageKind::Error, texte::bild_nicht_gespeichert(name));
    return false;
  }
  if (!grund.empty()) meldungen_.show(MessageKind::Error, texte::bild_nicht_geschrieben(name, grund));
  return grund.empty();
}

void TFrequenzgang::bild_speichern_fragen() {
  QString filter;
  QString pfad = QFileDialog::getSaveFileName(this, qs(texte::kFrequenzgangBildTitel), letzter_ordner(),
                                              qs(texte::kBildFilter), &filter);
  if (pfad.isEmpty()) return;
  // Must come before bild_speichern(), which picks the format by the ending alone.
  pfad = mit_bildendung(pfad, filter);
  ordner_merken(pfad);
  bild_speichern(pfad);
}

void TFrequenzgang::drucken() {
  const OhneAblesung ohne(*this);
  const Geschrieben g = auf_einer_seite_drucken(this, inhalt_->size(), [this](QPainter& p) { inhalt_->render(&p); });
  if (!g) meldungen_.show(MessageKind::Error, g.fehler);
}

}  // namespace zirkulon
