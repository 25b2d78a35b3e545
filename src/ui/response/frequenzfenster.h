#pragma once

// The frequency response window: the return loss of every network over
// f0/4 .. 4 f0, a line of facts per network, a readout under the mouse,
// picture and print. With a measurement the entry follows, the plot runs
// over the measured band instead, with the band table below. The plot is
// the core's, as the page draws it. A view of the model: it shows the
// model's networks while the model has it open, and f0 and the table's
// level typed into it are commands.
#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/model/sitzung.h"
#include "core/platform/messages.h"
#include "core/response/frequenzgang.h"
#include "core/response/frequenzgang_bild.h"
#include "core/response/messband.h"
#include "ui/platform/beschriftung.h"
#include "ui/response/frequenzplot.h"

class QGridLayout;
class QLabel;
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

  // The plot, over f / f0 or, with a measurement, over the measured band.
  Frequenzplot* plot() const { return plot_; }
  // The plot's box inside it, as the core lays it out at the plot's size.
  Plotflaeche flaeche() const;
  QLabel* fakten(int k) const { return fakten_[static_cast<std::size_t>(k - 1)]; }
  QLabel* hinweis() const { return hinweis_; }
  QLabel* ablesung() const { return ablesung_; }

  // The readout at normalised frequency nu: exact values of every curve.
  void ablesen(Extended nu);
  // The readout under the mouse at a point of the plot; nothing outside
  // its box.
  void ablesen_bei(QPoint maus);
  // The plot with its facts as PNG, SVG or PDF; false with a message.
  bool bild_speichern(const QString& pfad);
  QLineEdit* f0() const { return f0_; }

  // With a measurement: the band table and the field for its level.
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
  // The field for the level and the table only with a measurement.
  void messmodus_setzen(bool an);
  // The facts and the table of the measured band.
  void band_zeigen(const Messung& m);
  void bandtabelle_zeigen(const Messung& m, int reihe);
  void pegel_eingeben();
  bool normiert() const { return s_.frequenzgang_normiert(); }
  // The standard values the plot shows: drawn anew when they change.
  int gezeigte_reihe() const;
  // The plot as the core draws it for the model's state.
  void plot_zeichnen(Canvas& c, int breite, int hoehe) const;
  // The readout's line at the column of a frequency: the column whose
  // frequency (as the mouse reads it) is nearest.
  void zeiger_bei(const std::function<Extended(int)>& frequenz, Extended f);
  void bild_speichern_fragen();
  void drucken();

  Sitzung& s_;
  Messages& meldungen_;
  Ausfuehren ausfuehren_;
  int beobachter_ = -1;
  QWidget* inhalt_;
  Frequenzplot* plot_;
  std::array<QLabel*, 4> fakten_{};
  QLabel* hinweis_;
  Beschriftungen beschriften_;
  QLabel* ablesung_;
  QLabel* f0_name_;
  QLineEdit* f0_;

  // The ideal curves over the band the readout reads.
  std::vector<std::pair<int, Bandverlauf>> band_verlaeufe_;
  // The standard values last drawn, to follow a new choice.
  int reihe_ = 0;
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
