// The keys the keyboard player uses, as the rules see them.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "view/tasten.h"

namespace lindenhof {
namespace {

TEST(Tasten, VirtualKeyCodes) {
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const struct {
        int taste;
        Qt::KeyboardModifiers mod;
        std::optional<std::uint16_t> code;
    } faelle[] = {
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_4, keypad, 100},
        {Qt::Key_5, keypad, 101},
        {Qt::Key_6, keypad, 102},
        {Qt::Key_2, keypad, 98},
        {Qt::Key_8, keypad, 104},    // keypad 8 is not "up"
        {Qt::Key_Left, keypad, 37},  // keypad with Num Lock off
        {Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 38},
        {Qt::Key_Space, Qt::ShiftModifier, 32},
        {Qt::Key_5, keypad | Qt::ControlModifier, 101},
        {Qt::Key_5, {}, std::nullopt},  // the 5 above the letters
        {Qt::Key_2, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Return, {}, std::nullopt},
        {Qt::Key_A, {}, std::nullopt},
        {Qt::Key_Enter, keypad, std::nullopt},
    };
    for (const auto& f : faelle) {
        const QKeyEvent e(QEvent::KeyPress, f.taste, f.mod);
        EXPECT_EQ(VirtuellerTastencode(e), f.code) << "key " << std::hex << f.taste;
    }
}

}  // namespace
}  // namespace lindenhof
