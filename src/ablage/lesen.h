// Reading a file of the program's own without ever waiting: only a regular file is read.
// A named pipe, a device or a folder where such a file should lie (also behind a link)
// is refused at once, so that a start never hangs on a file that nobody writes. A link
// to a regular file is read, as the checked write path writes through it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lindenhof {

// The content of the regular file at pfad, or nothing when it is missing, is anything
// but a regular file (checked on the opened file itself), is larger than hoechstens
// bytes or cannot be read whole.
std::optional<QByteArray> LiesRegulaereDatei(const QString& pfad, qint64 hoechstens);

// True when nothing lies at pfad or a regular file does, for files that others (Qt's
// lock) open: a named pipe there would make them wait.
bool FehltOderRegulaer(const QString& pfad);

}  // namespace lindenhof
