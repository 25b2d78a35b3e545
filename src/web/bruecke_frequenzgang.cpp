// The response window in the page: its plot drawn by the core, its facts,
// f0 where the entry has no frequency, and the readout under the pointer;
// with a measurement the plot over its band, the band table and its level.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/chart/wege.h"
#include "core/export/texte.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"
#include "core/response/frequenzgang_bild.h"
#include "core/response/messfenster.h"
#include "core/response/texte.h"
#include "web/bruecke.h"

namespace zirkulon {

namespace {

// The file types the desktop's dialog offers, but PDF, which the page
// does not write: "PNG-Bild (*.png)" and its ending. The pseudo-language
// marks the filter as a whole; each type is marked on its own here.
json bildarten() {
  json a = json::array();
  std::string filter = texte::kBildFilter;
  for (const std::string_view marke : {kMarkeAuf, kMarkeZu})
    for (std::size_t p; (p = filter.find(marke)) != std::string::npos;) filter.erase(p, marke.size());
  for (std::size_t anfang = 0; anfang < filter.size();) {
    std::size_t ende = filter.find(";;", anfang);
    if (ende == std::string::npos) ende = filter.size();
    const std::string eintrag = filter.substr(anfang, ende - anfang);
    const std::size_t punkt = eintrag.find("(*.");
    const std::string endung = eintrag.substr(punkt + 3, eintrag.find(')', punkt) - punkt - 3);
    if (endung != "pdf") a.push_back({sprache() == Sprache::Pseudo ? markiert(eintrag) : eintrag, endung});
    anfang = ende + 2;
  }
  return a;
}

}  // namespace

namespace {
// What the window shows below its plot, made anew after a change: each
// network's facts line, with a measurement the band table and every
// network's course over the band for the readout.
struct Inhalt {
  json fakten;
  std::vector<std::pair<int, Bandverlauf>> verlaeufe;
};
const Inhalt& inhalt(const Sitzung& s);
}  // namespace

bool frequenzgang_befehl(Sitzung& s, const std::string& n, const json& b, json& r, Meldungen& m) {
  if (n == "frequenz") {
    const Sitzung::Eingabe e = s.frequenz_eingeben(b.at("text").get<std::string>());
    r["ok"] = e.ok;
    m = e.meldungen;
    return true;
  }
  if (n == "bandpegel") {
    const Sitzung::Eingabe e = s.bandpegel_eingeben(b.at("text").get<std::string>());
    r["ok"] = e.ok;
    r["pegel"] = pegel_text(s.bandpegel());
    m = e.meldungen;
    return true;
  }
  if (n == "frequenzgang_fakten") {
    r.update(inhalt(s).fakten);
    return true;
  }
  if (n == "frequenzgang_ablesen") {
    // x in the plot's pixels; nothing outside its box.
    const std::shared_ptr<const Messung> mess = s.messung();
    const Plotflaeche p = frequenzgang_flaeche(kFrequenzgangBreite, mess ? kMessbandHoehe : kFrequenzgangHoehe);
    const int x = b.at("x").get<int>(), y = b.at("y").get<int>();
    r["text"] = "";
    if (x < p.links || x > p.rechts || y < p.oben || y > p.unten) return true;
    if (mess)
      r["text"] = band_ablesung(inhalt(s).verlaeufe, messband_f(bandachse(mess->daten), p, x));
    else
      r["text"] = frequenzgang_ablesung(s.zustand(), s.frequenzgang_art(), frequenzgang_nu(p, x));
    r["zeiger"] = {{"x", x}, {"oben", p.oben}, {"unten", p.unten}};
    return true;
  }
  return false;
}

bool frequenzgang_zeichnen(const Sitzung& s, const std::string& f, Canvas& c) {
  const std::shared_ptr<const Messung> m = s.messung();
  if (f == "frequenzgang") {
    if (m)
      messband_zeichnen(s.zustand(), *m, s.messband_art(), c, kFrequenzgangBreite, kMessbandHoehe);
    else
      frequenzgang_zeichnen(s.zustand(), s.frequenzgang_art(), c, kFrequenzgangBreite, kFrequenzgangHoehe);
    return true;
  }
  if (f == "frequenzgang_bild") {
    if (m)
      messband_bild_zeichnen(s.zustand(), *m, s.messband_art(), c, kFrequenzgangBreite, kMessbandBildHoehe);
    else
      frequenzgang_bild_zeichnen(s.zustand(), s.frequenzgang_art(), c, kFrequenzgangBreite, kFrequenzgangBildHoehe);
    return true;
  }
  return false;
}

void frequenzgang_texte(json& t) {
  // The picture of any surface: its type, and a PNG's scale as the desktop
  // asks for it.
  t["bild"] = {{"titel", texte::kBildSpeichernTitel}, {"art_frage", texte::kBildArtFrage}, {"arten", bildarten()},
               {"skala_titel", texte::kSkalaTitel},   {"skala_frage", texte::kSkalaFrage}, {"skalen", {1, 2, 3}}};
  t["frequenzgang"] = {{"titel", texte::kFrequenzgangTitel},    {"f0", texte::kFeldF0},
                       {"f0_hinweis", texte::kFeldF0Hinweis},   {"bild", texte::kMenueBildSpeichern},
                       {"schliessen", texte::kKnopfSchliessen}, {"breite", kFrequenzgangBreite},
                       {"hoehe", kFrequenzgangHoehe},           {"bild_hoehe", kFrequenzgangBildHoehe},
                       {"band_hoehe", kMessbandHoehe},          {"band_bild_hoehe", kMessbandBildHoehe},
                       {"pegel", texte::kFeldBandpegel},        {"pegel_hinweis", texte::kFeldBandpegelHinweis}};
}

namespace {

// Each network's facts line, with a measurement without the bandwidths
// (the table has them) and the band table. They cost a curve per network in
// the page's arithmetic, and every readout under the pointer asks for the
// view: made anew only after the model announced a change.
const Inhalt& inhalt(const Sitzung& s) {
  static Inhalt zuletzt;
  static bool veraltet = true;
  static const int beobachter = programm().s.beobachten([](unsigned) { veraltet = true; });
  static_cast<void>(beobachter);
  if (!veraltet) return zuletzt;
  const Zustand& z = s.zustand();
  const std::shared_ptr<const Messung> m = s.messung();
  zuletzt = {{{"fakten", json::array()}}, {}};
  json& fakten = zuletzt.fakten["fakten"];
  if (s.frequenzgang_offen() && z.netze_berechnet) {
    for (int k = 1; k <= z.netze.plaetze(); ++k) {
      if (!z.netze.gilt(k)) continue;
      std::string text;
      if (m) {
        text = netz_merkmale(z, k, false);
        zuletzt.verlaeufe.emplace_back(k, bandverlauf(z, realisieren(z, k), *m));
      } else {
        text = netz_fakten(z, k, s.elementeingabe(), s.frequenzgang_normiert(),
                           frequenzgang(z, realisieren(z, k), s.elementeingabe()));
      }
      fakten.push_back({{"nw", k}, {"farbe", netzfarbe(k)}, {"text", text}});
    }
    if (m) {
      const Bandtabelle t = bandtabelle(z, *m, s.messband_art().reihe, s.bandpegel());
      json zeilen = json::array();
      for (const Bandtabelle::Zeile& zeile : t.zeilen)
        zeilen.push_back({{"nw", zeile.netz}, {"farbe", netzfarbe(zeile.netz)}, {"zellen", zeile.zellen}});
      zuletzt.fakten["band"] = {{"titel", t.titel},
                                {"kriterium", t.kriterium},
                                {"normwerte", t.normwerte},
                                {"kopf", t.kopf},
                                {"zeilen", zeilen}};
    }
  }
  veraltet = false;
  return zuletzt;
}

}  // namespace

void frequenzgang_ansicht(const Sitzung& s, json& v) {
  const Zustand& z = s.zustand();
  std::string f0;
  if (s.frequenz_bekannt()) {
    f0 = s.feldtext(Feld::freq);
    f0.erase(0, f0.find_first_not_of(' '));
    f0.erase(f0.find_last_not_of(' ') + 1);
  }
  const std::shared_ptr<const Messung> m = s.messung();
  v["frequenzfenster"] = {
      {"hinweis", m ? messband_hinweis(z, *m, s.messband_art().reihe) : frequenzgang_hinweis(z, s.elementeingabe())},
      {"f0_fragen", s.frequenz_fragen()},
      {"f0", f0},
      {"messung", m != nullptr},
      {"pegel", pegel_text(s.bandpegel())}};
}

}  // namespace zirkulon
