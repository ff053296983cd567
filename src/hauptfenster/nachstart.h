// Work the start can leave until the player sees the game: it runs once the main
// window has been painted, and the modal dialog opened over it at start (if any) as
// well, so that nothing of it stands between the program's start and its first frame.
#pragma once

#include <functional>

class QWidget;

namespace lindenhof {

// Runs auftrag once, from the event loop, after the first frame of fenster (and of the
// modal dialog over it). A window that is never painted never runs it.
void NachDemErstenBild(QWidget* fenster, std::function<void()> auftrag);

}  // namespace lindenhof
