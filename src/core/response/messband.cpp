/*
 * Computes how well each matching network holds across a measured band and turns the results into
 * table text. bandverlauf pairs every measured impedance with the constant one of the other side
 * and gets reflection and return loss; baender cuts that sequence into stretches at or above a
 * level. bandzahlen runs both for each valid network and ranks them, and bandkopf and bandzeile
 * format the ranking. Points must come in ascending frequency, and z.freq and z.Rb must not be
 * zero.
 */
#include "core/response/messband.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/response/texte.h"

namespace zirkulon {

Komplex normiert(const Messpunkt& p, Extended rb) { return p.z / rb; }

// The values depend on f / z.freq, so the network is built once and evaluated per point. The side
// not measured keeps the state's impedance at every frequency.
Bandverlauf bandverlauf(const Zustand& z, const Realisierung& r, const Messdaten& m, Messseite seite, int reihe) {
  const Realisierung netz = reihe == 0 ? r : mit_normwerten(z, r, reihe);
  const Komplex za0(z.r_aus, z.x_aus), ze0(z.r_ein, z.x_ein);
  const auto punkt = [&](Extended f, bool gemessen, Komplex za, Komplex ze) {
    Bandpunkt p;
    p.f = f;
    p.gemessen = gemessen;
    p.z_in = eingang_mit(netz, za, f / z.freq);
    p.z_ein = ze;
    p.gamma = reflexion(p.z_in, ze);
    p.db = db_aus_reflexion(p.gamma);
    return p;
  };
  Bandverlauf v;
  v.punkte.reserve(m.punkte.size() + 1);
  // Outside the measured band no f0 point is added and bei_f0 stays unset. An added point thus
  // never comes first or last: with 90 and 110 MHz measured and f0 at 100 MHz, it gets index 1.
  const bool im_band = !m.punkte.empty() && m.punkte.front().f <= z.freq && z.freq <= m.punkte.back().f;
  for (const Messpunkt& mp : m.punkte) {
    // f0 not measured: the state's impedances there, between its neighbours.
    if (im_band && !v.bei_f0 && mp.f > z.freq) {
      v.bei_f0 = v.punkte.size();
      v.punkte.push_back(punkt(z.freq, false, za0, ze0));
    }
    if (mp.f == z.freq) v.bei_f0 = v.punkte.size();
    const Komplex gemessen = normiert(mp, z.Rb);
    v.punkte.push_back(
        punkt(mp.f, true, seite == Messseite::Aus ? gemessen : za0, seite == Messseite::Ein ? gemessen : ze0));
  }
  return v;
}

// Bands are maximal runs of points with db >= pegel, in ascending frequency.
Baender baender(const Bandverlauf& v, Extended pegel) {
  Baender b;
  const std::vector<Bandpunkt>& p = v.punkte;
  const Extended g_pegel = std::pow(static_cast<Extended>(10), -pegel / 20);
  // Where |Gamma| reaches the level between a point inside (a) and one
  // outside (b).
  const auto kante = [&](const Bandpunkt& a, const Bandpunkt& aussen) {
    // Interpolates linearly in |Gamma|, not in dB. At 10 dB the level is 0.316: with 0.2 at 100
    // MHz inside and 0.4 at 110 MHz outside, t is 0.58 and the edge 105.8 MHz. The same formula
    // serves the lower edge, where the frequency difference is negative.
    const Extended t = std::clamp((g_pegel - a.gamma) / (aussen.gamma - a.gamma), Extended(0), Extended(1));
    return a.f + (aussen.f - a.f) * t;
  };
  for (std::size_t i = 0; i < p.size();) {
    // Negated so that a NaN counts as outside.
    if (!(p[i].db >= pegel)) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j + 1 < p.size() && p[j + 1].db >= pegel) ++j;
    Band band;
    // A run touching the first or last point has no outside neighbour to interpolate to; its edge
    // is that point, marked open.
    band.unten_offen = i == 0;
    band.oben_offen = j + 1 == p.size();
    band.unten = band.unten_offen ? p[i].f : kante(p[i], p[i - 1]);
    band.oben = band.oben_offen ? p[j].f : kante(p[j], p[j + 1]);
    // Must precede the push_back: the size is then the index this band will get.
    if (v.bei_f0 && i <= *v.bei_f0 && *v.bei_f0 <= j) b.um_f0 = b.alle.size();
    b.alle.push_back(band);
    i = j + 1;
  }
  return b;
}

std::vector<Komplex> angepasste_ortskurve(const Bandverlauf& v) {
  std::vector<Komplex> z;
  z.reserve(v.punkte.size());
  for (const Bandpunkt& p : v.punkte) z.push_back(p.z_in);
  return z;
}

namespace {

// -1 ranks a network without a band around f0 behind even a band of zero width.
Extended breite_um_f0(const Baender& b) { return b.um_f0 ? b.alle[*b.um_f0].breite() : -1; }

}  // namespace

std::vector<Bandzahlen> bandzahlen(const Zustand& z, const Messdaten& m, Messseite seite, int reihe, Extended pegel) {
  std::vector<Bandzahlen> alle;
  for (int k = 1; k <= z.netze.plaetze(); ++k) {
    if (!z.netze.gilt(k)) continue;
    Bandzahlen n;
    n.netz = k;
    n.verlauf = bandverlauf(z, realisieren(z, k), m, seite, reihe);
    n.b10 = baender(n.verlauf, 10);
    n.b20 = baender(n.verlauf, 20);
    n.eigen = baender(n.verlauf, pegel);
    n.pegel = pegel;
    const std::vector<Bandpunkt>& p = n.verlauf.punkte;
    // Zero without points, else the minimum over the whole measured band.
    n.schlechteste_db = p.empty() ? 0 : p.front().db;
    for (const Bandpunkt& q : p) n.schlechteste_db = std::min(n.schlechteste_db, q.db);
    if (n.eigen.um_f0) {
      const Band& b = n.eigen.alle[*n.eigen.um_f0];
      // Start value for the minimum, which also caps it: at a level of 10 dB, a perfect match
      // throughout reads 310 dB.
      n.schlechteste_im_band = pegel + 300;
      for (const Bandpunkt& q : p)
        if (b.unten <= q.f && q.f <= b.oben) n.schlechteste_im_band = std::min(n.schlechteste_im_band, q.db);
    } else if (n.verlauf.bei_f0) {
      // Without a band around f0, the value at f0 itself still lets such networks be ranked.
      n.schlechteste_im_band = p[*n.verlauf.bei_f0].db;
    }
    alle.push_back(std::move(n));
  }
  // Widest band at the chosen level first, then the best worst case in it, the 20 dB width and the
  // worst value overall. Full ties keep the order of network numbers.
  std::stable_sort(alle.begin(), alle.end(), [](const Bandzahlen& a, const Bandzahlen& b) {
    const Extended ba = breite_um_f0(a.eigen), bb = breite_um_f0(b.eigen);
    if (ba != bb) return ba > bb;
    if (a.schlechteste_im_band != b.schlechteste_im_band) return a.schlechteste_im_band > b.schlechteste_im_band;
    if (breite_um_f0(a.b20) != breite_um_f0(b.b20)) return breite_um_f0(a.b20) > breite_um_f0(b.b20);
    return a.schlechteste_db > b.schlechteste_db;
  });
  return alle;
}

std::string messbereich_text(const Messdaten& m, int stellen) {
  if (m.punkte.empty()) return {};
  return texte::band_grenzen(wert_text(m.punkte.front().f, "Hz", stellen),
                             wert_text(m.punkte.back().f, "Hz", stellen));
}

std::string pegel_text(Extended pegel) {
  // 15.0 becomes "15", 12.5 stays "12.5".
  std::string t = format_f(pegel, 1);
  if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
  return t;
}

namespace {

std::string breite_text(const Zustand& z, const Baender& b) {
  if (!b.um_f0) return texte::kKeinBand;
  const Band& band = b.alle[*b.um_f0];
  char relativ[32];
  // Width in percent of f0: 5 MHz at 100 MHz gives "5.0".
  std::snprintf(relativ, sizeof relativ, "%.1Lf", static_cast<long double>(band.breite() / z.freq * 100));
  const std::string t = texte::band_breite(wert_text(band.breite(), "Hz", 3), relativ);
  return band.unten_offen || band.oben_offen ? texte::band_offen(t) : t;
}

}  // namespace

// Compares the rounded text, so a level shown as 10 or 20 gets no column of its own.
bool pegelspalte(Extended pegel) {
  const std::string p = pegel_text(pegel);
  return p != "10" && p != "20";
}

std::vector<std::string> bandkopf(Extended pegel) {
  std::vector<std::string> k = texte::band_kopf(pegel_text(pegel));
  // Index 4 is the chosen level's column, after rank, name, 10 dB and 20 dB; bandzeile must leave
  // out its cell under the same condition.
  if (!pegelspalte(pegel)) k.erase(k.begin() + 4);
  return k;
}

std::vector<std::string> bandzeile(const Zustand& z, const Bandzahlen& b, int rang) {
  std::vector<std::string> zeile{std::to_string(rang), texte::netz_name(b.netz), breite_text(z, b.b10),
                                 breite_text(z, b.b20)};
  if (pegelspalte(b.pegel)) zeile.push_back(breite_text(z, b.eigen));
  // Limits and worst value refer to the chosen level, even when its width column is left out.
  if (b.eigen.um_f0) {
    const Band& band = b.eigen.alle[*b.eigen.um_f0];
    const std::string unten = wert_text(band.unten, "Hz"), oben = wert_text(band.oben, "Hz");
    zeile.push_back(texte::band_grenzen(band.unten_offen ? texte::band_grenze_unten_offen(unten) : unten,
                                        band.oben_offen ? texte::band_offen(oben) : oben));
  } else {
    zeile.push_back(texte::kKeinBand);
  }
  zeile.push_back(b.eigen.um_f0 ? db_text(b.schlechteste_im_band) : texte::kKeinBand);
  zeile.push_back(db_text(b.schlechteste_db));
  return zeile;
}

}  // namespace zirkulon
