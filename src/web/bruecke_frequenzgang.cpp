// The response window in the page: its plot drawn by the core, its facts,
// f0 where the entry has no frequency, and the readout under the pointer.
#include <string>

#include "core/chart/wege.h"
#include "core/export/texte.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"
#include "core/response/frequenzgang_bild.h"
#include "core/response/texte.h"
#include "web/bruecke.h"

namespace zirkulon {

namespace {

// What the plot shows, as the model has it: standard parts only where
// there are parts.
FrequenzgangArt art(const Sitzung& s) {
  return {s.elementeingabe(), s.frequenzgang_normiert(), s.normwerte_moeglich() ? s.normreihe_gewaehlt() : 0};
}

// The file types the desktop's dialog offers, but PDF, which the page
// does not write: "PNG-Bild (*.png)" and its ending.
json bildarten() {
  json a = json::array();
  std::string filter = texte::kBildFilter;
  for (std::size_t anfang = 0; anfang < filter.size();) {
    std::size_t ende = filter.find(";;", anfang);
    if (ende == std::string::npos) ende = filter.size();
    const std::string eintrag = filter.substr(anfang, ende - anfang);
    const std::size_t punkt = eintrag.find("(*.");
    const std::string endung = eintrag.substr(punkt + 3, eintrag.size() - punkt - 4);
    if (endung != "pdf") a.push_back({eintrag, endung});
    anfang = ende + 2;
  }
  return a;
}

}  // namespace

namespace {
const json& fakten(const Sitzung& s);
}  // namespace

bool frequenzgang_befehl(Sitzung& s, const std::string& n, const json& b, json& r, Meldungen& m) {
  if (n == "frequenz") {
    const Sitzung::Eingabe e = s.frequenz_eingeben(b.at("text").get<std::string>());
    r["ok"] = e.ok;
    m = e.meldungen;
    return true;
  }
  if (n == "frequenzgang_fakten") {
    r["fakten"] = fakten(s);
    return true;
  }
  if (n == "frequenzgang_ablesen") {
    // x in the plot's pixels; nothing outside its box.
    const Plotflaeche p = frequenzgang_flaeche(kFrequenzgangBreite, kFrequenzgangHoehe);
    const int x = b.at("x").get<int>(), y = b.at("y").get<int>();
    r["text"] = "";
    if (x < p.links || x > p.rechts || y < p.oben || y > p.unten) return true;
    r["text"] = frequenzgang_ablesung(s.zustand(), art(s), frequenzgang_nu(p, x));
    r["zeiger"] = {{"x", x}, {"oben", p.oben}, {"unten", p.unten}};
    return true;
  }
  return false;
}

bool frequenzgang_zeichnen(const Sitzung& s, const std::string& f, Canvas& c) {
  if (f == "frequenzgang") {
    frequenzgang_zeichnen(s.zustand(), art(s), c, kFrequenzgangBreite, kFrequenzgangHoehe);
    return true;
  }
  if (f == "frequenzgang_bild") {
    frequenzgang_bild_zeichnen(s.zustand(), art(s), c, kFrequenzgangBreite, kFrequenzgangBildHoehe);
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
                       {"hoehe", kFrequenzgangHoehe},           {"bild_hoehe", kFrequenzgangBildHoehe}};
}

namespace {

// Each network's facts line. They cost four curves in the page's
// arithmetic, and every readout under the pointer asks for the view: made
// anew only after the model announced a change.
const json& fakten(const Sitzung& s) {
  static json zuletzt;
  static bool veraltet = true;
  static const int beobachter = programm().s.beobachten([](unsigned) { veraltet = true; });
  static_cast<void>(beobachter);
  if (!veraltet) return zuletzt;
  const Zustand& z = s.zustand();
  zuletzt = json::array();
  if (s.frequenzgang_offen() && z.nw_computed)
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      const Kurve kurve = frequenzgang(z, realisieren(z, k), s.elementeingabe());
      zuletzt.push_back({{"nw", k},
                         {"farbe", kNetzfarbe[k]},
                         {"text", netz_fakten(z, k, s.elementeingabe(), s.frequenzgang_normiert(), kurve)}});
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
  v["frequenzfenster"] = {
      {"hinweis", frequenzgang_hinweis(z, s.elementeingabe())}, {"f0_fragen", s.frequenz_fragen()}, {"f0", f0}};
}

}  // namespace zirkulon
