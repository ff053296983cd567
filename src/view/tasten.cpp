#include "view/tasten.h"

namespace lindenhof {

std::optional<std::uint16_t> VirtuellerTastencode(const QKeyEvent& e) {
    const int taste = e.key();
    // With Num Lock off the keypad sends arrows; they count as arrows, as on Windows.
    switch (taste) {
        case Qt::Key_Space:
            return std::uint16_t{32};
        case Qt::Key_Left:
            return std::uint16_t{37};
        case Qt::Key_Up:
            return std::uint16_t{38};
        case Qt::Key_Right:
            return std::uint16_t{39};
        case Qt::Key_Down:
            return std::uint16_t{40};
        default:
            break;
    }
    if (e.modifiers().testFlag(Qt::KeypadModifier) && taste >= Qt::Key_0 && taste <= Qt::Key_9)
        return static_cast<std::uint16_t>(96 + (taste - Qt::Key_0));
    return std::nullopt;
}

}  // namespace lindenhof
