#include "core/model/sitzung.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/analysis/texte.h"
#include "core/analysis/toleranz.h"
#include "core/analysis/verhaeltnisse.h"
#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/entry/texte.h"
#include "core/model/texte.h"
#include "core/networks/leitungen.h"
#include "core/networks/texte.h"
#include "core/overview/texte.h"
#include "core/parts/bauteil.h"
#include "core/platform/number_text.h"
#include "core/practice/texte.h"
#include "core/practice/urteil.h"
#include "core/response/frequenzgang_bild.h"
#include "core/response/messband.h"
#include "core/response/texte.h"
#include "core/state/startup.h"

namespace zirkulon {

using T = Teil;

namespace {

// Where each part stands at each stage: one table for the whole column.
struct Platz {
  Teil teil;
  Stufe stufe;
  int oben;
};
constexpr Platz kPlaetze[] = {
    {T::Eingabeart, Stufe::Start, 0},
    {T::NormierteWerte, Stufe::Start, 170},
    {T::TechnischeWerte, Stufe::Start, 35},
    {T::Verhaeltnisse, Stufe::Start, 492},
    {T::Toleranzen, Stufe::Start, 317},
    {T::Elemente, Stufe::Start, 35},
    {T::Frequenz, Stufe::Start, 178},
    {T::VerhaeltnisWahl, Stufe::Start, 382},
    {T::Impedanzart, Stufe::Gewaehlt, 35},
    {T::NormierteWerte, Stufe::Gewaehlt, 70},
    {T::TechnischeWerte, Stufe::Gewaehlt, 70},
    {T::Elemente, Stufe::Gewaehlt, 35},
    {T::Frequenz, Stufe::Gewaehlt, 166},
    {T::Frequenz, Stufe::ElementeGewaehlt, 153},
    {T::TechnischeWerte, Stufe::Umgerechnet, 224},
    {T::NormierteWerte, Stufe::NormiertImpedanzen, 175},
    {T::NormierteWerte, Stufe::NormiertElemente, 329},
    {T::NetzeNormiert, Stufe::RechnenNormiert, 165},
    {T::NetzeNormiert, Stufe::RechnenTechnisch, 270},
    {T::NetzeTechnisch, Stufe::RechnenTechnisch, 293},
    {T::NetzeNormiert, Stufe::RechnenElemente, 424},
    {T::NetzeTechnisch, Stufe::RechnenElemente, 447},
};

int oben(Teil teil, Stufe stufe) {
  for (const Platz& p : kPlaetze)
    if (p.teil == teil && p.stufe == stufe) return p.oben;
  return kUnbewegt;
}

// Why the measured side at f0 cannot be taken: so close to lossless that
// its networks would not match. Nothing if it can.
std::optional<std::string> fast_verlustlos(const Messung& m, Extended f0) {
  const std::optional<Komplex> z = z_bei(m.daten, f0);
  if (!z) return std::nullopt;
  const Extended r = z->real() / m.daten.rb;
  if (r >= kKleinsterRealteil) return std::nullopt;
  return texte::messwert_abgelehnt(m.daten.name, wert_text(f0, "Hz", 4),
                                   texte::fast_verlustlos(format_e(r, 4), format_e(kKleinsterRealteil, 4)));
}

}  // namespace

Sitzung::Sitzung() {
  startwerte_setzen(z_);
  // The chart's geometry is fixed; readers of the chart need it before the
  // first drawing.
  geometrie_setzen(z_);
  felder_schreiben();
  // The column at start: the choice of entry at the top, everything else
  // hidden until the user gets there.
  for (const Platz& p : kPlaetze)
    if (p.stufe == Stufe::Start) t(p.teil).oben = p.oben;
  verbergen({T::Impedanzart, T::NormierteWerte, T::TechnischeWerte, T::Elemente, T::Frequenz, T::Toleranzen,
             T::VerhaeltnisWahl, T::Verhaeltnisse, T::NetzeNormiert, T::NetzeTechnisch, T::ElementartAus,
             T::ElementartEin, T::WiderstandAus, T::BlindelementAus, T::WiderstandEin, T::BlindelementEin});
  karten_verbergen();
  for (int k = 1; k <= 4; ++k) {
    t(netz_normiert_teil(k)).aktiv = false;
    t(netz_technisch_teil(k)).aktiv = false;
    t(verhaeltnis_teil(k)).aktiv = false;
    t(verhaeltnis_teil(k)).sichtbar = false;
  }
  normwerte_anwenden();
  dok_ = {"", Verlauf({entwurf(), bandpegel_})};
  offen_ = 0;
  geschrieben_.fill(false);
}

// ---- Helpers ----------------------------------------------------------------

void Sitzung::zeigen(Teil x, Stufe stufe) {
  t(x).oben = oben(x, stufe);
  t(x).sichtbar = true;
}

void Sitzung::verbergen(std::initializer_list<Teil> xs) {
  for (const Teil x : xs) t(x).sichtbar = false;
}

void Sitzung::karten_verbergen() {
  for (int k = 1; k <= 5; ++k) t(karte_teil(k)).sichtbar = false;
}

void Sitzung::nur_karte(int k) {
  for (int i = 1; i <= 5; ++i) t(karte_teil(i)).sichtbar = i == k;
}

// Commands may run inside others (opening a design runs the steps of the
// user); the views hear once, when the outermost one ends.
void Sitzung::ablauf(const std::function<void()>& f) {
  if (tiefe_ == 0) {
    geschrieben_.fill(false);
    wegbezug_vorher_ = wegbezug();
  }
  ++tiefe_;
  f();
  --tiefe_;
  if (tiefe_ != 0) return;
  // A new input, another network, a drag: the whole path again.
  if (schritte_ && (!schritte_moeglich() || wegbezug() != wegbezug_vorher_)) {
    schritte_.reset();
    schritte_melden();
  }
  verlauf_fortschreiben();
  ankuendigen();
}

// Called by a command before its work; a command run inside another leaves
// the outer one's name.
void Sitzung::benennen(Schrittname name, Offen fortsetzbar, Offen nachher) {
  if (tiefe_ != 0) return;
  schritt_ = {std::move(name), fortsetzbar != Offen::Nichts && fortsetzbar == offener_schritt_, nachher, true};
}

// After each command: a design that changed is one step more. The practice's
// task is not the user's design and is never a step.
void Sitzung::verlauf_fortschreiben() {
  const Schrittart art = std::exchange(schritt_, {});
  if (uebung_.aktiv) return;
  Stand jetzt{entwurf(), bandpegel_};
  if (gleicher_stand(jetzt, dok_.verlauf.aktuell())) {
    // A command of the design that changed nothing closes what was open
    // (a drag released where it was).
    if (art.benannt && art.nachher == Offen::Nichts) offener_schritt_ = Offen::Nichts;
    return;
  }
  const bool oben = dok_.verlauf.eintragen(std::move(jetzt), art.name, art.fortsetzen);
  offener_schritt_ = oben ? art.nachher : Offen::Nichts;
  melden(aenderung::kDatei);
}

std::string Sitzung::rueckgaengig_text() const {
  return texte::rueckgaengig_text(false, rueckgaengig_moeglich() ? dok_.verlauf.zurueck_name().text() : "");
}

std::string Sitzung::wiederholen_text() const {
  return texte::rueckgaengig_text(true, wiederholen_moeglich() ? dok_.verlauf.vor_name().text() : "");
}

// A point of the history brought back: its values, also those its entry
// derives, so every field shows what it showed, then the design's steps as
// opening it takes them. Where only the tolerance choices differ (undo in
// the tolerance mode), the mode keeps running.
void Sitzung::stand_herstellen(const Stand& st) {
  Entwurf nur_toleranzen = entwurf();
  nur_toleranzen.toleranzen = st.entwurf.toleranzen;
  if (gleicher_entwurf(nur_toleranzen, st.entwurf)) {
    for (std::size_t i = 0; i < st.entwurf.toleranzen.size(); ++i) {
      if (toleranzwahl_[i] == st.entwurf.toleranzen[i]) continue;
      toleranzwahl_[i] = st.entwurf.toleranzen[i];
      toleranz_gruppe(static_cast<int>(i));
    }
    melden(aenderung::kSpalte);
  } else {
    for (const Entwurfswert& w : entwurfswerte()) z_.*w.wert = st.entwurf.werte.*w.wert;
    entwurf_laden(st.entwurf);
  }
  if (bandpegel_ != st.bandpegel) {
    bandpegel_ = st.bandpegel;
    melden(aenderung::kNetze);
  }
}

void Sitzung::rueckgaengig() {
  ablauf([&] {
    if (!rueckgaengig_moeglich()) return;
    stand_herstellen(dok_.verlauf.zurueck());
    dok_.verlauf.aktuell_ersetzen({entwurf(), bandpegel_});
    offener_schritt_ = Offen::Nichts;
    melden(aenderung::kDatei);
  });
}

void Sitzung::wiederholen() {
  ablauf([&] {
    if (!wiederholen_moeglich()) return;
    stand_herstellen(dok_.verlauf.vor());
    dok_.verlauf.aktuell_ersetzen({entwurf(), bandpegel_});
    offener_schritt_ = Offen::Nichts;
    melden(aenderung::kDatei);
  });
}

void Sitzung::neuer_verlauf(const std::string& pfad, const Entwurf& e, bool gespeichert) {
  dok_ = {pfad, Verlauf({e, bandpegel_}, gespeichert)};
  offener_schritt_ = Offen::Nichts;
  melden(aenderung::kDatei);
}

std::array<Extended, 9> Sitzung::wegbezug() const {
  const bool netz = z_.netze.gilt(netz_);
  return {static_cast<Extended>(art_),
          static_cast<Extended>(netz_),
          static_cast<Extended>(toleranzmodus_),
          z_.netze.aus.real(),
          z_.netze.aus.imag(),
          z_.netze.ein.real(),
          z_.netze.ein.imag(),
          netz ? z_.netze[netz_].punkt(1).real() : 0,
          netz ? z_.netze[netz_].punkt(1).imag() : 0};
}

bool Sitzung::schritte_moeglich() const {
  return art_ == Bildinhalt::Art::Netz && z_.netze.gilt(netz_) && !toleranzmodus_;
}

void Sitzung::schritte_beginnen() {
  ablauf([&] {
    if (!schritte_moeglich()) return;
    schritte_ = Schritte{};
    schritte_melden();
    // One network step by step, or all at once: never both ticked.
    z_.ansicht.alle_netze = false;
  });
}

void Sitzung::schritte_beenden() {
  ablauf([&] {
    if (!schritte_) return;
    schritte_.reset();
    schritte_melden();
  });
}

bool Sitzung::schritt_vor() {
  bool weiter = false;
  ablauf([&] {
    if (!schritte_) return;
    if (schritt_waechst()) {
      schritte_->anteil = 1;
    } else if (schritte_->stufe < 2) {
      schritte_ = Schritte{schritte_->stufe + 1, 0};
    } else {
      return;
    }
    weiter = true;
    schritte_melden();
  });
  return weiter;
}

void Sitzung::schritt_zurueck() {
  ablauf([&] {
    if (!schritte_ || schritte_->stufe == 0) return;
    schritte_ = Schritte{schritte_->stufe - 1, 1};
    schritte_melden();
  });
}

void Sitzung::schritt_wachsen(double anteil) {
  ablauf([&] {
    if (!schritte_ || schritte_->stufe == 0) return;
    schritte_->anteil = std::clamp(anteil, 0.0, 1.0);
    schritte_melden();
  });
}

int Sitzung::beobachten(std::function<void(unsigned)> f) {
  beobachter_.emplace_back(naechster_beobachter_, std::move(f));
  return naechster_beobachter_++;
}

void Sitzung::nicht_mehr_beobachten(int nummer) {
  std::erase_if(beobachter_, [nummer](const auto& b) { return b.first == nummer; });
}

void Sitzung::ankuendigen() {
  // Every command may change the column; the views compare cheaply.
  const unsigned was = offen_ | aenderung::kSpalte | aenderung::kDatei;
  offen_ = 0;
  // A view may stop listening while it hears: a copy is told.
  const auto alle = beobachter_;
  for (const auto& [nummer, f] : alle) f(was);
}

void Sitzung::feld_schreiben(Feld f) {
  felder_[static_cast<std::size_t>(f)] = {zirkulon::feldtext(f, z_), feldwert(f, z_)};
  geschrieben_[static_cast<std::size_t>(f)] = true;
  melden(aenderung::kFelder);
}

void Sitzung::felder_schreiben() {
  for (int i = 0; i < kAnzahlFelder; ++i) feld_schreiben(static_cast<Feld>(i));
}

void Sitzung::anzeigen(Bildinhalt::Art art, int netz) {
  art_ = art;
  netz_ = netz;
  versuch_.reset();
  melden(aenderung::kDiagramm);
}

void Sitzung::diagramm_neu() { anzeigen(Bildinhalt::Art::Diagramm, 0); }

Bildinhalt Sitzung::bildinhalt() const {
  Bildinhalt b;
  b.art = art_;
  b.netz = netz_;
  b.karte = karte();
  b.karte_normiert = karte_normiert_;
  b.elementmodell = elementeingabe();
  b.messung = messung();
  if (schritte_) {
    b.stufe = schritte_->stufe;
    b.anteil = schritte_->anteil;
  }
  return b;
}

int Sitzung::karte() const {
  int k = 0;
  for (int i = 1; i <= 4; ++i)
    if (sichtbar(karte_teil(i))) k = i;
  return k;
}

bool Sitzung::ziehen_moeglich() const {
  return !aufgabe_fest() && eingabeart_ == 0 && z_.norm_input && !sichtbar(T::Toleranzen) &&
         sichtbar(T::NormierteWerte) && art_ != Bildinhalt::Art::Diagramm && art_ != Bildinhalt::Art::Toleranz;
}

// Normalised entry has no parts: the chosen series waits.
void Sitzung::normwerte_anwenden() {
  const int reihe = normwerte_moeglich() ? normreihe_ : 0;
  if (z_.ansicht.normreihe == reihe) return;
  z_.ansicht.normreihe = reihe;
  melden(aenderung::kDiagramm | aenderung::kAnsicht | aenderung::kUebersicht);
  const int k = karte();
  if (k != 0 && !karte_normiert_) melden(aenderung::kKarte);
}

void Sitzung::elementpanels_wechseln() {
  verbergen({T::NetzeTechnisch, T::NetzeNormiert, T::NormierteWerte, T::TechnischeWerte});
  zeigen(T::Elemente);
}

// ---- Entry ------------------------------------------------------------------

Sitzung::Eingabe Sitzung::feld_eingeben(Feld f, const std::string& text) {
  benennen({texte::feldname(static_cast<int>(f)), ""}, Offen::Betreten);
  Eingabe e;
  ablauf([&] {
    // The fields show the task; the view offers none of them.
    if (aufgabe_fest()) {
      e.ok = false;
      return;
    }
    const Feldtext& zuletzt = felder_[static_cast<std::size_t>(f)];
    std::optional<Extended> bekannt;
    if (text == zuletzt.text) bekannt = zuletzt.wert;
    const Pruefung p = eingabe_pruefen(f, text, bekannt);
    if (!p.ok) {
      e = {false, {{p.art, p.meldung}}};
      return;
    }
    if (f == Feld::freq || f == Feld::omega) frequenz_gegeben_ = true;
    switch (speichern(f, p.wert, z_)) {
      case Folge::Normieren: normieren_werte(z_); break;
      case Folge::Elementpanels: elementpanels_wechseln(); break;
      case Folge::Keine: break;
    }
    felder_schreiben();
    diagramm_neu();
  });
  return e;
}

Sitzung::Eingabe Sitzung::frequenz_eingeben(const std::string& text) {
  benennen({kKeinText, "f0"});
  Eingabe e;
  ablauf([&] {
    const Pruefung p = eingabe_pruefen(Feld::freq, text);
    if (!p.ok) {
      e = {false, {{p.art, p.meldung}}};
      return;
    }
    // The measured side is known only inside the band.
    const std::shared_ptr<const Messung> m = messung();
    if (m && !z_bei(m->daten, p.wert)) {
      e = {false, {{MessageKind::Error, f0_ausserhalb(*m, p.wert)}}};
      return;
    }
    if (const std::optional<std::string> grund = m ? fast_verlustlos(*m, p.wert) : std::nullopt) {
      e = {false, {{MessageKind::Error, *grund}}};
      return;
    }
    speichern(Feld::freq, p.wert, z_);
    frequenz_gegeben_ = true;
    feld_schreiben(Feld::freq);
    feld_schreiben(Feld::omega);
    if (m) messwerte_setzen(*m);
    normwerte_anwenden();
    melden(aenderung::kNetze | aenderung::kAnsicht);
  });
  return e;
}

// ---- Measured loads ---------------------------------------------------------

std::shared_ptr<const Messung> Sitzung::messung() const {
  if (!messung_ || eingabeart_ != 0 || impedanzart_ != 1 || !frequenz_gegeben_) return nullptr;
  const std::optional<Komplex> z = z_bei(messung_->daten, z_.freq);
  if (!z) return nullptr;
  const bool aus = messung_->seite == Messseite::Aus;
  if ((aus ? z_.R_aus : z_.R_ein) != z->real() || (aus ? z_.X_aus : z_.X_ein) != z->imag()) return nullptr;
  return messung_;
}

void Sitzung::messwerte_setzen(const Messung& m) {
  const Komplex w = *z_bei(m.daten, z_.freq);
  const bool aus = m.seite == Messseite::Aus;
  (aus ? z_.R_aus : z_.R_ein) = w.real();
  (aus ? z_.X_aus : z_.X_ein) = w.imag();
  const bool normiert = sichtbar(T::NormierteWerte);
  if (normiert) normieren_werte(z_);
  felder_schreiben();
  if (!normiert) return;
  const bool berechnet = z_.netze_berechnet;
  const int netz = z_.draw_paths ? z_.netz_gewaehlt : 0;
  // The chart shows what it showed, for the new values.
  const Bildinhalt::Art art = art_;
  const int gezeigt = netz_;
  if (art == Bildinhalt::Art::Toleranz) {
    // The tolerance mode keeps its locks and shows the cloud of the same
    // network, computed again; no path, no card.
    if (berechnet) berechnen();
    for (const Teil x : toleranz_sperrliste()) t(x).aktiv = false;
    for (int k = 1; k <= 4; ++k) t(toleranzbild_teil(k)).aktiv = !z_.tol_none && z_.netze.gilt(k);
    if (z_.netze_berechnet && z_.netze.gilt(gezeigt))
      anzeigen(Bildinhalt::Art::Toleranz, gezeigt);
    else
      diagramm_neu();
    return;
  }
  if (art == Bildinhalt::Art::Diagramm) {
    diagramm_neu();
    return;
  }
  eintragen();
  if (berechnet) wieder_berechnen(netz);
}

Meldungen Sitzung::wieder_berechnen(int netz) {
  Meldungen m = berechnen();
  if (z_.netze.gilt(netz))
    for (Meldung& x : netz_zeigen(netz, karte_normiert_)) m.push_back(std::move(x));
  return m;
}

std::string Sitzung::f0_ausserhalb(const Messung& m, Extended f0) const {
  // As many digits as tell f0 from the band's ends: 399999999 Hz is not
  // "400.0 MHz". Four where they do.
  const auto gleich = [&](int n) {
    const std::string t = wert_text(f0, "Hz", n);
    return t == wert_text(m.daten.punkte.front().f, "Hz", n) || t == wert_text(m.daten.punkte.back().f, "Hz", n);
  };
  int n = 4;
  while (n < 18 && gleich(n)) ++n;
  return texte::f0_ausserhalb(wert_text(f0, "Hz", n), messbereich_text(m.daten, n), m.daten.name);
}

Sitzung::Eingabe Sitzung::messung_laden(Messung m, const std::string& f0) {
  benennen({texte::kSchrittMessung, ""});
  Eingabe e;
  ablauf([&] {
    if (f0.find_first_not_of(" \t") == std::string::npos) {
      e = {false, {{MessageKind::Error, texte::kF0Fehlt}}};
      return;
    }
    const Pruefung pf = eingabe_pruefen(Feld::freq, f0);
    if (!pf.ok) {
      e = {false, {{pf.art, pf.meldung}}};
      return;
    }
    const std::optional<Komplex> gemessen = z_bei(m.daten, pf.wert);
    if (!gemessen) {
      e = {false, {{MessageKind::Error, f0_ausserhalb(m, pf.wert)}}};
      return;
    }
    // The design as the user would type it into the technical entry.
    Entwurf d = entwurf();
    Zustand& w = d.werte;
    // The other side keeps what it shows in Ohm: in normalised entry
    // against the file's Rb, in element entry as its pair gives it at f0.
    if (d.art == Eingabeart::Normiert) {
      w.R_aus = w.r_aus * m.daten.rb;
      w.X_aus = w.x_aus * m.daten.rb;
      w.R_ein = w.r_ein * m.daten.rb;
      w.X_ein = w.x_ein * m.daten.rb;
    } else if (d.art != Eingabeart::Technisch) {
      Zustand bei_f0 = w;
      speichern(Feld::freq, pf.wert, bei_f0);
      if (const Umrechnung u = elemente_umrechnen(bei_f0); u.ok) {
        w.R_aus = u.R_aus;
        w.X_aus = u.X_aus;
        w.R_ein = u.R_ein;
        w.X_ein = u.X_ein;
      }
    }
    const bool aus = m.seite == Messseite::Aus;
    (aus ? w.R_aus : w.R_ein) = gemessen->real();
    (aus ? w.X_aus : w.X_ein) = gemessen->imag();
    w.Rb = m.daten.rb;
    speichern(Feld::freq, pf.wert, w);
    const std::string f0_text = wert_text(pf.wert, "Hz", 4);
    for (const Feld f : {aus ? Feld::R_aus : Feld::R_ein, aus ? Feld::X_aus : Feld::X_ein, Feld::Rb}) {
      const Pruefung p = eingabe_pruefen(f, zirkulon::feldtext(f, w), feldwert(f, w));
      if (!p.ok) {
        e = {false, {{p.art, texte::messwert_abgelehnt(m.daten.name, f0_text, p.meldung)}}};
        return;
      }
    }
    if (const std::optional<std::string> grund = fast_verlustlos(m, pf.wert)) {
      e = {false, {{MessageKind::Error, *grund}}};
      return;
    }
    // The other side as it stood may not pass the technical entry's
    // checks (an element pair that gives no impedance): its start values.
    for (const Feld f : {aus ? Feld::R_ein : Feld::R_aus, aus ? Feld::X_ein : Feld::X_aus})
      if (!eingabe_pruefen(f, zirkulon::feldtext(f, w), feldwert(f, w)).ok) {
        Zustand start;
        startwerte_setzen(start);
        speichern(f, feldwert(f, start), w);
      }
    d.art = Eingabeart::Technisch;
    d.umgerechnet = d.normiert = d.markiert = d.berechnet = false;
    d.netzwerk = 0;
    d.frequenz_gegeben = true;
    d.messung = std::make_shared<const Messung>(std::move(m));
    // Like opening a design: the measured one is the one to keep.
    if (uebung_.aktiv) uebung_schliessen();
    entwurf_laden(d);
    // The user chose the measurement to see it.
    if (!z_.ansicht.messkurve) {
      z_.ansicht.messkurve = true;
      melden(aenderung::kAnsicht);
    }
  });
  return e;
}

FrequenzgangArt Sitzung::frequenzgang_art() const {
  return {elementeingabe(), frequenzgang_normiert(), normwerte_moeglich() ? normreihe_ : 0};
}

Messbandart Sitzung::messband_art() const { return {z_.ansicht.normreihe, bandpegel_}; }

Sitzung::Eingabe Sitzung::bandpegel_eingeben(const std::string& text) {
  benennen({texte::kSchrittPegel, ""});
  Eingabe e;
  ablauf([&] {
    std::string kopie = text;
    std::replace(kopie.begin(), kopie.end(), ',', '.');
    const Gelesen g = zahl_lesen(kopie);
    if (g.status != LeseStatus::Ok) {
      e = {false,
           {{MessageKind::Error, g.status == LeseStatus::KeineZahl ? texte::keine_zulaessige_zahl(kopie)
                                                                   : texte::unzulaessige_zeichen(kopie)}}};
      return;
    }
    if (!(g.wert > 0 && g.wert <= 100)) {
      e = {false, {{MessageKind::Error, texte::kBandpegelBereich}}};
      return;
    }
    if (bandpegel_ == g.wert) return;
    bandpegel_ = g.wert;
    melden(aenderung::kNetze);
  });
  return e;
}

void Sitzung::feld_betreten() {
  benennen({texte::kSchrittBetreten, ""}, Offen::Betreten, Offen::Betreten);
  ablauf([&] {
    verbergen({T::NetzeNormiert, T::NetzeTechnisch});
    karten_verbergen();
    if (!z_.norm_input) verbergen({T::NormierteWerte});
    z_.netze_berechnet = false;
    z_.draw_paths = false;
    z_.netz_gewaehlt = 0;
    melden(aenderung::kNetze);
  });
}

void Sitzung::eingabeart_waehlen(int item) {
  benennen({texte::kSchrittEingabeart, ""});
  ablauf([&] {
    if (!aufgabe_fest()) eingabeart_setzen(item);
  });
}

void Sitzung::eingabeart_setzen(int item) {
  {
    eingabeart_ = item;
    verbergen({T::VerhaeltnisWahl, T::Verhaeltnisse, T::NetzeTechnisch, T::NetzeNormiert, T::NormierteWerte,
               T::TechnischeWerte, T::Elemente, T::Frequenz});
    elementart_aus_ = elementart_ein_ = -1;
    karten_verbergen();
    diagramm_neu();
    zeigen(T::Impedanzart, Stufe::Gewaehlt);
    if (item == 0) {
      zeigen(T::NormierteWerte, Stufe::Gewaehlt);
    } else if (item == 1 || item == 2) {
      zeigen(T::Elemente, Stufe::Gewaehlt);
      t(T::Frequenz).oben = oben(T::Frequenz, Stufe::Gewaehlt);
      for (const Teil x : {T::ElementartAus, T::ElementartEin, T::Umrechnen}) zeigen(x);
      gruppen_reihe_ = item == 1;
      z_.series_elements = item == 1;
    }
    if (elementart_aus_ < 0 || elementart_ein_ < 0) t(T::Umrechnen).aktiv = false;
    normwerte_anwenden();
    melden(aenderung::kNetze);
  }
}

void Sitzung::impedanzart_waehlen(int item) {
  benennen({texte::kSchrittEingabeart, ""});
  ablauf([&] {
    if (!aufgabe_fest()) impedanzart_setzen(item);
  });
}

void Sitzung::impedanzart_setzen(int item) {
  {
    impedanzart_ = item;
    if (item == 0) {
      zeigen(T::NormierteWerte, Stufe::Gewaehlt);
      for (const Teil x : {T::FeldRAus, T::FeldXAus, T::FeldREin, T::FeldXEin}) t(x).aktiv = true;
      z_.norm_input = true;
      verbergen({T::TechnischeWerte});
    } else {
      zeigen(T::TechnischeWerte, Stufe::Gewaehlt);
      verbergen({T::NormierteWerte});
      z_.norm_input = false;
    }
    diagramm_neu();
    z_.draw_paths = false;
    z_.netz_gewaehlt = 0;
    verbergen({T::VerhaeltnisWahl, T::Verhaeltnisse, T::Toleranzen, T::NetzeNormiert, T::NetzeTechnisch});
    for (int k = 1; k <= 4; ++k) {
      t(netz_normiert_teil(k)).aktiv = false;
      t(netz_technisch_teil(k)).aktiv = false;
    }
    karten_verbergen();
    z_.netze_berechnet = false;
    normwerte_anwenden();
    melden(aenderung::kNetze);
  }
}

void Sitzung::elementart_waehlen(bool aus, int item) {
  benennen({texte::kSchrittElementart, ""});
  ablauf([&] {
    verbergen({T::NetzeTechnisch, T::NetzeNormiert, T::NormierteWerte, T::TechnischeWerte});
    zeigen(T::Elemente);
    verbergen({T::Frequenz});
    const bool mit_L = item == 0;
    if (aus) {
      elementart_aus_ = item;
      z_.za_with_L = mit_L;
      zeigen(T::WiderstandAus);
      zeigen(T::BlindelementAus);
      feld_schreiben(Feld::Ra_el);
      feld_schreiben(Feld::LCa_el);
    } else {
      elementart_ein_ = item;
      z_.ze_with_L = mit_L;
      zeigen(T::WiderstandEin);
      zeigen(T::BlindelementEin);
      feld_schreiben(Feld::Re_el);
      feld_schreiben(Feld::LCe_el);
    }
    if (elementart_aus_ >= 0 && elementart_ein_ >= 0) {
      zeigen(T::Frequenz, Stufe::ElementeGewaehlt);
      t(T::Umrechnen).aktiv = true;
    }
  });
}

Meldungen Sitzung::umrechnen() {
  benennen({texte::kSchrittUmrechnen, ""});
  Meldungen m;
  ablauf([&] {
    const Umrechnung u = elemente_umrechnen(z_);
    if (!u.ok) {
      m.push_back({MessageKind::Error, u.fehler});
      return;
    }
    z_.R_aus = u.R_aus;
    z_.X_aus = u.X_aus;
    z_.R_ein = u.R_ein;
    z_.X_ein = u.X_ein;
    zeigen(T::TechnischeWerte, Stufe::Umgerechnet);
    for (const Feld f : {Feld::R_aus, Feld::X_aus, Feld::R_ein, Feld::X_ein}) feld_schreiben(f);
  });
  return m;
}

void Sitzung::normieren() {
  benennen({texte::kSchrittNormieren, ""});
  ablauf([&] {
    for (const Teil x : {T::FeldRAus, T::FeldXAus, T::FeldREin, T::FeldXEin}) t(x).aktiv = false;
    normieren_werte(z_);
    felder_schreiben();
    if (eingabeart_ == 0)
      zeigen(T::NormierteWerte, Stufe::NormiertImpedanzen);
    else if (elementeingabe())
      zeigen(T::NormierteWerte, Stufe::NormiertElemente);
  });
}

// ---- Chart and networks -----------------------------------------------------

Meldungen Sitzung::eintragen() {
  benennen({texte::kSchrittEintragen, ""});
  Meldungen m;
  ablauf([&] {
    for (const Hinweis& h : markier_hinweise(z_)) {
      m.push_back({h.art, h.text});
      if (h.art == MessageKind::Error) return;
    }
    anzeigen(Bildinhalt::Art::Markiert, 0);
  });
  return m;
}

// The network buttons, and the solver on the current input. A run on the
// input of the last one gives the same record, so it is taken from there.
Meldungen Sitzung::netze_rechnen() {
  Meldungen m;
  zeigen(T::NetzeNormiert);
  if (!z_.norm_input) zeigen(T::NetzeTechnisch);
  const bool aktuell = loesung_ && z_.netze.aus.real() == z_.r_aus && z_.netze.aus.imag() == z_.x_aus &&
                       z_.netze.ein.real() == z_.r_ein && z_.netze.ein.imag() == z_.x_ein &&
                       z_.netze.form == z_.netzform && z_.netze.z0_leitung == z_.z0_leitung &&
                       z_.netze.z0_stich == z_.z0_stich;
  if (!aktuell) loesung_ = netze_loesen(z_);
  for (int k = 1; k <= 4; ++k) {
    t(netz_normiert_teil(k)).aktiv = z_.netze.gilt(k);
    t(netz_technisch_teil(k)).aktiv = z_.netze.gilt(k);
  }
  if (loesung_->status == LoeseStatus::UngueltigeEingabe) m.push_back({MessageKind::Error, texte::kNichtBerechenbar});
  return m;
}

namespace {

bool zwischen(Teil x, Teil erster, Teil letzter) {
  return static_cast<int>(x) >= static_cast<int>(erster) && static_cast<int>(x) <= static_cast<int>(letzter);
}

// What would change a practice's task.
bool aendert_aufgabe(Teil x) {
  return x == T::Eingabeart || x == T::Impedanzart || x == T::Normieren || x == T::Umrechnen ||
         zwischen(x, T::FeldRAus, T::FeldRb);
}

// What would show a practice's answer.
bool zeigt_antwort(Teil x) {
  return x == T::Berechnen || zwischen(x, T::NetzNormiert1, T::Toleranzbild4) ||
         zwischen(x, T::MenueVerhaeltnisse, T::MenueUebungsblatt);
}

}  // namespace

bool Sitzung::bedienbar(Teil x) const {
  if (!teil(x).aktiv) return false;
  if (aufgabe_fest() && aendert_aufgabe(x)) return false;
  return !(antwort_gesperrt() && zeigt_antwort(x));
}

Meldungen Sitzung::berechnen() {
  benennen({texte::kSchrittBerechnen, ""});
  Meldungen m;
  ablauf([&] {
    if (antwort_gesperrt()) return;
    if (eingabeart_ == 0) {
      zeigen(T::NetzeNormiert);
      if (z_.norm_input) {
        zeigen(T::NetzeNormiert, Stufe::RechnenNormiert);
      } else {
        zeigen(T::NetzeNormiert, Stufe::RechnenTechnisch);
        zeigen(T::NetzeTechnisch, Stufe::RechnenTechnisch);
      }
    } else {
      zeigen(T::NetzeNormiert, Stufe::RechnenElemente);
      zeigen(T::NetzeTechnisch, Stufe::RechnenElemente);
    }
    m = netze_rechnen();
    // A refused run leaves the program as if nothing had been computed.
    z_.netze_berechnet = loesung_->status == LoeseStatus::Ok;
    if (loesung_->z_equal) m.push_back({MessageKind::Information, texte::kGleicheImpedanzen});
    form_melden(m);
    // A path shown before is drawn again over the chart as it stands.
    if (z_.draw_paths && z_.netz_gewaehlt >= 1 && z_.netz_gewaehlt <= 4 && art_ != Bildinhalt::Art::Toleranz)
      anzeigen(Bildinhalt::Art::Netz, z_.netz_gewaehlt);
    melden(aenderung::kNetze);
  });
  return m;
}

// Network k chosen: its path on the chart, on the record of the input.
Meldungen Sitzung::netz_waehlen(int k) {
  z_.netz_gewaehlt = static_cast<std::uint8_t>(k);
  z_.draw_paths = true;
  anzeigen(Bildinhalt::Art::Netz, k);
  return netze_rechnen();
}

Meldungen Sitzung::netz_zeigen(int k, bool karte_normiert) {
  benennen({kKeinText, "NW " + std::to_string(k)});
  Meldungen m;
  ablauf([&] {
    karte_normiert_ = karte_normiert;
    m = netz_waehlen(k);
    nur_karte(k);
    melden(aenderung::kKarte);
  });
  return m;
}

// ---- Ratios, tolerances, overview -------------------------------------------

Meldungen Sitzung::verhaeltnisse_berechnen() {
  if (!z_.netze_berechnet) return {{MessageKind::Confirmation, texte::kVerhaeltnisseErstNachBerechnung}};
  if (z_.netzform != 0) return {{MessageKind::Information, texte::kNurFuerLGlieder}};
  verbergen({T::Toleranzen});
  zeigen(T::VerhaeltnisWahl);
  // A button only for a network that has a solution.
  for (int k = 1; k <= 4; ++k) {
    t(verhaeltnis_teil(k)).sichtbar = true;
    t(verhaeltnis_teil(k)).aktiv = z_.netze.gilt(k);
  }
  return {};
}

Meldungen Sitzung::verhaeltnisse_zeigen() {
  Meldungen m;
  ablauf([&] {
    if (!antwort_gesperrt()) m = verhaeltnisse_berechnen();
  });
  return m;
}

Meldungen Sitzung::verhaeltnis_zeigen(int k) {
  benennen({kKeinText, "NW " + std::to_string(k)});
  Meldungen m;
  ablauf([&] {
    m = netz_waehlen(k);
    // The ratios shown are those of the run just made; a network that has
    // no solution there has none to show.
    if (!z_.netze.gilt(k)) {
      verbergen({T::Verhaeltnisse});
      t(verhaeltnis_teil(k)).aktiv = false;
      return;
    }
    zeigen(T::Verhaeltnisse);
    verhaeltnis_texte_schreiben(k);
  });
  return m;
}

void Sitzung::verhaeltnis_texte_schreiben(int k) {
  const int s = l_struktur(z_.netze[k].netz);
  const std::array<std::string, 4> zeilen = verhaeltnis_zeilen(z_, k, true);
  verhaeltnis_texte_ = {texte::verhaeltnis_kopf(k),
                        texte::verhaeltnis_struktur(s),
                        texte::verhaeltnis_leiter(s),
                        zeilen[0],
                        zeilen[1],
                        zeilen[2],
                        zeilen[3]};
  verhaeltnis_netz_ = k;
}

// What the model keeps as text, written again in the language now chosen;
// every view shows itself again.
void Sitzung::sprache_gewechselt() {
  ablauf([&] {
    if (verhaeltnis_netz_ != 0 && teil(T::Verhaeltnisse).sichtbar) verhaeltnis_texte_schreiben(verhaeltnis_netz_);
    if (uebung_.aktiv && uebung_.aufgabe) {
      if (urteil_ == UrteilArt::Loesung)
        uebung_.urteil = loesung_text(*uebung_.aufgabe, uebung_.technisch);
      else if (urteil_ == UrteilArt::Antwort && uebung_.ergebnis && versuch_)
        uebung_.urteil = urteil_text(*uebung_.aufgabe, uebung_.technisch, versuch_->antwort, *uebung_.ergebnis);
    }
    melden(aenderung::kSpalte | aenderung::kDiagramm | aenderung::kKarte | aenderung::kUebersicht |
           aenderung::kAnsicht | aenderung::kDatei | aenderung::kUebung | aenderung::kSprache);
  });
}

void Sitzung::verhaeltnisse_schliessen() {
  ablauf([&] { verbergen({T::Verhaeltnisse, T::VerhaeltnisWahl}); });
}

// The input the tolerance mode locks, by the input kind.
std::vector<Teil> Sitzung::toleranz_sperrliste() const {
  std::vector<Teil> l{T::Eingabeart, T::Impedanzart, T::NetzeNormiert, T::Eintragen};
  for (int k = 1; k <= 4; ++k) l.push_back(netz_normiert_teil(k));
  if (z_.norm_input) {
    for (const Teil x : {T::NormierteWerte, T::FeldRAus, T::FeldXAus, T::FeldREin, T::FeldXEin, T::Berechnen})
      l.push_back(x);
  } else {
    for (const Teil x :
         {T::TechnischeWerte, T::FeldRAusOhm, T::FeldXAusOhm, T::FeldREinOhm, T::FeldXEinOhm, T::FeldRb, T::Normieren})
      l.push_back(x);
  }
  return l;
}

Meldungen Sitzung::toleranz_beginnen() {
  benennen({texte::kSchrittToleranz, ""});
  Meldungen m;
  ablauf([&] {
    if (antwort_gesperrt()) return;
    diagramm_neu();
    verbergen({T::Verhaeltnisse, T::VerhaeltnisWahl});
    if (!z_.netze_berechnet) {
      m.push_back({MessageKind::Confirmation, texte::kToleranzErstNachBerechnung});
      return;
    }
    toleranzmodus_ = true;
    t(T::MenueVerhaeltnisse).aktiv = false;
    zeigen(T::Toleranzen);
    karten_verbergen();
    for (const Teil x : toleranz_sperrliste()) t(x).aktiv = false;
    if (z_.tol_none)
      for (int k = 1; k <= 4; ++k) t(toleranzbild_teil(k)).aktiv = false;
  });
  return m;
}

void Sitzung::toleranz_beenden() {
  benennen({texte::kSchrittToleranz, ""});
  ablauf([&] {
    diagramm_neu();
    toleranzmodus_ = false;
    verbergen({T::Toleranzen});
    t(T::MenueVerhaeltnisse).aktiv = true;
    for (const Teil x : toleranz_sperrliste()) t(x).aktiv = true;
    // The network buttons only for networks that have a solution.
    for (int k = 1; k <= 4; ++k) t(netz_normiert_teil(k)).aktiv = z_.netze.gilt(k);
  });
}

void Sitzung::toleranz_gruppe(int gruppe) {
  static constexpr Extended Zustand::*kToleranzen[] = {&Zustand::tol_f, &Zustand::tol_ra, &Zustand::tol_xa,
                                                       &Zustand::tol_x1, &Zustand::tol_x2};
  diagramm_neu();
  const Extended tol = toleranz_aus_index(toleranzwahl_[static_cast<std::size_t>(gruppe)]);
  if (tol >= 0) z_.*kToleranzen[gruppe] = tol;
  if (z_.tol_f == 0 && z_.tol_ra == 0 && z_.tol_xa == 0 && z_.tol_x1 == 0 && z_.tol_x2 == 0) {
    z_.tol_none = true;
    for (int k = 1; k <= 4; ++k) t(toleranzbild_teil(k)).aktiv = false;
  } else {
    z_.tol_none = false;
    for (int k = 1; k <= 4; ++k)
      if (z_.netze.gilt(k)) t(toleranzbild_teil(k)).aktiv = true;
  }
}

void Sitzung::toleranz_waehlen(int gruppe, int item) {
  benennen({texte::kSchrittToleranz, ""});
  ablauf([&] {
    toleranzwahl_[static_cast<std::size_t>(gruppe)] = item;
    toleranz_gruppe(gruppe);
  });
}

void Sitzung::toleranzbild_zeigen(int k) {
  benennen({kKeinText, "NW " + std::to_string(k)});
  ablauf([&] { anzeigen(Bildinhalt::Art::Toleranz, k); });
}

Meldungen Sitzung::uebersicht_oeffnen() {
  Meldungen m;
  ablauf([&] {
    if (antwort_gesperrt()) return;
    if (!z_.netze_berechnet) {
      m.push_back({MessageKind::Confirmation, texte::kUebersichtErstNachBerechnung});
      return;
    }
    uebersicht_offen_ = true;
    // The ratio buttons belong to the L-section's ladder.
    if (z_.netzform == 0) m = verhaeltnisse_berechnen();
    // Drawing the cards of the overview leaves the last one's image of the
    // main window showing, as it always did: drawn for these networks, not
    // left from an earlier drawing.
    for (int k = 1; k <= 4; ++k)
      if (z_.netze.gilt(k)) nur_karte(k);
    melden(aenderung::kUebersicht | aenderung::kUebersichtOeffnen | aenderung::kKarte);
  });
  return m;
}

Meldungen Sitzung::frequenzgang_oeffnen() {
  Meldungen m;
  ablauf([&] {
    if (antwort_gesperrt()) return;
    if (!z_.netze_berechnet) {
      m.push_back({MessageKind::Confirmation, texte::kFrequenzgangErstNachBerechnung});
      return;
    }
    frequenzgang_offen_ = true;
    melden(aenderung::kFrequenzgang | aenderung::kNetze);
  });
  return m;
}

void Sitzung::frequenzgang_schliessen() {
  ablauf([&] {
    frequenzgang_offen_ = false;
    melden(aenderung::kFrequenzgang);
  });
}

void Sitzung::uebersicht_geschlossen() {
  ablauf([&] {
    uebersicht_offen_ = false;
    verbergen({T::VerhaeltnisWahl, T::Verhaeltnisse});
    karten_verbergen();
    diagramm_neu();
  });
}

// ---- Dragging and the view ----------------------------------------------------

Meldungen Sitzung::ziehen(int welcher, Extended r, Extended x, bool loslassen) {
  const Offen zug = welcher == 1 ? Offen::ZugAus : Offen::ZugEin;
  benennen({welcher == 1 ? texte::kSchrittZiehenAus : texte::kSchrittZiehenEin, ""}, zug,
           loslassen ? Offen::Nichts : zug);
  Meldungen m;
  ablauf([&] {
    if (!ziehen_moeglich()) return;
    (welcher == 1 ? z_.r_aus : z_.r_ein) = im_feldbereich(welcher == 1 ? Feld::r_aus : Feld::r_ein, r);
    (welcher == 1 ? z_.x_aus : z_.x_ein) = im_feldbereich(welcher == 1 ? Feld::x_aus : Feld::x_ein, x);
    felder_schreiben();
    const bool berechnet = z_.netze_berechnet;
    const int netz = z_.draw_paths ? z_.netz_gewaehlt : 0;
    if (loslassen) {
      m = eintragen();
    } else {
      anzeigen(Bildinhalt::Art::Markiert, 0);
    }
    if (berechnet)
      for (Meldung& x : wieder_berechnen(netz)) m.push_back(std::move(x));
    // Where a line form has no network the chart shows none; a message on
    // every move would stop the drag. It is given once, on release.
    if (!loslassen)
      std::erase_if(m, [](const Meldung& x) {
        return x.text == texte::kStichKeineLoesung.c_str() || x.text == texte::kLambda4BrauchtReellesZEin.c_str();
      });
  });
  return m;
}

void Sitzung::ebene_schalten(bool Ansicht::*ebene, bool an) {
  ablauf([&] {
    if (z_.ansicht.*ebene == an) return;
    z_.ansicht.*ebene = an;
    if (ebene == &Ansicht::alle_netze && an && schritte_) {
      schritte_.reset();
      schritte_melden();
    }
    // Projection writes the card's values larger.
    melden(aenderung::kDiagramm | aenderung::kAnsicht | (ebene == &Ansicht::projektion ? aenderung::kKarte : 0u));
  });
}

// Why the form has no network, where it has none.
void Sitzung::form_melden(Meldungen& m) const {
  if (loesung_->z_ein_komplex)
    m.push_back({MessageKind::Information, texte::kLambda4BrauchtReellesZEin});
  else if (loesung_->keines)
    m.push_back({MessageKind::Information, texte::kStichKeineLoesung});
}

Meldungen Sitzung::netzform_waehlen(int form) {
  benennen({texte::kSchrittNetzform, ""});
  Meldungen m;
  ablauf([&] {
    if (form < 0 || static_cast<std::size_t>(form) >= topologien().size() || form == z_.netzform) return;
    if (uebung_.aktiv) return;
    if (toleranzmodus_ || sichtbar(T::Toleranzen)) toleranz_beenden();
    if (uebersicht_offen_) {
      uebersicht_offen_ = false;
      melden(aenderung::kUebersicht);
    }
    verbergen({T::VerhaeltnisWahl, T::Verhaeltnisse});
    z_.netzform = static_cast<std::uint8_t>(form);
    if (!z_.netze_berechnet) {
      melden(aenderung::kNetze);
      return;
    }
    m = form_neu_loesen();
  });
  return m;
}

// The networks shown solved anew (another form, other lines); the network
// shown stays where the new run has it.
Meldungen Sitzung::form_neu_loesen() {
  Meldungen m = netze_rechnen();
  z_.netze_berechnet = loesung_->status == LoeseStatus::Ok;
  form_melden(m);
  const int k = z_.netz_gewaehlt;
  if (z_.draw_paths && z_.netze.gilt(k)) {
    anzeigen(Bildinhalt::Art::Netz, k);
    if (teil(karte_teil(k)).sichtbar) nur_karte(k);
  } else {
    z_.draw_paths = false;
    z_.netz_gewaehlt = 0;
    nur_karte(0);
    anzeigen(Bildinhalt::Art::Markiert, 0);
  }
  melden(aenderung::kNetze | aenderung::kKarte | aenderung::kDiagramm);
  return m;
}

Meldungen Sitzung::leitungsdaten_setzen(Extended z0_leitung, Extended z0_stich, Extended v) {
  benennen({texte::kSchrittLeitungsdaten, ""});
  Meldungen m;
  ablauf([&] {
    if (uebung_.aktiv) return;
    for (const Leitungsfehler f : {z0_pruefen(z0_leitung), z0_pruefen(z0_stich), verkuerzung_pruefen(v)}) {
      if (f == Leitungsfehler::Keiner) continue;
      m.push_back({MessageKind::Error, leitungsfehler_text(f)});
      return;
    }
    const bool andere_leitungen = z0_leitung != z_.z0_leitung || z0_stich != z_.z0_stich;
    if (!andere_leitungen && v == z_.verkuerzung) return;
    z_.z0_leitung = z0_leitung;
    z_.z0_stich = z0_stich;
    z_.verkuerzung = v;
    // The L-section has no lines; v changes only the card's millimetres.
    if (andere_leitungen && z_.netze_berechnet && z_.netzform != 0)
      m = form_neu_loesen();
    else
      melden(aenderung::kKarte | aenderung::kNetze);
  });
  return m;
}

Sitzung::Leitungsfelder Sitzung::leitungsfelder() const {
  const Extended faktor = leitungsdaten_in_ohm() ? z_.Rb : 1;
  return {exakter_text(z_.z0_leitung * faktor), exakter_text(z_.z0_stich * faktor), exakter_text(z_.verkuerzung)};
}

Sitzung::Leitungspruefung Sitzung::leitungsdaten_eingeben(const Leitungsfelder& f) {
  Leitungspruefung r;
  const Extended faktor = leitungsdaten_in_ohm() ? z_.Rb : 1;
  std::array<Extended, 3> werte{};
  const std::array<const std::string*, 3> eingaben{&f.z0_leitung, &f.z0_stich, &f.v};
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    std::string kopie = *eingaben[i];
    std::replace(kopie.begin(), kopie.end(), ',', '.');
    const Gelesen g = zahl_lesen(kopie);
    Leitungsfehler fehler = Leitungsfehler::Keiner;
    if (g.status == LeseStatus::Ok) {
      werte[i] = i < 2 ? g.wert / faktor : g.wert;
      fehler = i < 2 ? z0_pruefen(werte[i]) : verkuerzung_pruefen(werte[i]);
    }
    if (g.status == LeseStatus::Ok && fehler == Leitungsfehler::Keiner) continue;
    r.ok = false;
    r.feld = static_cast<int>(i);
    r.meldungen.push_back({MessageKind::Error, g.status != LeseStatus::Ok ? (g.status == LeseStatus::KeineZahl
                                                                                 ? texte::keine_zulaessige_zahl(kopie)
                                                                                 : texte::unzulaessige_zeichen(kopie))
                                                                          : std::string(leitungsfehler_text(fehler))});
    return r;
  }
  r.meldungen = leitungsdaten_setzen(werte[0], werte[1], werte[2]);
  return r;
}

void Sitzung::diagramm_waehlen(Diagrammart d) {
  ablauf([&] {
    if (z_.ansicht.diagramm == d) return;
    z_.ansicht.diagramm = d;
    // Readers of the chart (dragging, the readout) map with it at once.
    geometrie_setzen(z_);
    melden(aenderung::kDiagramm | aenderung::kAnsicht);
  });
}

void Sitzung::ausschnitt_waehlen(int ausschnitt) {
  ablauf([&] {
    if (ausschnitt != 100 && ausschnitt != 50 && ausschnitt != 20) return;
    if (z_.ansicht.ausschnitt == ausschnitt) return;
    z_.ansicht.ausschnitt = ausschnitt;
    geometrie_setzen(z_);
    melden(aenderung::kDiagramm | aenderung::kAnsicht);
  });
}

void Sitzung::ansicht_setzen(const Ansicht& a) {
  ablauf([&] {
    const int reihe = z_.ansicht.normreihe;
    z_.ansicht = a;
    if (a.ausschnitt != 100 && a.ausschnitt != 50 && a.ausschnitt != 20) z_.ansicht.ausschnitt = 100;
    geometrie_setzen(z_);
    z_.ansicht.normreihe = reihe;
    normreihe_ = a.normreihe;
    normwerte_anwenden();
    melden(aenderung::kDiagramm | aenderung::kAnsicht);
  });
}

void Sitzung::normreihe_waehlen(int reihe) {
  ablauf([&] {
    normreihe_ = reihe;
    normwerte_anwenden();
    melden(aenderung::kAnsicht);
  });
}

// ---- Designs and files --------------------------------------------------------

Entwurf Sitzung::entwurf() const {
  Entwurf e;
  if (elementeingabe())
    e.art = eingabeart_ == 1 ? Eingabeart::Reihe : Eingabeart::Parallel;
  else
    e.art = impedanzart_ == 1 ? Eingabeart::Technisch : Eingabeart::Normiert;
  e.werte = z_;
  for (std::size_t i = 0; i < e.toleranzen.size(); ++i) e.toleranzen[i] = std::max(0, toleranzwahl_[i]);
  const bool elemente = e.art == Eingabeart::Reihe || e.art == Eingabeart::Parallel;
  e.umgerechnet = elemente && sichtbar(T::TechnischeWerte);
  // Element pairs are normalised only once converted: the normalised panel
  // that "normiert" shows before that holds values left over from before.
  e.normiert = e.art != Eingabeart::Normiert && sichtbar(T::NormierteWerte) && (!elemente || e.umgerechnet);
  // Marking and computing belong to the normalised values: where a later
  // entry has hidden them, those steps are undone for the design.
  const bool schritte = e.art == Eingabeart::Normiert ? sichtbar(T::NormierteWerte) : e.normiert;
  e.berechnet = schritte && z_.netze_berechnet;
  // A network counts as shown only where it exists: a new computation may
  // have left the selection on a network without a solution. A network
  // still chosen is shown again with its markers, also where the chart was
  // drawn bare since (after the tolerance mode, say).
  const int k = z_.netz_gewaehlt;
  e.netzwerk = e.berechnet && z_.draw_paths && z_.netze.gilt(k) ? k : 0;
  e.markiert = schritte && (art_ != Bildinhalt::Art::Diagramm || e.netzwerk != 0);
  e.frequenz_gegeben = e.art == Eingabeart::Technisch && frequenz_gegeben_;
  e.karte_normiert = karte_normiert_;
  e.messung = messung();
  return e;
}

// As if the user had chosen the mode, typed the values and pressed the
// buttons up to the saved step: the same commands, announced once.
void Sitzung::entwurf_laden(const Entwurf& e) {
  ablauf([&] {
    // The tolerance mode ends, also when the overview has hidden its panel:
    // its locks must not stay on the new design.
    if (toleranzmodus_ || sichtbar(T::Toleranzen)) toleranz_beenden();
    if (uebersicht_offen_) {
      uebersicht_offen_ = false;
      melden(aenderung::kUebersicht);
    }
    verbergen({T::VerhaeltnisWahl, T::Verhaeltnisse});
    // Nothing computed before carries over: the design's own steps follow.
    z_.netze_berechnet = false;
    z_.draw_paths = false;
    z_.netz_gewaehlt = 0;

    for (const Entwurfswert& w : entwurfswerte())
      if (!abgeleitet(e.art, w)) z_.*w.wert = e.werte.*w.wert;
    z_.za_with_L = e.werte.za_with_L;
    z_.ze_with_L = e.werte.ze_with_L;
    z_.netzform = e.werte.netzform;
    z_.z0_leitung = e.werte.z0_leitung;
    z_.z0_stich = e.werte.z0_stich;
    z_.verkuerzung = e.werte.verkuerzung;
    frequenz_gegeben_ = e.frequenz_gegeben;
    messung_ = e.messung;
    for (std::size_t i = 0; i < e.toleranzen.size(); ++i) {
      toleranzwahl_[i] = e.toleranzen[i];
      toleranz_gruppe(static_cast<int>(i));
    }

    const bool elemente = e.art == Eingabeart::Reihe || e.art == Eingabeart::Parallel;
    eingabeart_setzen(elemente ? (e.art == Eingabeart::Reihe ? 1 : 2) : 0);
    if (elemente) {
      elementart_waehlen(true, z_.za_with_L ? 0 : 1);
      elementart_waehlen(false, z_.ze_with_L ? 0 : 1);
    } else {
      impedanzart_setzen(e.art == Eingabeart::Technisch ? 1 : 0);
    }
    felder_schreiben();

    if (elemente && e.umgerechnet) umrechnen();
    const bool normiert = e.art == Eingabeart::Normiert || (e.normiert && (!elemente || e.umgerechnet));
    if (e.art != Eingabeart::Normiert && normiert) normieren();
    // Marking and computing work on normalised values, and their buttons
    // show only with them: a file that claims them without would compute
    // with values left over from before, which no one has seen.
    if (!normiert) return;
    if (e.markiert) eintragen();
    if (e.berechnet) {
      berechnen();
      if (z_.netze.gilt(e.netzwerk)) netz_zeigen(e.netzwerk, e.karte_normiert);
    }
  });
}

void Sitzung::oeffnen(const Entwurf& e, const std::string& pfad) {
  ablauf([&] {
    // The opened design is the one to keep: the practice ends without
    // bringing back the design it replaced.
    if (uebung_.aktiv) uebung_schliessen();
    entwurf_laden(e);
    neuer_verlauf(pfad, entwurf(), true);
    // A design that holds a measurement shows it, as loading one does.
    if (e.messung && !z_.ansicht.messkurve) {
      z_.ansicht.messkurve = true;
      melden(aenderung::kAnsicht);
    }
  });
}

Entwurf Sitzung::eigener_entwurf() const { return uebung_.aktiv && uebung_.vorher ? *uebung_.vorher : entwurf(); }

void Sitzung::gespeichert(const std::string& pfad) {
  ablauf([&] {
    dok_.pfad = pfad;
    dok_.verlauf.gespeichert();
    melden(aenderung::kDatei);
  });
}

bool gleicher_entwurf(const Entwurf& a, const Entwurf& b) {
  if (a.art != b.art || a.toleranzen != b.toleranzen || a.umgerechnet != b.umgerechnet || a.normiert != b.normiert ||
      a.markiert != b.markiert || a.berechnet != b.berechnet || a.netzwerk != b.netzwerk ||
      (a.netzwerk != 0 && a.karte_normiert != b.karte_normiert) ||
      (a.art == Eingabeart::Technisch && a.frequenz_gegeben != b.frequenz_gegeben) ||
      a.werte.netzform != b.werte.netzform || a.werte.z0_leitung != b.werte.z0_leitung ||
      a.werte.z0_stich != b.werte.z0_stich || a.werte.verkuerzung != b.werte.verkuerzung)
    return false;
  const bool elemente = a.art == Eingabeart::Reihe || a.art == Eingabeart::Parallel;
  if (elemente && (a.werte.za_with_L != b.werte.za_with_L || a.werte.ze_with_L != b.werte.ze_with_L)) return false;
  for (const Entwurfswert& w : entwurfswerte())
    if (!abgeleitet(a.art, w) && !(a.werte.*w.wert == b.werte.*w.wert)) return false;
  if (!a.messung != !b.messung) return false;
  return !a.messung || a.messung == b.messung || *a.messung == *b.messung;
}

// ---- Practice ---------------------------------------------------------------

Meldungen Sitzung::aufgabe_stellen(std::uint32_t nummer) {
  Meldungen m;
  ablauf([&] {
    if (!aufgaben_im_bereich(nummer, 1)) {
      m.push_back({MessageKind::Error, texte::aufgabe_ausserhalb()});
      return;
    }
    if (!uebung_.aktiv) {
      uebung_.vorher = entwurf();
      uebung_.aktiv = true;
    }
    uebung_.aufgabe = aufgabe_loesen(nummer);
    aufgabe_laden();
  });
  return m;
}

// The task as a normalised design, marked: fields, markers, nothing solved,
// no answer yet, and the answer locked again.
void Sitzung::aufgabe_laden() {
  uebung_.antwort.reset();
  uebung_.ergebnis.reset();
  uebung_.urteil.clear();
  urteil_ = UrteilArt::Keins;
  uebung_.geloest = false;
  const Aufgabe& a = uebung_.aufgabe->aufgabe.aufgabe;
  Entwurf e;
  e.art = Eingabeart::Normiert;
  e.werte = z_;
  e.werte.r_aus = a.r_aus;
  e.werte.x_aus = a.x_aus;
  e.werte.r_ein = a.r_ein;
  e.werte.x_ein = a.x_ein;
  e.werte.netzform = 0;  // the tasks are L-sections
  e.markiert = true;
  entwurf_laden(e);
  melden(aenderung::kUebung);
}

void Sitzung::uebung_art_waehlen(bool technisch) {
  ablauf([&] {
    if (uebung_.technisch == technisch) return;
    uebung_.technisch = technisch;
    // The same task in the other quantities: asked anew.
    if (uebung_.aktiv && uebung_.aufgabe) aufgabe_laden();
    melden(aenderung::kUebung);
  });
}

std::string Sitzung::aufgabe_text() const {
  return uebung_.aufgabe ? aufgabe_beschreibung(uebung_.aufgabe->aufgabe, uebung_.technisch) : std::string();
}

Sitzung::Antwortpruefung Sitzung::antwort_pruefen(const Antwortfelder& f) {
  Antwortpruefung r;
  ablauf([&] { antwort_werten(f, r); });
  return r;
}

void Sitzung::antwort_werten(const Antwortfelder& f, Antwortpruefung& r) {
  if (!uebung_.aktiv || !uebung_.aufgabe) return;
  const GeloesteAufgabe& g = *uebung_.aufgabe;
  const TechnischeAufgabe& t = g.aufgabe;
  const bool technisch = uebung_.technisch;
  // Read as every entry field of the program reads; parts as the element
  // fields read them.
  std::array<Extended, 2> werte{};
  const std::array<const std::string*, 2> eingaben{&f.laengs, &f.quer};
  for (std::size_t i = 0; i < 2; ++i) {
    const Pruefung p = eingabe_pruefen(technisch ? Feld::LCa_el : Feld::Ra_el, *eingaben[i]);
    if (!p.ok) {
      const char* name = i == 0 ? (technisch ? texte::kFeldLaengs : "x") : (technisch ? texte::kFeldQuer : "b");
      r.ok = false;
      r.meldungen = {{p.art, texte::feld_meldung(name, p.meldung)}};
      r.feld = static_cast<int>(i);
      return;
    }
    werte[i] = p.wert;
  }
  Antwort w{f.struktur, werte[0], werte[1]};
  const TeileAntwort teile{f.struktur, Bauteil{f.laengs_art, werte[0]}, Bauteil{f.quer_art, werte[1]}};
  if (technisch) w = normiert(t, teile);
  const Pruefergebnis p = technisch ? teile_pruefen(t, teile) : zirkulon::antwort_pruefen(t.aufgabe, w);
  aufgabe_laden();
  uebung_.antwort = f;
  uebung_.ergebnis = p;
  uebung_.urteil = urteil_text(g, technisch, w, p);
  urteil_ = UrteilArt::Antwort;
  versuch_ = Versuch{t.aufgabe, w};
  melden(aenderung::kDiagramm);
}

void Sitzung::loesung_zeigen() {
  ablauf([&] {
    if (!uebung_.aktiv || !uebung_.aufgabe) return;
    aufgabe_laden();
    uebung_.geloest = true;
    uebung_.urteil = loesung_text(*uebung_.aufgabe, uebung_.technisch);
    urteil_ = UrteilArt::Loesung;
    berechnen();
    for (int k = 1; k <= 4; ++k)
      if (z_.netze.gilt(k)) {
        netz_zeigen(k, true);
        break;
      }
  });
}

// The practice is over; what it showed goes with it.
void Sitzung::uebung_schliessen() {
  uebung_.aktiv = false;
  uebung_.aufgabe.reset();
  uebung_.antwort.reset();
  uebung_.ergebnis.reset();
  uebung_.urteil.clear();
  urteil_ = UrteilArt::Keins;
  uebung_.geloest = false;
  uebung_.vorher.reset();
  versuch_.reset();
  melden(aenderung::kUebung | aenderung::kDiagramm);
}

void Sitzung::uebung_beenden() {
  ablauf([&] {
    if (!uebung_.aktiv) return;
    const std::optional<Entwurf> vorher = uebung_.vorher;
    uebung_schliessen();
    if (!vorher) return;
    // The values the design's entry derives come back too, so another kind
    // of entry shows what it showed before the practice, not the task.
    for (const Entwurfswert& w : entwurfswerte()) z_.*w.wert = vorher->werte.*w.wert;
    entwurf_laden(*vorher);
  });
}

Schnappschuss Sitzung::schnappschuss() const {
  Schnappschuss s{entwurf(), dok_.pfad, geaendert(), std::nullopt};
  if (uebung_.aktiv && uebung_.aufgabe)
    s.uebung = Schnappschuss::Uebung{uebung_.aufgabe->aufgabe.aufgabe.nummer, uebung_.technisch, uebung_.geloest,
                                     uebung_.vorher, uebung_.antwort};
  return s;
}

// As the old program had it: the design as it was on screen, its file and
// whether it had unsaved changes, and a practice over the design it
// replaced, with its last answer graded again or its solution.
void Sitzung::uebernehmen(const Schnappschuss& s) {
  ablauf([&] {
    if (uebung_.aktiv) uebung_schliessen();
    entwurf_laden(s.entwurf);
    // The practice's task is not the user's design: the history begins at
    // the design it replaced.
    const bool mit_uebung = s.uebung && aufgaben_im_bereich(s.uebung->nummer, 1);
    neuer_verlauf(s.datei, mit_uebung && s.uebung->vorher ? *s.uebung->vorher : entwurf(), !s.geaendert);
    if (!mit_uebung) return;
    uebung_.aktiv = true;
    uebung_.technisch = s.uebung->technisch;
    uebung_.vorher = s.uebung->vorher;
    uebung_.aufgabe = aufgabe_loesen(s.uebung->nummer);
    melden(aenderung::kUebung);
    if (s.uebung->geloest) {
      uebung_.geloest = true;
      uebung_.urteil = loesung_text(*uebung_.aufgabe, uebung_.technisch);
      urteil_ = UrteilArt::Loesung;
    } else if (s.uebung->antwort) {
      Antwortpruefung r;
      antwort_werten(*s.uebung->antwort, r);
    }
  });
}

// ---- Drawing ------------------------------------------------------------------

bool diagramm_malen(const Sitzung& s, Canvas& c) {
  const bool ganz = diagramm_inhalt_zeichnen(s.zustand(), c, s.bildinhalt());
  if (s.versuch()) versuch_zeichnen(s.zustand(), c, s.versuch()->aufgabe, s.versuch()->antwort);
  return ganz;
}

int marker_bei(const Sitzung& s, Punkt p) {
  constexpr int kGreifweite = 7;  // pixels around a marker that grab it
  if (!s.ziehen_moeglich()) return 0;
  const Zustand& z = s.zustand();
  int treffer = 0, bester = kGreifweite + 1;
  for (const int welcher : {1, 2}) {
    try {
      const Punkt m = welcher == 1 ? diagramm_punkt(z, z.r_aus, z.x_aus) : diagramm_punkt(z, z.r_ein, z.x_ein);
      const int abstand = std::max(std::abs(m.x - p.x), std::abs(m.y - p.y));
      if (abstand < bester) {
        bester = abstand;
        treffer = welcher;
      }
    } catch (const PixelBereichsfehler&) {
    }
  }
  return treffer;
}

}  // namespace zirkulon
