#pragma once

// The frequency response window: the return loss of every network over
// f0/4 .. 4 f0, a line of facts per network, a readout under the mouse,
// picture and print. With a measurement the entry follows, the plot runs
// over the measured band instead, with the band table below. A view of the
// model: it shows the model's networks while the model has it open, and f0
// and the table's level typed into it are commands.
#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/model/sitzung.h"
#include "core/platform/messages.h"
#include "core/response/frequenzgang.h"
#include "core/response/messband.h"
#include "ui/platform/beschriftung.h"

class QChart;
class QChartView;
class QGridLayout;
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

  // With a measurement: the plot over the measured band (in the unit of
  // its axis), each network ideal and, with standard values, dashed; the
  // band table; the field for its level.
  QChart* banddiagramm() const { return banddiagramm_; }
  QChartView* bandansicht() const { return bandansicht_; }
  QLineSeries* bandkurve(int k) const { return bandkurven_[static_cast<std::size_t>(k - 1)]; }
  QLineSeries* normkurve(int k) const { return normkurven_[static_cast<std::size_t>(k - 1)]; }
  QWidget* bandtabelle() const { return band_; }
  QLabel* bandtitel() const { return band_titel_; }
  QLabel* bandkriterium() const { return band_kriterium_; }
  const std::vector<QLabel*>& bandkopf() const { return band_kopf_; }
  // The rows in rank order, a label per cell.
  const std::vector<std::vector<QLabel*>>& bandzeilen() const { return band_zeilen_; }
  QLineEdit* pegel() const { return pegel_; }
  // The readout at f in Hz: the measured point nearest it.
  void band_ablesen(Extended f);

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  class OhneAblesung;
  // The field for f0, where the entry has no frequency of its own; with
  // texte false its text and the level's stay as typed.
  void frequenz_feld(bool texte = true);
  // Networks no longer computed: an empty plot and a line that says so.
  void leeren();
  // The measured band's plot and table in place of the plot over f / f0.
  void messmodus_setzen(bool an);
  // Axes, level lines and f0's mark; then the curves, facts and table.
  void band_rahmen(const Messung& m);
  void band_zeigen(const Messung& m);
  void bandtabelle_zeigen(const Messung& m, int reihe);
  void pegel_eingeben();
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
  Beschriftungen beschriften_;
  QLabel* ablesung_;
  QLabel* f0_name_;
  QLineEdit* f0_;

  QChartView* bandansicht_;
  QChart* banddiagramm_;
  std::array<QLineSeries*, 4> bandkurven_{};
  std::array<QLineSeries*, 4> normkurven_{};
  QLineSeries* pegellinie_;
  QLineSeries* f0_linie_;
  QLineSeries* f0_marke_;
  QLineSeries* bandzeiger_;
  // The ideal curves the readout reads, and the series they were drawn
  // with (to follow a new choice of standard values).
  std::vector<std::pair<int, Bandverlauf>> band_verlaeufe_;
  int band_reihe_ = 0;
  Extended band_faktor_ = 1;
  qreal band_oben_ = 60;
  QWidget* band_;
  QLabel* band_titel_;
  QLabel* band_kriterium_;
  QLabel* band_normwerte_;
  QGridLayout* band_gitter_;
  std::vector<QLabel*> band_kopf_;
  std::vector<std::vector<QLabel*>> band_zeilen_;
  QLabel* pegel_name_;
  QLineEdit* pegel_;
};

}  // namespace zirkulon
