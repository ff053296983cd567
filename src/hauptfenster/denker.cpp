#include "hauptfenster/denker.h"

#include <sys/resource.h>
#include <unistd.h>

#include <random>

#include "endspiel/ablage.h"
#include "rules/texte.h"
#include "stellung/stellung.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {

static_assert(meister::AnzahlStufen == MeisterStufen, "the levels of the engine and the rules");

TDenker::TDenker(const TDaten& daten, ComputerGegner& tabelle, std::function<void()> weiter,
                 QObject* parent)
    : QObject(parent),
      tabelle(tabelle),
      weiter(std::move(weiter)),
      daten(daten),
      planer(16, meister::Profil::FuerStaerke(3), std::random_device{}()) {}

TDenker::~TDenker() {
    // All asked at once: the end waits for the slowest worker, not for their sum.
    sucher.SageHalt();
    leser.SageHalt();
    bauer.SageHalt();
    sucher.Stoppe();
    leser.Stoppe();
    bauer.Stoppe();
}

void TDenker::LadeEndspiele(const std::string& ordner, EndspielBau wie) {
    if (lesen) return;  // once per run
    lesen = true;
    endspielOrdner = ordner;
    bau = wie;
    leser.Starte([this, ordner](const std::atomic<bool>& halt, const TArbeiter::Bote& bote) {
        auto tafeln = std::make_shared<endspiel::Endspiele>();
        tafeln->LadeOrdner(ordner, &halt);
        if (halt) return;
        bote([this, tafeln = std::move(tafeln)] {
            vollstaendig = true;
            for (const auto& [e, f] : endspiel::Paarungen)
                if (e <= bau.hoechstens && f <= bau.hoechstens)
                    vollstaendig = vollstaendig && tafeln->Hat(e, f);
            gelesen = true;
            Uebernimm(tafeln);
            BaueBeiBedarf();
        });
    });
}

// On the window's thread: the searches begun from now on read these tables.
void TDenker::Uebernimm(std::shared_ptr<endspiel::Endspiele> tafeln) {
    if (tafeln->Leer()) return;
    endspiele = std::move(tafeln);
    emit EndspieleBereit();
}

// The missing tables are made once a search has shown they are wanted, at the lowest
// priority, so that the game and everything else on the machine go first; then they are
// read from their files, mapped, rather than kept in memory.
void TDenker::BaueBeiBedarf() {
    if (!bau.an || gebaut || !gelesen || !gebraucht || vollstaendig) return;
    gebaut = true;
    bauer.Starte(
        [this, ordner = endspielOrdner, hoechstens = bau.hoechstens, niedrig = bau.niedrig](
            const std::atomic<bool>& halt, const TArbeiter::Bote& bote) {
            // The nicest a thread can be while still making progress on a busy machine
            // (an idle-class thread would wait for a core nobody wants).
            if (niedrig) ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
            {
                // Also when some table could not be written or the disk ran short: the
                // tables that were made are read all the same.
                endspiel::Endspiele gemacht;
                endspiel::Bereite(ordner, gemacht, hoechstens, &halt);
                if (halt) return;
            }
            auto tafeln = std::make_shared<endspiel::Endspiele>();
            tafeln->LadeOrdner(ordner, &halt);
            if (halt) return;
            bote([this, tafeln = std::move(tafeln)] { Uebernimm(tafeln); });
        });
}

std::optional<std::string> TDenker::Ausgang(const TDaten& d) const {
    if (!endspiele) return std::nullopt;
    return endspiele->Text(meister::AusDaten(d.Turnier()), TQtUebersetzer());
}

bool TDenker::Passt(const Beginn& b, const TDaten& d) const {
    return b.partie == d.Partie && b.stellung == TStellung::Aus(d) && d.Blinken == 0;
}

bool TDenker::Zug(TDaten& d) {
    if (d.Staerke < MeisterStaerke) return tabelle.Zug(d);
    // The next part of the planned turn: the move, then each removal.
    if (uebergabe.Weiter(d)) return true;
    // Asked again while it thinks about this very position (a mouse release, say).
    if (laufend && Passt(*laufend, d)) return false;
    Starte(d, meisterZeit, meister::Profil::FuerStaerke(d.Staerke),
           [this, partie = d.Partie](const meister::Ergebnis& e) {
               letztes = e;
               letztesIn = partie;
               uebergabe.Setze(e.zug);
               if (weiter) weiter();
           });
    return false;
}

bool TDenker::BietetRemis(const TDaten& d) {
    if (d.Staerke < MeisterStaerke) return tabelle.BietetRemis(d);
    return meister::BietetRemis(d, letztes && letztesIn == d.Partie ? &*letztes : nullptr,
                                endspiele.get());
}

void TDenker::Tipp(const TDaten& d, std::function<void(const meister::Zug&)> fertig) {
    Starte(d, tippZeit, meister::Profil::FuerStaerke(3),
           [fertig = std::move(fertig)](const meister::Ergebnis& e) { fertig(e.zug); });
}

void TDenker::Starte(const TDaten& d, int millisekunden, const meister::Profil& profil,
                     std::function<void(const meister::Ergebnis&)> fertig) {
    sucher.Verwirf();
    planer.SetzeProfil(profil);
    // The worker is stopped here: the tables it will read stay alive while it runs.
    inDerSuche = endspiele;
    planer.SetzeEndspiele(inDerSuche.get());
    gebraucht = true;
    BaueBeiBedarf();
    laufend = Beginn{TStellung::Aus(d), d.Partie};
    SetzeDenkt(true);
    sucher.Starte(
        [this, auftrag = meister::AuftragAus(d, verlauf), millisekunden,
         fertig = std::move(fertig)](const std::atomic<bool>& halt, const TArbeiter::Bote& bote) {
            meister::Grenzen grenzen;
            grenzen.millisekunden = millisekunden;
            const meister::Ergebnis e = planer.Plane(auftrag, grenzen, halt);
            if (halt) return;
            bote([this, e, fertig] {
                if (!laufend) return;
                const Beginn beginn = *laufend;
                laufend.reset();
                SetzeDenkt(false);
                if (Passt(beginn, daten) && meister::AnzahlTeile(e.zug) > 0) fertig(e);
            });
        });
}

void TDenker::Abbrechen() {
    sucher.Verwirf();
    laufend.reset();
    uebergabe.Vergiss();
    // A take-back or a load leaves the Meister's last value for another position.
    letztes.reset();
    SetzeDenkt(false);
}

void TDenker::SetzeDenkt(bool wert) {
    if (denkt == wert) return;
    denkt = wert;
    emit DenkenGeaendert(wert);
}

}  // namespace lindenhof
