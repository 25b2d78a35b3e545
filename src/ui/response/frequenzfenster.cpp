#include "ui/response/frequenzfenster.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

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

// The plot shows return loss up to this; the exact match at f0 lies above.
constexpr qreal kDbOben = 60;

// A curve cut where it crosses the plot's top (linearly in x), so a picture
// file, which does not clip, shows what the window shows.
QList<QPointF> unter_oben(const std::vector<std::pair<qreal, qreal>>& kurve, qreal oben) {
  QList<QPointF> punkte;
  punkte.reserve(static_cast<qsizetype>(kurve.size()));
  for (std::size_t i = 0; i < kurve.size(); ++i) {
    const auto [x, y] = kurve[i];
    const bool drueber = y > oben;
    if (i > 0 && drueber != (kurve[i - 1].second > oben)) {
      const auto [xa, ya] = kurve[i - 1];
      punkte.append(QPointF(xa + (oben - ya) / (y - ya) * (x - xa), oben));
    }
    if (!drueber) punkte.append(QPointF(x, y));
  }
  return punkte;
}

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
    if (e->size().width() != e->oldSize().width()) updateGeometry();
  }

 private:
  // With the height its wrapped lines take at the width it has (a
  // layout's minimum leaves them out), and the scroll bar's where it is
  // narrower than its content.
  QSize noetig(QSize s) const {
    if (widget()->hasHeightForWidth())
      s.setHeight(std::max(s.height(), widget()->heightForWidth(std::max(s.width(), viewport()->width()))));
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
  inhalt_->setAutoFillBackground(true);
  QPalette weiss = inhalt_->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  inhalt_->setPalette(weiss);
  auto* spalte = new QVBoxLayout(inhalt_);

  diagramm_ = new QChart();
  diagramm_->legend()->setAlignment(Qt::AlignBottom);
  diagramm_->setMargins(QMargins(4, 4, 4, 4));
  for (int k = 1; k <= 4; ++k) {
    auto* s = new QLineSeries();
    beschriften_([s, k] { s->setName(qs(texte::netz_name(k))); });
    s->setPen(QPen(farbe(netzfarbe(k)), 2));
    diagramm_->addSeries(s);
    kurven_[static_cast<std::size_t>(k - 1)] = s;
  }
  // The levels the bandwidths are read at, without a legend entry.
  for (const qreal pegel : {10.0, 20.0}) {
    auto* s = new QLineSeries();
    s->append(0.25, pegel);
    s->append(4, pegel);
    s->setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    diagramm_->addSeries(s);
  }
  // The frequency read under the mouse, empty elsewhere (hiding the series
  // would bring back its legend marker).
  zeiger_ = new QLineSeries();
  zeiger_->setPen(QPen(QColor(90, 90, 90), 1));
  diagramm_->addSeries(zeiger_);
  auto* x = new QLogValueAxis();
  x->setBase(2);
  x->setRange(0.25, 4);
  x->setLabelFormat(QStringLiteral("%g"));
  x->setMinorTickCount(-1);
  diagramm_->addAxis(x, Qt::AlignBottom);
  auto* y = new QValueAxis();
  y->setRange(0, kDbOben);
  y->setTickCount(7);
  y->setLabelFormat(QStringLiteral("%.0f"));
  beschriften_([y] { y->setTitleText(qs(texte::kAchseDaempfung)); });
  diagramm_->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* s : diagramm_->series()) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  for (QAbstractSeries* s : diagramm_->series().mid(4))
    for (QLegendMarker* m : diagramm_->legend()->markers(s)) m->setVisible(false);

  ansicht_ = new QChartView(diagramm_, inhalt_);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->setMinimumSize(760, 420);
  ansicht_->setMouseTracking(true);
  ansicht_->viewport()->setMouseTracking(true);
  ansicht_->viewport()->installEventFilter(this);
  spalte->addWidget(ansicht_, 1);

  hinweis_ = new QLabel(inhalt_);
  ablesung_ = new QLabel(inhalt_);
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
    fakten_[static_cast<std::size_t>(k - 1)] = l;
  }

  // The measured band: its own plot (a linear axis in Hz) and the table,
  // hidden, and so taking no room, without a measurement.
  banddiagramm_ = new QChart();
  banddiagramm_->legend()->setAlignment(Qt::AlignBottom);
  banddiagramm_->setMargins(QMargins(4, 4, 4, 4));
  for (int k = 1; k <= 4; ++k) {
    auto* ideal = new QLineSeries();
    beschriften_([ideal, k] { ideal->setName(qs(texte::netz_name(k))); });
    ideal->setPen(QPen(farbe(netzfarbe(k)), 2));
    banddiagramm_->addSeries(ideal);
    bandkurven_[static_cast<std::size_t>(k - 1)] = ideal;
  }
  for (int k = 1; k <= 4; ++k) {
    auto* norm = new QLineSeries();
    norm->setPen(QPen(farbe(netzfarbe(k)), 1.5, Qt::DashLine));
    banddiagramm_->addSeries(norm);
    normkurven_[static_cast<std::size_t>(k - 1)] = norm;
  }
  for (const qreal pegel : {10.0, 20.0}) {
    auto* s = new QLineSeries();
    s->setObjectName(QStringLiteral("pegel") + QString::number(pegel));
    s->setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    banddiagramm_->addSeries(s);
  }
  pegellinie_ = new QLineSeries();
  pegellinie_->setPen(QPen(QColor(40, 40, 40), 1, Qt::DashDotLine));
  banddiagramm_->addSeries(pegellinie_);
  f0_linie_ = new QLineSeries();
  f0_linie_->setPen(QPen(QColor(90, 90, 90), 1));
  banddiagramm_->addSeries(f0_linie_);
  // A single point carries the mark's text; it draws no line.
  f0_marke_ = new QLineSeries();
  f0_marke_->setPointLabelsVisible(true);
  f0_marke_->setPointLabelsClipping(false);
  beschriften_([this] { f0_marke_->setPointLabelsFormat(qs(texte::kBahnF0)); });
  f0_marke_->setPointLabelsColor(QColor(60, 60, 60));
  banddiagramm_->addSeries(f0_marke_);
  bandzeiger_ = new QLineSeries();
  bandzeiger_->setPen(QPen(QColor(90, 90, 90), 1));
  banddiagramm_->addSeries(bandzeiger_);
  auto* bx = new QValueAxis();
  bx->setTickType(QValueAxis::TicksDynamic);
  banddiagramm_->addAxis(bx, Qt::AlignBottom);
  auto* by = new QValueAxis();
  by->setLabelFormat(QStringLiteral("%.0f"));
  beschriften_([by] { by->setTitleText(qs(texte::kAchseDaempfung)); });
  banddiagramm_->addAxis(by, Qt::AlignLeft);
  for (QAbstractSeries* s : banddiagramm_->series()) {
    s->attachAxis(bx);
    s->attachAxis(by);
  }
  for (QAbstractSeries* s : banddiagramm_->series().mid(4))
    for (QLegendMarker* m : banddiagramm_->legend()->markers(s)) m->setVisible(false);
  bandansicht_ = new QChartView(banddiagramm_, inhalt_);
  bandansicht_->setObjectName(QStringLiteral("Bandverlauf"));
  bandansicht_->setRenderHint(QPainter::Antialiasing);
  bandansicht_->setMinimumSize(760, 420);
  bandansicht_->setMouseTracking(true);
  bandansicht_->viewport()->setMouseTracking(true);
  bandansicht_->viewport()->installEventFilter(this);
  bandansicht_->hide();
  spalte->insertWidget(1, bandansicht_, 1);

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
  frequenz_feld();
  inhalt_zeigen();
  beobachter_ = s_.beobachten([this](unsigned was) { modell_zeigen(was); });
}

TFrequenzgang::~TFrequenzgang() {
  // Closing the window as it goes ends the edit of a field: by then no
  // command to the model.
  pegel_->disconnect(this);
  f0_->disconnect(this);
  s_.nicht_mehr_beobachten(beobachter_);
}

// Open while the model has it open; its content follows every computation.
void TFrequenzgang::modell_zeigen(unsigned was) {
  if (was & aenderung::kSprache) beschriften_.erneuern();
  // A switch of language changes no value: what is being typed in the
  // fields, also in this window while another is active, stays.
  frequenz_feld(!(was & aenderung::kSprache));
  if (!s_.frequenzgang_offen()) {
    if (isVisible()) hide();
    return;
  }
  if (was & (aenderung::kNetze | aenderung::kFelder | aenderung::kFrequenzgang | aenderung::kSprache))
    inhalt_zeigen();
  else if ((was & aenderung::kAnsicht) && bandansicht_->isVisibleTo(this) &&
           s_.zustand().ansicht.normreihe != band_reihe_)
    inhalt_zeigen();  // standard values chosen or dropped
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

// In Hz the log axis keeps its grid at f0 times powers of two, and a
// category axis of the same length in log2(f / f0) carries the labels.
void TFrequenzgang::achse_setzen() {
  auto* x = static_cast<QLogValueAxis*>(diagramm_->axes(Qt::Horizontal).first());
  for (QAbstractAxis* a : diagramm_->axes(Qt::Horizontal))
    if (a != x) {
      diagramm_->removeAxis(a);
      delete a;
    }
  x->setLabelsVisible(normiert());
  x->setTitleText(normiert() ? qs(texte::kAchseNormiert) : QString());
  if (normiert()) return;
  auto* hz = new QCategoryAxis();
  hz->setRange(-2, 2);
  hz->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  hz->setGridLineVisible(false);
  const Frequenzachse achse = frequenzachse(s_.zustand().freq);
  for (const Frequenzachse::Marke& m : achse.marken) hz->append(qs(m.text), m.stelle);
  hz->setTitleText(qs(achse.titel));
  diagramm_->addAxis(hz, Qt::AlignBottom);
}

void TFrequenzgang::inhalt_zeigen() {
  const Zustand& z = s_.zustand();
  if (!z.netze_berechnet) {
    leeren();
    return;
  }
  const std::shared_ptr<const Messung> m = s_.messung();
  messmodus_setzen(m != nullptr);
  if (m) {
    band_zeigen(*m);
    return;
  }
  const bool elementmodell = s_.elementeingabe();
  achse_setzen();
  hinweis_->setText(qs(elementmodell ? texte::kModell : texte::kKonstant));
  ablesung_->clear();
  zeiger_->clear();
  for (int k = 1; k <= 4; ++k) {
    QLineSeries* s = kurve(k);
    if (!z.netze.gilt(k)) {
      s->clear();
      s->setVisible(false);
      fakten(k)->clear();
      fakten(k)->hide();
      continue;
    }
    const Kurve kurve = frequenzgang(z, realisieren(z, k), elementmodell);
    QList<QPointF> punkte;
    punkte.reserve(static_cast<qsizetype>(kurve.nu.size()));
    // Above the plot's top the curve is cut where it crosses it (on the log
    // axis, as the plot draws its segments), so a picture file, which does
    // not clip, shows what the window shows; the readout and the facts keep
    // the exact values.
    const auto oben_kreuzen = [&](std::size_t a, std::size_t b) {
      const double la = std::log2(static_cast<double>(kurve.nu[a])), lb = std::log2(static_cast<double>(kurve.nu[b]));
      const double da = static_cast<double>(kurve.db[a]), db = static_cast<double>(kurve.db[b]);
      punkte.append(QPointF(std::exp2(la + (kDbOben - da) / (db - da) * (lb - la)), kDbOben));
    };
    for (std::size_t i = 0; i < kurve.nu.size(); ++i) {
      const bool drueber = kurve.db[i] > kDbOben;
      if (i > 0 && drueber != (kurve.db[i - 1] > kDbOben)) oben_kreuzen(i - 1, i);
      if (!drueber) punkte.append(QPointF(static_cast<qreal>(kurve.nu[i]), static_cast<qreal>(kurve.db[i])));
    }
    s->replace(punkte);
    s->setVisible(true);
    fakten(k)->setText(qs(netz_fakten(z, k, elementmodell, normiert(), kurve)));
    fakten(k)->show();
  }
}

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
  if (pegel_->isHidden()) return;
  ausfuehren_([this] {
    const Sitzung::Eingabe e = s_.bandpegel_eingeben(pegel_->text().toStdString());
    for (const Meldung& m : e.meldungen) meldungen_.show(m.art, m.text);
    if (!e.ok) {
      pegel_->setFocus(Qt::OtherFocusReason);
      pegel_->selectAll();
    } else {
      pegel_->setText(qs(pegel_text(s_.bandpegel())));
    }
  });
}

void TFrequenzgang::messmodus_setzen(bool an) {
  ansicht_->setVisible(!an);
  bandansicht_->setVisible(an);
  pegel_name_->setVisible(an);
  pegel_->setVisible(an);
  if (!an) band_->hide();
}

void TFrequenzgang::band_rahmen(const Messung& m) {
  const Zustand& z = s_.zustand();
  const Bandachse achse = bandachse(m.daten);
  band_faktor_ = achse.faktor;
  // Room above the user's level when it lies above the usual 60 dB.
  band_oben_ = kDbOben;
  while (band_oben_ < s_.bandpegel() + 10) band_oben_ += 10;
  auto* x = static_cast<QValueAxis*>(banddiagramm_->axes(Qt::Horizontal).first());
  auto* y = static_cast<QValueAxis*>(banddiagramm_->axes(Qt::Vertical).first());
  x->setRange(static_cast<qreal>(achse.von), static_cast<qreal>(achse.bis));
  x->setTickInterval(static_cast<qreal>(achse.schritt));
  x->setTickAnchor(static_cast<qreal>(std::ceil(achse.von / achse.schritt) * achse.schritt));
  x->setLabelFormat(QStringLiteral("%.") + QString::number(achse.stellen) + QStringLiteral("f"));
  x->setTitleText(qs(achse.titel));
  y->setRange(0, band_oben_);
  y->setTickCount(static_cast<int>(band_oben_ / 10) + 1);
  const auto waagrecht = [&](QLineSeries* s, qreal db) { s->replace({QPointF(x->min(), db), QPointF(x->max(), db)}); };
  const QList<QAbstractSeries*> reihen = banddiagramm_->series();
  waagrecht(static_cast<QLineSeries*>(reihen[8]), 10);
  waagrecht(static_cast<QLineSeries*>(reihen[9]), 20);
  waagrecht(pegellinie_, static_cast<qreal>(s_.bandpegel()));
  const qreal f0 = static_cast<qreal>(z.freq / band_faktor_);
  f0_linie_->replace({QPointF(f0, 0), QPointF(f0, band_oben_)});
  f0_marke_->replace({QPointF(f0, band_oben_)});
}

void TFrequenzgang::band_zeigen(const Messung& m) {
  const Zustand& z = s_.zustand();
  const int reihe = z.ansicht.normreihe;
  band_reihe_ = reihe;
  band_rahmen(m);

  const auto punkte = [&](const Bandverlauf& v) {
    std::vector<std::pair<qreal, qreal>> p;
    p.reserve(v.punkte.size());
    for (const Bandpunkt& q : v.punkte)
      p.emplace_back(static_cast<qreal>(q.f / band_faktor_), static_cast<qreal>(q.db));
    return unter_oben(p, band_oben_);
  };
  QString hinweis = qs(band_hinweis(m));
  if (reihe != 0) hinweis += QStringLiteral("   ") + qs(texte::normwert_kurven(reihe));
  hinweis_->setText(hinweis);
  ablesung_->clear();
  bandzeiger_->clear();
  band_verlaeufe_.clear();
  for (int k = 1; k <= 4; ++k) {
    QLineSeries* ideal = bandkurve(k);
    QLineSeries* norm = normkurve(k);
    if (!z.netze.gilt(k)) {
      for (QLineSeries* s : {ideal, norm}) {
        s->clear();
        s->setVisible(false);
      }
      fakten(k)->clear();
      fakten(k)->hide();
      continue;
    }
    const Realisierung r = realisieren(z, k);
    Bandverlauf v = bandverlauf(z, r, m);
    ideal->replace(punkte(v));
    ideal->setVisible(true);
    band_verlaeufe_.emplace_back(k, std::move(v));
    if (reihe != 0)
      norm->replace(punkte(bandverlauf(z, r, m, reihe)));
    else
      norm->clear();
    norm->setVisible(reihe != 0);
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
    kurve(k)->clear();
    kurve(k)->setVisible(false);
    fakten(k)->clear();
    fakten(k)->hide();
  }
  hinweis_->setText(qs(texte::kNichtBerechnet));
  ablesung_->clear();
  zeiger_->clear();
  // With a measurement, its plot stays, empty, with the field for the level.
  const std::shared_ptr<const Messung> m = s_.messung();
  messmodus_setzen(m != nullptr);
  if (m) band_rahmen(*m);
  for (int k = 1; k <= 4; ++k)
    for (QLineSeries* s : {bandkurve(k), normkurve(k)}) {
      s->clear();
      s->setVisible(false);
    }
  bandzeiger_->clear();
  band_verlaeufe_.clear();
  band_->hide();
}

void TFrequenzgang::ablesen(Extended nu) {
  const Zustand& z = s_.zustand();
  if (!z.netze_berechnet) return;
  ablesung_->setText(qs(frequenzgang_ablesung(z, {s_.elementeingabe(), normiert(), 0}, nu)));
  zeiger_->replace({QPointF(static_cast<qreal>(nu), 0), QPointF(static_cast<qreal>(nu), kDbOben)});
}

void TFrequenzgang::band_ablesen(Extended f) {
  if (band_verlaeufe_.empty()) return;
  ablesung_->setText(qs(band_ablesung(band_verlaeufe_, f)));
  const qreal x = static_cast<qreal>(f / band_faktor_);
  bandzeiger_->replace({QPointF(x, 0), QPointF(x, band_oben_)});
}

bool TFrequenzgang::eventFilter(QObject* obj, QEvent* e) {
  if (obj == bandansicht_->viewport() && e->type() == QEvent::Leave) bandzeiger_->clear();
  if (obj == bandansicht_->viewport() && e->type() == QEvent::MouseMove) {
    const QPointF szene = bandansicht_->mapToScene(static_cast<QMouseEvent*>(e)->position().toPoint());
    const QPointF imDiagramm = banddiagramm_->mapFromScene(szene);
    if (banddiagramm_->plotArea().contains(imDiagramm))
      band_ablesen(static_cast<Extended>(banddiagramm_->mapToValue(imDiagramm, bandkurve(1)).x()) * band_faktor_);
  }
  if (obj == ansicht_->viewport() && e->type() == QEvent::Leave) zeiger_->clear();
  if (obj == ansicht_->viewport() && e->type() == QEvent::MouseMove) {
    const QPointF szene = ansicht_->mapToScene(static_cast<QMouseEvent*>(e)->position().toPoint());
    const QPointF imDiagramm = diagramm_->mapFromScene(szene);
    if (diagramm_->plotArea().contains(imDiagramm)) {
      const QPointF wert = diagramm_->mapToValue(imDiagramm, kurve(1));
      if (wert.x() > 0) ablesen(std::clamp<Extended>(wert.x(), 0.25L, 4.0L));
    }
  }
  return QWidget::eventFilter(obj, e);
}

// The mouse readout and its line belong to the cursor, not to a picture:
// left out while a picture is taken, back afterwards.
class TFrequenzgang::OhneAblesung {
 public:
  explicit OhneAblesung(TFrequenzgang& f)
      : f_(f), text_(f.ablesung_->text()), linie_(f.zeiger_->points()), bandlinie_(f.bandzeiger_->points()) {
    f_.ablesung_->clear();
    f_.zeiger_->clear();
    f_.bandzeiger_->clear();
  }
  ~OhneAblesung() {
    f_.ablesung_->setText(text_);
    f_.zeiger_->replace(linie_);
    f_.bandzeiger_->replace(bandlinie_);
  }
  OhneAblesung(const OhneAblesung&) = delete;
  OhneAblesung& operator=(const OhneAblesung&) = delete;

 private:
  TFrequenzgang& f_;
  QString text_;
  QList<QPointF> linie_;
  QList<QPointF> bandlinie_;
};

bool TFrequenzgang::bild_speichern(const QString& pfad) {
  const OhneAblesung ohne(*this);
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
