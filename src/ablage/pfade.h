// Where the program finds its data files (sounds, help): by bare name in the current
// directory first, then beside the executable, then in the installed data folder.
#pragma once

#include <QString>
#include <QStringList>

namespace lindenhof {

// The folders searched, in that order.
QStringList DatenOrte();

// The full path of an existing data file, or an empty string.
QString FindeDatei(const QString& name);

}  // namespace lindenhof
