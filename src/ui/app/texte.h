/*
 * Holds wording only: pairs of German and English text, German first, and small functions that
 * build a sentence around a name or number. The functions hand both finished wordings to waehle,
 * while hilfe_optionen gathers the help constants into the --help text. No function here checks an
 * argument; callers decide which text applies. The language has to be set before a text is
 * fetched, which is why main calls sprache_setzen ahead of auftrag_lesen.
 */
#pragma once

// The desktop program's own user texts: the command line and the display.
// The window's menu and captions are in core/model/texte.h.
#include <cstdint>
#include <string>
#include <utility>

#include "core/model/texte.h"

namespace zirkulon::texte {

// The command line.
inline constexpr Text kBeschreibung{
    "Zirkulon entwirft verlustlose Anpassnetzwerke aus zwei Blindelementen und zeigt die Transformation im "
    "Impedanzdiagramm.",
    "Zirkulon designs lossless matching networks of two reactive elements and shows the transformation in the "
    "impedance chart."};
// The kHilfe texts become the descriptions in --help. Nothing wraps them: each is put out as one
// line, however long, so they contain no line breaks of their own.
inline constexpr Text kHilfeHilfe{"Diese Hilfe anzeigen.", "Show this help."};
inline constexpr Text kHilfeVersion{"Die Version anzeigen.", "Show the version."};
inline constexpr Text kHilfeBild{
    "Den Entwurf berechnen und als Bild (.png, .svg oder .pdf) schreiben, ohne Fenster.",
    "Compute the design and write it as a picture (.png, .svg or .pdf), without a window."};
// The word alle stays German in the English text as well, because it is the value the user types
// and not a translated word. The same holds for the other option values below, such as guete or
// stich-kurz.
inline constexpr Text kHilfeNw{
    "Das Netzwerk K (1 bis 4) zeichnen, mit alle die Wege aller Netzwerke in einem Diagramm; sonst das des "
    "Entwurfs.",
    "Draw network K (1 to 4), or with alle the paths of all networks in one chart; without it the design's network."};
inline constexpr Text kHilfeProjektion{"Dicke Linien und große Schrift wie im Hörsaal (Projektion).",
                                       "Thick lines and large text as in a lecture hall (projection)."};
// The four form names are spelled out here, in kNetzformBereich and in the option table of
// hilfe_optionen. A new form needs all three changed, in both languages.
inline constexpr Text kHilfeNetzform{
    "Die Netzform im Bild und im Frequenzgang: L (das L-Glied, sonst), stich-offen, stich-kurz (eine Leitung und "
    "eine leerlaufende oder kurzgeschlossene Stichleitung) oder lambda4 (der λ/4-Transformator).",
    "The network form in the picture and the response: L (the L-section, the default), stich-offen, stich-kurz (a "
    "line and an open or short-circuited stub) or lambda4 (the quarter-wave transformer)."};
// Error texts for bad arguments carry neither the program's name nor a line end, unlike
// kKeinBildschirm, which main writes out exactly as it stands.
inline constexpr Text kNetzformBereich{"--netzform muss L, stich-offen, stich-kurz oder lambda4 sein",
                                       "--netzform must be L, stich-offen, stich-kurz or lambda4"};
inline constexpr Text kNetzformNurMitBild{
    "--netzform gilt nur zusammen mit --bild oder --frequenzgang; Übungsaufgaben sind L-Glieder",
    "--netzform applies only together with --bild or --frequenzgang; practice tasks are L-sections"};
inline constexpr Text kHilfeDiagramm{
    "Das Diagramm im Bild oder auf dem Übungsblatt: impedanz (die Impedanzebene, sonst) oder smith (das "
    "Smith-Diagramm).",
    "The chart in the picture or on the exercise sheet: impedanz (the impedance plane, the default) or smith (the "
    "Smith chart)."};
// The decimal point is kept in the German text too, since 0.5 is what has to be typed.
// kAusschnittBereich repeats the same three values.
inline constexpr Text kHilfeAusschnitt{"Der Rand des Smith-Diagramms bei |Γ| = A (1, 0.5 oder 0.2).",
                                       "The Smith chart's rim at |Γ| = A (1, 0.5 or 0.2)."};
inline constexpr Text kHilfeSkala{"Maßstab S (1, 2 oder 3) eines PNG-Bildes.", "Scale S (1, 2 or 3) of a PNG picture."};
// kEbenenBereich lists the same seven layers, so a new layer must be added to four strings: help
// and error, each in two languages.
inline constexpr Text kHilfeEbenen{
    "Ebenen im Bild, durch Kommas getrennt: guete, stehwelle, anpassung, bereiche, frequenzbahn, messkurve, "
    "wellenskala (im Smith-Diagramm; unabhängig von den gespeicherten Einstellungen).",
    "Layers in the picture, separated by commas: guete, stehwelle, anpassung, bereiche, frequenzbahn, messkurve, "
    "wellenskala (in the Smith chart; regardless of the saved settings)."};
inline constexpr Text kHilfeNormwerte{
    "Normwerte E12 oder E24 an den Bauteilen (unabhängig von den "
    "gespeicherten Einstellungen).",
    "Standard values E12 or E24 at the parts (regardless of the saved settings)."};
inline constexpr Text kHilfeFrequenzgang{
    "Den Frequenzgang der Netzwerke als Bild (.png, .svg oder .pdf) schreiben, ohne Fenster.",
    "Write the frequency response of the networks as a picture (.png, .svg or .pdf), without a window."};
inline constexpr Text kHilfeDatei{"Ein Zirkulon-Entwurf zum Öffnen.", "A Zirkulon design to open."};
// The sheet can be ordered together with --bild or --frequenzgang. main then writes the sheet
// first and goes on to the pictures only if that returned 0.
inline constexpr Text kHilfeUebungsblatt{
    "Ein Übungsblatt als PDF schreiben, ohne Fenster: je Aufgabe ein leeres Diagramm, dann die Lösungen.",
    "Write an exercise sheet as PDF, without a window: an empty chart per task, then the solutions."};
// Both ends of the range count: 0 and 999999 are tasks themselves. kAufgabeBereich and anzahl_ab
// state the same limits and have to change with this one.
inline constexpr Text kHilfeAufgabe{"Die erste Aufgabe N des Übungsblatts (0 bis 999999).",
                                    "The first task N of the exercise sheet (0 to 999999)."};
// The default of 6 is the initial value of Auftrag::anzahl, and the limits 1 and 50 appear again
// in kAnzahlBereich.
inline constexpr Text kHilfeAnzahl{"Die Zahl K der Aufgaben (1 bis 50, sonst 6).",
                                   "The number K of tasks (1 to 50, otherwise 6)."};
inline constexpr Text kHilfeTechnisch{"Die Aufgaben in Ohm stellen, mit Bauteilen als Antwort.",
                                      "Set the tasks in ohms, with parts as the answer."};
// The match to Z in = Rb is what main does through ohne_entwurf_gegen_rb, and it does so only if
// neither a design file nor a link was given.
inline constexpr Text kHilfeMessdatei{
    "Z aus aus einer Touchstone-Messdatei (.s1p, .s2p, .z1p, .y1p …) bei --f0 nehmen, im Fenster oder mit --bild "
    "und --frequenzgang; ohne Entwurfsdatei gegen Z ein = Rb.",
    "Take Z out from a Touchstone measurement file (.s1p, .s2p, .z1p, .y1p …) at --f0, in the window or with "
    "--bild and --frequenzgang; without a design file it is matched to Z in = Rb."};
inline constexpr Text kHilfeTor{"Bei einem Zweitor das Tor der Messung: S11 (sonst) oder S22.",
                                "For a two-port, the port measured: S11 (default) or S22."};
inline constexpr Text kHilfeF0{"Die Betriebsfrequenz F in Hz, im Messbereich der Messdatei.",
                               "The operating frequency F in Hz, within the measured band of the measurement file."};
inline constexpr Text kHilfeLink{
    "Einen Entwurf oder eine Aufgabe aus einem Link öffnen (der ganze Link oder nur, was nach # steht).",
    "Open a design or a task from a link (the whole link or only what follows #)."};
inline constexpr Text kLinkUndDatei{"ein Entwurf kommt aus einer Datei oder aus --link, nicht aus beiden",
                                    "a design comes from a file or from --link, not from both"};
inline constexpr Text kLinkMitAufgabe{"--bild und --frequenzgang brauchen einen Link mit einem Entwurf, nicht mit einer Aufgabe",
                                      "--bild and --frequenzgang need a link with a design, not with a task"};
// This text and the next cover the two directions of one rule: the sheet needs a first task, and
// the task options need a sheet. Only --aufgabe is demanded, as --anzahl has a default. Since 0 is
// both a valid task and the initial value of Auftrag::aufgabe, the number alone cannot show that
// the option was left out.
inline constexpr Text kBlattOhneAufgabe{"--uebungsblatt braucht --aufgabe", "--uebungsblatt needs --aufgabe"};
inline constexpr Text kNurMitBlatt{"--aufgabe, --anzahl und --technisch gelten nur zusammen mit --uebungsblatt",
                                   "--aufgabe, --anzahl and --technisch apply only together with --uebungsblatt"};
inline constexpr Text kBlattArt{"das Übungsblatt muss auf .pdf enden", "the exercise sheet must end in .pdf"};
inline constexpr Text kAnzahlBereich{"--anzahl muss zwischen 1 und 50 liegen", "--anzahl must lie between 1 and 50"};
inline constexpr Text kAufgabeBereich{"die Aufgaben müssen zwischen 0 und 999999 liegen",
                                      "the tasks must lie between 0 and 999999"};
// For a start within the range whose count would run past 999999. The caller works out hoechstens;
// it is only printed here. From 999997, for example, the tasks 999997, 999998 and 999999 remain,
// so hoechstens is 3.
inline std::string anzahl_ab(std::uint32_t start, int hoechstens) {
  const std::string n = std::to_string(start), h = std::to_string(hoechstens);
  return waehle(
      "die Aufgaben müssen zwischen 0 und 999999 liegen: ab --aufgabe " + n + " darf --anzahl höchstens " + h + " sein",
      "the tasks must lie between 0 and 999999: from --aufgabe " + n + " --anzahl may be at most " + h);
}
// The language last chosen is loaded by main before the arguments are read, so --help and error
// texts follow it even without this option.
inline constexpr Text kHilfeSprache{
    "Die Sprache aller Texte und Bilder: de (Deutsch) oder en (Englisch); sonst die zuletzt gewählte, anfangs "
    "Deutsch.",
    "The language of every text and picture: de (German) or en (English); otherwise the one last chosen, German at "
    "first."};
inline constexpr Text kSpracheBereich{"--sprache muss de oder en sein", "--sprache must be de or en"};
inline constexpr Text kAufruf{"Aufruf: zirkulon [Optionen] [DATEI.zirkulon]",
                              "Usage: zirkulon [options] [FILE.zirkulon]"};
// The names of option values in --help.
inline constexpr Text kWertAusgabe{"AUSGABE", "OUTPUT"};
// Placeholders for something the user makes up are translated. Values that read the same in both
// languages go through Text::zeichen in the option table instead.
inline constexpr Text kWertDatei{"DATEI", "FILE"};
inline constexpr Text kWertListe{"LISTE", "LIST"};
inline constexpr Text kWertReihe{"REIHE", "SERIES"};
// Builds the options and arguments part of --help from one table, in table order. An entry here
// only documents an option; it does not make the program accept it.
inline std::string hilfe_optionen() {
  struct Option {
    const char* name;
    Text wert;
    // A pointer to one of the constants above, which live as long as the program; that lets the
    // table itself be constexpr.
    const Text* text;
  };
  static constexpr Option optionen[] = {
      {"-h, --help", kKeinText, &kHilfeHilfe},
      {"--version", kKeinText, &kHilfeVersion},
      {"--sprache", Text::zeichen("de|en"), &kHilfeSprache},
      {"--bild", kWertAusgabe, &kHilfeBild},
      {"--nw", Text::zeichen("K"), &kHilfeNw},
      {"--skala", Text::zeichen("S"), &kHilfeSkala},
      {"--ebenen", kWertListe, &kHilfeEbenen},
      {"--normwerte", Text::zeichen("E12|E24"), &kHilfeNormwerte},
      {"--projektion", kKeinText, &kHilfeProjektion},
      {"--diagramm", Text::zeichen("impedanz|smith"), &kHilfeDiagramm},
      {"--netzform", Text::zeichen("L|stich-offen|stich-kurz|lambda4"), &kHilfeNetzform},
      {"--ausschnitt", Text::zeichen("A"), &kHilfeAusschnitt},
      {"--uebungsblatt", kWertAusgabe, &kHilfeUebungsblatt},
      {"--aufgabe", Text::zeichen("N"), &kHilfeAufgabe},
      {"--anzahl", Text::zeichen("K"), &kHilfeAnzahl},
      {"--technisch", kKeinText, &kHilfeTechnisch},
      {"--frequenzgang", kWertAusgabe, &kHilfeFrequenzgang},
      {"--messdatei", kWertDatei, &kHilfeMessdatei},
      {"--tor", Text::zeichen("S11|S22"), &kHilfeTor},
      {"--f0", Text::zeichen("F"), &kHilfeF0},
      {"--link", Text::zeichen("LINK"), &kHilfeLink},
  };
  // Names in a column of 25 characters after two spaces.
  const auto zeile = [](std::string name, const Text& text) {
    name.resize(25, ' ');
    return "  " + name + text + "\n";
  };
  std::string t = waehle("Optionen:", "Options:") + "\n";
  // The first character of wert decides: if it is the terminator, the option takes no value and
  // its name stands alone. Otherwise the value follows after a space, as in "--nw K".
  for (const auto& [name, wert, text] : optionen)
    t += zeile(*wert.c_str() ? std::string(name) + " " + wert : std::string(name), *text);
  // The design file is no option and so gets its own section after a blank line. kWertDatei is
  // reused for it, giving DATEI.zirkulon or FILE.zirkulon, the same names as in kAufruf.
  return t + "\n" + waehle("Argumente:", "Arguments:") + "\n" + zeile(kWertDatei + ".zirkulon", kHilfeDatei);
}
inline std::string unbekannte_option(const std::string& name) {
  return waehle("unbekannte Option " + name + " (zirkulon --help zeigt die Optionen)",
                "unknown option " + name + " (zirkulon --help shows the options)");
}
inline std::string mehrfach(const std::string& name) {
  return waehle(name + " ist mehrfach angegeben", name + " is given more than once");
}
// Separate from kNurMitBild: here a picture was asked for, but its format has no use for a scale.
inline constexpr Text kSkalaNurPng{"--skala gilt nur für PNG-Bilder", "--skala applies only to PNG pictures"};
inline constexpr Text kEbenenBereich{
    "--ebenen kennt guete, stehwelle, anpassung, bereiche, frequenzbahn, messkurve und wellenskala, durch Kommas "
    "getrennt",
    "--ebenen knows guete, stehwelle, anpassung, bereiche, frequenzbahn, messkurve and wellenskala, separated by "
    "commas"};
inline constexpr Text kNormwerteBereich{"--normwerte muss E12 oder E24 sein", "--normwerte must be E12 or E24"};
inline constexpr Text kFrequenzgangOhneDatei{"--frequenzgang braucht eine Entwurfsdatei oder --messdatei",
                                             "--frequenzgang needs a design file or --messdatei"};
inline constexpr Text kOptionOhneWert{"einer Option fehlt ihr Wert (zirkulon --help zeigt die Optionen)",
                                      "an option lacks its value (zirkulon --help shows the options)"};
inline constexpr Text kNurEineDatei{"bitte nur eine Entwurfsdatei angeben", "please give only one design file"};
// --netzform, --diagramm and --ausschnitt are left out on purpose. The first also applies to
// --frequenzgang and the other two to --uebungsblatt, so they have their own texts.
inline constexpr Text kNurMitBild{
    "--nw, --skala, --ebenen, --normwerte und --projektion gelten nur zusammen mit --bild",
    "--nw, --skala, --ebenen, --normwerte and --projektion apply only together with --bild"};
inline constexpr Text kDiagrammBereich{"--diagramm muss impedanz oder smith sein",
                                       "--diagramm must be impedanz or smith"};
inline constexpr Text kAusschnittBereich{"--ausschnitt muss 1, 0.5 oder 0.2 sein",
                                         "--ausschnitt must be 1, 0.5 or 0.2"};
inline constexpr Text kDiagrammNurMitBild{
    "--diagramm und --ausschnitt gelten nur zusammen mit --bild oder --uebungsblatt",
    "--diagramm and --ausschnitt apply only together with --bild or --uebungsblatt"};
inline constexpr Text kAusschnittNurSmith{"--ausschnitt gilt nur für --diagramm smith",
                                          "--ausschnitt applies only to --diagramm smith"};
// 0 is not offered: Auftrag::nw uses it inside the program for the design's own network, which the
// user gets by leaving --nw out.
inline constexpr Text kNwBereich{"--nw muss 1, 2, 3, 4 oder alle sein", "--nw must be 1, 2, 3, 4 or alle"};
inline constexpr Text kSkalaBereich{"--skala muss 1, 2 oder 3 sein", "--skala must be 1, 2 or 3"};
inline constexpr Text kBildart{"das Bild muss auf .png, .svg oder .pdf enden",
                               "the picture must end in .png, .svg or .pdf"};
inline constexpr Text kBildOhneDatei{"--bild braucht eine Entwurfsdatei oder --messdatei",
                                     "--bild needs a design file or --messdatei"};
// As with the exercise sheet, two texts cover both directions: a measurement needs its frequency,
// while --tor and --f0 mean nothing without a measurement. --tor may be missing, because S11 is
// the default.
inline constexpr Text kMessdateiOhneF0{"--messdatei braucht --f0", "--messdatei needs --f0"};
inline constexpr Text kNurMitMessdatei{"--tor und --f0 gelten nur zusammen mit --messdatei",
                                       "--tor and --f0 apply only together with --messdatei"};
inline constexpr Text kTorBereich{"--tor muss S11 oder S22 sein", "--tor must be S11 or S22"};
// Only S22 can be refused this way; S11 is the one port that a one-port file has.
inline std::string tor_nur_zweitor(const std::string& datei) {
  return waehle("--tor S22 gilt nur für Zweitore; " + datei + " beschreibt ein Eintor",
                "--tor S22 applies only to two-ports; " + datei + " describes a one-port");
}
// grund arrives fully worded in the language in force. The prefix is the same in both languages,
// so waehle is not needed.
inline std::string f0_abgelehnt(const std::string& grund) { return "--f0: " + grund; }
// k = 0 stands for the design's own network, so the answer is that it has none at all. Any other k
// is named, for example "NW 3 does not exist for this design".
inline std::string kein_netzwerk(int k) {
  const std::string nw = "NW " + std::to_string(k);
  return k == 0 ? waehle("dieser Entwurf hat kein Transformations-Netzwerk", "this design has no matching network")
                : waehle(nw + " gibt es für diesen Entwurf nicht", nw + " does not exist for this design");
}

// Without a display the window cannot open.
inline constexpr Text kKeinBildschirm{
    "zirkulon: kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); starten Sie Zirkulon auf einem Desktop oder "
    "unter Xvfb.\n",
    "zirkulon: no display found (DISPLAY is not set); start Zirkulon on a desktop or under Xvfb.\n"};
// An empty display means that DISPLAY is unset or empty, which can happen here when only
// WAYLAND_DISPLAY let the start go ahead. The bracketed note then takes the place of the name and
// is chosen inside each wording, as it is translated too. With ":5" the English text reads "the
// display :5 cannot be opened". Prefix and line end belong to the text, because the message
// handler prints it unchanged before it ends the program.
inline std::string bildschirm_nicht_offen(const std::string& display) {
  return waehle("zirkulon: der Bildschirm " + (display.empty() ? std::string("(DISPLAY ist nicht gesetzt)") : display) +
                    " lässt sich nicht öffnen; starten Sie Zirkulon auf einem Desktop oder unter Xvfb.\n",
                "zirkulon: the display " + (display.empty() ? std::string("(DISPLAY is not set)") : display) +
                    " cannot be opened; start Zirkulon on a desktop or under Xvfb.\n");
}

}  // namespace zirkulon::texte
