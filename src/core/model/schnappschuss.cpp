/*
 * Turns the session's snapshot into JSON text and back. Each design is stored twice, as the design
 * file's text and as a list of exact values; reading takes the file's text first and then lays the
 * values over it. A missing key or an unreadable design rejects the whole snapshot, so the caller
 * does not get a partly filled one.
 */
#include "core/model/schnappschuss.h"

#include <nlohmann/json.hpp>

#include "core/entry/eingabe.h"
#include "core/files/entwurf_json.h"

namespace zirkulon {

namespace {

using json = nlohmann::json;

constexpr const char* kFormat = "zirkulon-neustart";

// The reader tests only for "C" and takes other text as an inductance, so a further kind needs a
// change on both sides.
const char* bauart_name(Bauart b) { return b == Bauart::Kapazitaet ? "C" : "L"; }

// A design in the file's form, and beside it every value as it was: the
// file leaves out a value its field would refuse (R ein = 0 converted from
// a pair, say), which the new start must keep all the same.
json entwurf_als(const Entwurf& e) {
  // Writer and reader walk the same table of member pointers, so a value added there is stored
  // here and also required when reading.
  json werte = json::object();
  for (const Entwurfswert& w : entwurfswerte()) werte[w.schluessel] = exakter_text(e.werte.*w.wert);
  return {{"datei", entwurf_als_json(e)}, {"werte", std::move(werte)}};
}

// A missing key or a wrong type throws out of here; both calls stand inside the try block of
// schnappschuss_aus_json, which turns that into nullopt.
std::optional<Entwurf> entwurf_aus(const json& j) {
  EntwurfGelesen g = entwurf_aus_json(j.at("datei").get<std::string>());
  if (!g.ok) return std::nullopt;
  for (const Entwurfswert& w : entwurfswerte()) {
    const Gelesen z = zahl_lesen(j.at("werte").at(w.schluessel).get<std::string>());
    if (z.status != LeseStatus::Ok) return std::nullopt;
    // Must follow the reading of the file's text, as it replaces what that text left out or gave
    // differently.
    g.entwurf.werte.*w.wert = z.wert;
  }
  return std::move(g.entwurf);
}

}  // namespace

std::string schnappschuss_als_json(const Schnappschuss& s) {
  json j{{"format", kFormat}, {"entwurf", entwurf_als(s.entwurf)}, {"datei", s.datei}, {"geaendert", s.geaendert}};
  if (s.uebung) {
    const Schnappschuss::Uebung& u = *s.uebung;
    json ue{{"nummer", u.nummer}, {"technisch", u.technisch}, {"geloest", u.geloest}};
    // The earlier design and the answer are written only if present; the reader looks for them
    // with find, while it fetches the other keys with at, which throws if they are missing.
    if (u.vorher) ue["vorher"] = entwurf_als(*u.vorher);
    if (u.antwort)
      ue["antwort"] = {{"struktur", u.antwort->struktur},
                       {"laengs", u.antwort->laengs},
                       {"quer", u.antwort->quer},
                       {"laengs_art", bauart_name(u.antwort->laengs_art)},
                       {"quer_art", bauart_name(u.antwort->quer_art)}};
    j["uebung"] = std::move(ue);
  }
  return j.dump(2);
}

std::optional<Schnappschuss> schnappschuss_aus_json(std::string_view text) {
  // With exceptions off, broken text gives a discarded value, which is no object and is refused by
  // the next line. The object test stands first there because value throws on other types.
  const json j = json::parse(text, nullptr, false);
  if (!j.is_object() || j.value("format", std::string()) != kFormat) return std::nullopt;
  try {
    Schnappschuss s;
    const std::optional<Entwurf> e = entwurf_aus(j.at("entwurf"));
    if (!e) return std::nullopt;
    s.entwurf = *e;
    s.datei = j.at("datei").get<std::string>();
    s.geaendert = j.at("geaendert").get<bool>();
    if (const auto u = j.find("uebung"); u != j.end()) {
      Schnappschuss::Uebung ue;
      ue.nummer = u->at("nummer").get<std::uint32_t>();
      ue.technisch = u->at("technisch").get<bool>();
      ue.geloest = u->at("geloest").get<bool>();
      if (const auto v = u->find("vorher"); v != u->end()) {
        ue.vorher = entwurf_aus(*v);
        // An unreadable earlier design is not treated as absent: the practice would then end with
        // no design to bring back.
        if (!ue.vorher) return std::nullopt;
      }
      if (const auto a = u->find("antwort"); a != u->end()) {
        const auto art = [&](const char* k) {
          return a->at(k).get<std::string>() == "C" ? Bauart::Kapazitaet : Bauart::Induktivitaet;
        };
        ue.antwort = Antwortfelder{a->at("struktur").get<int>(), a->at("laengs").get<std::string>(),
                                   a->at("quer").get<std::string>(), art("laengs_art"), art("quer_art")};
      }
      s.uebung = std::move(ue);
    }
    return s;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

}  // namespace zirkulon
