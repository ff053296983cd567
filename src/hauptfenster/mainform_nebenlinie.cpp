// Playing on from a shown position in the main window: the side line on the board as a
// view whose clicks go to it, the Meister's side planned in a worker, the game's clock
// and computer held while it is shown and given back on the return; and the ending
// table of whatever position the board shows.
#include <QAction>
#include <QPushButton>

#include "endspiel/zugtafel.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "meister/nebenlinie.h"
#include "studie/analysefenster.h"
#include "studie/analysierer.h"
#include "studie/nebenlinienseite.h"
#include "studie/studie.h"
#include "view/qtuebersetzer.h"
#include "view/spielfeld.h"
#include "view/zugtafelliste.h"

namespace lindenhof {
namespace {

bool ComputerAmZug(const TDaten& d) {
    return d.Gegner == 0 && d.Spieler == 2;
}

TTipp AlsTipp(const TZugInfo& z) {
    return TTipp{z.Von, z.Nach, z.Weg, {}, {}};
}

TZugtafelZeile AlsZeile(const endspiel::ZugtafelZeile& z) {
    using A = endspiel::Ausgang::Art;
    const auto art = z.ausgang.art == A::Gewinn    ? TZugtafelZeile::Art::Gewinn
                     : z.ausgang.art == A::Verlust ? TZugtafelZeile::Art::Verlust
                                                   : TZugtafelZeile::Art::Remis;
    return {z.text, art, z.ausgang.zuege, z.ausgangText};
}

}  // namespace

void TMainform::ErzeugeNebenlinie() {
    nebenArbeiter = std::make_unique<TArbeiter>(this);
    connect(Spielfeld, &TSpielfeld::AnsichtGedrueckt, this, [this](int x, int y) {
        if (!nebenlinie) return;
        studie->GibFokusAb();
        if (const std::uint8_t feld = ErmittleFeld(x, y)) NebenlinieFeld(feld);
    });
    connect(denker.get(), &TDenker::EndspieleBereit, this, &TMainform::EndspieltafelNachfuehren);
}

// The side line's page of the study panel, as the panel is made.
void TMainform::ErzeugeNebenlinienseite() {
    TNebenlinienseite* seite = studie->Nebenlinie();
    connect(seite, &TNebenlinienseite::WeiterspielenGewuenscht, this,
            &TMainform::WeiterspielenClick);
    connect(seite, &TNebenlinienseite::ZurueckGewuenscht, this, &TMainform::ZurueckZumSpiel);
    connect(seite, &TNebenlinienseite::ZuruecknehmenGewuenscht, this,
            &TMainform::NebenlinieZuruecknehmen);
    connect(seite, &TNebenlinienseite::SpielerGewaehlt, this, [this](int spieler, bool meister) {
        if (!nebenlinie) return;
        nebenlinie->SetzeSpieler(spieler, meister ? TSpielerArt::Meister : TSpielerArt::Hand);
        NebenlinieGeaendert();
    });
    connect(seite, &TNebenlinienseite::TafelZugGewaehlt, this, &TMainform::TafelZugGewaehlt);
    connect(seite, &TNebenlinienseite::AnalyseGewuenscht, this, &TMainform::NebenlinieAnalysieren);
}

std::optional<std::pair<TStellung, std::vector<TStellung>>> TMainform::GezeigteStellung() const {
    if (nebenlinie) return std::pair{nebenlinie->Stellung(), std::vector<TStellung>{}};
    if (gezeigteAnalyse >= 0 && analysierer) {
        const std::vector<TStellung>& s = analysierer->Stellungen();
        const auto i = static_cast<std::size_t>(gezeigteAnalyse);
        if (i >= s.size()) return std::nullopt;
        return std::pair{s[i], std::vector<TStellung>(s.begin(), s.begin() + gezeigteAnalyse)};
    }
    // The running game as it stands, unless a stone is in the hand or blinking; a turn
    // that owes removals goes on with them. The course's positions before it come along.
    // Before the first game there is none.
    if (verlauf.Stellungen().empty() || d.Spieler < 1 || d.Spieler > 2 || d.Blinken != 0 ||
        d.MausZiehen != 0)
        return std::nullopt;
    const TStellung jetzt = TStellung::Aus(d);
    std::vector<TStellung> vorher = verlauf.Stellungen();
    if (!vorher.empty() && vorher.back() == jetzt) vorher.pop_back();
    return std::pair{jetzt, std::move(vorher)};
}

void TMainform::WeiterspielenClick() {
    if (nebenlinie) return;
    auto gezeigt = GezeigteStellung();
    if (!gezeigt) return;
    StarteNebenlinie(gezeigt->first, std::move(gezeigt->second));
}

// The game stands still while the side line is shown: its clock stops and a Meister
// thinking for it stops; both go on on the return, so the game never sees the side line.
void TMainform::StarteNebenlinie(const TStellung& beginn, std::vector<TStellung> vorher) {
    uhrLiefVorNebenlinie = Uhr->isActive();
    Uhr->stop();
    computerWartet = denker->Denkt() && ComputerAmZug(d);
    denker->Abbrechen();
    ZeigeStudie(true);
    nebenlinie = std::make_unique<TNebenlinie>(beginn, TKopf::Aus(d.Turnier()), std::move(vorher));
    TNebenlinienseite* seite = studie->Nebenlinie();
    nebenlinie->SetzeSpieler(1, seite->Meister(1) ? TSpielerArt::Meister : TSpielerArt::Hand);
    nebenlinie->SetzeSpieler(2, seite->Meister(2) ? TSpielerArt::Meister : TSpielerArt::Hand);
    nebenEingabe = {};
    nebenMeldung.clear();
    seite->SetzeNamen(QString::fromStdString(d.Name1.Utf8()),
                      QString::fromStdString(spiel.NameSpieler2Text()));
    seite->SetzeAktiv(true);
    studie->ZeigeNebenlinie();
    NebenlinieGeaendert();
}

void TMainform::BeendeNebenlinie() {
    if (!nebenlinie) return;
    nebenArbeiter->Verwirf();
    nebenlinie.reset();
    studie->Nebenlinie()->SetzeAktiv(false);
    // The analysis page goes back to the game shown.
    if (analysiert == NebenlinienAnalyse) {
        AnalyseAbbrechen();
        AnalysiereGezeigte();
    }
    if (uhrLiefVorNebenlinie) Uhr->start();
    // The computer's turn that was due is played now, from the game as it was.
    if (computerWartet) spiel.Computerzug();
    computerWartet = false;
    Nachfuehren();
}

// Board, page and the Meister after every change of the side line.
void TMainform::NebenlinieGeaendert() {
    const TNebenlinie& n = *nebenlinie;
    QStringList zuege;
    for (const TZugInfo& z : n.Zuege())
        zuege
            << QStringLiteral("%1. %2").arg(zuege.size() + 1).arg(QString::fromStdString(z.Text()));
    const auto name = [this](int k) {
        return GezeigterName(k == 1 ? d.Name1.Utf8() : spiel.NameSpieler2Text());
    };
    QString stand;
    if (n.Ende())
        stand = tr("Gewonnen hat %1.").arg(name(n.Ende()->Sieger));
    else if (n.MeisterAmZug())
        stand = tr("%1 ist am Zug (der Meister denkt).").arg(name(n.Daten().Spieler));
    else
        stand = tr("%1 ist am Zug.").arg(name(n.Daten().Spieler));
    if (!nebenMeldung.empty()) stand += u' ' + QString::fromStdString(nebenMeldung);
    studie->Nebenlinie()->SetzeZuege(zuege, stand);
    // The last turn in amber as the analysis draws a played one, the turn being put
    // together by clicks in the hint's green.
    const TTipp letzter = n.Zuege().empty() ? TTipp{} : AlsTipp(n.Zuege().back());
    const TTipp eingabe{nebenEingabe.von, nebenEingabe.nach, nebenEingabe.weg, {}, {}};
    Spielfeld->ZeigeAnsicht(
        n.Daten(), letzter, eingabe,
        (tr("Nebenlinie: %1").arg(stand) + u'\n' + tr("Esc: zurück zum Spiel")).toStdString());
    EndspieltafelNachfuehren();
    NebenlinieMeister();
}

// The Meister's side: its turn planned in the worker, applied here only where the side
// line still stands as it was asked.
void TMainform::NebenlinieMeister() {
    nebenArbeiter->Verwirf();
    std::optional<meister::NebenlinienAuftrag> auftrag = meister::AuftragFuer(*nebenlinie);
    if (!auftrag) return;
    if (!nebenPlaner) nebenPlaner = std::make_unique<meister::Planer>();
    meister::Planer* planer = nebenPlaner.get();
    const meister::Grenzen grenzen{nebenDenkzeit, 0, 64};
    nebenArbeiter->Starte(
        [this, planer, grenzen, a = std::move(*auftrag), tafeln = denker->Endspiele()](
            const std::atomic<bool>& halt, TArbeiter::Bote bote) {
            planer->SetzeEndspiele(tafeln.get());
            planer->SetzeProfil(a.profil);
            const meister::Ergebnis e = planer->Plane(a.auftrag, grenzen, halt);
            if (halt) return;
            bote([this, a, e] {
                if (nebenlinie && meister::WendeAn(*nebenlinie, a, e)) NebenlinieGeaendert();
            });
        });
}

// A click on a point: a placement, a stone picked up and its target, then each stone
// taken; the rules say when the turn is whole ("too few removed" waits for more).
void TMainform::NebenlinieFeld(int feld) {
    if (!nebenlinie || nebenlinie->Vorbei() || nebenlinie->MeisterAmZug()) return;
    const TDaten& n = nebenlinie->Daten();
    NebenEingabe& e = nebenEingabe;
    const auto p = static_cast<std::uint8_t>(feld);
    nebenMeldung.clear();
    if (!e.gesetzt) {
        if (n.Phase == 1) {
            e.nach = p;
        } else if (n.Phase == 4) {
            e.weg.push_back(p);
        } else if (n.Feld[p] == n.Spieler) {
            e.von = p;  // picked up (again)
            NebenlinieGeaendert();
            return;
        } else if (e.von == 0) {
            nebenMeldung = AblehnungsText(TAblehnung::KeinEigenerStein, *this);
            NebenlinieGeaendert();
            return;
        } else {
            e.nach = p;
        }
        e.gesetzt = true;
    } else {
        e.weg.push_back(p);
    }
    TZugInfo zug;
    zug.Von = e.von;
    zug.Nach = e.nach;
    zug.Weg = e.weg;
    const TAblehnung a = nebenlinie->Ziehe(zug);
    if (a == TAblehnung::Keine) {
        e = {};
    } else if (a == TAblehnung::ZuWenigEntfernt) {
        nebenMeldung = tr("Einen Stein des Gegners entfernen.").toStdString();
    } else {
        // The last click is taken back, whatever came before stays.
        if (!e.weg.empty())
            e.weg.pop_back();
        else
            e = {};
        if (n.Phase == 4 && e.weg.empty()) e = {};
        nebenMeldung = AblehnungsText(a, *this);
        Piep();
    }
    NebenlinieGeaendert();
}

// The side line's turns weighed as a game's, on the analysis page; the game's analysis
// stops meanwhile and takes up what it knew on the return.
void TMainform::NebenlinieAnalysieren() {
    if (!nebenlinie || nebenlinie->Zuege().empty()) return;
    ErzeugeAnalyse();
    AnalyseAbbrechen();
    analysiert = NebenlinienAnalyse;
    studie->Analyse()->SetzeNamen(QString::fromStdString(d.Name1.Utf8()),
                                  QString::fromStdString(spiel.NameSpieler2Text()));
    studie->ZeigeAnalyse();
    analysierer->Pausiere(denker->Denkt());
    analysierer->Starte(nebenlinie->Stellungen(), nebenlinie->Zuege(), denker->Endspiele(), {});
}

void TMainform::NebenlinieZuruecknehmen() {
    if (!nebenlinie) return;
    nebenArbeiter->Verwirf();
    nebenEingabe = {};
    nebenMeldung.clear();
    // Against the Meister the player's own last turn goes too, so it is the player's
    // turn again and not at once the Meister's.
    if (nebenlinie->Zuruecknehmen())
        while (nebenlinie->MeisterAmZug() && nebenlinie->Zuruecknehmen()) {
        }
    NebenlinieGeaendert();
}

// The ending table of the position shown: every turn with its outcome, or one line why
// there is none.
void TMainform::EndspieltafelNachfuehren() {
    if (!denker || !studie) return;
    const auto gezeigt = GezeigteStellung();
    // Playing on needs a position shown, and a side line shown is played on already.
    const bool weiter = !nebenlinie && gezeigt.has_value();
    if (Weiterspielen) Weiterspielen->setEnabled(weiter);
    studie->Nebenlinie()->Weiterspielen->setEnabled(weiter);
    if (!StudieOffen()) return;
    TNebenlinienseite* seite = studie->Nebenlinie();
    seite->SetzeNamen(QString::fromStdString(d.Name1.Utf8()),
                      QString::fromStdString(spiel.NameSpieler2Text()));
    tafelZuege.clear();
    // The running game's table only at a person's turn: it must not help the computer's
    // opponent look ahead while the computer thinks, nor show what it is about to play.
    const bool laufend = !nebenlinie && gezeigteAnalyse < 0;
    if (nebenlinie && nebenlinie->Vorbei()) {
        seite->SetzeTafelHinweis(tr("Die Nebenlinie ist zu Ende."));
        return;
    }
    if (laufend && verlauf.Beendet()) {
        seite->SetzeTafelHinweis(tr("Die Partie ist zu Ende."));
        return;
    }
    const bool person = nebenlinie ? !nebenlinie->MeisterAmZug() : !laufend || !ComputerAmZug(d);
    if (!gezeigt || !person) {
        seite->SetzeTafelHinweis(tr("Hier ist kein Mensch am Zug."));
        return;
    }
    const std::shared_ptr<const endspiel::Endspiele> tafeln = denker->Endspiele();
    if (!tafeln) {
        seite->SetzeTafelHinweis(
            tr("Die gelösten Endspiele sind noch nicht da. Das Programm berechnet sie beim ersten "
               "Tipp oder Zug des Meisters selbst, im Hintergrund; danach stehen hier die Züge "
               "jeder gelösten Stellung."));
        return;
    }
    const meister::Stellung s = meister::AusTStellung(gezeigt->first);
    const auto zeilen = endspiel::Zugtafel(*tafeln, s, *this);
    if (!zeilen || zeilen->empty()) {
        seite->SetzeTafelHinweis(tr("Diese Stellung liegt in keiner gelösten Endspieltafel."));
        return;
    }
    std::vector<TZugtafelZeile> liste;
    for (const endspiel::ZugtafelZeile& z : *zeilen) {
        liste.push_back(AlsZeile(z));
        tafelZuege.push_back(z.zug);
    }
    seite->SetzeTafel(liste);
}

// A turn of the table is played in a side line, begun here where none is shown.
void TMainform::TafelZugGewaehlt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tafelZuege.size()) return;
    const meister::Zug zug = tafelZuege[static_cast<std::size_t>(index)];
    if (!nebenlinie) WeiterspielenClick();
    if (!nebenlinie || nebenlinie->MeisterAmZug()) return;
    nebenEingabe = {};
    if (nebenlinie->Ziehe(meister::AlsZugInfo(zug, *nebenlinie)) == TAblehnung::Keine)
        NebenlinieGeaendert();
}

}  // namespace lindenhof
