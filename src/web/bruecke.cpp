// The browser page's way into the model: commands in as JSON, the view's
// state and the drawings out. The page keeps no state of the program's
// own; it shows what these calls return and sends what the user does.
#include "web/bruecke.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/chart/ablesen.h"
#include "core/chart/diagramm.h"
#include "core/chart/texte.h"
#include "core/entry/texte.h"
#include "core/export/texte.h"
#include "core/files/entwurf_json.h"
#include "core/files/link.h"
#include "core/files/texte.h"
#include "core/files/touchstone.h"
#include "core/model/aktionen.h"
#include "core/model/befehle.h"
#include "core/model/sitzung.h"
#include "core/model/sitzungslink.h"
#include "core/model/steuerelemente.h"
#include "core/model/texte.h"
#include "core/networks/netz.h"
#include "core/networks/texte.h"
#include "core/overview/texte.h"
#include "core/overview/uebersicht.h"
#include "core/practice/texte.h"
#include "core/practice/urteil.h"
#include "core/response/messband.h"
#include "core/response/texte.h"
#include "core/schematics/schaltbild.h"
#include "core/state/startup.h"

namespace zirkulon {

// A catalogue text goes to the page in the current language.
void to_json(json& j, const Text& t) { j = t.c_str(); }

// The one state behind the exported functions, built at the first call and kept until the page
// goes. Commands, drawings and the returned text share it, so what one call leaves here the next
// one finds.
Programm& programm() {
  static Programm p;
  return p;
}

namespace {

// The titles come out in the language in force when this runs. After a change of language the
// messages of that same command therefore already carry the new one.
json meldungen_json(const Meldungen& m) {
  json a = json::array();
  for (const Meldung& x : m) a.push_back({{"art", static_cast<int>(x.art)}, {"titel", titel(x.art)}, {"text", x.text}});
  return a;
}

// Gives a pointer to the member rather than a value, so one command can switch any of these layers
// by name. An unknown name gives null, which the caller has to test before use. The names are also
// the keys under which ansicht_json reports the layers, so a new layer needs its name in both
// places.
bool Ansicht::*ebene(const std::string& n) {
  if (n == "guete") return &Ansicht::guete;
  if (n == "stehwelle") return &Ansicht::stehwelle;
  if (n == "anpassung") return &Ansicht::anpassung;
  if (n == "bereiche") return &Ansicht::bereiche;
  if (n == "frequenzbahn") return &Ansicht::frequenzbahn;
  if (n == "messkurve") return &Ansicht::messkurve;
  if (n == "alle_netze") return &Ansicht::alle_netze;
  if (n == "projektion") return &Ansicht::projektion;
  if (n == "wellenskala") return &Ansicht::wellenskala;
  return nullptr;
}

// The languages by the page's names; "pseudo" is for the tests only.
constexpr std::pair<const char*, Sprache> kSprachen[] = {
    {"de", Sprache::Deutsch}, {"en", Sprache::Englisch}, {"pseudo", Sprache::Pseudo}};

std::string dateiname_ohne_endung(std::string n) {
  // Only an ending at the very end is cut. For "a.zirkulon" p is 1 and 1 + 9 is the length 10,
  // which leaves "a"; "a.zirkulon.txt" stays whole.
  if (const auto p = n.rfind(".zirkulon"); p != std::string::npos && p + 9 == n.size()) n.resize(p);
  return n;
}

// Picks the branch by the name in "b" and gathers the answer in r and the messages in m. Fields a
// command must have are read with at(), which throws where one is missing or unreadable;
// ausfuehren turns that into a refusal. Fields read with value() have a default, though a wrong
// type throws there too. The answer starts as ok, so a branch has to clear it itself when it
// refuses.
json befehl(Programm& p, const json& b) {
  Sitzung& s = p.s;
  const std::string n = b.value("b", "");
  json r = {{"ok", true}};
  Meldungen m;
  if (n == "feld") {
    const auto e = s.feld_eingeben(static_cast<Feld>(b.at("feld").get<int>()), b.at("text").get<std::string>());
    r["ok"] = e.ok;
    m = e.meldungen;
  } else if (n == "betreten") {
    s.feld_betreten();
  } else if (n == "klick") {
    // The core's command table, as the desktop binds it.
    if (const auto id = control_namens(b.at("name").get<std::string>()))
      if (auto k = knopf_druecken(s, *id)) m = std::move(*k);
  } else if (n == "gruppe") {
    // A name that belongs to no control does nothing, and the answer stays ok.
    if (const auto id = control_namens(b.at("name").get<std::string>()))
      gruppe_waehlen(s, *id, b.at("index").get<int>());
  } else if (n == "menue") {
    const std::string w = b.at("name").get<std::string>();
    if (const auto menue = menue_namens(w)) m = menue_waehlen(s, *menue);
  } else if (n == "fragen") {
    // What to ask before a command that replaces what the user has.
    const std::string v = b.at("vorhaben").get<std::string>();
    // A name other than the two tested here counts as opening a design.
    const Vorhaben vorhaben = v == "messung"   ? Vorhaben::MessungLaden
                              : v == "beenden" ? Vorhaben::Beenden
                                               : Vorhaben::EntwurfOeffnen;
    json fragen = json::array();
    for (const Frage& f : fragen_vor(s, vorhaben))
      fragen.push_back({{"speichern", f.art == Frageart::AenderungenSpeichern}, {"text", f.text}});
    r["fragen"] = fragen;
  } else if (n == "aktion") {
    // The items of the action table whose command is the model's own; the
    // page runs the others (dialogs, downloads) itself.
    const std::string w = b.at("name").get<std::string>();
    for (const Aktionseintrag& e : aktionen()) {
      // Whether the item can be chosen is asked of the model again here, as the page may act on a
      // state it fetched earlier. An item that cannot be chosen is passed over and the answer
      // stays ok.
      if (w != e.name || !aktion_moeglich(e, s)) continue;
      if (e.id == Aktion::Rueckgaengig) s.rueckgaengig();
      if (e.id == Aktion::Wiederholen) s.wiederholen();
      if (e.id == Aktion::Frequenzgang) m = s.frequenzgang_oeffnen();
    }
  } else if (n == "uebersicht_zu") {
    s.uebersicht_geschlossen();
  } else if (n == "frequenzgang_zu") {
    s.frequenzgang_schliessen();
  } else if (n == "ziehen") {
    const Zustand& z = s.zustand();
    const int x = b.at("x").get<int>(), y = b.at("y").get<int>();
    // This r is the real part of the point and hides the answer's r within the branch. Setting
    // r["ok"] in here would not reach the answer.
    const auto [r, xz] = pixel_zu_z(z, x, y);
    m = s.ziehen(b.at("welcher").get<int>(), r, xz, b.value("los", false));
  } else if (n == "ebene") {
    // A name ebene() does not know gives null and switches nothing; "an" is then not even read.
    if (auto e = ebene(b.at("name").get<std::string>())) s.ebene_schalten(e, b.at("an").get<bool>());
  } else if (n == "diagramm") {
    s.diagramm_waehlen(b.at("art").get<std::string>() == "smith" ? Diagrammart::Smith : Diagrammart::Impedanzebene);
  } else if (n == "netzform") {
    m = s.netzform_waehlen(b.at("wert").get<int>());
  } else if (n == "leitungsdaten") {
    // The dialog's fields as the model gives them, in the entry's units.
    const Sitzung::Leitungsfelder f = s.leitungsfelder();
    const bool ohm = s.leitungsdaten_in_ohm();
    r["titel"] = texte::kLeitungsdatenTitel;
    // Names and values stand in the same order: line, stub, velocity factor. leitungsdaten_setzen
    // reads its three fields by position in this order too, so a change here has to be made there
    // as well.
    r["namen"] = {texte::z0_leitung_name(ohm), texte::z0_stich_name(ohm), texte::kVerkuerzungsfaktor.c_str()};
    r["felder"] = {f.z0_leitung, f.z0_stich, f.v};
  } else if (n == "leitungsdaten_setzen") {
    const json& f = b.at("felder");
    const auto e =
        s.leitungsdaten_eingeben({f.at(0).get<std::string>(), f.at(1).get<std::string>(), f.at(2).get<std::string>()});
    r["ok"] = e.ok;
    r["feld"] = e.feld;
    m = e.meldungen;
  } else if (n == "ausschnitt") {
    s.ausschnitt_waehlen(b.at("wert").get<int>());
  } else if (n == "normreihe") {
    s.normreihe_waehlen(b.at("reihe").get<int>());
  } else if (n == "schritte") {
    b.at("an").get<bool>() ? s.schritte_beginnen() : s.schritte_beenden();
  } else if (n == "schritt_vor") {
    r["ok"] = s.schritt_vor();
  } else if (n == "schritt_zurueck") {
    s.schritt_zurueck();
  } else if (n == "schritt_wachsen") {
    s.schritt_wachsen(b.at("anteil").get<double>());
  } else if (n == "oeffnen") {
    // A file over the limit is refused by its size, unread, as the desktop
    // refuses it.
    const std::string name = b.at("name").get<std::string>();
    // Text and size are both optional. For a file that is too large the page can send the size
    // alone; without a size the text's length in bytes is taken.
    const std::string text = b.value("text", "");
    const EntwurfGelesen g = b.value("groesse", static_cast<std::int64_t>(text.size())) > kHoechsteDateigroesse
                                 ? EntwurfGelesen{false, {}, texte::kZuGross}
                                 : entwurf_aus_json(text);
    // The model is touched only after the whole text has been read without error, so a file that
    // fails leaves the user's design as it was.
    if (g.ok) {
      s.oeffnen(g.entwurf, name);
    } else {
      r["ok"] = false;
      m.push_back({MessageKind::Error, texte::nicht_geoeffnet(name, g.fehler)});
    }
  } else if (n == "messung_lesen" || n == "messung_laden") {
    // First the file alone (its ports, the band for the question of f0),
    // then the measurement of the port chosen at f0.
    if (n == "messung_lesen") {
      // Name and text stay in the program between the two commands. messung_laden sends neither;
      // it reads the kept text again, this time for the port the user chose. A new messung_lesen
      // replaces both, even where the file then turns out to be unreadable.
      p.messname = b.at("name").get<std::string>();
      p.messtext = b.value("text", "");
    }
    // Port and side fall back to S11 and "aus", and an unknown value counts as that default.
    const Tor tor = b.value("tor", "S11") == "S22" ? Tor::S22 : Tor::S11;
    const bool ein = b.value("seite", "aus") == "ein";
    TouchstoneGelesen g;
    // The size is tested only when the file first arrives; the second command works on the text
    // already kept.
    if (n == "messung_lesen" &&
        b.value("groesse", static_cast<std::int64_t>(p.messtext.size())) > kHoechsteMessdateigroesse)
      g.fehler = texte::kMessdateiZuGross.str();
    else
      g = touchstone_lesen(p.messtext, p.messname, tor);
    if (!g.ok) {
      r["ok"] = false;
      m.push_back({MessageKind::Error, texte::nicht_geoeffnet(p.messname, g.fehler)});
    } else if (n == "messung_lesen") {
      r["tore"] = g.tore;
      r["titel"] = texte::f0_titel(p.messname);
      r["frage"] = texte::f0_frage(messbereich_text(g.daten), ein);
      // The proposal is the frequency of the middle point by index, not the middle of the band: of
      // 201 points it is the one at index 100, of 4 the one at index 2. It relies on a file read
      // without error having at least one point.
      r["vorschlag"] = exakter_text(g.daten.punkte[g.daten.punkte.size() / 2].f);
    } else {
      // The frequency goes on as the text the user typed, so the model judges it and its messages
      // come back like those of any other field.
      const auto e =
          s.messung_laden(messung_fuer(g.daten, ein ? Messseite::Ein : Messseite::Aus), b.at("f0").get<std::string>());
      r["ok"] = e.ok;
      m = e.meldungen;
    }
  } else if (n == "speichern") {
    // The page hands the text to the browser as a download of this name.
    std::string name = b.value("name", "");
    // The name sent comes first, then that of the design, then the one for an unnamed design.
    // Cutting the ending before adding it gives exactly one: "a" and "a.zirkulon" both end as
    // "a.zirkulon".
    if (name.empty()) name = s.datei().empty() ? std::string(texte::kUnbenannt) : s.datei();
    name = dateiname_ohne_endung(name) + ".zirkulon";
    r["text"] = entwurf_als_json(s.eigener_entwurf());
    r["name"] = name;
    s.gespeichert(name);
  } else if (n == "link") {
    r["link"] = sitzung_als_link(s);
  } else if (n == "link_oeffnen") {
    // The fragment as the address bar holds it; the core reads and checks it.
    m = link_oeffnen(s, b.at("text").get<std::string>());
    // This call has no result besides its messages, so an empty list stands for success.
    r["ok"] = m.empty();
  } else if (n == "aufgabe") {
    m = s.aufgabe_stellen(b.at("nummer").get<std::uint32_t>());
  } else if (n == "uebung_art") {
    s.uebung_art_waehlen(b.at("technisch").get<bool>());
  } else if (n == "antwort") {
    Antwortfelder f;
    f.struktur = b.at("struktur").get<int>();
    f.laengs = b.at("laengs").get<std::string>();
    f.quer = b.at("quer").get<std::string>();
    // The kinds of the two elements may be left out and then count as 0, while structure and
    // values have to be there.
    f.laengs_art = static_cast<Bauart>(b.value("laengs_art", 0));
    f.quer_art = static_cast<Bauart>(b.value("quer_art", 0));
    const auto e = s.antwort_pruefen(f);
    r["ok"] = e.ok;
    r["feld"] = e.feld;
    m = e.meldungen;
  } else if (n == "loesung") {
    s.loesung_zeigen();
  } else if (n == "uebung_ende") {
    s.uebung_beenden();
  } else if (n == "sprache") {
    const std::string w = b.at("sprache").get<std::string>();
    // Refused until a name matches, so an unknown language changes nothing and says so.
    r["ok"] = false;
    for (const auto& [name, sp] : kSprachen) {
      if (w != name) continue;
      // The language is set before the model hears of it, so that texts it renews in
      // sprache_gewechselt() come out in the new language.
      sprache_setzen(sp);
      s.sprache_gewechselt();
      r["ok"] = true;
    }
  } else if (!uebung_befehl(s, n, b, r, m) && !frequenzgang_befehl(s, n, b, r, m)) {
    // Reached when neither of the two helpers took the command. The second is asked only if the
    // first returns false, and both may fill r and m themselves. A new branch above therefore
    // hides a command of the same name in the helpers.
    r["ok"] = false;
  }
  r["meldungen"] = meldungen_json(m);
  return r;
}

// A command, and what the views must show anew; a point far outside the
// chart is reported as the desktop reports it.
json ausfuehren(Programm& p, const json& b) {
  json r;
  try {
    r = befehl(p, b);
  } catch (const PixelBereichsfehler&) {
    // The exception left r without the command's answer, so it is built whole here. This handler
    // stands before the general one, which would refuse without a message.
    r = {{"ok", false}, {"meldungen", json::array()}};
    r["meldungen"].push_back({{"art", static_cast<int>(MessageKind::Error)},
                              {"titel", titel(MessageKind::Error)},
                              {"text", pixel_bereich_meldung()}});
  } catch (const std::exception&) {
    // A malformed command from the page changes nothing.
    r = {{"ok", false}, {"meldungen", json::array()}};
  }
  // What has gathered in p.was goes out with this answer and is then cleared, so a change is
  // reported once. This also runs after an exception, as a command may have changed something
  // before it threw.
  r["was"] = p.was;
  p.was = 0;
  return r;
}

// Builds the complete state on each call, not a difference to the last one, so the page can draw
// itself anew from this alone. It only reads the model. Optional keys are left out where they do
// not apply, and the page has to test for them.
json ansicht_json(const Sitzung& s) {
  json v;
  std::string titel = form1_titel();
  // Without a file and without changes the plain title stands. A changed "a.zirkulon" gives
  // "*a.zirkulon –" and the title straight after it, with no space added here.
  if (!s.datei().empty() || s.geaendert())
    titel =
        (s.geaendert() ? "*" : "") + (s.datei().empty() ? std::string(texte::kUnbenannt) : s.datei()) + " –" + titel;
  v["titel"] = titel;
  json controls = json::object();
  for (const auto& [teil, id] : teil_controls()) {
    const TeilZustand& t = s.teil(teil);
    json c = {{"v", t.sichtbar}, {"a", s.bedienbar(teil)}};
    // Sent only for a part that has moved. kUnbewegt is a mark, not a position, and must not reach
    // the page as one.
    if (t.oben != kUnbewegt) c["y"] = t.oben;
    controls[form1_steuerelemente()[static_cast<std::size_t>(id)].name] = c;
  }
  // Adds the chosen index to the entry the loop above made. The loop assigns whole entries, so it
  // has to run first; afterwards it would wipe out the indices, captions and colours added from
  // here on.
  const auto auswahl = [&](const char* name, int i) { controls[name]["i"] = i; };
  auswahl("RG_z_be", s.eingabeart());
  auswahl("RG_imped", s.impedanzart());
  auswahl("RG_za_sp", s.elementart(true));
  auswahl("RG_ze_sp", s.elementart(false));
  for (int g = 0; g < 5; ++g)
    auswahl(form1_steuerelemente()[static_cast<std::size_t>(Id(kToleranzgruppen[static_cast<std::size_t>(g)]))].name,
            s.toleranzwahl(g));
  // The optional is empty where the question of series or parallel has no answer; no captions are
  // sent then.
  if (const std::optional<bool> reihe = s.elementgruppen_reihe()) {
    controls["RG_za_sp"]["c"] = texte::elementgruppe("Z aus", *reihe);
    controls["RG_ze_sp"]["c"] = texte::elementgruppe("Z ein", *reihe);
  }
  controls["L_laca"]["c"] = texte::element_einheit("aus", s.zustand().za_with_L);
  controls["L_lece"]["c"] = texte::element_einheit("ein", s.zustand().ze_with_L);
  controls["RG_imped"]["f"] = s.impedanzart() == 0 ? clMoneyGreen : clSkyBlue;
  // The order is that of verhaeltnis_texte(): the text at index i belongs to the label at index i.
  // An empty text sends no caption.
  const char* labels[] = {"L_verh1", "L_verh2", "L_verh3", "L1", "L2", "L3", "L4"};
  for (std::size_t i = 0; i < 7; ++i)
    if (!s.verhaeltnis_texte()[i].empty()) controls[labels[i]]["c"] = s.verhaeltnis_texte()[i];
  v["controls"] = controls;

  // Two lists in the order of Feld, so the entry at one index in both belongs to the same field.
  json felder = json::array(), geschrieben = json::array();
  for (int i = 0; i < kAnzahlFelder; ++i) {
    felder.push_back({{"id", form1_steuerelemente()[static_cast<std::size_t>(feld_control(static_cast<Feld>(i)))].name},
                      {"text", s.feldtext(static_cast<Feld>(i))}});
    geschrieben.push_back(s.geschriebene_felder()[static_cast<std::size_t>(i)]);
  }
  v["felder"] = felder;
  v["geschrieben"] = geschrieben;

  v["menue"] = {{"Signalverhaeltnisse", s.bedienbar(Teil::MenueVerhaeltnisse)},
                {"Toleranzauswirkungen", s.bedienbar(Teil::MenueToleranz)},
                {"est1", s.bedienbar(Teil::MenueUebersicht)},
                {"Uebungsblatt", s.bedienbar(Teil::MenueUebungsblatt)}};
  const Ansicht& a = s.zustand().ansicht;
  // Besides the layers this holds what the view's menus need to know. normwerte_grund is empty
  // while standard values are possible. Otherwise it gives one of two reasons: with normalised
  // output that they need technical values, else that f0 is missing.
  v["ansicht"] = {{"guete", a.guete},
                  {"stehwelle", a.stehwelle},
                  {"anpassung", a.anpassung},
                  {"bereiche", a.bereiche},
                  {"frequenzbahn", a.frequenzbahn},
                  {"messkurve", a.messkurve},
                  {"alle_netze", a.alle_netze},
                  {"projektion", a.projektion},
                  {"diagramm", a.diagramm == Diagrammart::Smith ? "smith" : "impedanz"},
                  {"ausschnitt", a.ausschnitt},
                  {"wellenskala", a.wellenskala},
                  {"normreihe", s.normreihe_gewaehlt()},
                  {"normwerte_moeglich", s.normwerte_moeglich()},
                  {"normwerte_grund", s.normwerte_moeglich() ? ""
                                      : s.ausgabe_normiert() ? texte::kNormwerteNurTechnisch
                                                             : texte::kNormwerteBrauchenF0},
                  {"schritte", s.schritte().has_value()},
                  {"schritte_moeglich", s.schritte_moeglich()},
                  {"schritt_waechst", s.schritt_waechst()}};
  // The network forms by their names, the one chosen, and whether a choice
  // is open (not while a practice runs).
  v["netzformen"] = json::array();
  for (const Topologie& f : topologien()) v["netzformen"].push_back(f.name.c_str());
  v["netzform"] = s.netzform();
  // The form is fixed while a practice runs, though its name and the list still go out.
  v["netzform_moeglich"] = !s.uebung().aktiv;
  v["leitungsdaten_moeglich"] = s.leitungsdaten_moeglich();
  for (const auto& [name, sp] : kSprachen)
    if (sp == sprache()) v["sprache"] = name;
  v["karte"] = s.karte();
  v["karte_normiert"] = s.karte_normiert();
  v["uebersicht"] = s.uebersicht_offen();
  v["frequenzgang"] = s.frequenzgang_offen();
  v["toleranzmodus"] = s.toleranzmodus();
  v["ziehen"] = s.ziehen_moeglich();
  v["geaendert"] = s.geaendert();
  // The action table: each item's text, whether it can be chosen, its keys
  // with Ctrl, and whether it takes a field's typing first.
  json aktionen_json = json::object();
  for (const Aktionseintrag& e : aktionen()) {
    json kuerzel = json::array();
    // The table's places for keys may be unused, marked by a 0, and those are skipped. The key
    // becomes a string of one letter, because a plain char would enter the JSON as a number, an S
    // as 83.
    for (const Kuerzel& k : e.kuerzel)
      if (k.taste != 0) kuerzel.push_back({{"taste", std::string(1, k.taste)}, {"umschalt", k.umschalt}});
    aktionen_json[e.name] = {{"text", aktion_text(e, s)},
                             {"an", aktion_moeglich(e, s)},
                             {"kuerzel", kuerzel},
                             {"felder_zuerst", e.felder_zuerst}};
  }
  v["aktionen"] = aktionen_json;
  // The name as the model holds it, empty for a design without a file. bildname below is never
  // left empty by that, as it falls back to the name for an unnamed design.
  v["datei"] = s.datei();
  // Pictures are named after the design.
  v["bildname"] = dateiname_ohne_endung(s.datei().empty() ? std::string(texte::kUnbenannt) : s.datei());
  const Uebungsstand& u = s.uebung();
  json uj = {{"aktiv", u.aktiv},
             {"technisch", u.technisch},
             {"geloest", u.geloest},
             {"urteil", u.urteil},
             {"text", s.aufgabe_text()}};
  // Number, colour and answer appear only once there is a task, a result and an answer. A missing
  // key thus means there is none yet, which a 0 would not tell apart.
  if (u.aufgabe) uj["nummer"] = u.aufgabe->aufgabe.aufgabe.nummer;
  if (u.ergebnis) uj["farbe"] = notenfarbe(u.ergebnis->note);
  // The same keys as the command "antwort" takes, so an answer can go back into the page's fields
  // unchanged.
  if (u.antwort)
    uj["antwort"] = {{"struktur", u.antwort->struktur},
                     {"laengs", u.antwort->laengs},
                     {"quer", u.antwort->quer},
                     {"laengs_art", static_cast<int>(u.antwort->laengs_art)},
                     {"quer_art", static_cast<int>(u.antwort->quer_art)}};
  v["uebung"] = uj;
  uebung_ansicht(s, v);
  frequenzgang_ansicht(s, v);
  return v;
}

// The window as designed, with the texts of the menus and dialogs the page
// builds once.
json tabelle_json() {
  // The texts are in the language in force now. After a change of language the page has to ask for
  // the table again, as ansicht_json carries only the texts that depend on the state.
  json t = json::array();
  for (const Steuerelement& st : form1_steuerelemente()) {
    // Controls of the column stand at one common left edge instead of the one they were designed
    // with. The other measures are the design's.
    const bool spalte = in_spalte(st.id);
    // A control without a colour of its own gets -1, so the key is there in each entry and the
    // page needs only one test.
    t.push_back({{"name", st.name},
                 {"art", static_cast<int>(st.art)},
                 {"parent", st.parent},
                 {"left", spalte ? kSpalteLinks : st.left},
                 {"top", st.top},
                 {"width", st.width},
                 {"height", st.height},
                 {"colour", startfarbe(st.id) == kKeineFarbe ? -1 : static_cast<std::int64_t>(startfarbe(st.id))},
                 {"caption", st.caption},
                 {"items", st.items},
                 {"columns", st.columns},
                 {"item_index", st.item_index},
                 {"tab", st.tab},
                 {"weiss", weisse_schrift(st.id)}});
  }
  // The braces become a JSON object because each entry is a pair that begins with a string. One
  // entry of another shape, such as a name without its value, would silently turn the whole into
  // an array.
  json texte = {{"titel", form1_titel()},
                {"start", start_information()},
                {"breite", kForm1Breite},
                {"schritt_ms", kSchrittWachsenMs},
                {"aenderungen",
                 [] {
                   // The bits go out by name, so the page can read "was" in an answer without
                   // numbers of its own that could drift from the core's.
                   json a = json::object();
                   for (const auto& [name, bit] : aenderung::kNamen) a[name] = bit;
                   return a;
                 }()},
                {"hoehe", kForm1Hoehe},
                {"menue",
                 {{"Signalverhaeltnisse", texte::kMenueVerhaeltnisse},
                  {"Toleranzauswirkungen", texte::kMenueToleranz},
                  {"est1", texte::kMenueUebersicht},
                  {"Extras", texte::kMenueExtras},
                  {"Oeffnen", texte::kMenueOeffnen},
                  {"Speichern", texte::kMenueSpeichern},
                  {"SpeichernUnter", texte::kMenueSpeichernUnter},
                  {"LinkKopieren", texte::kMenueLinkKopieren},
                  {"WieDesktop", texte::kMenueWieDesktop},
                  {"MessungAus", texte::kMenueMessungAus},
                  {"MessungEin", texte::kMenueMessungEin},
                  {"BildSpeichern", texte::kMenueBildSpeichern},
                  {"BildKopieren", texte::kMenueBildKopieren},
                  {"Drucken", texte::kMenueDrucken},
                  {"Ansicht", texte::kMenueAnsicht},
                  {"guete", texte::kMenueGuete},
                  {"stehwelle", texte::kMenueStehwelle},
                  {"anpassung", texte::kMenueAnpassung},
                  {"bereiche", texte::kMenueBereiche},
                  {"frequenzbahn", texte::kMenueFrequenzbahn},
                  {"messkurve", texte::kMenueMesskurve},
                  {"Normwerte", texte::kMenueNormwerte},
                  {"NormwerteKeine", texte::kNormwerteKeine},
                  {"alle_netze", texte::kMenueAlleNetze},
                  {"schritte", texte::kMenueSchritte},
                  {"projektion", texte::kMenueProjektion},
                  {"Diagramm", texte::kMenueDiagramm},
                  {"Impedanzebene", texte::kMenueImpedanzebene},
                  {"Smith", texte::kMenueSmith},
                  {"Ausschnitt", texte::kMenueAusschnitt},
                  {"Ausschnitt100", texte::kAusschnittGanz},
                  {"Ausschnitt50", texte::kAusschnittHalb},
                  {"Ausschnitt20", texte::kAusschnittMitte},
                  {"wellenskala", texte::kMenueWellenskala},
                  {"Frequenzgang", texte::kMenueFrequenzgang},
                  {"Netzform", texte::kMenueNetzform},
                  {"Leitungsdaten", texte::kMenueLeitungsdaten},
                  {"Uebung", texte::kMenueUebung},
                  {"NeueAufgabe", texte::kMenueNeueAufgabe},
                  {"Uebungsblatt", texte::kMenueUebungsblatt},
                  {"Ueber", texte::kMenueUeber},
                  {"Sprache", texte::kMenueSprache},
                  {"de", texte::kSpracheDeutsch},
                  {"en", texte::kSpracheEnglisch},
                  {"strg", texte::kTasteStrg},
                  {"umschalt", texte::kTasteUmschalt}}},
                {"uebersicht_titel", texte::kForm2Titel},
                {"anzeige_schliessen", texte::kAnzeigeSchliessen},
                {"messung_aus_titel", texte::kMessungAusTitel},
                {"messung_ein_titel", texte::kMessungEinTitel},
                {"tor_frage", texte::kTorFrage},
                {"tor_s11", texte::kTorS11},
                {"tor_s22", texte::kTorS22},
                {"hoechste_messdateigroesse", kHoechsteMessdateigroesse},
                {"titel_bestaetigen", titel(MessageKind::Confirmation)},
                {"titel_info", titel(MessageKind::Information)},
                {"fehler", titel(MessageKind::Error)},
                {"pixelbereich", pixel_bereich_meldung()},
                {"ueber", texte::ueber(ZIRKULON_VERSION)},
                {"beendet", texte::kSeiteBeendet},
                {"link_kopiert", texte::kLinkKopiert},
                {"link_selbst", texte::kLinkSelbstKopieren},
                {"link_titel", texte::kLinkTitel},
                {"hoechste_linklaenge", kHoechsteLinklaenge},
                {"unbenannt", texte::kUnbenannt},
                {"ok", texte::kKnopfOk},
                {"ja", texte::kKnopfJa},
                {"nein", texte::kKnopfNein},
                {"speichern", texte::kKnopfSpeichern},
                {"verwerfen", texte::kKnopfVerwerfen},
                {"abbrechen", texte::kKnopfAbbrechen},
                {"hoechste_dateigroesse", kHoechsteDateigroesse},
                {"spalte_links", kSpalteLinks},
                // The chart's frame ends 30 pixels below the region of its grid.
                {"diagramm_unten", diagramm_bereich(programm().s.zustand()).unten + 30},
                {"diagramm_name", texte::kDiagrammName},
                {"karte_name", texte::kKarteName},
                {"bild_breite", kBildBreite},
                {"bild_hoehe", kBildHoehe},
                {"uebersicht_breite", kForm2Breite},
                {"uebersicht_hoehe", kForm2Hoehe}};
  // Stops the build when a field is added without its name. It compares only the counts; that the
  // names stand in the order of Feld has to be kept by hand, as the loop below pairs them by
  // index.
  static_assert(std::size(texte::kFeldnamen) == kAnzahlFelder);
  json feldnamen = json::array();
  for (int i = 0; i < kAnzahlFelder; ++i)
    feldnamen.push_back(
        {{"id", form1_steuerelemente()[static_cast<std::size_t>(feld_control(static_cast<Feld>(i)))].name},
         {"name", texte::kFeldnamen[i]}});
  texte["feldnamen"] = feldnamen;
  // The two helpers add their texts to the same object. They have to run before the return, which
  // copies it into the answer.
  uebung_texte(texte);
  frequenzgang_texte(texte);
  return {{"controls", t}, {"texte", texte}};
}

// Keeps the text in the program, as the pointer handed to the page must outlive the call. It holds
// until the next function that returns a text, which overwrites it; the page has to copy the text
// before that.
const char* merken(std::string text) {
  programm().antwort = std::move(text);
  return programm().antwort.c_str();
}

}  // namespace
}  // namespace zirkulon

using namespace zirkulon;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zk_tabelle() { return merken(tabelle_json().dump()); }

EMSCRIPTEN_KEEPALIVE const char* zk_befehl(const char* b) {
  // With the last argument false a syntax error does not throw but gives a discarded value. An
  // empty object then takes its place, which has no command name and so takes the ordinary way to
  // a refusal, with "was" in the answer as usual.
  const json anfrage = json::parse(b, nullptr, false);
  return merken(ausfuehren(programm(), anfrage.is_discarded() ? json::object() : anfrage).dump());
}

EMSCRIPTEN_KEEPALIVE const char* zk_ansicht() { return merken(ansicht_json(programm().s).dump()); }

// Draws a surface into the recording: "diagramm" (the window's chart),
// "karte1" .. "karte5", "uebersicht". Returns the number of operations'
// numbers; zk_ops and zk_texte hand them over.
EMSCRIPTEN_KEEPALIVE int zk_zeichnen(const char* flaeche) {
  Programm& p = programm();
  BrowserCanvas& c = p.leinwand;
  // A fresh canvas rather than leeren(), which would keep pen, brush and font of the last drawing.
  // This way a surface records the same whatever was drawn before it.
  c = BrowserCanvas();
  const std::string f = flaeche;
  const Sitzung& s = p.s;
  try {
    if (f == "diagramm") {
      diagramm_malen(s, c);
    } else if (f.rfind("karte", 0) == 0) {
      // The number follows the five letters: "karte3" gives 3. Without digits stoi throws, and the
      // call ends with -1.
      const int k = std::stoi(f.substr(5));
      c.font = Font{"Tahoma", -11, clBlack, false};
      // The card that is open shows the values and the scaling the model has chosen for it. The
      // other cards take fixed values and follow the output.
      const int werte = k == s.karte() ? s.bildinhalt().kartenwerte() : 2;
      karte_zeichnen(s.zustand(), c, k, k == s.karte() ? s.karte_normiert() : s.ausgabe_normiert(), 0, 0, werte);
    } else if (f == "bild") {
      bild_zeichnen(s.zustand(), c, s.bildinhalt(), s.ausgabe_normiert());
    } else if (uebung_zeichnen(s, f, c) || frequenzgang_zeichnen(s, f, c)) {
    } else if (f == "uebersicht") {
      // The recording brings no background of its own, so the overview first covers its area in
      // white and draws on top of that.
      c.font = Font{"Tahoma", -11, clBlack, false};
      c.brush = {clWhite, BrushStyle::Solid};
      c.pen = {clWhite, 1, PenStyle::Solid};
      c.Rectangle(0, 0, 1024, 768);
      uebersicht_zeichnen(s.zustand(), c, s.ausgabe_normiert(), {});
    }
  } catch (const std::exception&) {
    // A part too far outside to draw, or a surface the bridge does not know.
    return -1;
  }
  // Counts numbers, not operations. A single line on a fresh canvas gives 9: four for the pen it
  // needs and five for the line itself.
  return static_cast<int>(c.ops().size());
}

// Points into the recording itself, without a copy. It holds until the next zk_zeichnen, and the
// page needs that call's count to know where the numbers end. A view laid over the memory also
// goes stale when the memory grows.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zk_ops() { return programm().leinwand.ops().data(); }

// The texts in the order of their indices in the numbers, so both have to be fetched from the same
// recording.
EMSCRIPTEN_KEEPALIVE const char* zk_texte() { return merken(json(programm().leinwand.texte()).dump()); }

// The lines of the readout under a chart pixel; empty outside the chart.
EMSCRIPTEN_KEEPALIVE const char* zk_ablesung(int x, int y) {
  const Sitzung& s = programm().s;
  json zeilen = json::array();
  // The test comes first, so ablesung() is asked only about a pixel inside the chart. Its last
  // argument is the reverse of the normalised output.
  if (im_diagramm(s.zustand(), x, y)) zeilen = ablesung(s.zustand(), x, y, !s.ausgabe_normiert());
  return merken(zeilen.dump());
}

// Returns its number directly, so a text fetched before stays valid across this call.
EMSCRIPTEN_KEEPALIVE int zk_marker_bei(int x, int y) { return marker_bei(programm().s, {x, y}); }

}  // extern "C"
