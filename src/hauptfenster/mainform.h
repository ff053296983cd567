// The main window of Lindenhof: the board, the score panel with the players' names
// and clocks, the menu and the one timer Uhr. It checks the machine at start, shows
// what the rules tell it through the Fenster interface and hands every mouse action,
// key, timer tick and menu command to the rules (Spiel).
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "analyse/analyse.h"
#include "arbeit/arbeiter.h"
#include "computer/computer.h"
#include "computer/zufall.h"
#include "dialoge/infobox.h"
#include "hauptfenster/umgebung.h"
#include "meister/meister.h"
#include "rules/ansage.h"
#include "rules/daten.h"
#include "rules/fenster.h"
#include "rules/nebenlinie.h"
#include "rules/spiel.h"
#include "rules/verlauf.h"
#include "studie/kurve.h"
#include "studie/partien.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QScreen;
class QTimer;

namespace lindenhof {

class TAnalysefenster;
class TAnalysierer;
class TMeinePartien;
class TPartienArchiv;
struct TPartie;
class TDenker;
class THilfe;
class TKlang;
class TSicherung;
class TZugliste;
class TOptionenform;
class TSiegForm;
class TSpielfeld;
class TSpielfeldRahmen;
class TStudie;
class TAnsage;

class TMainform : public QMainWindow, public Fenster {
    Q_OBJECT

public:
    // What the machine answers at start; a value given here is taken instead of asking
    // the machine (for tests).
    struct Umgebung {
        std::optional<Bildschirm> bildschirm;
        std::optional<bool> vonCD;
        std::optional<bool> audioAusgabe;
    };

    // gemerkteGroesse: the size remembered in the settings, when the program start has
    // read it before the window is built; the board's pictures for the size the
    // settings will set are then loaded or painted on a thread of their own meanwhile.
    explicit TMainform(const Umgebung& umgebung = {}, QWidget* parent = nullptr,
                       std::optional<qreal> gemerkteGroesse = std::nullopt);
    ~TMainform() override;

    // False when the display check failed: the program then ends without a game.
    bool Startbereit() const { return startbereit; }

    TDaten& Daten() { return d; }
    const TDaten& Daten() const { return d; }
    Spiel& Regeln() { return spiel; }

    // The settings and winner dialogs, created by the program start after this window.
    void SetzeDialoge(TOptionenform* optionen, TSiegForm* sieger);
    // The same, with the winner dialog made by macheSieger only when a game first ends:
    // it is not needed for the start's first frame.
    void SetzeDialoge(TOptionenform* optionen, std::function<TSiegForm*()> macheSieger);
    // What Beenden does; the program start's default leaves the event loop.
    void SetzeProgrammEnde(std::function<void()> ende) { programmEnde = std::move(ende); }

    // The first activation after start opens the settings dialog, once per run; a
    // tournament that was still running when the program last stopped is offered first.
    void FormActivate();

    // The folder where the running tournament is kept after every turn (empty: not
    // kept; a window already keeping it lets its file go without removing it).
    void SetzeSicherung(const QString& ordner);
    TSicherung* Sicherung() const { return sicherung.get(); }
    // Remembered settings: the switches, the board's size and the window's place are
    // read now and written whenever they change and at the end. Without this call
    // (tests) nothing is read or written.
    void LadeEinstellungen();
    // The end of the program. gewaehlt: the player chose it (Beenden, closing the
    // window, "Nein" to the next game), and the kept tournament goes; else (a signal,
    // the end of the session) it stays for the next start. The settings are written and
    // the event loop ends.
    void ProgrammBeenden(bool gewaehlt = true);
    // The session is ending (logout, shutdown): whatever ends the program now was not
    // the player's choice.
    void SitzungEndet();

    // Menu commands.
    void NewGameClick(const QObject* sender);
    void LoadGameClick();
    void SaveGameClick();
    void AufgebenClick();
    void UnendschiedenClick();
    void BeendenClick();
    void ZughilfeClick();
    void FehlermeldungClick();
    void TonAnClick();
    void HilfeClick();
    void InfoClick();

    // Additions of the menu.
    void ZugZurueckClick();
    void TippClick();
    void MarkierenClick();
    void ZuglisteClick();
    void Tastatur1Click();
    // The language for the next start ("de", "en", …), remembered at once.
    void WaehleSprache(const QString& code);
    const QString& GewaehlteSprache() const { return sprache; }
    // The size of the window's client area: 1 = 440 x 540; 0 fits it to the screen.
    void SetzeGroesse(qreal faktor);
    qreal Groesse() const { return groesse; }
    // A size read from the settings: one that does not fit the screen is not taken.
    void SetzeGemerkteGroesse(qreal faktor);
    // The size SetzeGemerkteGroesse(faktor) sets.
    qreal GemerkteGroesse(qreal faktor) const;
    // That size as it will most likely be on the screen, before there is a window: with
    // a usual frame and a usual menu bar in place of the window's own.
    static qreal VermuteteGroesse(qreal faktor, const QScreen& bildschirm);
    // Whether the whole window, frame and menu included, fits the screen's free area.
    bool Passt(qreal faktor) const;
    // The largest size at which the whole window fits the screen's free area.
    qreal PassendeGroesse() const;
    // The study panel beside the board, with the move list and the analysis; the window
    // grows by its width while it is open. It is made once the window is on the screen,
    // or when first asked for before that.
    TStudie* Studie();
    bool StudieOffen() const;
    TZugliste* Zugliste();
    // Full screen (F11): the board fitted to the whole screen; F11 or Esc goes back to
    // the size and place from before.
    void VollbildClick();
    void SetzeVollbild(bool an);
    bool IstVollbild() const { return vollbild; }

    // Learning from a game: opens the study panel at the analysis and weighs the game
    // shown (the running one, or the one just finished until the player picks another).
    void PartieAnalysierenClick();
    TAnalysefenster* Analysefenster();
    TAnalysierer* Analysierer() const { return analysierer; }
    // The finished games of this run, the first first.
    std::size_t AnzahlBeendeterPartien() const { return partien.Anzahl(); }
    // The game the move list and the analysis show: -1 the running one, else an index of
    // the finished ones.
    int GezeigtePartie() const;
    // Chooses the game the move list and the analysis show; the last index, one past the
    // finished games, is the running one.
    void WaehlePartie(int index);
    // The board shows the position before the turn of the game analysed, with the turn
    // and the better one drawn on it; ZurueckZumSpiel shows the game again as it was.
    void ZeigeAnalysierteStellung(int zug);
    void ZurueckZumSpiel();
    const TVerlauf& Verlauf() const { return verlauf; }
    TDenker& Denker() { return *denker; }

    // "Meine Partien": the store every game that ends or is left joins (empty: none;
    // tests without this call keep nothing), the page that lists it, opening and
    // deleting a kept game.
    void SetzeArchiv(const QString& ordner);
    TPartienArchiv* Archiv() const { return archiv.get(); }
    TMeinePartien* MeinePartien();
    void OeffneMeinePartie(std::uint32_t nummer);
    void LoescheMeinePartie(std::uint32_t nummer);
    // The game shown as text; written to a file through the checked write, and games
    // read from a text or a file (every turn checked, the first fault shown, nothing
    // taken then), which join "Meine Partien" and are shown.
    QString PartieAlsText() const;
    bool ExportiereNach(const QString& pfad);
    bool ImportiereText(const QString& text);
    bool ImportiereDatei(const QString& pfad);
    void PartieExportierenClick();
    void PartieImportierenClick();
    // "Stellung aufbauen": the dialog, and a new tournament from the position it gives,
    // against the Meister (at its level where one is chosen) or by two people, the other
    // settings as they are. The position is the start of the game's course.
    void StellungAufbauenClick();
    // The panel opens at the page "Partien" with the keyboard in the list.
    void MeinePartienClick();
    void BeginneAus(const TStellung& start, bool meister);
    // "Von hier weiterspielen": a side line from the position the board shows (an
    // analysed turn, else the running game's turn). The board shows and takes its
    // turns until ZurueckZumSpiel; the game, its clock and its computer wait meanwhile.
    void WeiterspielenClick();
    const TNebenlinie* Nebenlinie() const { return nebenlinie.get(); }
    // A click on a point of the side line's board (1..32), as the mouse gives it.
    void NebenlinieFeld(int feld);
    // The Meister's time for a turn of the side line.
    void SetzeNebenlinienDenkzeit(int millisekunden) { nebenDenkzeit = millisekunden; }

    // Fenster.
    void SetzeText(Beschriftung b, const std::string& text) override;
    void SetzeFarbe(Beschriftung b, Farbe f) override;
    void SetzeSichtbar(Beschriftung b, bool sichtbar) override;
    void SetzeAktiv(Menuepunkt m, bool aktiv) override;
    void SetzeHaken(Menuepunkt m, bool haken) override;
    bool HatHaken(Menuepunkt m) const override;
    void SetzeUhrAktiv(bool aktiv) override;
    bool IstUhrAktiv() const override;
    void SetzeUhrIntervall(int millisekunden) override;
    void SpielfeldPaint() override;
    void ZeichneStein(int feld, int spieler) override;
    void LoescheFeld(int feld) override;
    void RahmenWiederherstellen(int feld) override;
    void ZeichneRahmen(int feld, Farbe f) override;
    void Meldung(const std::string& text, int dx, int dy) override;
    bool Frage(const std::string& text, int dx, int dy) override;
    bool ZeigeSieger(const std::string& name) override;
    void Spiele(const std::string& datei) override;
    void Piep() override;
    void Beenden() override;
    std::string Uebersetzt(const char* kontext, const char* quelle) const override;

    QAction* Menue(Menuepunkt m) const { return menue.at(m); }

    // The window's components, named as the game names them.
    TSpielfeldRahmen* PSpielfeld = nullptr;
    TSpielfeld* Spielfeld = nullptr;
    QLabel* PSpielstand = nullptr;
    QLabel* LSpieler1 = nullptr;
    QLabel* LSpieler2 = nullptr;
    QLabel* Sek1 = nullptr;
    QLabel* sek2 = nullptr;
    QMenu* SpielMenue = nullptr;
    QMenu* OptionenMenue = nullptr;
    QAction* Hilfe = nullptr;
    QAction* Info = nullptr;
    QAction* ZugZurueck = nullptr;
    QAction* TippAktion = nullptr;
    QAction* Markieren = nullptr;
    QAction* ZuglisteAnzeigen = nullptr;
    QAction* PartieAnalysieren = nullptr;
    QAction* PartieExportieren = nullptr;
    QAction* PartieImportieren = nullptr;
    QAction* StellungAufbauen = nullptr;
    QAction* MeinePartienAktion = nullptr;
    QAction* Weiterspielen = nullptr;
    QAction* Tastatur1 = nullptr;
    QAction* Vollbild = nullptr;
    QMenu* GroesseMenue = nullptr;
    QMenu* SpracheMenue = nullptr;
    QTimer* Uhr = nullptr;
    TAnsage* Ansage = nullptr;  // the spoken line for screen readers
    TInfoBoxDlg InfoBoxDlg;

    // For screen readers: the new sentences of the course now, and on request the last
    // turn with whose turn it is (F3); F6 takes the keyboard into the move list.
    void Ansagen();
    void LageAnsagen();
    void ZuglisteBetreten();

protected:
    // Keyboard preview: the keys of this window reach the rules whatever has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const Umgebung& umgebung);
    void PruefeBildschirm(const Umgebung& umgebung);
    void ErzeugeFenster(std::optional<qreal> gemerkteGroesse);
    // The board's pictures for the size LadeEinstellungen is going to set, begun on a
    // thread of their own.
    void BereiteBrettVor(qreal gemerkteGroesse) const;
    void ErzeugeSpielfeld(QWidget* client);
    void ErzeugeSpielstand(QWidget* client);
    void ErzeugeMenue();
    QAction* NeuerPunkt(QMenu* menu, Menuepunkt m, const char* text);
    void Befehl(QMenu* menu, Menuepunkt m, const char* text, std::function<void()> klick);
    void Umschalter(Menuepunkt m, const char* text, bool haken, std::function<void()> klick);
    QLabel* Anzeige(Beschriftung b) const;
    void ZeigeAmZug(QLabel* label, bool amZug);
    bool IstErsterEmpfaenger(const QObject* watched) const;
    void MenueGeschlossen();
    void GroessenFreigeben();
    void PasseBreiteAn(QLabel* uhr);
    void TasteGedrueckt(const QKeyEvent& taste);
    void ErzeugeZusaetze();
    void ErzeugeGroessenMenue();
    void ErzeugeSprachMenue();
    void FuelleSprachMenue();
    // Menu items, marker, move list, accessible texts and the kept tournament in line
    // with the game; called after everything that may change them.
    void Nachfuehren();
    void VerlaufGeaendert();
    void ErzeugeZugang(QWidget* client);
    void AnsageVormerken();
    void SiegAnsagen(const std::string& name);
    void SpeichereEinstellungen() const;
    // The study panel: the games kept for it, the worker's results into them.
    void ErzeugeStudie();
    void ZeigeStudie(bool offen);
    int StudienBreite() const;
    void ErzeugeAnalyse();
    void AnalysiereGezeigte();
    void AnalyseFortschritt();
    void AnalyseBeendet();
    void AnalyseAbbrechen();
    void AnalyseNachfuehren();
    void SichereAnalyse();
    void PartienNachfuehren();
    void PartieBeendet();
    QStringList PartieTitel() const;
    void LiesGesicherteAnalyse();
    void ErzeugeMeinePartien();
    void KopfMerken();
    std::string LaufendesErgebnis() const;
    TPartieKopf BehalteLaufende();
    void MeinePartienNachfuehren();
    void ZeigePartie(std::uint32_t nummer, const TPartie& p, std::vector<analyse::Bekannt> bekannt);
    // The side line and the ending table of the position shown.
    void ErzeugeNebenlinie();
    void ErzeugeNebenlinienseite();
    void StarteNebenlinie(const TStellung& beginn, std::vector<TStellung> vorher);
    void BeendeNebenlinie();
    void NebenlinieGeaendert();
    void NebenlinieMeister();
    void NebenlinieZuruecknehmen();
    void EndspieltafelNachfuehren();
    void TafelZugGewaehlt(int index);
    void NebenlinieAnalysieren();
    // The position the board shows, as the start of a turn, with the game's before it.
    std::optional<std::pair<TStellung, std::vector<TStellung>>> GezeigteStellung() const;
    void RaeumeAuf(bool gewaehlt);
    bool BieteFortsetzungAn();
    // The kept file: the record and, while the game runs, its course.
    void HalteFest(const TTurnier& t, bool mitVerlauf);
    // A widget of the client area at its place and font for the size.
    struct Skaliert {
        QWidget* w;
        QRect basis;
        int schrift;
        bool fett;
    };
    void Skaliere(QWidget* w, const QRect& basis, int schrift, bool fett = false);
    void HalteAufDemBildschirm(QPoint ort);
    QSize Rahmen() const;
    qreal VollbildGroesse() const;
    // The dialogs follow the window's size and the system font.
    void DialogeSkalieren();

    TDaten d;
    TVerlauf verlauf;
    Spiel spiel;
    std::unique_ptr<StdZufall> zufall;
    std::unique_ptr<TComputer> computer;
    std::unique_ptr<TDenker> denker;
    std::unique_ptr<TSicherung> sicherung;
    TPartien partien{verlauf};
    std::unique_ptr<TPartienArchiv> archiv;
    QString archivOrdner;
    bool archivGemeldet = false;  // the player was told a game could not be kept
    // The running game's start, for its tags and how it ended.
    bool kopfFaellig = true;
    TStellung kopfStart;
    std::array<std::uint16_t, 2> punkteBeimBeginn{};
    std::uint32_t spielNrBeimBeginn = 0;
    static constexpr int KeinePartie = -2;
    static constexpr int NebenlinienAnalyse = -3;
    // The game the worker weighs: -1 the running one, NebenlinienAnalyse the side line.
    int analysiert = KeinePartie;
    TStudie* studie = nullptr;
    TAnalysierer* analysierer = nullptr;
    QWidget* client = nullptr;
    QActionGroup* groessen = nullptr;
    std::vector<Skaliert> skaliert;
    qreal groesse = 1;
    bool anpassen = false;  // the size follows the screen
    // In full screen: the size and place to go back to, which are also what is
    // remembered.
    bool vollbild = false;
    struct VorDemVollbild {
        qreal groesse = 1;
        bool anpassen = false;
        QPoint ort;
    } vorVollbild;
    bool merken = false;  // settings are remembered
    QString sprache;      // the language of the next start
    TKurvenEinheit kurvenEinheit = TKurvenEinheit::Gewinnerwartung;  // the chart's, remembered
    bool beendet = false;
    bool sitzungEndet = false;
    bool gewaehltesEnde = true;      // false once the program ends without the player's choice
    bool sicherungGemeldet = false;  // the player was told the tournament is not kept
    std::map<Menuepunkt, QAction*> menue;
    TOptionenform* Optionenform = nullptr;
    TSiegForm* SiegForm = nullptr;
    std::function<TSiegForm*()> macheSiegForm;
    // One made by macheSiegForm goes before the game data it reads.
    std::unique_ptr<TSiegForm> eigeneSiegForm;
    // The winner dialog, made now if it is made only when needed.
    TSiegForm* Siegerdialog();
    TKlang* klang = nullptr;
    THilfe* hilfe = nullptr;
    std::function<void()> programmEnde;
    bool startbereit = true;
    bool aktiviert = false;
    TAnsager ansager;
    bool ansageVorgemerkt = false;
    int gezeigteAnalyse = -1;  // the analysed turn the board shows, -1 none
    std::unique_ptr<TNebenlinie> nebenlinie;
    // The turn being put together by clicks: the stone picked up, the target, the stones
    // taken; the rules check it whole once it is complete.
    struct NebenEingabe {
        std::uint8_t von = 0, nach = 0;
        bool gesetzt = false;
        std::vector<std::uint8_t> weg;
    } nebenEingabe;
    std::string nebenMeldung;  // why the last click was refused
    std::unique_ptr<meister::Planer> nebenPlaner;
    std::unique_ptr<TArbeiter> nebenArbeiter;
    int nebenDenkzeit = 1500;
    // What the game had going when the side line began, given back on the return.
    bool uhrLiefVorNebenlinie = false;
    bool computerWartet = false;
    std::vector<meister::Zug> tafelZuege;  // the ending table's turns, in its order
};

}  // namespace lindenhof
