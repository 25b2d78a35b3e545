/*
 * Moves design files between disk and model and remembers the folder last used. Reading goes
 * through datei_lesen, which gives bytes or a reason without the file's name; entwurf_lesen parses
 * the bytes and puts the name into the message of either failure. Saving builds the whole text in
 * memory before datei_schreiben touches the disk.
 */
#include "ui/files/entwurfsdatei.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "core/files/texte.h"
#include "ui/export/schreiben.h"

namespace zirkulon {

QString letzter_ordner() { return QSettings().value(QStringLiteral("dateien/letzter_ordner")).toString(); }

void ordner_merken(const QString& pfad) {
  QSettings().setValue(QStringLiteral("dateien/letzter_ordner"), QFileInfo(pfad).absolutePath());
}

Dateiinhalt datei_lesen(const QString& pfad, qint64 grenze, const std::string& zu_gross) {
  Dateiinhalt d;
  const QFileInfo i(pfad);
  QFile f(pfad);
  if (i.isDir() || !f.open(QIODevice::ReadOnly)) {
    // Existence is asked first, since a missing file also counts as not readable and would get the
    // wrong reason.
    d.grund = (!i.exists()       ? texte::kGibtEsNicht
               : i.isDir()       ? texte::kIstOrdner
               : !i.isReadable() ? texte::kKeineLeserechte
                                 : texte::kNichtLesbar)
                  .str();
    return d;
  }
  // A huge file is refused unread, and no more is read than is taken.
  if (f.size() <= grenze) d.daten = f.read(grenze + 1);
  // The read asks for one byte more than allowed, so a file that grew after the size check still
  // shows: with grenze 10, 11 bytes mean too large.
  if (f.size() > grenze || d.daten.size() > grenze) {
    d.daten.clear();
    d.grund = zu_gross;
    return d;
  }
  d.ok = true;
  return d;
}

EntwurfGelesen entwurf_lesen(const QString& pfad) {
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  EntwurfGelesen g;
  const Dateiinhalt d = datei_lesen(pfad, kHoechsteDateigroesse, texte::kZuGross);
  if (!d.ok) {
    g.fehler = texte::nicht_geoeffnet(name, d.grund);
    return g;
  }
  g = entwurf_aus_json(std::string_view(d.daten.constData(), static_cast<std::size_t>(d.daten.size())));
  if (!g.ok) g.fehler = texte::nicht_geoeffnet(name, g.fehler);
  return g;
}

std::string entwurf_schreiben(const Entwurf& e, const QString& pfad) {
  const std::string daten = entwurf_als_json(e);
  const std::string grund = datei_schreiben(pfad, QByteArray(daten.data(), static_cast<qsizetype>(daten.size())));
  return grund.empty() ? std::string() : texte::nicht_gespeichert(QFileInfo(pfad).fileName().toStdString(), grund);
}

}  // namespace zirkulon
