#pragma once

// Design files on disk: the text is the core's (core/files/entwurf_json.h);
// here the file system's part, with the messages that name the file.
#include <QByteArray>
#include <QString>
#include <string>

#include "core/files/entwurf_json.h"

namespace zirkulon {

// A file's bytes, at most grenze of them; else why not, in the program's
// words without the file's name (zu_gross where it is larger).
struct Dateiinhalt {
  bool ok = false;
  QByteArray daten;
  std::string grund;
};
Dateiinhalt datei_lesen(const QString& pfad, qint64 grenze, const std::string& zu_gross);

// From a file; the message names the file.
EntwurfGelesen entwurf_lesen(const QString& pfad);
// Through QSaveFile: a failed write leaves an existing file as it was.
// Empty on success, else the message.
std::string entwurf_schreiben(const Entwurf& e, const QString& pfad);

// The folder of the last file opened or saved, remembered between runs.
QString letzter_ordner();
void ordner_merken(const QString& pfad);

}  // namespace zirkulon
