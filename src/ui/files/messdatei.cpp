#include "ui/files/messdatei.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "core/files/texte.h"

namespace zirkulon {

TouchstoneGelesen messdatei_lesen(const QString& pfad, Tor tor) {
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  TouchstoneGelesen g;
  const QFileInfo i(pfad);
  QFile f(pfad);
  if (i.isDir() || !f.open(QIODevice::ReadOnly)) {
    g.fehler = texte::nicht_geoeffnet(name, !i.exists()       ? texte::kGibtEsNicht
                                            : i.isDir()       ? texte::kIstOrdner
                                            : !i.isReadable() ? texte::kKeineLeserechte
                                                              : texte::kNichtLesbar);
    return g;
  }
  // A huge file is refused unread, and no more is read than the reader takes.
  QByteArray daten;
  if (f.size() <= kHoechsteMessdateigroesse) daten = f.read(kHoechsteMessdateigroesse + 1);
  if (f.size() > kHoechsteMessdateigroesse || daten.size() > kHoechsteMessdateigroesse) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kMessdateiZuGross);
    return g;
  }
  g = touchstone_lesen(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), name, tor);
  if (!g.ok) g.fehler = texte::nicht_geoeffnet(name, g.fehler);
  return g;
}

}  // namespace zirkulon
