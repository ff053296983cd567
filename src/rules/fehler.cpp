// The answer to a refused action, and the sounds of the stone actions.
#include <string>

#include "spiel.h"
#include "texte.h"

namespace lindenhof {

void Spiel::ShowFehler(std::uint8_t nr) {
    f.Piep();
    // The selection is dropped: the player starts the action again.
    d.ZielFeld = 0;
    d.VonFeld = 0;
    if (d.MitFehlermeldung != 1) return;
    f.Meldung(f.Uebersetzt("Regeln", FehlerText[nr].data()), FehlerPosition[nr].DX,
              FehlerPosition[nr].DY);
}

void Spiel::Ton(const char* datei) {
    if (d.SoundKarte == 1 && f.HatHaken(Menuepunkt::TonAn)) f.Spiele(datei);
}

}  // namespace lindenhof
