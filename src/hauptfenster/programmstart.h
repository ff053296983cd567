// The program's start after the application object exists: the names, Qt's German
// texts, the main window with its dialogs, the kept tournament, the solved endings and
// the settings, then the event loop. main() and the start benchmark run the same code.
#pragma once

class QApplication;

namespace lindenhof {

// Runs the program until it ends; the return value is main()'s.
int Programmstart(QApplication& app);

}  // namespace lindenhof
