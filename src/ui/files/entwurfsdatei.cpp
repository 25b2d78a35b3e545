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

EntwurfGelesen entwurf_lesen(const QString& pfad) {
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  EntwurfGelesen g;
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) {
    const QFileInfo i(pfad);
    g.fehler = texte::nicht_geoeffnet(name, !i.exists()       ? texte::kGibtEsNicht
                                            : i.isDir()       ? texte::kIstOrdner
                                            : !i.isReadable() ? texte::kKeineLeserechte
                                                              : texte::kNichtLesbar);
    return g;
  }
  if (QFileInfo(pfad).isDir()) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kIstOrdner);
    return g;
  }
  if (f.size() > kHoechsteDateigroesse) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kZuGross);
    return g;
  }
  const QByteArray daten = f.read(kHoechsteDateigroesse + 1);
  if (daten.size() > kHoechsteDateigroesse) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kZuGross);
    return g;
  }
  g = entwurf_aus_json(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
  if (!g.ok) g.fehler = texte::nicht_geoeffnet(name, g.fehler);
  return g;
}

std::string entwurf_schreiben(const Entwurf& e, const QString& pfad) {
  const std::string daten = entwurf_als_json(e);
  const std::string grund = datei_schreiben(pfad, QByteArray(daten.data(), static_cast<qsizetype>(daten.size())));
  return grund.empty() ? std::string() : texte::nicht_gespeichert(QFileInfo(pfad).fileName().toStdString(), grund);
}

}  // namespace zirkulon
