#pragma once

// The bridge between the page and the model, cut by window: bruecke.cpp
// has the main window and the overview; each further window adds its
// commands, surfaces, texts and view in a file of its own through these
// hooks.
#include <nlohmann/json.hpp>
#include <string>

#include "core/model/sitzung.h"
#include "web/browser_canvas.h"

namespace zirkulon {

using json = nlohmann::json;

struct Programm {
  Sitzung s;
  unsigned was = 0;
  BrowserCanvas leinwand;
  std::string antwort;
  // The measurement file last chosen, read again for the port asked for.
  std::string messname, messtext;
  Programm() {
    s.beobachten([this](unsigned w) { was |= w; });
  }
};
Programm& programm();

// A command of the window by its name n: true if it is one of the
// window's, with its answer in r and its messages in m.
bool uebung_befehl(Sitzung& s, const std::string& n, const json& b, json& r, Meldungen& m);
bool frequenzgang_befehl(Sitzung& s, const std::string& n, const json& b, json& r, Meldungen& m);
// A surface of the window by its name f, drawn onto c: true if it is one
// of the window's.
bool uebung_zeichnen(const Sitzung& s, const std::string& f, Canvas& c);
bool frequenzgang_zeichnen(const Sitzung& s, const std::string& f, Canvas& c);
// The window's own texts, for the page to build it once.
void uebung_texte(json& texte);
void frequenzgang_texte(json& texte);
// What the window shows now, beside the main window's view.
void uebung_ansicht(const Sitzung& s, json& v);
void frequenzgang_ansicht(const Sitzung& s, json& v);

}  // namespace zirkulon
