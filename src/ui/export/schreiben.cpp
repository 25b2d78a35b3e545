#include "ui/export/schreiben.h"

#include <QFileInfo>
#include <QSaveFile>

#include "core/files/texte.h"

namespace zirkulon {

namespace {

// Why writing failed, from what the file system says, not from the
// library's English text. A write that fails with folder and rights in
// order is a full disk, as a rule.
std::string grund(const QString& pfad) {
  const QFileInfo i(pfad);
  const QFileInfo ordner(i.absolutePath());
  if (!ordner.exists() || !ordner.isDir()) return texte::kOrdnerFehlt;
  if (i.isDir()) return texte::kIstOrdner;
  if (i.exists() && !i.isWritable()) return texte::kDateiGesperrt;
  if (!ordner.isWritable()) return texte::kOrdnerGesperrt;
  return texte::kNichtSchreibbar;
}

}  // namespace

std::string datei_schreiben(const QString& pfad, const QByteArray& daten) {
  QSaveFile f(pfad);
  if (!f.open(QIODevice::WriteOnly)) return grund(pfad);
  // An unfinished QSaveFile removes its temporary file when it goes. A
  // small file sits in the buffer until it is flushed, and commit does not
  // see a flush that fails (a full disk): flushed here, where it counts.
  if (f.write(daten) != daten.size() || !f.flush() || !f.commit()) return grund(pfad);
  return {};
}

}  // namespace zirkulon
