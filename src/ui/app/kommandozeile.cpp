/*
 * Turns the program's arguments into an Auftrag or a refusal, and carries out the jobs that need
 * no main window: pictures and the exercise sheet. auftrag_lesen checks options and their
 * combinations first and returns at the first mistake. blatt_ausgeben and bild_ausgeben take the
 * filled Auftrag, report a failure on stderr and return 0 or 1; they rely on the earlier checks
 * and do not repeat them. The size functions belong to start-up: groesse_vor_dem_start has to run
 * before the application object exists, because Qt reads QT_SCALE_FACTOR when that is created.
 */
#include "ui/app/kommandozeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QRegularExpression>
#include <QSettings>
#include <utility>

#include "core/entry/eingabe.h"
#include "core/export/texte.h"
#include "core/files/link.h"
#include "core/model/sitzung.h"
#include "core/model/sitzungslink.h"
#include "core/practice/texte.h"
#include "ui/app/texte.h"
#include "ui/export/bild.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/files/messdatei.h"
#include "ui/platform/widgets.h"
#include "ui/practice/blatt.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {

namespace {

// Line breaks inside the text become spaces, so one message stays one line of output whatever its
// source put into it.
std::string zeile(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return "zirkulon: " + t + "\n";
}

// Code 2 marks a call that was asked wrongly; a job that was understood but failed ends with 1 in
// the output functions below.
Auftrag fehler(const std::string& text) {
  Auftrag a;
  a.ausgabe = zeile(text);
  a.code = 2;
  return a;
}

// Goes by the last suffix alone, in either case: "a.b.PNG" counts as png, a name without a suffix
// is refused.
bool bildart_gut(const QString& pfad) {
  const QString art = QFileInfo(pfad).suffix().toLower();
  return art == QStringLiteral("png") || art == QStringLiteral("svg") || art == QStringLiteral("pdf");
}

// The unknown option as the user typed it; the parser knows its name only.
QString wie_getippt(const QStringList& argumente, const QString& name) {
  // The program name is skipped. For "--foo=3" the part before "=" is "--foo", and without its
  // dashes it equals the parser's "foo", so "--foo" is returned with the dashes as typed.
  for (const QString& arg : argumente.mid(1)) {
    const QString kopf = arg.section(QChar('='), 0, 0);
    if (kopf.startsWith(QChar('-')) && QString(kopf).remove(QRegularExpression(QStringLiteral("^-+"))) == name)
      return kopf;
  }
  // Reached when no argument matches as a whole, as with "-xy", which the parser takes apart into
  // single letters and reports as "x".
  return QStringLiteral("--") + name;
}

// --sprache decides the language of every text that follows, the other
// options' errors among them, so it is found before they are read. The
// parser counts it again for "given twice".
std::optional<QString> sprache_im_aufruf(const QStringList& argumente) {
  std::optional<QString> wert;
  // Follows the parser's reading: "--" ends the options, and a value standing apart is skipped
  // with ++i so that it is not taken for an option itself. A last "--sprache" without a value is
  // left alone here; the parser then refuses it. Of several values the last one sets the language
  // in which the repetition is reported.
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& arg = argumente[i];
    if (arg == QStringLiteral("--")) break;
    if (arg == QStringLiteral("--sprache") && i + 1 < argumente.size())
      wert = argumente[++i];
    else if (arg.startsWith(QStringLiteral("--sprache=")))
      wert = arg.section(QChar('='), 1);
  }
  return wert;
}

// The names --ebenen accepts, each with the flag of Ansicht it switches on. A new layer needs only
// its line here to be understood by the parser loop below.
constexpr std::pair<const char*, bool Ansicht::*> kEbenen[] = {{"guete", &Ansicht::guete},
                                                               {"stehwelle", &Ansicht::stehwelle},
                                                               {"anpassung", &Ansicht::anpassung},
                                                               {"bereiche", &Ansicht::bereiche},
                                                               {"frequenzbahn", &Ansicht::frequenzbahn},
                                                               {"messkurve", &Ansicht::messkurve},
                                                               {"wellenskala", &Ansicht::wellenskala}};

}  // namespace

// The order of the checks decides which of several mistakes is reported, since each one returns at
// once. Values are stored in the Auftrag as they pass; on an error a fresh one from fehler is
// returned, so nothing half filled gets out.
Auftrag auftrag_lesen(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  std::optional<Sprache> gewaehlt;
  if (const std::optional<QString> wert = sprache_im_aufruf(argumente)) {
    const QString w = wert->toLower();
    if (w != QStringLiteral("de") && w != QStringLiteral("en")) return fehler(texte::kSpracheBereich);
    gewaehlt = w == QStringLiteral("en") ? Sprache::Englisch : Sprache::Deutsch;
    // Has to come before the options are built: they copy their help texts while being
    // constructed, in the language set at that moment.
    sprache_setzen(*gewaehlt);
  }
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(texte::kBeschreibung.c_str()));
  // Without a value name the option is a switch; with one the parser demands a value.
  const auto option = [](const char* name, const char* hilfe, const char* wert = nullptr) {
    return wert ? QCommandLineOption(QString::fromUtf8(name), QString::fromUtf8(hilfe), QString::fromUtf8(wert))
                : QCommandLineOption(QString::fromUtf8(name), QString::fromUtf8(hilfe));
  };
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 QString::fromUtf8(texte::kHilfeHilfe.c_str()));
  const QCommandLineOption version = option("version", texte::kHilfeVersion);
  const QCommandLineOption sprachwahl = option("sprache", texte::kHilfeSprache, "de|en");
  const QCommandLineOption bild = option("bild", texte::kHilfeBild, texte::kWertAusgabe);
  const QCommandLineOption nw = option("nw", texte::kHilfeNw, "K");
  const QCommandLineOption skala = option("skala", texte::kHilfeSkala, "S");
  const QCommandLineOption ebenen = option("ebenen", texte::kHilfeEbenen, texte::kWertListe);
  const QCommandLineOption normwerte = option("normwerte", texte::kHilfeNormwerte, texte::kWertReihe);
  const QCommandLineOption frequenzgang = option("frequenzgang", texte::kHilfeFrequenzgang, texte::kWertAusgabe);
  const QCommandLineOption projektion = option("projektion", texte::kHilfeProjektion);
  const QCommandLineOption diagramm = option("diagramm", texte::kHilfeDiagramm, "impedanz|smith");
  const QCommandLineOption ausschnitt = option("ausschnitt", texte::kHilfeAusschnitt, "A");
  const QCommandLineOption uebungsblatt = option("uebungsblatt", texte::kHilfeUebungsblatt, texte::kWertAusgabe);
  const QCommandLineOption aufgabe = option("aufgabe", texte::kHilfeAufgabe, "N");
  const QCommandLineOption anzahl = option("anzahl", texte::kHilfeAnzahl, "K");
  const QCommandLineOption technisch = option("technisch", texte::kHilfeTechnisch);
  const QCommandLineOption messdatei = option("messdatei", texte::kHilfeMessdatei, texte::kWertDatei);
  const QCommandLineOption tor = option("tor", texte::kHilfeTor, "S11|S22");
  const QCommandLineOption f0 = option("f0", texte::kHilfeF0, "F");
  const QCommandLineOption link = option("link", texte::kHilfeLink, "LINK");
  // What a new start for a new size brings along; not for users.
  QCommandLineOption neustart = option("neustart", "", "DATEI");
  neustart.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({hilfe,     version,      sprachwahl, bild,     nw,         skala,        ebenen,
                     normwerte, frequenzgang, projektion, diagramm, ausschnitt, uebungsblatt, aufgabe,
                     anzahl,    technisch,    messdatei,  tor,      f0,         link,         neustart});
  parser.addPositionalArgument(QString::fromUtf8(texte::kWertDatei.c_str()),
                               QString::fromUtf8(texte::kHilfeDatei.c_str()));

  // parse only reports failure, where process would print its own text and end the program. An
  // unknown option is named first; what remains is treated as an option lacking its value.
  if (!parser.parse(argumente)) {
    if (!parser.unknownOptionNames().isEmpty())
      return fehler(
          texte::unbekannte_option(wie_getippt(argumente, parser.unknownOptionNames().constFirst()).toStdString()));
    return fehler(texte::kOptionOhneWert);
  }
  Auftrag a;
  a.sprache = gewaehlt;
  // Help and version answer before the combinations are checked, so "--help --nw 9" still shows
  // the help. Unknown options and a bad language have been refused by then.
  if (parser.isSet(hilfe)) {
    a.ausgabe = texte::kAufruf + "\n\n" + texte::kBeschreibung + "\n\n" + texte::hilfe_optionen();
    return a;
  }
  if (parser.isSet(version)) {
    a.ausgabe = std::string("zirkulon ") + ZIRKULON_VERSION + "\n";
    return a;
  }
  // An option given twice is a mistake, not "the last one wins"; a switch
  // has no values to count, so its names are counted as found.
  for (const QCommandLineOption* o :
       {&sprachwahl, &bild, &nw, &skala, &ebenen, &normwerte, &frequenzgang, &projektion, &diagramm, &ausschnitt,
        &uebungsblatt, &aufgabe, &anzahl, &technisch, &messdatei, &tor, &f0, &link})
    if (parser.optionNames().count(o->names().constFirst()) > 1)
      return fehler(texte::mehrfach("--" + o->names().constFirst().toStdString()));
  const QStringList dateien = parser.positionalArguments();
  if (dateien.size() > 1) return fehler(texte::kNurEineDatei);
  if (!dateien.isEmpty()) a.datei = dateien.constFirst();
  a.link = parser.value(link);
  if (parser.isSet(link) && !a.datei.isEmpty()) return fehler(texte::kLinkUndDatei);
  // A task has no picture; a link that cannot be read is refused as a file is, later.
  const bool link_mit_aufgabe = parser.isSet(link) && link_lesen(a.link.toStdString()).aufgabe.has_value();
  a.neustart = parser.value(neustart);
  // Port and frequency describe a measurement file and mean nothing without one; the frequency in
  // turn is required with it, the port is not.
  if (!parser.isSet(messdatei) && (parser.isSet(tor) || parser.isSet(f0))) return fehler(texte::kNurMitMessdatei);
  if (parser.isSet(messdatei)) {
    a.messdatei = parser.value(messdatei);
    if (!parser.isSet(f0)) return fehler(texte::kMessdateiOhneF0);
    a.f0 = parser.value(f0);
    // A value that is no frequency at all is asked wrongly, whatever the
    // file; one outside its band is the file's.
    if (const Pruefung p = eingabe_pruefen(Feld::freq, a.f0.toStdString()); !p.ok)
      return fehler(texte::f0_abgelehnt(p.meldung));
    if (parser.isSet(tor)) {
      const QString t = parser.value(tor).toUpper();
      if (t != QStringLiteral("S11") && t != QStringLiteral("S22")) return fehler(texte::kTorBereich);
      // An absent --tor leaves a.tor empty, which bild_ausgeben reads as S11.
      a.tor = t == QStringLiteral("S11") ? Tor::S11 : Tor::S22;
      // A one-port has no second port; a file that cannot be read is
      // refused as such later.
      if (a.tor == Tor::S22)
        if (const TouchstoneGelesen g = messdatei_lesen(a.messdatei, Tor::S22); g.ok && g.tore == 1)
          return fehler(texte::tor_nur_zweitor(QFileInfo(a.messdatei).fileName().toStdString()));
    }
  }
  // An option that is not given counts as good and leaves the target at its default. The target is
  // written only after the range check: with bounds 1 and 4, "3" is stored, while "5" and "x"
  // return false and change nothing.
  const auto zahl = [&](const QCommandLineOption& o, int von, int bis, int& ziel) {
    if (!parser.isSet(o)) return true;
    bool ok = false;
    const int v = parser.value(o).toInt(&ok);
    if (!ok || v < von || v > bis) return false;
    ziel = v;
    return true;
  };
  if (!parser.isSet(bild) && (parser.isSet(nw) || parser.isSet(skala) || parser.isSet(ebenen) ||
                              parser.isSet(normwerte) || parser.isSet(projektion)))
    return fehler(texte::kNurMitBild);
  // "alle" is caught before the number check, which would refuse it. It sets a flag of the view
  // and leaves a.nw untouched, so bild_ausgeben still picks the one network to select.
  if (parser.isSet(nw) && parser.value(nw) == QStringLiteral("alle"))
    a.ansicht.alle_netze = true;
  else if (!zahl(nw, 1, 4, a.nw))
    return fehler(texte::kNwBereich);
  a.ansicht.projektion = parser.isSet(projektion);
  // Unlike the options above, these two also apply to the exercise sheet, so either output will
  // do.
  if ((parser.isSet(diagramm) || parser.isSet(ausschnitt)) && !parser.isSet(bild) && !parser.isSet(uebungsblatt))
    return fehler(texte::kDiagrammNurMitBild);
  if (parser.isSet(diagramm)) {
    const QString d = parser.value(diagramm);
    if (d != QStringLiteral("impedanz") && d != QStringLiteral("smith")) return fehler(texte::kDiagrammBereich);
    a.ansicht.diagramm = d == QStringLiteral("smith") ? Diagrammart::Smith : Diagrammart::Impedanzebene;
  }
  if (parser.isSet(ausschnitt)) {
    // Compared as text and stored in percent: "0.5" becomes 50, while "0.50" is refused.
    const QString w = parser.value(ausschnitt);
    if (w == QStringLiteral("1"))
      a.ansicht.ausschnitt = 100;
    else if (w == QStringLiteral("0.5"))
      a.ansicht.ausschnitt = 50;
    else if (w == QStringLiteral("0.2"))
      a.ansicht.ausschnitt = 20;
    else
      return fehler(texte::kAusschnittBereich);
    // Relies on --diagramm having been read just above; the order on the command line does not
    // matter.
    if (a.ansicht.diagramm != Diagrammart::Smith) return fehler(texte::kAusschnittNurSmith);
  }
  if (!zahl(skala, 1, 3, a.skala)) return fehler(texte::kSkalaBereich);
  if (parser.isSet(bild)) {
    a.bild = parser.value(bild);
    // The suffix chooses the format, so it is checked before anything is computed. A scale is
    // accepted for png alone.
    if (!bildart_gut(a.bild)) return fehler(texte::kBildart);
    if (parser.isSet(skala) && QFileInfo(a.bild).suffix().toLower() != QStringLiteral("png"))
      return fehler(texte::kSkalaNurPng);
    if (link_mit_aufgabe) return fehler(texte::kLinkMitAufgabe);
    // A picture needs something to show: a design file, a link or a measurement, of which any one
    // is enough.
    if (a.datei.isEmpty() && a.link.isEmpty() && a.messdatei.isEmpty()) return fehler(texte::kBildOhneDatei);
  }
  if (parser.isSet(ebenen))
    for (const QString& teil : parser.value(ebenen).split(QChar(','))) {
      // Spaces around a name are dropped, but its case counts. An empty part is unknown too, so
      // "guete," is refused.
      bool bekannt = false;
      for (const auto& [name, ebene] : kEbenen)
        if (teil.trimmed() == QString::fromUtf8(name)) {
          a.ansicht.*ebene = true;
          bekannt = true;
        }
      if (!bekannt) return fehler(texte::kEbenenBereich);
    }
  if (parser.isSet(normwerte)) {
    // Upper case first, so "e12" is accepted as well.
    const QString reihe = parser.value(normwerte).toUpper();
    if (reihe != QStringLiteral("E12") && reihe != QStringLiteral("E24")) return fehler(texte::kNormwerteBereich);
    a.ansicht.normreihe = reihe == QStringLiteral("E12") ? 12 : 24;
  }
  if (!parser.isSet(uebungsblatt) && (parser.isSet(aufgabe) || parser.isSet(anzahl) || parser.isSet(technisch)))
    return fehler(texte::kNurMitBlatt);
  a.technisch = parser.isSet(technisch);
  if (parser.isSet(uebungsblatt)) {
    a.uebungsblatt = parser.value(uebungsblatt);
    if (QFileInfo(a.uebungsblatt).suffix().toLower() != QStringLiteral("pdf")) return fehler(texte::kBlattArt);
    if (!parser.isSet(aufgabe)) return fehler(texte::kBlattOhneAufgabe);
    if (!zahl(anzahl, 1, 50, a.anzahl)) return fehler(texte::kAnzahlBereich);
    int erste = 0;
    // Read into an int because zahl works on int; the lower bound 0 keeps the cast to unsigned
    // below from wrapping.
    if (!zahl(aufgabe, 0, static_cast<int>(kHoechsteAufgabe), erste)) return fehler(texte::kAufgabeBereich);
    a.aufgabe = static_cast<std::uint32_t>(erste);
    // Start and count can each be within bounds and still not fit together, so the pair is checked
    // as well. The message is given the highest count for this start.
    if (!aufgaben_im_bereich(a.aufgabe, a.anzahl))
      return fehler(texte::anzahl_ab(a.aufgabe, hoechste_anzahl(a.aufgabe)));
  }
  // The same conditions as for --bild. Both options may be given together; bild_ausgeben then
  // writes the response first.
  if (parser.isSet(frequenzgang)) {
    a.frequenzgang = parser.value(frequenzgang);
    if (!bildart_gut(a.frequenzgang)) return fehler(texte::kBildart);
    if (link_mit_aufgabe) return fehler(texte::kLinkMitAufgabe);
    if (a.datei.isEmpty() && a.link.isEmpty() && a.messdatei.isEmpty()) return fehler(texte::kFrequenzgangOhneDatei);
  }
  return a;
}

// Sets r_ein to 1 and x_ein to 0 in a copy of the session's design and loads that copy back; the
// other values stay. Used when a measurement comes without a design file or link.
void ohne_entwurf_gegen_rb(Sitzung& s) {
  Entwurf e = s.entwurf();
  e.werte.r_ein = 1;
  e.werte.x_ein = 0;
  s.entwurf_laden(e);
}

// Reads the remembered size without trusting the stored text: "anpassen" is a choice of its own,
// "1.5" gives the factor 1.5, and anything unreadable or not above 1 falls back to the default.
GemerkteGroesse gemerkte_groesse() {
  const QString g = QSettings(QStringLiteral("Zirkulon"), QStringLiteral("zirkulon"))
                        .value(QStringLiteral("ansicht/groesse"), QStringLiteral("1"))
                        .toString();
  if (g == QStringLiteral("anpassen")) return {Groessenwahl::Anpassen, 1};
  bool ok = false;
  const double f = g.toDouble(&ok);
  if (!ok || !(f > 1)) return {};
  return {Groessenwahl::Gemerkt, f};
}

double startgroesse(const GemerkteGroesse& g, double passt) {
  return g.wahl == Groessenwahl::Anpassen ? passt : std::min(g.faktor, passt);
}

// A scale already set in the environment wins, and the saved choice is then not even read. For
// Anpassen nothing is set here; the returned choice tells the caller.
GemerkteGroesse groesse_vor_dem_start() {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return {};
  const GemerkteGroesse g = gemerkte_groesse();
  if (g.wahl == Groessenwahl::Gemerkt) qputenv("QT_SCALE_FACTOR", QByteArray::number(g.faktor));
  return g;
}

int blatt_ausgeben(const Auftrag& a) {
  schriften_einrichten();
  // Of the view only the diagram kind and its zoom reach the sheet.
  const Geschrieben g = uebungsblatt_schreiben(a.uebungsblatt, a.aufgabe, a.anzahl, a.technisch, a.ansicht.diagramm,
                                               a.ansicht.ausschnitt);
  if (g) return 0;
  std::fputs(zeile(g.fehler).c_str(), stderr);
  return 1;
}

// The pictures from the model alone: no main window is built.
int bild_ausgeben(const Auftrag& a) {
  Sitzung s;
  // File and link never come together, as auftrag_lesen refuses the pair. A measurement may follow
  // either and is loaded on top of it.
  if (!a.datei.isEmpty()) {
    const EntwurfGelesen g = entwurf_lesen(a.datei);
    if (!g.ok) {
      std::fputs(zeile(g.fehler).c_str(), stderr);
      return 1;
    }
    s.oeffnen(g.entwurf, a.datei.toStdString());
  }
  if (!a.link.isEmpty()) {
    // An empty list means the link was taken; otherwise the first message is the reason printed.
    if (const Meldungen m = link_oeffnen(s, a.link.toStdString()); !m.empty()) {
      std::fputs(zeile(m.front().text).c_str(), stderr);
      return 1;
    }
  }
  if (a.datei.isEmpty() && a.link.isEmpty() && !a.messdatei.isEmpty()) ohne_entwurf_gegen_rb(s);
  if (!a.messdatei.isEmpty()) {
    const TouchstoneGelesen g = messdatei_lesen(a.messdatei, a.tor.value_or(Tor::S11));
    if (!g.ok) {
      std::fputs(zeile(g.fehler).c_str(), stderr);
      return 1;
    }
    // auftrag_lesen has checked only that the text is a frequency; whether it suits this file's
    // data is decided here.
    const Sitzung::Eingabe e = s.messung_laden(messung_fuer(g.daten, Messseite::Aus), a.f0.toStdString());
    if (!e.ok) {
      std::fputs(zeile(e.meldungen.front().text).c_str(), stderr);
      return 1;
    }
    // The picture shows the measured load marked and its networks.
    s.normieren();
    s.eintragen();
  }
  // The faces the window's drawing uses.
  schriften_einrichten();
  // The layers asked for, whatever the saved settings say.
  s.ansicht_setzen(a.ansicht);
  // A copy of the design as loaded, before anything is computed or shown below, while z is a
  // reference and follows the session. The file's own network and card setting are therefore read
  // from e, the current state from z.
  const Entwurf e = s.entwurf();
  const Zustand& z = s.zustand();
  if (!z.netze_berechnet) s.berechnen();
  if (!a.frequenzgang.isEmpty()) {
    // The response window's picture, from a window that is never shown.
    MessageRecorder meldungen;
    TFrequenzgang f(s, meldungen, [](const std::function<void()>& befehl) { befehl(); });
    // A window that is never shown gets no layout pass from Qt, so layout and size are settled by
    // hand before the picture is taken.
    f.layout()->activate();
    f.resize(f.sizeHint());
    if (!f.bild_speichern(a.frequenzgang)) {
      // The window reports through its Messages; the recorder keeps the text instead of opening a
      // box, and the last entry is the failure just reported.
      std::fputs(zeile(meldungen.entries.back().text).c_str(), stderr);
      return 1;
    }
  }
  if (a.bild.isEmpty()) return 0;
  // The network asked for with --nw comes first, then the one stored in the design, then the
  // lowest valid one: if 1 does not hold and 2 does, k becomes 2.
  int k = a.nw != 0 ? a.nw : e.netzwerk;
  for (int i = 1; k == 0 && i <= z.netze.plaetze(); ++i)
    if (z.netze.gilt(i)) k = i;
  // A network named by the call or the design is not replaced by another when it does not hold;
  // the job fails. With k still 0 no network holds at all.
  if (k == 0 || !z.netze.gilt(k)) {
    std::fputs(zeile(texte::kein_netzwerk(k)).c_str(), stderr);
    return 1;
  }
  // The card follows the design's own setting if the design had a network chosen, otherwise the
  // session's current one.
  const bool karte_normiert = e.netzwerk != 0 ? e.karte_normiert : s.ausgabe_normiert();
  // Skipped when this network's paths are already drawn, as they may be after opening a design
  // that has it chosen.
  if (!(z.draw_paths && z.netz_gewaehlt == k)) s.netz_zeigen(k, karte_normiert);
  if (const Geschrieben g = bild_schreiben(a.bild, z, s.bildinhalt(), s.ausgabe_normiert(), a.skala); !g) {
    std::fputs(zeile(g.fehler).c_str(), stderr);
    return 1;
  }
  return 0;
}

}  // namespace zirkulon
