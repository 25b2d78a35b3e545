#include "ui/app/kommandozeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "core/export/texte.h"
#include "core/model/sitzung.h"
#include "ui/app/texte.h"
#include "ui/export/bild.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/platform/widgets.h"

namespace zirkulon {

namespace {

std::string zeile(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return "zirkulon: " + t + "\n";
}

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
  QCommandLineOption neustart_pfad(QStringLiteral("neustart-pfad"), QString(), QStringLiteral("DATEI"));
  QCommandLineOption neustart_geaendert(QStringLiteral("neustart-geaendert"), QString());
  QCommandLineOption neustart_aufgabe(QStringLiteral("neustart-aufgabe"), QString(), QStringLiteral("N"));
  QCommandLineOption neustart_vorher(QStringLiteral("neustart-vorher"), QString(), QStringLiteral("DATEI"));
  for (QCommandLineOption* o : {&neustart, &neustart_pfad, &neustart_geaendert, &neustart_aufgabe, &neustart_vorher})
    o->setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({hilfe, version, bild, nw, skala, neustart, neustart_pfad, neustart_geaendert, neustart_aufgabe,
                     neustart_vorher});
  parser.addPositionalArgument(QStringLiteral("DATEI"), QString::fromUtf8(texte::kHilfeDatei),
                               QStringLiteral("[DATEI.zirkulon]"));

  if (!parser.parse(argumente)) {
    if (!parser.unknownOptionNames().isEmpty())
      return fehler(texte::unbekannte_option(parser.unknownOptionNames().constFirst().toStdString()));
    return fehler(texte::kOptionOhneWert);
  }
  Auftrag a;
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
  if (parser.isSet(neustart)) {
    a.datei = parser.value(neustart);
    a.datei_loeschen = true;
    a.neustart_pfad = parser.value(neustart_pfad);
    a.neustart_geaendert = parser.isSet(neustart_geaendert);
    if (parser.isSet(neustart_aufgabe)) a.neustart_aufgabe = parser.value(neustart_aufgabe).toInt();
    a.neustart_vorher = parser.value(neustart_vorher);
  }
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

// The picture from the model alone: no window is built.
int bild_ausgeben(const Auftrag& a) {
  const EntwurfGelesen g = entwurf_lesen(a.datei);
  if (!g.ok) {
    std::fputs(zeile(g.fehler).c_str(), stderr);
    return 1;
  }
  // The faces the window's drawing uses.
  schriften_einrichten();
  Sitzung s;
  s.oeffnen(g.entwurf, a.datei.toStdString());
  const Entwurf e = s.entwurf();
  const Zustand& z = s.zustand();
  if (!z.nw_computed) s.berechnen();
  int k = a.nw != 0 ? a.nw : e.netzwerk;
  for (int i = 1; k == 0 && i <= 4; ++i)
    if (z.nw_valid[i]) k = i;
  if (k == 0 || !z.nw_valid[k]) {
    std::fputs(zeile(texte::kein_netzwerk(k)).c_str(), stderr);
    return 1;
  }
  const bool karte_normiert = e.netzwerk != 0 ? e.karte_normiert : s.ausgabe_normiert();
  if (!(z.draw_paths && z.nw_sel == k)) s.netz_zeigen(k, karte_normiert);
  if (!bild_schreiben(a.bild, z, s.bildinhalt(), s.ausgabe_normiert(), a.skala)) {
    std::fputs(zeile(texte::bild_nicht_gespeichert(QFileInfo(a.bild).fileName().toStdString())).c_str(), stderr);
    return 1;
  }
  return 0;
}

}  // namespace zirkulon
