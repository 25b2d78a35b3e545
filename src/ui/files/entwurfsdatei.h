#pragma once

// Design files: one design per file, UTF-8 JSON with a format name and a
// version at the top. Unknown keys are ignored; a newer format is refused.
#include <QByteArray>
#include <QString>
#include <string>

#include "core/files/entwurf.h"

namespace zirkulon {

inline constexpr const char* kFormatName = "zirkulon-entwurf";
inline constexpr int kFormatVersion = 1;
// No design comes near this; a larger file is refused before it is read.
inline constexpr qint64 kHoechsteDateigroesse = 1 << 20;

QByteArray entwurf_als_json(const Entwurf& e);

struct EntwurfGelesen {
  bool ok = false;
  Entwurf entwurf;
  std::string fehler;  // why not, without the file's name
};
// Every value passes the check of its entry field.
EntwurfGelesen entwurf_aus_json(const QByteArray& daten);

// From a file; the message names the file.
EntwurfGelesen entwurf_lesen(const QString& pfad);
// Through QSaveFile: a failed write leaves an existing file as it was.
// Empty on success, else the message.
std::string entwurf_schreiben(const Entwurf& e, const QString& pfad);

// The folder of the last file opened or saved, remembered between runs.
QString letzter_ordner();
void ordner_merken(const QString& pfad);

}  // namespace zirkulon
