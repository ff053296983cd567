// Learning from a game in the main window: the study panel beside the board with the
// move list and the analysis of the game shown, the finished games of the run, the
// analysis worker, the analysed positions on the board, and the running game's analysis
// kept beside the tournament.
#include <QAction>
#include <QApplication>
#include <QBoxLayout>

#include "ablage/sicherung.h"
#include "analyse/analysedatei.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "studie/analysefenster.h"
#include "studie/analysierer.h"
#include "studie/studie.h"
#include "studie/zugliste.h"
#include "view/qtuebersetzer.h"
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
    return partien.Gezeigt();
}

TZugliste* TMainform::Zugliste() {
    return Studie()->Zugliste();
}

TAnalysefenster* TMainform::Analysefenster() {
    return Studie()->Analyse();
}

TStudie* TMainform::Studie() {
    if (!studie) ErzeugeStudie();
    return studie;
}

// Before the panel is made it is closed.
bool TMainform::StudieOffen() const {
    return studie != nullptr && studie->isVisibleTo(this);
}

QStringList TMainform::PartieTitel() const {
    QStringList titel;
    for (const std::string& t : partien.Titel(*this)) titel << QString::fromStdString(t);
    return titel;
}

void TMainform::WaehlePartie(int index) {
    ZurueckZumSpiel();
    partien.Waehle(index);
    PartienNachfuehren();
    // The analysis page follows the choice, whichever page is in front.
    if (analysierer && StudieOffen()) AnalysiereGezeigte();
}

// The move list and the analysis show the game of the moment.
void TMainform::PartienNachfuehren() {
    const int gezeigt = GezeigtePartie();
    if (studie) {
        studie->SetzePartien(PartieTitel(), partien.Auswahl());
        studie->Zugliste()->SetzeText(QString::fromStdString(partien.Verlauf(gezeigt).Text(*this)));
    }
    const bool mitZug = partien.Verlauf(gezeigt).AnzahlZuege() > 0;
    if (PartieAnalysieren) PartieAnalysieren->setEnabled(mitZug);
    if (PartieExportieren) PartieExportieren->setEnabled(mitZug);
    EndspieltafelNachfuehren();
}

// The running course is about to make room for the next game's: it joins the finished
// games, shown until the player picks another, and an analysis of it goes on there.
void TMainform::PartieBeendet() {
    const int neu = partien.Beende(BehalteLaufende());
    if (analysiert == -1) analysiert = neu;
    PartienNachfuehren();
}

// The panel opens or closes; the window grows or shrinks by its width and stays on the
// screen, and a fitted size is fitted anew to board and panel together.
void TMainform::ZeigeStudie(bool offen) {
    if (offen == StudieOffen()) return;
    if (!offen) {
        studie->GibFokusAb();
        ZurueckZumSpiel();
        AnalyseAbbrechen();
    }
    Studie()->setVisible(offen);
    ZuglisteAnzeigen->setChecked(offen);
    SetzeGroesse(anpassen ? 0 : groesse);
    if (offen) PartienNachfuehren();
    SpeichereEinstellungen();
}

// The panel, closed, to the right of the client area. It is not part of the first
// frame, so it is made after it (or when first needed); until then its pages had
// nothing to follow, and they are filled now with what they show.
void TMainform::ErzeugeStudie() {
    QWidget* mitte = centralWidget();
    studie = new TStudie(mitte);
    studie->hide();
    static_cast<QBoxLayout*>(mitte->layout())->addWidget(studie, 0, Qt::AlignTop);
    connect(studie, &TStudie::Schliessen, this, [this] { ZeigeStudie(false); });
    connect(studie, &TStudie::PartieGewaehlt, this, &TMainform::WaehlePartie);
    connect(studie, &TStudie::Verlassen, this, &TMainform::LageAnsagen);
    connect(studie->Zugliste(), &TZugliste::AnalyseGewuenscht, this,
            &TMainform::PartieAnalysierenClick);
    TAnalysefenster* analyse = studie->Analyse();
    connect(analyse, &TAnalysefenster::AnalyseGewuenscht, this, &TMainform::AnalysiereGezeigte);
    // "Abbrechen" stops the search; what it has weighed stays shown and can be looked
    // at, and "Analysieren" goes on from there.
    connect(analyse, &TAnalysefenster::AnalyseAbgebrochen, this, [this] {
        if (!analysierer) return;
        analysierer->Halte();
        SichereAnalyse();
        AnalyseFortschritt();
    });
    connect(analyse, &TAnalysefenster::ZugGewaehlt, this, &TMainform::ZeigeAnalysierteStellung);
    connect(analyse, &TAnalysefenster::ZurueckZumSpiel, this, &TMainform::ZurueckZumSpiel);
    analyse->SetzeEinheit(kurvenEinheit);
    connect(analyse, &TAnalysefenster::EinheitGewechselt, this, &TMainform::SpeichereEinstellungen);
    ErzeugeNebenlinienseite();
    ErzeugeMeinePartien();
    PartienNachfuehren();
    MeinePartienNachfuehren();
}

// The worker is made when first asked for.
void TMainform::ErzeugeAnalyse() {
    if (analysierer) return;
    analysierer = new TAnalysierer(this);
    connect(analysierer, &TAnalysierer::Fortschritt, this, &TMainform::AnalyseFortschritt);
    connect(analysierer, &TAnalysierer::Beendet, this, &TMainform::AnalyseBeendet);
    // The Meister's turn and the hint go first.
    connect(denker.get(), &TDenker::DenkenGeaendert, analysierer, &TAnalysierer::Pausiere);
}

void TMainform::PartieAnalysierenClick() {
    ErzeugeAnalyse();
    Studie()->ZeigeAnalyse();
    ZeigeStudie(true);
    PartienNachfuehren();
    // The keyboard goes to the list of turns, where a reader hears each line.
    studie->Analyse()->Betrete();
    AnalysiereGezeigte();
}

// Weighs the game shown; what is known of it already is taken at once.
void TMainform::AnalysiereGezeigte() {
    if (!analysierer) return;
    const int partie = GezeigtePartie();
    const TVerlauf& v = partien.Verlauf(partie);
    TAnalysefenster* analyse = Studie()->Analyse();
    analyse->SetzeNamen(QString::fromStdString(v.Name1()), QString::fromStdString(v.Name2()));
    if (v.AnzahlZuege() == 0) {
        AnalyseAbbrechen();
        analyse->Leere(tr("Die Partie hat noch keinen Zug."));
        return;
    }
    analysiert = partie;
    analysierer->Pausiere(denker->Denkt());
    analysierer->Starte(v.Stellungen(), v.Zuege(), denker->Endspiele(), partien.Bekannt(partie));
}

void TMainform::AnalyseAbbrechen() {
    if (analysierer) analysierer->Abbrechen();
    SichereAnalyse();
    analysiert = KeinePartie;
}

// What is known of the running game goes beside the kept tournament.
void TMainform::SichereAnalyse() {
    const std::vector<analyse::Bekannt>& bekannt = partien.Bekannt(TPartien::Laufende);
    if (analysiert == -1 && sicherung && !bekannt.empty())
        sicherung->SchreibeAnalyse(AlsBytes(analyse::KodiereAnalyse(bekannt)));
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
    if (StudieOffen() && GezeigtePartie() == -1) AnalysiereGezeigte();
}

// A turn more is weighed: it is remembered with its game and shown where that game is.
void TMainform::AnalyseFortschritt() {
    if (!analysierer) return;
    if (analysiert == KeinePartie || !analysierer->Hat()) {
        Studie()->Analyse()->OhneLauf();
        return;
    }
    // A side line's weights are shown, never kept with a game.
    if (analysiert == NebenlinienAnalyse) {
        Studie()->Analyse()->SetzeErgebnisse(analysierer->Ergebnisse(), analysierer->AnzahlZuege(),
                                             analysierer->Laeuft());
        return;
    }
    std::vector<analyse::Bekannt>& bekannt = partien.Bekannt(analysiert);
    if (analysierer->Bekannte().size() >= bekannt.size() ||
        !std::equal(analysierer->Bekannte().begin(), analysierer->Bekannte().end(), bekannt.begin(),
                    [](const analyse::Bekannt& a, const analyse::Bekannt& b) {
                        return a.stellung == b.stellung;
                    }))
        bekannt = analysierer->Bekannte();
    if (analysiert == GezeigtePartie())
        Studie()->Analyse()->SetzeErgebnisse(analysierer->Ergebnisse(), analysierer->AnzahlZuege(),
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
    // The board shows the side line whose turns are weighed; they are chosen in the list
    // only.
    if (!analysierer || zug < 0 || analysiert == KeinePartie || analysiert == NebenlinienAnalyse)
        return;
    const auto& ergebnisse = analysierer->Ergebnisse();
    const std::vector<TStellung>& stellungen = analysierer->Stellungen();
    if (static_cast<std::size_t>(zug) >= ergebnisse.size() ||
        static_cast<std::size_t>(zug) >= stellungen.size())
        return;
    const analyse::Zugwertung& e = ergebnisse[static_cast<std::size_t>(zug)];
    TDaten ansicht = d;
    stellungen[static_cast<std::size_t>(zug)].SchreibeIn(ansicht);
    const TVerlauf& v = partien.Verlauf(analysiert);
    const QString nummer = QString::number(zug + 1);
    const QString name = GezeigterName(e.spieler == 1 ? v.Name1() : v.Name2());
    const QString gespielt = QString::fromStdString(e.gespielt.Text());
    //: The analysed turn on the board: its number, who played it, the turn as written.
    QString unterschrift = tr("Zug %1 (%2): %3").arg(nummer, name, gespielt);
    if (e.marke != analyse::Marke::Keine)
        //: As "Zug %1 (%2): %3", then the turn's mark ("Fehler") and the better turn.
        unterschrift = tr("Zug %1 (%2): %3 – %4, besser %5")
                           .arg(nummer, name, gespielt,
                                QString::fromStdString(analyse::MarkeText(e.marke, *this)),
                                QString::fromStdString(e.besser.Text()));
    unterschrift += u'\n' + tr("Esc: zurück zum Spiel");
    // A marked turn shows the turns the Meister expects after the better one, numbered.
    std::vector<TFolgeZug> folge;
    if (e.marke != analyse::Marke::Keine && !e.bester)
        for (const TZugInfo& z : e.folgeBesser) folge.push_back({AlsTipp(z), z.Spieler});
    // A side line shown gives way to the analysed turn, as the return would.
    BeendeNebenlinie();
    Spielfeld->ZeigeAnsicht(ansicht, AlsTipp(e.gespielt), e.bester ? TTipp{} : AlsTipp(e.besser),
                            unterschrift.toStdString(), std::move(folge));
    Studie()->Analyse()->SetzeAnsicht(true);
    gezeigteAnalyse = zug;
    EndspieltafelNachfuehren();
}

// The game comes back as it was, from an analysed turn or a side line.
void TMainform::ZurueckZumSpiel() {
    gezeigteAnalyse = -1;
    BeendeNebenlinie();
    Spielfeld->BeendeAnsicht();
    if (studie) studie->Analyse()->SetzeAnsicht(false);
    EndspieltafelNachfuehren();
}

// The analysis kept with the tournament that is taken up again.
void TMainform::LiesGesicherteAnalyse() {
    if (!sicherung) return;
    const std::optional<QByteArray> inhalt = sicherung->LiesAnalyse();
    if (!inhalt) return;
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(inhalt->constData()),
        static_cast<std::size_t>(inhalt->size()));
    if (auto bekannt = analyse::DekodiereAnalyse(bytes))
        partien.Bekannt(TPartien::Laufende) = std::move(*bekannt);
}

}  // namespace lindenhof
