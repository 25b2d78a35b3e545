// The practice window and the exercise sheet in the page.
#include <optional>
#include <random>
#include <string>

#include "core/chart/diagramm.h"
#include "core/export/bildinhalt.h"
#include "core/model/steuerelemente.h"
#include "core/practice/texte.h"
#include "core/practice/uebung.h"
#include "web/bruecke.h"

namespace zirkulon {

namespace {

// The generator is static, so it is seeded once, on the first call, and later calls go on in its
// sequence. Both bounds of the distribution are inclusive: 0 is never drawn, kNeueAufgabeBis can
// be.
std::uint32_t zufallsaufgabe() {
  static std::mt19937 zufall{std::random_device{}()};
  return std::uniform_int_distribution<std::uint32_t>(1, kNeueAufgabeBis)(zufall);
}

// The sheet as the desktop's PDF has it: a page per task with its text, an
// empty chart and lines for the answer, then a page of solution per task.
json blatt_seiten(std::uint32_t start, int anzahl, bool technisch) {
  json seiten = json::array();
  const std::string art = technisch ? "1" : "0";
  for (int i = 0; i < anzahl; ++i) {
    // Tasks are numbered consecutively: start 100 with anzahl 3 gives 100, 101 and 102. Nothing
    // here checks the range; uebung_befehl does so with aufgaben_im_bereich before it calls.
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const GeloesteAufgabe g = aufgabe_loesen(nr);
    seiten.push_back(
        {{"kopf", std::string(texte::kBlattTitel) + " – " + texte::blatt_aufgabe_kopf(nr)},
         {"text", aufgabe_beschreibung(g.aufgabe, technisch)},
         {"flaeche", "blatt_aufgabe:" + std::to_string(nr)},
         {"breite", kBlattDiagrammBreite},
         {"hoehe", kBlattDiagrammHoehe},
         {"zeilen", {technisch ? texte::kBlattAntwortTechnisch1 : texte::kBlattAntwort1, texte::kBlattAntwort2}}});
  }
  // A second loop, so that the solutions follow all the tasks: with three tasks, pages 0 to 2 are
  // tasks and 3 to 5 their solutions in the same order.
  for (int i = 0; i < anzahl; ++i) {
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const GeloesteAufgabe g = aufgabe_loesen(nr);
    json zeilen = json::array();
    // Places count from 1. One without a valid network gives no line, so the number of lines
    // varies from task to task.
    for (int k = 1; k <= g.loesung.netze.plaetze(); ++k)
      if (g.loesung.netze.gilt(k))
        zeilen.push_back(texte::loesung_zeile(k, l_struktur(g.loesung.netze[k].netz), loesung_beschreibung(g, k, technisch)));
    // The surface name has to carry everything uebung_zeichnen needs to draw the picture later:
    // the number and, after the second colon, the kind. Change its form here and the parsing there
    // must follow.
    seiten.push_back({{"kopf", texte::blatt_loesung_kopf(nr)},
                      {"text", aufgabe_beschreibung(g.aufgabe, technisch)},
                      {"flaeche", "blatt_loesung:" + std::to_string(nr) + ":" + art},
                      {"breite", kBildBreite},
                      {"hoehe", kBildHoehe},
                      {"zeilen", zeilen},
                      {"loesung", true}});
  }
  // What the page says while it draws each.
  const int n = static_cast<int>(seiten.size());
  // A separate pass, because the total is known only now: three tasks make six pages, counted from
  // 1 to 6.
  for (int i = 0; i < n; ++i) seiten[static_cast<std::size_t>(i)]["fortschritt"] = texte::blatt_seite_von(i + 1, n);
  return seiten;
}

// The task number of a sheet surface's name after its prefix, if it is one.
std::optional<std::uint32_t> blatt_nummer(const std::string& f, const std::string& praefix) {
  // With position 0, rfind matches only at the very start of the name.
  if (f.rfind(praefix, 0) != 0) return std::nullopt;
  try {
    // stoul stops at the first character that is no digit, so "17:1" gives 17 and one function
    // reads both kinds of name. Text without a number, or one too large for the type, throws and
    // ends in nullopt.
    const unsigned long n = std::stoul(f.substr(praefix.size()));
    if (n <= kHoechsteAufgabe) return static_cast<std::uint32_t>(n);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

// The result only says whether the command was one of these. A refused sheet also returns true;
// the refusal is in r["ok"], and for a bad input r["feld"] names the field it belongs to.
bool uebung_befehl(Sitzung& s, const std::string& n, const json& b, json& r, Meldungen& m) {
  if (n == "aufgabe_neu") {
    m = s.aufgabe_stellen(zufallsaufgabe());
  } else if (n == "blatt_vorgabe") {
    r["start"] = zufallsaufgabe();
    r["anzahl"] = kBlattAnzahl;
  } else if (n == "blatt") {
    // Its solutions would give a practice's answer away.
    if (!s.bedienbar(Teil::MenueUebungsblatt)) {
      r["ok"] = false;
      return true;
    }
    // Read as 64 bits, so that a negative start or one beyond 32 bits reaches the range check
    // instead of wrapping into a valid number.
    const std::int64_t start = b.at("start").get<std::int64_t>();
    const int anzahl = b.at("anzahl").get<int>();
    // The start is checked first, because the casts to 32 bits in the branches below rely on it.
    if (start < 0 || start > kHoechsteAufgabe) {
      r["ok"] = false;
      m.push_back({MessageKind::Error, texte::aufgabe_ausserhalb()});
      r["feld"] = "start";
    } else if (!aufgaben_im_bereich(static_cast<std::uint32_t>(start), anzahl)) {
      const auto st = static_cast<std::uint32_t>(start);
      r["ok"] = false;
      m.push_back({MessageKind::Error, texte::anzahl_zu_gross(st, hoechste_anzahl(st))});
      r["feld"] = "anzahl";
    } else {
      r["seiten"] = blatt_seiten(static_cast<std::uint32_t>(start), anzahl, b.value("technisch", false));
    }
  } else {
    return false;
  }
  return true;
}

// "blatt_aufgabe:N": the chart of task N alone, z aus and z ein marked, as
// a task page shows it; "blatt_loesung:N:T": the picture of its solution
// (T 1 technical), the first network's path with its card. Both in the
// chart the page shows.
bool uebung_zeichnen(const Sitzung& s, const std::string& f, Canvas& c) {
  // Works on its own copy and takes only the chart and its section from the session, so drawing a
  // sheet leaves the session's state alone.
  const auto im_diagramm = [&](Zustand z) {
    z.ansicht.diagramm = s.zustand().ansicht.diagramm;
    z.ansicht.ausschnitt = s.zustand().ansicht.ausschnitt;
    return z;
  };
  if (const auto nr = blatt_nummer(f, "blatt_aufgabe:")) {
    Zustand z = im_diagramm(aufgabe_loesen(*nr).loesung);
    z.norm_input = true;
    bild_zeichnen(z, c, {Bildinhalt::Art::Markiert, 0, 0, true}, true);
    return true;
  }
  if (const auto nr = blatt_nummer(f, "blatt_loesung:")) {
    // "blatt_loesung:17:1" ends in ":1" and is technical, "blatt_loesung:17:0" is not.
    const bool technisch = f.size() > 2 && f.compare(f.size() - 2, 2, ":1") == 0;
    const Zustand z = im_diagramm(blatt_zustand(aufgabe_loesen(*nr), technisch));
    const int erstes = erstes_netz(z);
    bild_zeichnen(z, c, {Bildinhalt::Art::Netz, erstes, erstes, !technisch}, !technisch);
    return true;
  }
  // A name that starts with "blatt_" but has no usable number still counts as handled, with
  // nothing drawn. Other names are left to the caller.
  return f.rfind("blatt_", 0) == 0;
}

void uebung_texte(json& t) {
  // In "arten" each label goes with the number of its Bauart. The explicit json::array calls
  // matter: a plain braced list of pairs that start with a string would become a JSON object.
  t["uebung"] = {{"titel", texte::kUebungTitel},
                 {"aufgabe_nr", texte::kAufgabeNr},
                 {"laden", texte::kAufgabeLaden},
                 {"neu", texte::kNeueAufgabe},
                 {"normiert", texte::kArtNormiert},
                 {"technisch", texte::kArtTechnisch},
                 {"struktur1", texte::kStruktur1},
                 {"struktur2", texte::kStruktur2},
                 {"laengs", texte::kLaengs},
                 {"quer", texte::kQuer},
                 {"laengs_teil", texte::kLaengsTeil},
                 {"quer_teil", texte::kQuerTeil},
                 {"arten", json::array({json::array({texte::kInduktivitaet, static_cast<int>(Bauart::Induktivitaet)}),
                                        json::array({texte::kKapazitaet, static_cast<int>(Bauart::Kapazitaet)})})},
                 {"pruefen", texte::kPruefen},
                 {"loesung", texte::kLoesungZeigen},
                 {"ende", texte::kSchliessen},
                 {"hoechste_nummer", kHoechsteAufgabe},
                 {"spalte", kSpalteLinks}};
  // "hoechste_aufgabe" is the limit uebung_befehl checks the start against, so page and command
  // agree.
  t["blatt"] = {{"titel", texte::kBlattTitel},          {"start", texte::kBlattStart},
                {"anzahl", texte::kBlattAnzahl},        {"art", texte::kBlattAufgabenArt},
                {"normiert", texte::kArtNormiert},      {"technisch", texte::kArtTechnisch},
                {"hoechste_aufgabe", kHoechsteAufgabe}, {"hoechste_anzahl", kHoechsteAnzahl},
                {"drucken", texte::kBlattDrucken},      {"schliessen", texte::kBlattSchliessen},
                {"entsteht", texte::kBlattEntsteht}};
}

// Where the task's markers stand on the chart, for the window to keep them
// in view.
void uebung_ansicht(const Sitzung& s, json& v) {
  const Uebungsstand& u = s.uebung();
  json marken = json::array();
  // Without a running practice and a task the list stays empty, and that empty list replaces any
  // earlier one in v.
  if (u.aktiv && u.aufgabe) {
    Zustand z = aufgabe_zustand(u.aufgabe->aufgabe.aufgabe);
    z.ansicht.diagramm = s.zustand().ansicht.diagramm;
    z.ansicht.ausschnitt = s.zustand().ansicht.ausschnitt;
    geometrie_setzen(z);
    const Aufgabe& a = u.aufgabe->aufgabe.aufgabe;
    // The try is inside the loop, so a point that cannot be given in pixels is dropped alone and
    // the other stays. The list may hold none, one or two points, and an entry's position does not
    // tell which marker it is.
    for (const auto& [r, x] : {std::pair{a.r_aus, a.x_aus}, std::pair{a.r_ein, a.x_ein}}) try {
        const Punkt p = diagramm_punkt(z, r, x);
        marken.push_back({p.x, p.y});
      } catch (const PixelBereichsfehler&) {
      }
  }
  v["uebung"]["marken"] = marken;
}

}  // namespace zirkulon
