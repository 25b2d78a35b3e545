#include "ui/response/frequenzfenster.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QValueAxis>
#include <cmath>

#include "core/export/texte.h"
#include "core/files/texte.h"
#include "core/response/frequenzgang_bild.h"
#include "core/response/texte.h"
#include "ui/export/bild.h"
#include "ui/files/entwurfsdatei.h"

namespace zirkulon {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const char* s) { return QString::fromUtf8(s); }

QColor farbe(Farbe f) { return QColor(rot_anteil(f), gruen_anteil(f), blau_anteil(f)); }

// The plot shows return loss up to this; the exact match at f0 lies above.
constexpr qreal kDbOben = 60;

}  // namespace

TFrequenzgang::TFrequenzgang(Sitzung& s, Messages& meldungen, Ausfuehren ausfuehren)
    : s_(s), meldungen_(meldungen), ausfuehren_(std::move(ausfuehren)) {
  setWindowTitle(qs(texte::kFrequenzgangTitel));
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
    s->setName(qs(texte::netz_name(k)));
    s->setPen(QPen(farbe(kNetzfarbe[k]), 2));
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
  y->setTitleText(qs(texte::kAchseDaempfung));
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
    p.setColor(QPalette::WindowText, farbe(kNetzfarbe[k]));
    l->setPalette(p);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(l);
    fakten_[static_cast<std::size_t>(k - 1)] = l;
  }
  aussen->addWidget(inhalt_, 1);

  auto* knoepfe = new QHBoxLayout();
  // Outside the plot's part: not in pictures.
  f0_name_ = new QLabel(qs(texte::kFeldF0), this);
  f0_ = new QLineEdit(this);
  f0_->setObjectName(QStringLiteral("f0"));
  f0_->setToolTip(qs(texte::kFeldF0Hinweis));
  f0_->setMaximumWidth(110);
  knoepfe->addWidget(f0_name_);
  knoepfe->addWidget(f0_);
  connect(f0_, &QLineEdit::returnPressed, this, [this] {
    ausfuehren_([this] {
      const Sitzung::Eingabe e = s_.frequenz_eingeben(f0_->text().toStdString());
      for (const Meldung& m : e.meldungen) meldungen_.show(m.art, m.text);
    });
  });
  auto* speichern = new QPushButton(qs(texte::kMenueBildSpeichern), this);
  auto* drucken_knopf = new QPushButton(qs(texte::kMenueDrucken), this);
  auto* schliessen = new QPushButton(qs(texte::kKnopfSchliessen), this);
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

TFrequenzgang::~TFrequenzgang() { s_.nicht_mehr_beobachten(beobachter_); }

// Open while the model has it open; its content follows every computation.
void TFrequenzgang::modell_zeigen(unsigned was) {
  frequenz_feld();
  if (!s_.frequenzgang_offen()) {
    if (isVisible()) hide();
    return;
  }
  if (was & (aenderung::kNetze | aenderung::kFelder | aenderung::kFrequenzgang)) inhalt_zeigen();
  if (was & aenderung::kFrequenzgang) {
    show();
    raise();
    activateWindow();
  }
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
  if (!z.nw_computed) {
    leeren();
    return;
  }
  const bool elementmodell = s_.elementeingabe();
  achse_setzen();
  hinweis_->setText(qs(elementmodell ? texte::kModell : texte::kKonstant));
  ablesung_->clear();
  zeiger_->clear();
  for (int k = 1; k <= 4; ++k) {
    QLineSeries* s = kurve(k);
    if (!z.nw_valid[k]) {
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

void TFrequenzgang::frequenz_feld() {
  const bool zeigen = s_.frequenz_fragen();
  const QString text = s_.frequenz_bekannt() ? QString::fromStdString(s_.feldtext(Feld::freq)).trimmed() : QString();
  f0_name_->setVisible(zeigen);
  f0_->setVisible(zeigen);
  if (!f0_->hasFocus() && f0_->text() != text) f0_->setText(text);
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
}

void TFrequenzgang::ablesen(Extended nu) {
  const Zustand& z = s_.zustand();
  if (!z.nw_computed) return;
  ablesung_->setText(qs(frequenzgang_ablesung(z, {s_.elementeingabe(), normiert(), 0}, nu)));
  zeiger_->replace({QPointF(static_cast<qreal>(nu), 0), QPointF(static_cast<qreal>(nu), kDbOben)});
}

bool TFrequenzgang::eventFilter(QObject* obj, QEvent* e) {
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
  explicit OhneAblesung(TFrequenzgang& f) : f_(f), text_(f.ablesung_->text()), linie_(f.zeiger_->points()) {
    f_.ablesung_->clear();
    f_.zeiger_->clear();
  }
  ~OhneAblesung() {
    f_.ablesung_->setText(text_);
    f_.zeiger_->replace(linie_);
  }
  OhneAblesung(const OhneAblesung&) = delete;
  OhneAblesung& operator=(const OhneAblesung&) = delete;

 private:
  TFrequenzgang& f_;
  QString text_;
  QList<QPointF> linie_;
};

bool TFrequenzgang::bild_speichern(const QString& pfad) {
  const OhneAblesung ohne(*this);
  const QString art = QFileInfo(pfad).suffix().toLower();
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  const QSize groesse = inhalt_->size();
  std::string grund;
  if (art == QStringLiteral("png")) {
    grund = png_schreiben(pfad, inhalt_->grab().toImage());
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
