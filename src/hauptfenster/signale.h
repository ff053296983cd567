// The ends of the program that the player did not choose: SIGTERM (a logout, a
// shutdown) and SIGINT. The handler only writes a byte to a socket pair; the event loop
// reads it and then calls ende, outside the handler, where anything may be done.
#pragma once

#include <functional>

namespace lindenhof {

void BeendeBeiSignal(std::function<void()> ende);

}  // namespace lindenhof
