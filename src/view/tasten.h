// The keyboard player's keys as Windows virtual-key codes, which the rules work with.
#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>

namespace lindenhof {

// Arrows 37 to 40, Space 32, the digits of the numeric keypad 96 to 105; no code for
// any other key. Shift, Ctrl and Alt are not looked at.
std::optional<std::uint16_t> VirtuellerTastencode(const QKeyEvent& e);

}  // namespace lindenhof
