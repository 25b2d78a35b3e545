#pragma once

// The one way the program writes a picture, a PDF or a sheet: the content
// is made in memory first, then written to a temporary file beside the
// target, which replaces the target only once all of it is on the disk.
#include <QByteArray>
#include <QString>
#include <string>

namespace zirkulon {

// What a writer gives back: empty when the file is written, else the
// message for the user (it names the file and the reason).
struct Geschrieben {
  std::string fehler;
  explicit operator bool() const { return fehler.empty(); }
};

// Writes daten to pfad. A failure leaves an existing file as it was and no
// partial file. Empty on success, else why not, in the user's words (no
// folder, no write permission, disk full).
std::string datei_schreiben(const QString& pfad, const QByteArray& daten);

}  // namespace zirkulon
