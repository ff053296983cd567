// Learning from a game in the main window: the finished games of the run kept for the
// move list and the analysis, the analysis window and its worker, the analysed
// positions on the board, and the running game's analysis kept beside the tournament.
#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QTreeWidget>
#include <QPushButton>

#include "analyse/analysedatei.h"
#include "ablage/sicherung.h"
#include "hauptfenster/analysefenster.h"
#include "hauptfenster/analysierer.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "hauptfenster/zugliste.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

QByteArray AlsBytes(const std::vector<std::uint8_t>& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

TTipp AlsTipp(const TZugInfo& z) {
    return TTipp{z.Von, z.Nach, z.Weg, {}, {}};
}

}  // namespace

int TMainform::GezeigtePartie() const {
    if (gewaehltePartie >= 0 && static_cast<std::size_t>(gewaehltePartie) < partien.size())
        return gewaehltePartie;
    if (zeigeBeendete && !partien.empty()) return static_cast<int>(partien.size()) - 1;
    return -1;
}

const TVerlauf& TMainform::VerlaufVon(int partie) const {
    return partie >= 0 ? partien.at(static_cast<std::size_t>(partie)).verlauf : verlauf;
}

std::vector<analyse::Bekannt>& TMainform::BekanntVon(int partie) {
    return partie >= 0 ? partien.at(static_cast<std::size_t>(partie)).bekannt : laufendBekannt;
}

QStringList TMainform::PartieTitel() const {
    QStringList titel;
    for (const TPartie& p : partien)
        titel << QStringLiteral("Partie %1: %2 – %3")
                     .arg(p.nummer)
                     .arg(QString::fromStdString(p.verlauf.Name1()),
                          QString::fromStdString(p.verlauf.Name2()));
    titel << QStringLiteral("Laufende Partie");
    return titel;
}

void TMainform::WaehlePartie(int index) {
    const int neu = index >= 0 && static_cast<std::size_t>(index) < partien.size() ? index : -1;
    // "Laufende Partie" chosen while the finished game is still the one of the moment.
    if (neu == -1) zeigeBeendete = false;
    gewaehltePartie = neu;
    PartienNachfuehren();
    if (analysefenster && analysefenster->isVisible()) AnalysiereGezeigte();
}

// The move list and the analysis window show the game of the moment.
void TMainform::PartienNachfuehren() {
    const int gezeigt = GezeigtePartie();
    const int auswahl = gezeigt >= 0 ? gezeigt : static_cast<int>(partien.size());
    if (zugliste) {
        zugliste->SetzePartien(PartieTitel(), auswahl);
        zugliste->SetzeText(QString::fromStdString(VerlaufVon(gezeigt).Text()));
    }
    if (analysefenster) analysefenster->SetzePartien(PartieTitel(), auswahl);
    if (PartieAnalysieren) PartieAnalysieren->setEnabled(VerlaufVon(gezeigt).AnzahlZuege() > 0);
}

// The running course is about to make room for the next game's: it joins the finished
// games, and an analysis of it goes on there.
void TMainform::PartieBeendet() {
    partien.push_back(TPartie{verlauf, laufendBekannt, static_cast<int>(partien.size()) + 1});
    partien.back().verlauf.Geaendert = nullptr;
    partien.back().verlauf.Endet = nullptr;
    if (analysiert == -1) analysiert = static_cast<int>(partien.size()) - 1;
    laufendBekannt.clear();
    zeigeBeendete = true;
    gewaehltePartie = -1;
}

void TMainform::ErzeugeAnalyse() {
    if (analysefenster) return;
    analysierer = new TAnalysierer(this);
    connect(analysierer, &TAnalysierer::Fortschritt, this, &TMainform::AnalyseFortschritt);
    connect(analysierer, &TAnalysierer::Beendet, this, &TMainform::AnalyseBeendet);
    // The Meister's turn and the hint go first.
    connect(denker.get(), &TDenker::DenkenGeaendert, analysierer, &TAnalysierer::Pausiere);
    analysefenster = new TAnalysefenster(this);
    connect(analysefenster, &TAnalysefenster::PartieGewaehlt, this, &TMainform::WaehlePartie);
    connect(analysefenster, &TAnalysefenster::AnalyseGewuenscht, this,
            &TMainform::AnalysiereGezeigte);
    // "Abbrechen" stops the search; what it has weighed stays shown and can be looked
    // at, and "Analysieren" goes on from there.
    connect(analysefenster, &TAnalysefenster::AnalyseAbgebrochen, this, [this] {
        analysierer->Halte();
        SichereAnalyse();
        AnalyseFortschritt();
    });
    connect(analysefenster, &TAnalysefenster::ZugGewaehlt, this,
            &TMainform::ZeigeAnalysierteStellung);
    connect(analysefenster, &TAnalysefenster::ZurueckZumSpiel, this, &TMainform::ZurueckZumSpiel);
    connect(analysefenster, &TAnalysefenster::Geschlossen, this, [this] {
        ZurueckZumSpiel();
        AnalyseAbbrechen();
    });
}

void TMainform::PartieAnalysierenClick() {
    const bool neu = !analysefenster;
    ErzeugeAnalyse();
    PartienNachfuehren();
    if (neu) analysefenster->StelleNebenHauptfenster(zugliste);
    analysefenster->show();
    analysefenster->raise();
    analysefenster->activateWindow();
    // The keyboard goes to the list of turns, where a reader hears each line.
    analysefenster->Liste->setFocus();
    AnalysiereGezeigte();
}

// Weighs the game shown; what is known of it already is taken at once.
void TMainform::AnalysiereGezeigte() {
    if (!analysierer) return;
    const int partie = GezeigtePartie();
    const TVerlauf& v = VerlaufVon(partie);
    analysefenster->SetzeNamen(QString::fromStdString(v.Name1()), QString::fromStdString(v.Name2()));
    if (v.AnzahlZuege() == 0) {
        AnalyseAbbrechen();
        analysefenster->Leere(QStringLiteral("Die Partie hat noch keinen Zug."));
        return;
    }
    analysiert = partie;
    analysierer->Pausiere(denker->Denkt());
    analysierer->Starte(v.Stellungen(), v.Zuege(), denker->Endspiele(), BekanntVon(partie));
}

void TMainform::AnalyseAbbrechen() {
    if (analysierer) analysierer->Abbrechen();
    SichereAnalyse();
    analysiert = KeinePartie;
}

// What is known of the running game goes beside the kept tournament.
void TMainform::SichereAnalyse() {
    if (analysiert == -1 && sicherung && !laufendBekannt.empty())
        sicherung->SchreibeAnalyse(AlsBytes(analyse::KodiereAnalyse(laufendBekannt)));
}

// After every change of the running course: an analysis of it that the course left
// behind (a take-back) stops, and the analysis window, where it shows the running game,
// weighs it anew from what it knows.
void TMainform::AnalyseNachfuehren() {
    if (analysiert != -1 || !analysierer) return;
    const std::vector<TStellung>& analysiertBis = analysierer->Stellungen();
    const std::vector<TStellung>& jetzt = verlauf.Stellungen();
    const bool weiter = analysiertBis.size() <= jetzt.size() &&
                        std::equal(analysiertBis.begin(), analysiertBis.end(), jetzt.begin());
    if (weiter && (analysierer->Laeuft() || analysierer->Angehalten() ||
                   jetzt.size() == analysiertBis.size()))
        return;
    if (!weiter) ZurueckZumSpiel();
    AnalyseAbbrechen();
    if (analysefenster && analysefenster->isVisible() && GezeigtePartie() == -1) AnalysiereGezeigte();
}

// A turn more is weighed: it is remembered with its game and shown where that game is.
void TMainform::AnalyseFortschritt() {
    if (!analysierer || !analysefenster) return;
    if (analysiert == KeinePartie || !analysierer->Hat()) {
        analysefenster->Fortschritt->hide();
        analysefenster->Abbrechen->hide();
        analysefenster->Analysieren->setEnabled(true);
        return;
    }
    std::vector<analyse::Bekannt>& bekannt = BekanntVon(analysiert);
    if (analysierer->Bekannte().size() >= bekannt.size() ||
        !std::equal(analysierer->Bekannte().begin(), analysierer->Bekannte().end(), bekannt.begin(),
                    [](const analyse::Bekannt& a, const analyse::Bekannt& b) {
                        return a.stellung == b.stellung;
                    }))
        bekannt = analysierer->Bekannte();
    if (analysiert == GezeigtePartie())
        analysefenster->SetzeErgebnisse(analysierer->Ergebnisse(), analysierer->AnzahlZuege(),
                                        analysierer->Laeuft());
}

// The whole game is weighed. The running game's analysis is kept beside the tournament;
// a running game that has grown meanwhile is weighed on from where it stood.
void TMainform::AnalyseBeendet() {
    AnalyseFortschritt();
    SichereAnalyse();
    AnalyseNachfuehren();
}

void TMainform::ZeigeAnalysierteStellung(int zug) {
    if (!analysierer || zug < 0 || analysiert == KeinePartie) return;
    const auto& ergebnisse = analysierer->Ergebnisse();
    const std::vector<TStellung>& stellungen = analysierer->Stellungen();
    if (static_cast<std::size_t>(zug) >= ergebnisse.size() ||
        static_cast<std::size_t>(zug) >= stellungen.size())
        return;
    const analyse::Zugwertung& e = ergebnisse[static_cast<std::size_t>(zug)];
    TDaten ansicht = d;
    stellungen[static_cast<std::size_t>(zug)].SchreibeIn(ansicht);
    const TVerlauf& v = VerlaufVon(analysiert);
    std::string unterschrift = "Zug " + std::to_string(zug + 1) + " (" +
                               (e.spieler == 1 ? v.Name1() : v.Name2()) + "): " + e.gespielt.Text();
    if (e.marke != analyse::Marke::Keine)
        unterschrift += " – " + analyse::MarkeText(e.marke) + ", besser " + e.besser.Text();
    unterschrift += "\nEsc: zurück zum Spiel";
    Spielfeld->ZeigeAnsicht(ansicht, AlsTipp(e.gespielt),
                            e.bester ? TTipp{} : AlsTipp(e.besser),
                            unterschrift);
    analysefenster->SetzeAnsicht(true);
}

void TMainform::ZurueckZumSpiel() {
    Spielfeld->BeendeAnsicht();
    if (analysefenster) analysefenster->SetzeAnsicht(false);
}

// The analysis kept with the tournament that is taken up again.
void TMainform::LiesGesicherteAnalyse() {
    if (!sicherung) return;
    const std::optional<QByteArray> inhalt = sicherung->LiesAnalyse();
    if (!inhalt) return;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(inhalt->constData()),
                                              static_cast<std::size_t>(inhalt->size()));
    if (auto bekannt = analyse::DekodiereAnalyse(bytes)) laufendBekannt = std::move(*bekannt);
}

}  // namespace lindenhof
