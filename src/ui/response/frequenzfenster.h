#pragma once

// The frequency response window: the return loss of every network over
// f0/4 .. 4 f0, a line of facts per network, a readout under the mouse,
// picture and print. It knows nothing of the main window; it is given the
// state to show.
#include <QWidget>
#include <array>

#include "core/platform/messages.h"
#include "core/response/frequenzgang.h"
#include "core/state/zustand.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QLineEdit;
class QPushButton;

namespace zirkulon {

class TFrequenzgang : public QWidget {
  Q_OBJECT
 public:
  explicit TFrequenzgang(Messages& meldungen);

  // The curves and facts of the valid networks of z; normiert chooses the
  // axis f / f0 and normalised element values.
  void zeigen(const Zustand& z, bool elementmodell, bool normiert);
  // Networks no longer computed: an empty plot and a line that says so.
  void leeren();

  QChart* diagramm() const { return diagramm_; }
  QChartView* ansicht() const { return ansicht_; }
  QLineSeries* kurve(int k) const { return kurven_[static_cast<std::size_t>(k - 1)]; }
  QLabel* fakten(int k) const { return fakten_[static_cast<std::size_t>(k - 1)]; }
  QLabel* hinweis() const { return hinweis_; }
  QLabel* ablesung() const { return ablesung_; }

  // The readout at normalised frequency nu: exact values of every curve.
  void ablesen(Extended nu);
  // The plot with its facts as PNG, SVG or PDF; false with a message.
  bool bild_speichern(const QString& pfad);
  // The field for f0, where the entry has no frequency of its own; its text.
  void frequenz_feld(bool zeigen, const QString& text);
  QLineEdit* f0() const { return f0_; }

 signals:
  // f0 was typed and confirmed.
  void frequenz_eingegeben(const QString& text);

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  class OhneAblesung;
  void achse_setzen();
  void bild_speichern_fragen();
  void drucken();

  Messages& meldungen_;
  Zustand z_;
  bool elementmodell_ = false;
  bool normiert_ = true;
  bool berechnet_ = false;
  QWidget* inhalt_;
  QChart* diagramm_;
  QChartView* ansicht_;
  std::array<QLineSeries*, 4> kurven_{};
  QLineSeries* zeiger_;
  std::array<QLabel*, 4> fakten_{};
  QLabel* hinweis_;
  QLabel* ablesung_;
  QLabel* f0_name_;
  QLineEdit* f0_;
};

}  // namespace zirkulon
