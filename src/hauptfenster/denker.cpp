#include "hauptfenster/denker.h"

#include <sys/resource.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "endspiel/ablage.h"
#include "meister/aktion.h"
#include "meister/stellung.h"
#include "rules/texte.h"

namespace lindenhof {

static_assert(meister::AnzahlStufen == MeisterStufen, "the levels of the engine and the rules");
namespace {

// The engine's position of a turn start the course remembers.
meister::Stellung AlsStellung(const TDaten& d, const TStellung& s) {
    TTurnier t = d.Turnier();
    s.SchreibeIn(t);
    return meister::AusDaten(t);
}

}  // namespace

TDenker::TDenker(const TDaten& daten, ComputerGegner& tabelle, std::function<void()> weiter,
                 QObject* parent)
    : QObject(parent),
      tabelle(tabelle),
      weiter(std::move(weiter)),
      daten(daten),
      suche(16, meister::Profil::FuerStaerke(3), std::random_device{}()) {}

TDenker::~TDenker() {
    abbruch = true;
    bauAbbruch = true;
    Warte();
    if (leser.joinable()) leser.join();
    if (bauer.joinable()) bauer.join();
}

void TDenker::LadeEndspiele(const std::string& ordner, EndspielBau wie) {
    if (leser.joinable()) return;  // once per run
    endspielOrdner = ordner;
    bau = wie;
    leser = std::thread([this, ordner] {
        auto tafeln = std::make_shared<endspiel::Endspiele>();
        tafeln->LadeOrdner(ordner);
        QMetaObject::invokeMethod(
            this,
            [this, tafeln = std::move(tafeln)] {
                vollstaendig = true;
                for (const auto& [e, f] : endspiel::Paarungen)
                    if (e <= bau.hoechstens && f <= bau.hoechstens)
                        vollstaendig = vollstaendig && tafeln->Hat(e, f);
                gelesen = true;
                Uebernimm(tafeln);
                BaueBeiBedarf();
            },
            Qt::QueuedConnection);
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
    bauer = std::thread([this, ordner = endspielOrdner, hoechstens = bau.hoechstens,
                         niedrig = bau.niedrig] {
        // The nicest a thread can be while still making progress on a busy machine
        // (an idle-class thread would wait for a core nobody wants).
        if (niedrig) ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
        {
            // Also when some table could not be written or the disk ran short: the
            // tables that were made are read all the same.
            endspiel::Endspiele gemacht;
            endspiel::Bereite(ordner, gemacht, hoechstens, &bauAbbruch);
            if (bauAbbruch) return;
        }
        auto tafeln = std::make_shared<endspiel::Endspiele>();
        tafeln->LadeOrdner(ordner);
        QMetaObject::invokeMethod(
            this, [this, tafeln = std::move(tafeln)] { Uebernimm(tafeln); }, Qt::QueuedConnection);
    });
}

std::optional<std::string> TDenker::Ausgang(const TDaten& d) const {
    if (!endspiele) return std::nullopt;
    return endspiele->Text(meister::AusDaten(d.Turnier()));
}

bool TDenker::Passt(const Auftrag& a, const TDaten& d) const {
    return a.partie == d.Partie && a.beginn == TStellung::Aus(d) && d.Blinken == 0;
}

bool TDenker::Zug(TDaten& d) {
    if (d.Staerke < MeisterStaerke) return tabelle.Zug(d);
    // The next part of the planned turn: the move, then each removal.
    if (plan && naechsterTeil < meister::AnzahlTeile(*plan)) {
        if (meister::SchreibeTeil(d, *plan, naechsterTeil)) {
            ++naechsterTeil;
            return true;
        }
    }
    plan.reset();
    // Asked again while it thinks about this very position (a mouse release, say).
    if (laufend && Passt(*laufend, d)) return false;
    Starte(d, meisterZeit, meister::Profil::FuerStaerke(d.Staerke),
           [this](const meister::Zug& zug) {
               plan = zug;
               naechsterTeil = 0;
               if (weiter) weiter();
           });
    return false;
}

void TDenker::Tipp(const TDaten& d, std::function<void(const meister::Zug&)> fertig) {
    Starte(d, tippZeit, meister::Profil::FuerStaerke(3), std::move(fertig));
}

void TDenker::Starte(const TDaten& d, int millisekunden, const meister::Profil& profil,
                     std::function<void(const meister::Zug&)> fertig) {
    abbruch = true;
    Warte();
    abbruch = false;
    suche.SetzeProfil(profil);
    // The worker is stopped here: the tables it will read stay alive while it runs.
    inDerSuche = endspiele;
    suche.SetzeEndspiele(inDerSuche.get());
    gebraucht = true;
    BaueBeiBedarf();
    const std::uint64_t nr = ++auftragNr;
    laufend = Auftrag{TStellung::Aus(d), d.Partie};
    const meister::Stellung stellung = meister::AusDaten(d.Turnier());
    std::vector<meister::Stellung> vorher;
    if (verlauf) {
        const auto& st = verlauf->Stellungen();
        for (std::size_t i = 0; i + 1 < st.size(); ++i) vorher.push_back(AlsStellung(d, st[i]));
    }
    SetzeDenkt(true);
    arbeiter = std::thread([this, nr, stellung, vorher = std::move(vorher), millisekunden,
                            fertig = std::move(fertig)]() mutable {
        meister::Grenzen grenzen;
        grenzen.millisekunden = millisekunden;
        const meister::Ergebnis e = suche.Finde(stellung, grenzen, abbruch, vorher);
        if (abbruch) return;
        QMetaObject::invokeMethod(
            this,
            [this, nr, zug = e.zug, fertig = std::move(fertig)] {
                if (nr != auftragNr || !laufend) return;
                const Auftrag auftrag = *laufend;
                laufend.reset();
                SetzeDenkt(false);
                if (Passt(auftrag, daten) && (zug.nach != 0 || zug.anzahlWeg > 0)) fertig(zug);
            },
            Qt::QueuedConnection);
    });
}

void TDenker::Abbrechen() {
    abbruch = true;
    Warte();
    ++auftragNr;
    laufend.reset();
    plan.reset();
    SetzeDenkt(false);
}

void TDenker::Warte() {
    if (arbeiter.joinable()) arbeiter.join();
}

void TDenker::SetzeDenkt(bool wert) {
    if (denkt == wert) return;
    denkt = wert;
    emit DenkenGeaendert(wert);
}

}  // namespace lindenhof
