#pragma once

// The networks against a measured impedance across the measurement's band:
// the input impedance at every measured frequency, |Gamma| and return loss,
// the bands where the return loss stays at or above a level, and a ranking.
// The networks' parts are fixed at f0; the load between measured points is
// never needed, because everything is evaluated on the measured frequencies.
#include <optional>
#include <string>
#include <vector>

#include "core/response/frequenzgang.h"
#include "core/state/messdaten.h"

namespace zirkulon {

// One frequency of the band. At f0 the state's impedance is the measured
// one (taken from the file there), so where f0 was not measured it enters as
// a point of its own, not measured, and every band around f0 starts there.
struct Bandpunkt {
  Extended f = 0;        // Hz
  bool gemessen = true;  // false for f0 between two measured points
  Komplex z_in{0, 0};    // the input impedance through the network, normalised
  Komplex z_ein{0, 0};   // what it is matched to at f, normalised
  Extended gamma = 0;    // |Gamma| as reflexion() gives it
  Extended db = 0;       // return loss, 300 dB for an exact match
};

struct Bandverlauf {
  std::vector<Bandpunkt> punkte;  // increasing f
  // The point at f0; none where f0 lies outside the measured band.
  std::optional<std::size_t> bei_f0;
};

// The measured impedance normalised by the state's Rb.
Komplex normiert(const Messpunkt& p, Extended rb);

// Network r (ideal, or the standard-value network for reihe 12 or 24; 0 for
// ideal parts) at every measured frequency, with the measured impedance on
// the chosen side; the state supplies f0, Rb and the other side.
Bandverlauf bandverlauf(const Zustand& z, const Realisierung& r, const Messdaten& m, Messseite seite, int reihe = 0);

// A contiguous stretch of the band where the return loss stays at or above
// the level. Its edges lie between a point inside and one outside and are
// interpolated linearly in |Gamma| over f: near a match |Gamma| grows about
// linearly with the distance from it, while its logarithm, the return loss,
// runs off to infinity there. An edge at the first or last measured
// frequency is open: the band may go on beyond the measurement.
struct Band {
  Extended unten = 0, oben = 0;  // Hz
  bool unten_offen = false, oben_offen = false;
  Extended breite() const { return oben - unten; }
};

struct Baender {
  std::vector<Band> alle;            // every stretch, increasing f
  std::optional<std::size_t> um_f0;  // the one that holds f0, if any
};
Baender baender(const Bandverlauf& v, Extended pegel);

// Everything the band table shows of one network.
struct Bandzahlen {
  int netz = 0;
  Bandverlauf verlauf;
  Baender b10, b20;                   // at 10 dB and 20 dB
  Baender eigen;                      // at the level the user gave
  Extended pegel = 10;                // that level, dB
  Extended schlechteste_db = 0;       // the lowest return loss across the whole file
  Extended schlechteste_im_band = 0;  // the lowest inside the band at the user's level around f0
};

// The figures of every valid network, ranked best over the band first: the
// widest band around f0 at the user's level, then the one whose worst
// return loss inside that band is highest, then the widest at 20 dB, then the
// highest worst return loss across the measurement, then the lower network
// number. A network without a band around f0 ranks after
// every network with one.
std::vector<Bandzahlen> bandzahlen(const Zustand& z, const Messdaten& m, Messseite seite, int reihe = 0,
                                   Extended pegel = 10);

// The same for a measurement as the entry follows it.
inline Bandverlauf bandverlauf(const Zustand& z, const Realisierung& r, const Messung& m, int reihe = 0) {
  return bandverlauf(z, r, m.daten, m.seite, reihe);
}
inline std::vector<Bandzahlen> bandzahlen(const Zustand& z, const Messung& m, int reihe = 0, Extended pegel = 10) {
  return bandzahlen(z, m.daten, m.seite, reihe, pegel);
}

// The matched locus for the chart: network r's input impedance at each point
// of the band, normalised, in frequency order (f0 among them, see bei_f0).
std::vector<Komplex> angepasste_ortskurve(const Bandverlauf& v);

// The measured band as "400 MHz … 500 MHz".
std::string messbereich_text(const Messdaten& m, int stellen = 4);

// The level as the table's headings write it: "10", "12.5".
std::string pegel_text(Extended pegel);
// Whether the table has a column for the band at the user's level: not
// at a level it would write as 10 or 20 dB, whose columns are there anyway.
bool pegelspalte(Extended pegel);
// The table's headings at the user's level (texte::band_kopf, without
// the level's column where pegelspalte says so).
std::vector<std::string> bandkopf(Extended pegel);
// One row of the band table for reading, under bandkopf: rank, network,
// the bands around f0 at 10 dB, 20 dB and the user's level (absolute and
// relative to f0; see pegelspalte), that band's edges, its worst return
// loss and the worst across the measurement.
std::vector<std::string> bandzeile(const Zustand& z, const Bandzahlen& b, int rang);

}  // namespace zirkulon
