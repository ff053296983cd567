// The three switches of the "&Optionen" menu: each click inverts its check mark and
// copies the new state into the game data.
#include "spiel.h"

namespace lindenhof {
namespace {

std::uint8_t Umschalten(Fenster& f, Menuepunkt m) {
    const bool an = !f.HatHaken(m);
    f.SetzeHaken(m, an);
    return an ? 1 : 0;
}

}  // namespace

void Spiel::ZughilfeClick() {
    d.MitZughilfe = Umschalten(f, Menuepunkt::Zughilfe);
    f.SpielfeldPaint();  // the hints appear or vanish at once
}

void Spiel::FehlermeldungClick() {
    d.MitFehlermeldung = Umschalten(f, Menuepunkt::Fehlermeldung);
}

void Spiel::TonAnClick() {
    d.MitTon = Umschalten(f, Menuepunkt::TonAn);
}

}  // namespace lindenhof
