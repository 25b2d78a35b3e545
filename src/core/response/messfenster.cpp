/*
 * Turns a measurement and the networks' curves into what the response window displays. The axis
 * depends on the first and last measured points alone, the readout on curves already computed, and
 * the table takes its figures from bandzahlen in ranked order. Measured values are formatted here
 * and then handed to texte for the wording. Nothing is kept between calls.
 */
#include "core/response/messfenster.h"

#include <algorithm>
#include <cmath>

#include "core/parts/bauteil.h"
#include "core/platform/number_text.h"
#include "core/response/texte.h"

namespace zirkulon {

Bandachse bandachse(const Messdaten& m) {
  static constexpr std::pair<Extended, const char*> kEinheiten[] = {{1e9L, "G"}, {1e6L, "M"}, {1e3L, "k"}, {1, ""}};
  Bandachse a;
  if (m.punkte.empty()) return a;
  std::pair<Extended, const char*> einheit{1, ""};
  // Goes from the largest unit down and stops at the first one the lower end reaches: 400 MHz
  // fails 1e9 and takes "M". Below 1 Hz none fits, and the plain Hz set above stays.
  for (const auto& e : kEinheiten)
    if (m.punkte.front().f >= e.first) {
      einheit = e;
      break;
    }
  a.titel = texte::achse_hz(einheit.second);
  a.faktor = einheit.first;
  a.von = m.punkte.front().f / a.faktor;
  a.bis = m.punkte.back().f / a.faktor;
  // A single measured point: a little room either side of it.
  if (!(a.bis > a.von)) {
    const Extended rand = a.von > 0 ? a.von / 100 : 1;
    a.von -= rand;
    a.bis += rand;
  }
  const Extended breite = a.bis - a.von;
  // 1, 2 or 5 times a power of ten: at least five and at most eleven ticks.
  const int e = dekade(breite);
  const Extended p = zehn_hoch(e);
  // For 400 to 500 MHz breite is 100, so e = 2 and p = 100; that is below 5 p and below 2 p, which
  // gives steps of 2 * 10 = 20 without decimals.
  const bool fein = breite < 5 * p;
  a.schritt = !fein ? p : (breite < 2 * p ? 2 : 5) * zehn_hoch(e - 1);
  a.stellen = std::max(0, -(e - (fein ? 1 : 0)));
  return a;
}

std::string band_ablesung(const std::vector<std::pair<int, Bandverlauf>>& netze, Extended f) {
  if (netze.empty() || netze.front().second.punkte.empty()) return {};
  const std::vector<Bandpunkt>& p = netze.front().second.punkte;
  const auto naechster = std::min_element(p.begin(), p.end(), [f](const Bandpunkt& a, const Bandpunkt& b) {
    return std::fabs(a.f - f) < std::fabs(b.f - f);
  });
  // The index found in the first curve is used for every network, so all curves must have the same
  // points in the same order.
  const auto i = static_cast<std::size_t>(naechster - p.begin());
  std::string t = texte::ablesung_frequenz(false, wert_text(naechster->f, "Hz", 6));
  for (const auto& [k, v] : netze) {
    const Bandpunkt& q = v.punkte[i];
    t += texte::ablesung_netz_gamma(k, db_text(q.db), format_f(q.gamma, 4));
  }
  return t;
}

std::string band_hinweis(const Messung& m) {
  return texte::band_hinweis(m.seite == Messseite::Aus, m.daten.name, messbereich_text(m.daten));
}

Bandtabelle bandtabelle(const Zustand& z, const Messung& m, int reihe, Extended pegel) {
  const std::string p = pegel_text(pegel);
  Bandtabelle t{texte::kBandTitel,
                texte::band_kriterium(p),
                reihe != 0 ? texte::band_normwerte(reihe) : "",
                bandkopf(pegel),
                {}};
  const std::vector<Bandzahlen> zahlen = bandzahlen(z, m, reihe, pegel);
  // bandzahlen returns the networks best first, so the position plus one is the rank.
  for (std::size_t n = 0; n < zahlen.size(); ++n)
    t.zeilen.push_back({zahlen[n].netz, bandzeile(z, zahlen[n], static_cast<int>(n) + 1)});
  return t;
}

}  // namespace zirkulon
