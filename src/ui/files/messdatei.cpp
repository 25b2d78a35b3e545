/*
 * Reads a measurement file within its own size limit through datei_lesen, passes the bytes, the
 * file's name and tor to the Touchstone parser, and names the file in the message of either
 * failure.
 */
#include "ui/files/messdatei.h"

#include <QFileInfo>

#include "core/files/texte.h"
#include "ui/files/entwurfsdatei.h"

namespace zirkulon {

TouchstoneGelesen messdatei_lesen(const QString& pfad, Tor tor) {
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  TouchstoneGelesen g;
  const Dateiinhalt d = datei_lesen(pfad, kHoechsteMessdateigroesse, texte::kMessdateiZuGross);
  if (!d.ok) {
    g.fehler = texte::nicht_geoeffnet(name, d.grund);
    return g;
  }
  g = touchstone_lesen(std::string_view(d.daten.constData(), static_cast<std::size_t>(d.daten.size())), name, tor);
  if (!g.ok) g.fehler = texte::nicht_geoeffnet(name, g.fehler);
  return g;
}

}  // namespace zirkulon
