#pragma once

// The frequency response window: the return loss of every network over
// f0/4 .. 4 f0, a line of facts per network, a readout under the mouse,
// picture and print. A view of the model: it shows the model's networks
// while the model has it open, and f0 typed into it is a command.
#include <QWidget>
#include <array>
#include <functional>

#include "core/model/sitzung.h"
#include "core/platform/messages.h"
#include "core/response/frequenzgang.h"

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
  // Runs a command, reporting what it could not draw.
  using Ausfuehren = std::function<void(const std::function<void()>&)>;
  TFrequenzgang(Sitzung& s, Messages& meldungen, Ausfuehren ausfuehren);
  ~TFrequenzgang() override;

  // The curves and facts of the model's networks (f / f0 and normalised
  // values where it has no frequency), or, before they are computed, an
  // empty plot and a line that says so.
  void inhalt_zeigen();
  // Shows what the model announced: open or closed, the networks.
  void modell_zeigen(unsigned was);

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
  QLineEdit* f0() const { return f0_; }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  class OhneAblesung;
  // The field for f0, where the entry has no frequency of its own.
  void frequenz_feld();
  // Networks no longer computed: an empty plot and a line that says so.
  void leeren();
  bool normiert() const { return s_.frequenzgang_normiert(); }
  void achse_setzen();
  void bild_speichern_fragen();
  void drucken();

  Sitzung& s_;
  Messages& meldungen_;
  Ausfuehren ausfuehren_;
  int beobachter_ = -1;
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
