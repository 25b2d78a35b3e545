#pragma once

// Measurement files on disk: the text is the core's Touchstone reader; here
// the file system's part, with the messages that name the file.
#include <QString>

#include "core/files/touchstone.h"

namespace zirkulon {

// From a file; the message names the file.
TouchstoneGelesen messdatei_lesen(const QString& pfad, Tor tor);

}  // namespace zirkulon
