#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ui/app/form1.h"
#include "ui/app/kommandozeile.h"
#include "ui/app/texte.h"
#include "ui/platform/qt_messages.h"
#include "ui/platform/skalierung.h"
#include "ui/platform/widgets.h"

namespace {

bool hat_bildschirm() {
  const char* plattform = std::getenv("QT_QPA_PLATFORM");
  if (plattform && *plattform && std::strncmp(plattform, "xcb", 3) != 0 && std::strncmp(plattform, "wayland", 7) != 0)
    return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

// Qt ends with a long report when no display can be opened; one line is enough.
void meldung_ohne_bildschirm(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s", zirkulon::texte::bildschirm_nicht_offen(display ? display : "").c_str());
    std::_Exit(1);
  }
  if (typ == QtCriticalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// The settings' names, before Qt runs: the remembered language holds for
// the command line's own texts too.
void namen_setzen() {
  QCoreApplication::setOrganizationName(QStringLiteral("Zirkulon"));
  QCoreApplication::setApplicationName(QStringLiteral("zirkulon"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZIRKULON_VERSION));
}

void anwendung_einrichten() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  namen_setzen();
}

}  // namespace

int main(int argc, char** argv) {
  namen_setzen();
  zirkulon::sprache_setzen(zirkulon::gemerkte_sprache());
  const zirkulon::Auftrag auftrag = zirkulon::auftrag_lesen(argc, argv);
  if (!auftrag.ausgabe.empty()) {
    std::fputs(auftrag.ausgabe.c_str(), auftrag.code == 0 ? stdout : stderr);
    return auftrag.code;
  }

  if (!auftrag.bild.isEmpty() || !auftrag.frequenzgang.isEmpty() || !auftrag.uebungsblatt.isEmpty()) {
    // No window and no display: Qt draws offscreen, and its notes about the
    // environment stay out of the one line an error gets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
      if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "zirkulon: %s\n", text.toLocal8Bit().constData());
    });
    QApplication app(argc, argv);
    anwendung_einrichten();
    if (!auftrag.uebungsblatt.isEmpty()) {
      const int code = zirkulon::blatt_ausgeben(auftrag);
      if (code != 0 || (auftrag.bild.isEmpty() && auftrag.frequenzgang.isEmpty())) return code;
    }
    return zirkulon::bild_ausgeben(auftrag);
  }

  if (!hat_bildschirm()) {
    std::fputs(zirkulon::texte::kKeinBildschirm, stderr);
    return 1;
  }
  // The user's own QT_SCALE_FACTOR stays under every size.
  const bool live = zirkulon::groesse_live_moeglich();
  const zirkulon::GemerkteGroesse wahl = live ? zirkulon::gemerkte_groesse() : zirkulon::groesse_vor_dem_start();
  zirkulon::grundskala_lesen();
  const QtMessageHandler vorher = qInstallMessageHandler(meldung_ohne_bildschirm);
  QApplication app(argc, argv);
  qInstallMessageHandler(vorher);
  if (wahl.wahl != zirkulon::Groessenwahl::Keine) {
    // The screen is known now.
    const qreal passt = zirkulon::bildschirm_groesse(QGuiApplication::primaryScreen());
    const qreal soll = zirkulon::startgroesse({wahl.wahl, live ? wahl.faktor : zirkulon::skala_jetzt()}, passt);
    // Where the live change has no effect, the new start takes over.
    const bool gesetzt = live && zirkulon::groesse_setzen(soll);
    const qreal ziel = live ? zirkulon::grundskala() * soll : soll;
    if (!gesetzt && std::abs(ziel - zirkulon::skala_jetzt()) > 1e-9) {
      // Qt takes the size at its start. Set even at 100 %: the new start
      // must not read the setting again.
      qputenv("QT_SCALE_FACTOR", QByteArray::number(ziel));
      execv("/proc/self/exe", argv);
    }
  }
  anwendung_einrichten();
  // Chosen on the command line as in the menu.
  if (auftrag.sprache) zirkulon::sprache_merken(*auftrag.sprache);
  zirkulon::qt_sprache_einrichten(zirkulon::sprache());
  zirkulon::fenster_auf_bildschirm_halten();
  zirkulon::fenster_beim_klick_heben();

  zirkulon::QtMessages meldungen;
  zirkulon::TForm1 form1(meldungen);
  meldungen.set_parent(&form1);
  form1.ansicht_laden();
  form1.starten();
  if (!auftrag.datei.isEmpty()) form1.ausfuehren([&] { form1.datei_oeffnen(auftrag.datei); });
  if (!auftrag.link.isEmpty()) form1.ausfuehren([&] { form1.link_oeffnen(auftrag.link); });
  if (!auftrag.messdatei.isEmpty() && auftrag.datei.isEmpty() && auftrag.link.isEmpty())
    zirkulon::ohne_entwurf_gegen_rb(form1.sitzung());
  if (!auftrag.messdatei.isEmpty())
    form1.ausfuehren(
        [&] { form1.messung_oeffnen(auftrag.messdatei, zirkulon::Messseite::Aus, auftrag.tor, auftrag.f0); });
  // A new start for a new size: everything came along.
  if (!auftrag.neustart.isEmpty()) form1.neustart_uebernehmen(auftrag.neustart);
  return app.exec();
}
