// The painted pictures kept on disk, so that a start does not paint them again: one
// file per device pixel ratio in the cache folder, valid only for the program file
// that wrote it. A file that is missing, cut short, of another build or of pictures
// of another shape than the painting makes is not used.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "view/bilder.h"

namespace lindenhof {

// The cache file for a ratio; empty when there is no cache folder.
QString BildvorratPfad(qreal verhaeltnis);
// The pictures of the file, when it is whole and was written by this program file.
std::optional<TBilder> LadeBildvorrat(const QString& pfad, qreal verhaeltnis);
// The file's bytes for the pictures, ending with their sum.
QByteArray KodiereBildvorrat(const TBilder& bilder);
// The sum a file ends with, over all its bytes before it.
quint64 BildvorratSumme(const char* daten, qsizetype laenge);

// How the file gets to the disk: the program's checked way of writing a file, which
// lives above this layer and is handed in at start. It decides whether the disk has
// room to spare for a cache at all; false when the file was not written.
using TBildvorratSchreiber = std::function<bool(const QString& pfad, const QByteArray& inhalt)>;
void SetzeBildvorratSchreiber(TBildvorratSchreiber schreiber);
// The pictures through that writer; false when none was handed in or it did not write.
bool SchreibeBildvorrat(const QString& pfad, const TBilder& bilder);

}  // namespace lindenhof
