#pragma once

// The command line: a design file to open, or a picture to render without
// any window.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "core/files/touchstone.h"
#include "core/platform/sprache.h"
#include "core/state/zustand.h"

namespace zirkulon {

struct Auftrag {
  QString datei;              // the design file, if any
  QString bild;               // --bild: the picture to write
  int nw = 0;                 // --nw: the network to draw, 0 for the design's own
  int skala = 1;              // --skala
  Ansicht ansicht;            // --ebenen and --normwerte: the layers of the picture
  int netzform = -1;          // --netzform: the form's place in topologien(), -1 for the design's own
  QString frequenzgang;       // --frequenzgang: the response picture to write
  QString uebungsblatt;       // --uebungsblatt: the exercise sheet to write
  std::uint32_t aufgabe = 0;  // --aufgabe: its first task
  int anzahl = 6;             // --anzahl: its number of tasks
  bool technisch = false;     // --technisch: its tasks in Ohm
  QString messdatei;          // --messdatei: z aus from a measurement
  std::optional<Tor> tor;     // --tor: its port, of a two-port
  QString f0;                 // --f0: where it is taken, as typed
  QString link;               // --link: a design or task as a link or its fragment
  // A new start of the program (a new size): the temporary file with the
  // old program's snapshot of its model.
  QString neustart;
  // --sprache, in force from the moment it is read.
  std::optional<Sprache> sprache;
  // Set when the program ends at once: the text for stdout (code 0) or
  // stderr, and the exit code (2 for bad arguments).
  std::string ausgabe;
  int code = 0;
};

class Sitzung;
// A measurement from the command line without a design is matched to the
// reference: z ein = 1, which the measurement's Rb turns into Rb + j0.
void ohne_entwurf_gegen_rb(Sitzung& s);

// Reads the arguments; --help and --version and every error are answered
// in ausgabe. Needs no display. --sprache takes effect at once, before any
// text is written.
Auftrag auftrag_lesen(int argc, char** argv);

// The size chosen in "Ansicht" > "Größe" for a start of the program, and
// where it came from: the screen decides "fit" and whether a remembered
// size still fits, which is only known once Qt runs.
enum class Groessenwahl { Keine, Anpassen, Gemerkt };
struct GemerkteGroesse {
  Groessenwahl wahl = Groessenwahl::Keine;
  double faktor = 1;
};
GemerkteGroesse gemerkte_groesse();
// The size to start with where passt is the largest that fits the screen:
// "fit" takes it, and a remembered size that no longer fits (another
// projector) falls back to it.
double startgroesse(const GemerkteGroesse& g, double passt);
// Where Qt cannot change its scale while it runs: the remembered size as
// QT_SCALE_FACTOR before Qt starts, unless the user has set it.
GemerkteGroesse groesse_vor_dem_start();

// Opens the design, computes it, draws network nw and writes the picture,
// and the response picture if asked for.
// Exit code: 0, or 1 for a design that cannot be read or drawn.
int bild_ausgeben(const Auftrag& a);
// Writes the exercise sheet of --uebungsblatt; 0 or 1 with a line on stderr.
int blatt_ausgeben(const Auftrag& a);

}  // namespace zirkulon
