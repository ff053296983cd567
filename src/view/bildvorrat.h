// The painted pictures kept on disk, so that a start does not paint them again: one
// file per device pixel ratio in the cache folder, valid only for the program file
// that wrote it. A file that is missing, cut short or of another build is not used.
#pragma once

#include <QString>
#include <optional>

#include "view/bilder.h"

namespace lindenhof {

// The cache file for a ratio; empty when there is no cache folder.
QString BildvorratPfad(qreal verhaeltnis);
// The pictures of the file, when it is whole and was written by this program file.
std::optional<TBilder> LadeBildvorrat(const QString& pfad, qreal verhaeltnis);
// Writes the pictures through a temporary file that replaces the old one only when
// it is complete; false when that failed (the old file then stays).
bool SchreibeBildvorrat(const QString& pfad, const TBilder& bilder);

}  // namespace lindenhof
