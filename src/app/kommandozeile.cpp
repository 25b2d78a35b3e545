/*
 * Turns the command line into an Auftrag and carries out picture export from it. auftrag_lesen
 * only parses and checks, handing help text and errors back in the result instead of printing or
 * exiting. groesse_vor_dem_start passes the stored display size to Qt through the environment, so
 * it has to run before the application object is created. bild_ausgeben drives a main window
 * through its ordinary handlers without calling starten(), and reports failure on stderr and by
 * its return value.
 */
#include "app/kommandozeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "app/form1.h"
#include "app/texte.h"

namespace zirkulon {

namespace {

// Message texts break lines with '\r'; turning both break characters into spaces keeps each report
// on a single terminal line.
std::string zeile(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return "zirkulon: " + t + "\n";
}

// Code 2 marks a rejected command line, as distinct from the 1 that bild_ausgeben returns.
Auftrag fehler(const std::string& text) {
  Auftrag a;
  a.ausgabe = zeile(text);
  a.code = 2;
  return a;
}

}  // namespace

Auftrag auftrag_lesen(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(texte::kBeschreibung));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8(texte::kHilfeHilfe));
  const QCommandLineOption version(QStringLiteral("version"), QString::fromUtf8(texte::kHilfeVersion));
  const QCommandLineOption bild(QStringLiteral("bild"), QString::fromUtf8(texte::kHilfeBild),
                                QStringLiteral("AUSGABE"));
  const QCommandLineOption nw(QStringLiteral("nw"), QString::fromUtf8(texte::kHilfeNw), QStringLiteral("K"));
  const QCommandLineOption skala(QStringLiteral("skala"), QString::fromUtf8(texte::kHilfeSkala), QStringLiteral("S"));
  QCommandLineOption neustart(QStringLiteral("neustart-datei"), QString(), QStringLiteral("DATEI"));
  neustart.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({hilfe, version, bild, nw, skala, neustart});
  parser.addPositionalArgument(QStringLiteral("DATEI"), QString::fromUtf8(texte::kHilfeDatei),
                               QStringLiteral("[DATEI.zirkulon]"));

  if (!parser.parse(argumente)) {
    if (!parser.unknownOptionNames().isEmpty())
      return fehler(texte::unbekannte_option(parser.unknownOptionNames().constFirst().toStdString()));
    return fehler(texte::kOptionOhneWert);
  }
  Auftrag a;
  // Help and version are answered before the file count and ranges are checked, so "--help --nw 9"
  // still prints the help.
  if (parser.isSet(hilfe)) {
    a.ausgabe = "Aufruf: zirkulon [Optionen] [DATEI.zirkulon]\n\n" + std::string(texte::kBeschreibung) + "\n\n" +
                texte::hilfe_optionen();
    return a;
  }
  if (parser.isSet(version)) {
    a.ausgabe = std::string("zirkulon ") + ZIRKULON_VERSION + "\n";
    return a;
  }
  const QStringList dateien = parser.positionalArguments();
  if (dateien.size() > 1) return fehler(texte::kNurEineDatei);
  if (!dateien.isEmpty()) a.datei = dateien.constFirst();
  // The restart file replaces a positional one and is flagged for deletion.
  if (parser.isSet(neustart)) {
    a.datei = parser.value(neustart);
    a.datei_loeschen = true;
  }
  // An absent option counts as success and leaves the target at its default. With the range 1 to
  // 4, "5" and "abc" both return false and leave the target untouched.
  const auto zahl = [&](const QCommandLineOption& o, int von, int bis, int& ziel) {
    if (!parser.isSet(o)) return true;
    bool ok = false;
    const int v = parser.value(o).toInt(&ok);
    if (!ok || v < von || v > bis) return false;
    ziel = v;
    return true;
  };
  if (!parser.isSet(bild) && (parser.isSet(nw) || parser.isSet(skala))) return fehler(texte::kNurMitBild);
  if (!zahl(nw, 1, 4, a.nw)) return fehler(texte::kNwBereich);
  if (!zahl(skala, 1, 3, a.skala)) return fehler(texte::kSkalaBereich);
  if (parser.isSet(bild)) {
    a.bild = parser.value(bild);
    const QString art = QFileInfo(a.bild).suffix().toLower();
    if (art != QStringLiteral("png") && art != QStringLiteral("svg") && art != QStringLiteral("pdf"))
      return fehler(texte::kBildart);
    if (a.datei.isEmpty()) return fehler(texte::kBildOhneDatei);
  }
  return a;
}

bool groesse_vor_dem_start() {
  // A scale factor already in the environment takes precedence over the stored size.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return false;
  const QString g = QSettings(QStringLiteral("Zirkulon"), QStringLiteral("zirkulon"))
                        .value(QStringLiteral("ansicht/groesse"), QStringLiteral("1"))
                        .toString();
  if (g == QStringLiteral("anpassen")) return true;
  bool ok = false;
  const double f = g.toDouble(&ok);
  if (ok && f > 0 && f != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(f));
  return false;
}

int bild_ausgeben(const Auftrag& a) {
  MessageRecorder meldungen;
  TForm1 form(meldungen);
  const auto erster_fehler = [&]() -> const MessageRecorder::Entry* {
    // The result of datei_oeffnen is dropped in the call below, so a failed load is recognised by
    // the first recorded error.
    for (const MessageRecorder::Entry& e : meldungen.entries)
      if (e.kind == MessageKind::Error) return &e;
    return nullptr;
  };
  form.ausfuehren([&] { form.datei_oeffnen(a.datei); });
  if (const auto* f = erster_fehler()) {
    std::fputs(zeile(f->text).c_str(), stderr);
    return 1;
  }
  const Entwurf e = form.entwurf();
  const Zustand& z = form.zustand();
  if (!z.nw_computed) form.ausfuehren([&] { form.B_rechnenClick(); });
  // The command line wins over the design's own selection; with neither, the lowest valid network
  // is taken. If 1 is invalid and 2 valid, k becomes 2. An explicit but invalid choice is not
  // replaced and ends with 1.
  int k = a.nw != 0 ? a.nw : e.netzwerk;
  for (int i = 1; k == 0 && i <= 4; ++i)
    if (z.nw_valid[i]) k = i;
  if (k == 0 || !z.nw_valid[k]) {
    std::fputs(zeile(texte::kein_netzwerk(k)).c_str(), stderr);
    return 1;
  }
  const bool karte_normiert = e.netzwerk != 0 ? e.karte_normiert : form.ausgabe_normiert();
  // z is a reference, so it already reflects the loading and calculation above; the click is
  // skipped when the path of k is drawn.
  if (!(z.draw_paths && z.nw_sel == k)) form.ausfuehren([&] { form.nw_button_click(k, karte_normiert); });
  if (!form.bild_speichern(a.bild, a.skala)) {
    // Relies on bild_speichern recording a message whenever it returns false, since back() needs a
    // non-empty list.
    std::fputs(zeile(meldungen.entries.back().text).c_str(), stderr);
    return 1;
  }
  return 0;
}

}  // namespace zirkulon
