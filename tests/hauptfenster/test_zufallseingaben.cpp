// Random input on the real main window: seeded mouse presses, drags and releases on the
// board, keys, menu commands and random answers to every box, in games against the
// computer at each strength and between two people with and without a time limit.
// After every event the window must be alive and in line with the game data, and the
// game data must hold their invariants. A run depends on its seed alone: the ticks the
// event loop would deliver to the timer are held back and the test lets time pass
// itself, the computer draws its random numbers from the seed, and no expression rolls
// the dice twice in an order the compiler may choose.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "computer/zufall.h"
#include "dialoge/dialogparts.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "rules/tabellen.h"
#include "rules/turnierdatei.h"
#include "support/invarianten.h"
#include "view/brettbild.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

// The test's own dice: the standard's Mersenne Twister, whose sequence is the same for
// a seed on every platform.
class Wuerfel {
public:
    explicit Wuerfel(std::uint32_t saat) : gen(saat) {}
    int Bis(int n) { return static_cast<int>(gen() % static_cast<std::uint32_t>(n)); }
    int Zwischen(int a, int b) { return a + Bis(b - a + 1); }
    bool Prozent(int p) { return Bis(100) < p; }
    template <typename T>
    const T& Eines(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Bis(static_cast<int>(v.size())))];
    }

private:
    std::mt19937 gen;
};

// Holds back the ticks that the event loop delivers to the timer Uhr, so that a run
// does not depend on the machine's speed. Ticke sends the timer a tick of its own,
// which takes the program's real path (timeout signal, then the rules' UhrTimer).
class Uhrwerk : public QObject {
public:
    explicit Uhrwerk(QTimer* uhr) : uhr(uhr) { uhr->installEventFilter(this); }

    // One tick while the timer runs; false when it is stopped.
    bool Ticke() {
        if (!uhr || !uhr->isActive()) return false;
        QTimerEvent tick(uhr->timerId());
        eigene.push_back(&tick);
        QCoreApplication::sendEvent(uhr, &tick);
        eigene.pop_back();
        return true;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::Timer &&
               std::find(eigene.begin(), eigene.end(), e) == eigene.end();
    }

private:
    QPointer<QTimer> uhr;
    std::vector<const QEvent*> eigene;  // our ticks on their way, nested ones too
};

// The kinds of game the settings dialog sets up. A run plays them in six stretches of
// equal length in a shuffled order; within a stretch the dialog mostly keeps to its
// kind, now and then it sets up another.
struct Aufstellung {
    const char* name;
    int gegner;
    int staerke;
    int zeitModus;
};
constexpr std::array<Aufstellung, 6> Aufstellungen{{
    {"Computer Leicht", 0, 0, 0},
    {"Computer Mittel", 0, 1, 0},
    {"Computer Schwer", 0, 2, 0},
    {"Mensch ohne Bedenkzeit", 1, 0, 0},
    {"Mensch pro Zug", 1, 0, 1},
    {"Mensch pro Spiel", 1, 0, 2},
}};

std::size_t AufstellungVon(const TDaten& d) {
    if (d.Gegner == 0) return std::min<std::size_t>(d.Staerke, 2);
    return 3 + std::min<std::size_t>(d.ZeitModus, 2);
}

// What a run has done, to show that it covered what it is meant to cover.
struct Statistik {
    std::array<int, 6> schritte{};  // events per kind of game
    std::array<int, 5> phasen{};    // events per phase of the player to move
    int meldungen = 0;
    int fragen = 0;
    int sieger = 0;
    int einstellungen = 0;
    int turniere = 0;
    int programmEnden = 0;
    int verschachtelt = 0;  // boxes answered while another box was open
    int mauszuege = 0;      // turns player 1 completed with the mouse
    int tastaturzuege = 0;  // turns player 2 completed with the keyboard
};

// What a run shares: the main window with its dialogs as the program start builds
// them, the computer drawing from the seed, the timer under the test's hand, and what
// has happened so far.
struct Umfeld {
    explicit Umfeld(std::uint32_t saat);
    ~Umfeld();

    TDaten& d() { return w->Daten(); }
    // The first fault of the run wins; later ones are its consequences.
    void Melde(const std::string& text) {
        if (fehler.empty()) fehler = text;
    }
    void Notiere(const std::string& ereignis);
    // The kind of game the settings dialog is to set up now.
    const Aufstellung& Gewaehlt();

    std::uint32_t saat;
    Wuerfel wuerfel;
    StdZufall zufall;
    TComputer computer;
    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
    std::unique_ptr<Uhrwerk> uhrwerk;
    bool programmEnde = false;
    bool turnierErzwingen = false;  // the settings dialog must start a tournament
    int schritt = 0;
    std::string fehler;
    std::deque<std::string> protokoll;     // the last events, for the report
    std::vector<std::size_t> reihenfolge;  // of the stretches
    std::size_t abschnitt = 0;             // the kind of the current stretch
    Statistik statistik;
};

Umfeld::Umfeld(std::uint32_t saat)
    : saat(saat), wuerfel(saat), zufall(saat * 2654435761u + 1), computer(zufall) {
    for (std::size_t i = 0; i < Aufstellungen.size(); ++i) reihenfolge.push_back(i);
    for (std::size_t i = reihenfolge.size() - 1; i > 0; --i)
        std::swap(reihenfolge[i],
                  reihenfolge[static_cast<std::size_t>(wuerfel.Zwischen(0, static_cast<int>(i)))]);
    // Every run starts as the very first start: no choices remembered from another run.
    QSettings().clear();
    w = std::make_unique<TMainform>(TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
    // Every way out of the program ends up here; the run starts a new tournament instead.
    w->SetzeProgrammEnde([this] { programmEnde = true; });
    w->Regeln().SetzeComputer(&computer);
    optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
    sieg = std::make_unique<TSiegForm>(
        w->Daten(), [this](const QString& datei) { w->Spiele(datei.toStdString()); }, w.get());
    w->SetzeDialoge(optionen.get(), sieg.get());
    uhrwerk = std::make_unique<Uhrwerk>(w->Uhr);
    w->show();
}

Umfeld::~Umfeld() {
    uhrwerk.reset();
    sieg.reset();
    optionen.reset();
    w.reset();
}

void Umfeld::Notiere(const std::string& ereignis) {
    protokoll.push_back(std::to_string(schritt) + ": " + ereignis);
    if (protokoll.size() > 12) protokoll.pop_front();
}

const Aufstellung& Umfeld::Gewaehlt() {
    if (turnierErzwingen || wuerfel.Prozent(75)) return Aufstellungen[abschnitt];
    return Aufstellungen[static_cast<std::size_t>(
        wuerfel.Bis(static_cast<int>(Aufstellungen.size())))];
}

template <typename T>
T* Teil(QWidget& fenster, const char* name) {
    T* teil = fenster.findChild<T*>(QString::fromLatin1(name));
    if (!teil) ADD_FAILURE() << "no child " << name;
    return teil;
}

QPushButton* Knopf(QMessageBox& box, const char* text) {
    for (QAbstractButton* k : box.buttons())
        if (k->text() == QString::fromUtf8(text)) return qobject_cast<QPushButton*>(k);
    return nullptr;
}

// A key to the widget that has the keyboard in that window.
void TasteAn(QWidget& fenster, Qt::Key taste) {
    QWidget* fokus = fenster.focusWidget();
    QTest::keyClick(fokus ? fokus : &fenster, taste);
}

QString ZufallsName(Wuerfel& wuerfel) {
    static const std::vector<QString> zeichen{"a", "e", "n", "R", "T", "7", " ", "-",
                                              "ä", "Ö", "ü", "ß", "é", "€", "Ω", "😀"};
    QString name;
    for (int i = wuerfel.Bis(14); i > 0; --i) name += wuerfel.Eines(zeichen);
    return name;
}

// Answers every modal window as soon as its event loop runs: the settings dialog with
// random settings, the winner dialog mostly with "&Ja", questions with "&Ja" or
// "&Nein", rule messages with "OK", by a click or a key. The timer runs on under the
// boxes, so time may pass before the answer.
class Boxen : public QObject {
public:
    explicit Boxen(Umfeld& u);
    ~Boxen() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Antworte(const QPointer<QWidget>& fenster);
    void Einstellungen(TOptionenform& dlg);
    void Stoere(TOptionenform& dlg);
    void StelleEin(TOptionenform& dlg, const Aufstellung& a);
    void Bedenkzeit(TOptionenform& dlg, int zeitModus);
    void PruefeUebernommen(const Aufstellung& a);
    void Sieger(TSiegForm& dlg);
    void Box(QMessageBox& box);
    void ZeitVergeht();
    void Wache();

    Umfeld& u;
    QTimer wache;
    QPointer<QWidget> zuletztOffen;
    int tiefe = 0;  // answers under way
};

Boxen::Boxen(Umfeld& u) : u(u) {
    qApp->installEventFilter(this);
    // Only a box that nobody answers stays open for seconds: close it and report it.
    connect(&wache, &QTimer::timeout, this, [this] { Wache(); });
    wache.start(5000);
}

bool Boxen::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType()) return false;
    auto* fenster = static_cast<QWidget*>(o);
    if (!fenster->isWindow() || !fenster->isModal()) return false;
    // Answered from inside the box's own event loop, which starts right after the show.
    QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(fenster)] { Antworte(p); });
    return false;
}

void Boxen::Antworte(const QPointer<QWidget>& fenster) {
    if (!fenster || !fenster->isVisible()) return;
    if (tiefe > 0) ++u.statistik.verschachtelt;
    ++tiefe;
    if (auto* dlg = qobject_cast<TOptionenform*>(fenster)) {
        Einstellungen(*dlg);
    } else if (auto* dlg = qobject_cast<TSiegForm*>(fenster)) {
        Sieger(*dlg);
    } else if (auto* box = qobject_cast<QMessageBox*>(fenster)) {
        Box(*box);
    } else {
        u.Melde("unerwartetes Fenster " + fenster->windowTitle().toStdString());
    }
    if (fenster && fenster->isVisible()) {
        u.Melde("Fenster nach der Antwort noch offen: " + fenster->windowTitle().toStdString());
        fenster->close();
    }
    --tiefe;
}

void Boxen::Wache() {
    QWidget* offen = QApplication::activeModalWidget();
    if (offen && offen == zuletztOffen) {
        u.Melde("Fenster bleibt unbeantwortet offen: " + offen->windowTitle().toStdString());
        offen->close();
    }
    zuletztOffen = offen;
}

// The timer keeps firing under the boxes: sometimes a few seconds pass, now and then
// enough for a limit to run out before the answer.
void Boxen::ZeitVergeht() {
    if (u.turnierErzwingen) return;
    const int lang = u.d().ZeitModus != 0 ? 20 : 5;
    const int w = u.wuerfel.Bis(100);
    const int ticks = w < 65           ? 0
                      : w < 100 - lang ? u.wuerfel.Zwischen(1, 5)
                                       : u.wuerfel.Zwischen(10, 60);
    for (int i = 0; i < ticks && u.uhrwerk->Ticke(); ++i) {
    }
}

void Boxen::Einstellungen(TOptionenform& dlg) {
    ++u.statistik.einstellungen;
    ZeitVergeht();
    Stoere(dlg);
    if (!u.turnierErzwingen && u.wuerfel.Prozent(40)) {
        if (u.wuerfel.Prozent(80))
            Teil<QPushButton>(dlg, "AbbruchButton")->click();
        else
            TasteAn(dlg, Qt::Key_Escape);
        return;
    }
    const Aufstellung& a = u.Gewaehlt();
    StelleEin(dlg, a);
    if (u.wuerfel.Prozent(85))
        Teil<QPushButton>(dlg, "OKButton")->click();
    else
        QTest::keyClick(&dlg, Qt::Key_Return);
    ++u.statistik.turniere;
    PruefeUebernommen(a);
}

// What a user tries before deciding: clicks on the opponent, the strength, the limit
// boxes and arrows, and names typed in.
void Boxen::Stoere(TOptionenform& dlg) {
    for (int i = u.wuerfel.Bis(4); i > 0; --i) {
        switch (u.wuerfel.Bis(6)) {
            case 0:
                Teil<RadioGroup>(dlg, "RGegner")->Item(u.wuerfel.Bis(2))->click();
                break;
            case 1:
                Teil<RadioGroup>(dlg, "RSchwierigkeit")->Item(u.wuerfel.Bis(3))->click();
                break;
            case 2:
                Teil<QCheckBox>(dlg, u.wuerfel.Prozent(50) ? "ProZug" : "ProSpiel")->click();
                break;
            case 3: {
                const Arrow pfeil = u.wuerfel.Prozent(50) ? Arrow::Up : Arrow::Down;
                Teil<UpDownControl>(dlg, "UpDown")->Button(pfeil)->click();
                break;
            }
            default: {
                auto* feld =
                    Teil<QLineEdit>(dlg, u.wuerfel.Prozent(50) ? "ESpieler1" : "ESpieler2");
                if (feld->isEnabled()) feld->setText(ZufallsName(u.wuerfel));
                break;
            }
        }
    }
}

void Boxen::StelleEin(TOptionenform& dlg, const Aufstellung& a) {
    auto* gegner = Teil<RadioGroup>(dlg, "RGegner");
    if (gegner->ItemIndex() != a.gegner) gegner->Item(a.gegner)->click();
    if (a.gegner == 0) {
        Teil<RadioGroup>(dlg, "RSchwierigkeit")->Item(a.staerke)->click();
    } else {
        Bedenkzeit(dlg, a.zeitModus);
    }
    for (const char* name : {"ESpieler1", "ESpieler2"}) {
        auto* feld = Teil<QLineEdit>(dlg, name);
        if (feld->isEnabled() && u.wuerfel.Prozent(30)) feld->setText(ZufallsName(u.wuerfel));
    }
}

// The limit boxes as the kind of game wants them, then the arrows a random number of
// times, mostly down so that limits run out now and then.
void Boxen::Bedenkzeit(TOptionenform& dlg, int zeitModus) {
    auto* proZug = Teil<QCheckBox>(dlg, "ProZug");
    auto* proSpiel = Teil<QCheckBox>(dlg, "ProSpiel");
    if ((zeitModus == 1) != proZug->isChecked()) proZug->click();
    if ((zeitModus == 2) != proSpiel->isChecked()) proSpiel->click();
    auto* pfeile = Teil<UpDownControl>(dlg, "UpDown");
    for (int i = u.wuerfel.Bis(60); i > 0; --i)
        pfeile->Button(u.wuerfel.Prozent(75) ? Arrow::Down : Arrow::Up)->click();
}

void Boxen::PruefeUebernommen(const Aufstellung& a) {
    const TDaten& d = u.d();
    const int zeitModus = a.gegner == 0 ? 0 : a.zeitModus;
    const bool grenzen = zeitModus == 0 ||
                         (zeitModus == 1 && d.Sekunden >= 5 && d.Sekunden <= 30) ||
                         (zeitModus == 2 && d.Sekunden >= 30 && d.Sekunden <= 900);
    if (d.Gegner != a.gegner || d.ZeitModus != zeitModus ||
        (a.gegner == 0 && d.Staerke != a.staerke) || !grenzen)
        u.Melde(std::string("Einstellungen nicht übernommen: ") + a.name);
}

void Boxen::Sieger(TSiegForm& dlg) {
    ++u.statistik.sieger;
    const int w = u.wuerfel.Bis(100);
    if (w < 80)
        Teil<QPushButton>(dlg, "NaechstesSpielButton")->click();
    else if (w < 88)
        TasteAn(dlg, Qt::Key_Return);
    else if (w < 96)
        Teil<QPushButton>(dlg, "SpielEndeButton")->click();
    else
        TasteAn(dlg, Qt::Key_Escape);
}

void Boxen::Box(QMessageBox& box) {
    ZeitVergeht();
    const bool frage = Knopf(box, "&Ja") != nullptr;
    const char* knopf = frage ? (u.wuerfel.Prozent(50) ? "&Ja" : "&Nein") : "OK";
    if (box.windowTitle() == QStringLiteral("Information") && Knopf(box, "OK")) {
        ++u.statistik.meldungen;
    } else if (box.windowTitle() == QString::fromUtf8("Bestätigung") && frage) {
        ++u.statistik.fragen;
    } else {
        u.Melde("unerwartete Box: " + box.windowTitle().toStdString() + " / " +
                box.text().toStdString());
    }
    // Enter presses the button with the focus, the default one ("OK", "&Ja"); Esc takes
    // the way out ("OK", "&Nein").
    if (u.wuerfel.Prozent(15)) {
        TasteAn(box, std::string(knopf) == "&Nein" ? Qt::Key_Escape : Qt::Key_Return);
    } else if (QPushButton* k = Knopf(box, knopf)) {
        k->click();
    }
}

// A legal action of a player in the current phase: a stone moved from von to nach, or
// a stone placed or removed on nach (von 0).
struct Aktion {
    int von;
    int nach;
};

std::vector<Aktion> LegaleAktionen(const TDaten& d, int spieler) {
    std::vector<Aktion> aktionen;
    const auto frei = [&](int p) { return d.Feld[p] == 0; };
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (d.Phase == 1 && frei(p)) aktionen.push_back({0, p});
        if (d.Phase == 4 && d.Feld[p] == 3 - spieler && d.Entfernbar[p] > 0)
            aktionen.push_back({0, p});
        if (d.Feld[p] != spieler) continue;
        if (d.Phase == 2)
            for (int n : NachbarTabelle[p])
                if (n != 0 && frei(n)) aktionen.push_back({p, n});
        if (d.Phase == 3)
            for (int q = 1; q <= AnzahlFelder; ++q)
                if (frei(q)) aktionen.push_back({p, q});
    }
    return aktionen;
}

bool SchliesstMuehle(const TDaten& d, int spieler, const Aktion& a) {
    if (d.Phase == 4) return false;
    TBrett brett = d.Feld;
    if (a.von != 0) brett[a.von] = 0;
    brett[a.nach] = spieler;
    for (const auto& m : MuehlenTabelle)
        if (std::find(m.begin(), m.end(), a.nach) != m.end() &&
            std::all_of(m.begin(), m.end(), [&](int p) { return brett[p] == spieler; }))
            return true;
    return false;
}

// Mills are preferred, so that games reach the jumping phase and end.
std::optional<Aktion> WaehleAktion(const TDaten& d, int spieler, Wuerfel& wuerfel) {
    const std::vector<Aktion> alle = LegaleAktionen(d, spieler);
    if (alle.empty()) return std::nullopt;
    std::vector<Aktion> muehlen;
    for (const Aktion& a : alle)
        if (SchliesstMuehle(d, spieler, a)) muehlen.push_back(a);
    if (!muehlen.empty() && wuerfel.Prozent(70)) return wuerfel.Eines(muehlen);
    return wuerfel.Eines(alle);
}

// The keyboard cursor's directions, in the order of the fields of TCursorZiel.
enum Richtung { Links, Rechts, Hoch, Runter };

int CursorNach(int feld, int richtung) {
    const TCursorZiel& z = CursorTabelle[static_cast<std::size_t>(feld)];
    const std::array<int, 4> ziele{z.Links, z.Rechts, z.Hoch, z.Runter};
    return ziele[static_cast<std::size_t>(richtung)];
}

// The shortest way of the keyboard cursor from one point to another.
std::vector<int> CursorWeg(int von, int nach) {
    std::array<int, 33> vorher{};
    std::array<int, 33> richtung{};
    vorher.fill(-1);
    vorher[static_cast<std::size_t>(von)] = von;
    std::deque<int> offen{von};
    while (!offen.empty() && vorher[static_cast<std::size_t>(nach)] < 0) {
        const int p = offen.front();
        offen.pop_front();
        for (int r = Links; r <= Runter; ++r) {
            const auto q = static_cast<std::size_t>(CursorNach(p, r));
            if (vorher[q] >= 0) continue;
            vorher[q] = p;
            richtung[q] = r;
            offen.push_back(static_cast<int>(q));
        }
    }
    std::vector<int> weg;
    for (int p = nach; p != von; p = vorher[static_cast<std::size_t>(p)])
        weg.insert(weg.begin(), richtung[static_cast<std::size_t>(p)]);
    return weg;
}

// Makes the events of a run, one at a time: random presses, drags, releases, keys,
// menu commands and timer ticks, and planned legal actions of the player to move so
// that games are really played and decided. A plan's steps are events of their own.
class Eingaben {
public:
    explicit Eingaben(Umfeld& u) : u(u) {}

    void Naechstes();
    // Releases the buttons still held, so the next run starts with none.
    void LasseAllesLos();

private:
    struct Ereignis {
        std::string text;
        std::function<void()> tun;
    };
    void Plane(std::string text, std::function<void()> tun) {
        plan.push_back({std::move(text), std::move(tun)});
    }

    void Erzeuge();
    void PlaneZug();
    void PlaneMaus();
    void PlaneTasten();
    void PlaneFehlgriff();
    void PlaneCursor(int& cursor, int ziel);
    void PlaneTaste(Qt::Key taste, Qt::KeyboardModifiers mod, const std::string& name);
    void PlaneBewegungstaste(int richtung);
    void PlaneTicks(int anzahl);
    void PlaneDruck(Qt::MouseButton knopf, QPoint ort);
    void PlaneLoslassen(Qt::MouseButton knopf, QPoint ort);
    void PlaneKlick(QPoint ort);
    void PlaneZiehen(QPoint von, QPoint nach, Qt::MouseButton loslassen);
    void PlaneAllesLoslassen();

    void ZufallsDruck();
    void ZufallsDoppelklick();
    void ZufallsZiehen();
    void ZufallsTaste();
    void ZufallsMenue();
    Qt::MouseButton ZufallsKnopf();

    QPoint Mitte(int feld);
    QPoint Ort();
    QPoint OrtWeit();

    Umfeld& u;
    std::deque<Ereignis> plan;
    Qt::MouseButtons gehalten;  // as the plan will have left them
};

void Eingaben::Naechstes() {
    if (plan.empty()) Erzeuge();
    Ereignis e = std::move(plan.front());
    plan.pop_front();
    u.Notiere(e.text);
    e.tun();
}

void Eingaben::Erzeuge() {
    const int w = u.wuerfel.Bis(100);
    if (w < 50)
        PlaneZug();
    else if (w < 57)
        ZufallsDruck();
    else if (w < 59)
        PlaneAllesLoslassen();
    else if (w < 61)
        ZufallsDoppelklick();
    else if (w < 67)
        ZufallsZiehen();
    else if (w < 77)
        ZufallsTaste();
    else if (w < 93)
        PlaneTicks(u.wuerfel.Zwischen(1, 8));
    else if (w < 95)
        PlaneTicks(u.wuerfel.Zwischen(10, 70));
    else
        ZufallsMenue();
    if (plan.empty()) PlaneTicks(1);  // nothing to do, nothing held: time passes
}

void Eingaben::PlaneZug() {
    const TDaten& d = u.d();
    const bool mensch = d.Spieler == 1 || d.Gegner == 1;
    if (mensch && u.wuerfel.Prozent(20)) {
        PlaneFehlgriff();
    } else if (d.Spieler == 1) {
        PlaneMaus();
    } else if (d.Gegner == 1) {
        PlaneTasten();
    } else {
        // The computer's action is being shown: the timer until it is over.
        // An action and a removal after a mill take twelve ticks.
        Plane("Uhr bis der Computer fertig ist", [this] {
            for (int i = 0; i < 40 && u.d().Blinken != 0 && u.uhrwerk->Ticke(); ++i) {
            }
            if (u.d().Blinken != 0) u.Melde("der Computerzug endet nicht");
        });
    }
}

void Eingaben::PlaneMaus() {
    PlaneAllesLoslassen();
    const std::optional<Aktion> a = WaehleAktion(u.d(), 1, u.wuerfel);
    if (!a) return;
    if (a->von == 0) {
        PlaneKlick(Mitte(a->nach));
        return;
    }
    // Right and middle button also end a drag where the pointer is; sometimes the
    // player holds on to the stone while other things happen.
    const int w = u.wuerfel.Bis(100);
    if (w < 15) {
        PlaneDruck(Qt::LeftButton, Mitte(a->von));
        return;
    }
    const Qt::MouseButton loslassen = w < 85   ? Qt::LeftButton
                                      : w < 95 ? Qt::RightButton
                                               : Qt::MiddleButton;
    const QPoint von = Mitte(a->von);
    PlaneZiehen(von, Mitte(a->nach), loslassen);
}

void Eingaben::PlaneTasten() {
    const TDaten& d = u.d();
    int cursor = d.CursorFeld;
    const auto leer = [this] { PlaneTaste(Qt::Key_Space, Qt::NoModifier, "Leertaste"); };
    if (d.VonFeld != 0 && (d.Phase == 2 || d.Phase == 3)) {
        PlaneCursor(cursor, d.VonFeld);  // Space on the selected stone drops the selection
        leer();
        return;
    }
    const std::optional<Aktion> a = WaehleAktion(d, 2, u.wuerfel);
    if (!a) return;
    if (a->von != 0) {
        PlaneCursor(cursor, a->von);
        leer();
    }
    PlaneCursor(cursor, a->nach);
    leer();
}

// An action the rules mostly refuse: a stone of one's own or any point taken to any
// point, in whatever phase, by mouse or keyboard as the player to move would.
void Eingaben::PlaneFehlgriff() {
    const TDaten& d = u.d();
    const int spieler = d.Spieler;
    std::vector<int> eigene;
    for (int p = 1; p <= AnzahlFelder; ++p)
        if (d.Feld[p] == spieler) eigene.push_back(p);
    const int von = !eigene.empty() && u.wuerfel.Prozent(70) ? u.wuerfel.Eines(eigene)
                                                             : u.wuerfel.Zwischen(1, 32);
    const int nach = u.wuerfel.Zwischen(1, 32);
    if (spieler == 1) {
        PlaneAllesLoslassen();
        const QPoint start = Mitte(von);
        PlaneZiehen(start, Mitte(nach), Qt::LeftButton);
        return;
    }
    int cursor = d.CursorFeld;
    for (int ziel : {von, nach}) {
        PlaneCursor(cursor, ziel);
        PlaneTaste(Qt::Key_Space, Qt::NoModifier, "Leertaste");
    }
}

void Eingaben::PlaneCursor(int& cursor, int ziel) {
    for (int richtung : CursorWeg(cursor, ziel)) PlaneBewegungstaste(richtung);
    cursor = ziel;
}

// An arrow key or its keypad twin (keypad 5 is up); Shift and Ctrl change nothing.
void Eingaben::PlaneBewegungstaste(int richtung) {
    static constexpr std::array<Qt::Key, 4> pfeile{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                   Qt::Key_Down};
    static constexpr std::array<Qt::Key, 4> ziffern{Qt::Key_4, Qt::Key_6, Qt::Key_5, Qt::Key_2};
    static const std::array<std::string, 4> namen{"links", "rechts", "hoch", "runter"};
    const auto r = static_cast<std::size_t>(richtung);
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    const int w = u.wuerfel.Bis(100);
    if (w < 8) mod = Qt::ShiftModifier;
    if (w >= 8 && w < 14) mod = Qt::ControlModifier;
    if (u.wuerfel.Prozent(30))
        PlaneTaste(ziffern[r], mod | Qt::KeypadModifier, "Ziffernblock " + namen[r]);
    else
        PlaneTaste(pfeile[r], mod, "Pfeil " + namen[r]);
}

void Eingaben::PlaneTaste(Qt::Key taste, Qt::KeyboardModifiers mod, const std::string& name) {
    Plane("Taste " + name, [this, taste, mod] {
        // The key goes where the window system would send it: the focused widget.
        QWidget* fokus = QApplication::focusWidget();
        QWidget* ziel = fokus && fokus->window() == u.w.get() ? fokus : u.w.get();
        QTest::keyClick(ziel, taste, mod);
    });
}

void Eingaben::PlaneTicks(int anzahl) {
    Plane("Uhr " + std::to_string(anzahl) + " mal", [this, anzahl] {
        for (int i = 0; i < anzahl && u.uhrwerk->Ticke(); ++i) {
        }
    });
}

// QTest takes (0, 0) for the widget's centre; the pixel below stands in for it.
QPoint Pixel(QPoint ort) {
    return ort.isNull() ? QPoint(0, 1) : ort;
}

std::string OrtText(QPoint ort) {
    return "(" + std::to_string(ort.x()) + "," + std::to_string(ort.y()) + ")";
}

std::string KnopfText(Qt::MouseButton knopf) {
    return knopf == Qt::LeftButton ? "links" : knopf == Qt::RightButton ? "rechts" : "Mitte";
}

void Eingaben::PlaneDruck(Qt::MouseButton knopf, QPoint ort) {
    gehalten |= knopf;
    Plane("Druck " + KnopfText(knopf) + " " + OrtText(ort),
          [this, knopf, ort] { QTest::mousePress(u.w->Spielfeld, knopf, {}, ort); });
}

void Eingaben::PlaneLoslassen(Qt::MouseButton knopf, QPoint ort) {
    gehalten &= ~Qt::MouseButtons(knopf);
    Plane("Loslassen " + KnopfText(knopf) + " " + OrtText(ort),
          [this, knopf, ort] { QTest::mouseRelease(u.w->Spielfeld, knopf, {}, ort); });
}

void Eingaben::PlaneKlick(QPoint ort) {
    PlaneDruck(Qt::LeftButton, ort);
    PlaneLoslassen(Qt::LeftButton, ort);
}

// Press the left button at von, move in a few steps towards nach and let go there of
// the button given (another button is pressed first).
void Eingaben::PlaneZiehen(QPoint von, QPoint nach, Qt::MouseButton loslassen) {
    PlaneDruck(Qt::LeftButton, von);
    const int schritte = u.wuerfel.Zwischen(1, 4);
    for (int i = 1; i <= schritte; ++i) {
        const QPoint ort = Pixel(von + (nach - von) * i / (schritte + 1) +
                                 QPoint{u.wuerfel.Zwischen(-20, 20), u.wuerfel.Zwischen(-20, 20)});
        Plane("Bewegen " + OrtText(ort), [this, ort] { QTest::mouseMove(u.w->Spielfeld, ort); });
    }
    if (!(gehalten & loslassen)) PlaneDruck(loslassen, nach);
    PlaneLoslassen(loslassen, nach);
}

void Eingaben::PlaneAllesLoslassen() {
    for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (gehalten & knopf) PlaneLoslassen(knopf, Ort());
}

void Eingaben::LasseAllesLos() {
    PlaneAllesLoslassen();
    while (!plan.empty()) Naechstes();
}

Qt::MouseButton Eingaben::ZufallsKnopf() {
    const int w = u.wuerfel.Bis(100);
    return w < 75 ? Qt::LeftButton : w < 95 ? Qt::RightButton : Qt::MiddleButton;
}

// A press, often followed at once by its release somewhere else.
void Eingaben::ZufallsDruck() {
    const Qt::MouseButton knopf = ZufallsKnopf();
    if (gehalten & knopf) return;
    PlaneDruck(knopf, Ort());
    if (u.wuerfel.Prozent(60)) PlaneLoslassen(knopf, u.wuerfel.Prozent(70) ? Ort() : OrtWeit());
}

// The window system reports the second press of a double click as a double click;
// the board widget takes it for a press.
void Eingaben::ZufallsDoppelklick() {
    PlaneAllesLoslassen();
    const QPoint ort = u.wuerfel.Prozent(70) ? Mitte(u.wuerfel.Zwischen(1, 32)) : Ort();
    PlaneKlick(ort);
    Plane("Doppelklick " + OrtText(ort),
          [this, ort] { QTest::mouseDClick(u.w->Spielfeld, Qt::LeftButton, {}, ort); });
    PlaneLoslassen(Qt::LeftButton, ort);
}

void Eingaben::ZufallsZiehen() {
    PlaneAllesLoslassen();
    const QPoint von = Ort();
    const QPoint nach = OrtWeit();
    PlaneZiehen(von, nach, ZufallsKnopf());
}

void Eingaben::ZufallsTaste() {
    const int w = u.wuerfel.Bis(100);
    if (w < 55) {
        PlaneBewegungstaste(u.wuerfel.Bis(4));
        return;
    }
    if (w < 75) {
        PlaneTaste(Qt::Key_Space, Qt::NoModifier, "Leertaste");
        return;
    }
    // Keys the game does not use, keypad 8 among them.
    static const std::vector<std::pair<Qt::Key, bool>> andere{
        {Qt::Key_8, true},       {Qt::Key_0, true},          {Qt::Key_9, true},
        {Qt::Key_5, false},      {Qt::Key_A, false},         {Qt::Key_X, false},
        {Qt::Key_Return, false}, {Qt::Key_Enter, true},      {Qt::Key_Escape, false},
        {Qt::Key_Tab, false},    {Qt::Key_Backspace, false}, {Qt::Key_Home, false},
        {Qt::Key_F5, false}};
    const auto& [taste, ziffernblock] = u.wuerfel.Eines(andere);
    PlaneTaste(taste, ziffernblock ? Qt::KeypadModifier : Qt::NoModifier,
               "andere " + std::to_string(static_cast<int>(taste)));
}

// New tournament, the three switches, resigning, the draw offer and taking a turn back;
// a greyed item cannot be chosen.
void Eingaben::ZufallsMenue() {
    if (u.wuerfel.Prozent(25)) {
        Plane("Menü Zug zurücknehmen", [this] {
            if (u.w->ZugZurueck->isEnabled()) u.w->ZugZurueck->trigger();
        });
        return;
    }
    static const std::vector<std::pair<Menuepunkt, const char*>> punkte{
        {Menuepunkt::NewGame, "Neues Turnier"},
        {Menuepunkt::NewGame, "Neues Turnier"},
        {Menuepunkt::Zughilfe, "Zughilfe"},
        {Menuepunkt::Fehlermeldung, "Fehlermeldung"},
        {Menuepunkt::TonAn, "Ton an"},
        {Menuepunkt::Aufgeben, "Aufgeben"},
        {Menuepunkt::Unendschieden, "Unendschieden"},
        {Menuepunkt::Unendschieden, "Unendschieden"}};
    const auto& [punkt, name] = u.wuerfel.Eines(punkte);
    Plane(std::string("Menü ") + name, [this, punkt = punkt] {
        QAction* aktion = u.w->Menue(punkt);
        if (aktion->isEnabled()) aktion->trigger();
    });
}

// A point's centre, give or take a few pixels inside its square.
QPoint Eingaben::Mitte(int feld) {
    const TKoordinate& k = FeldKoordinaten[static_cast<std::size_t>(feld)];
    return {k.X + 23 + u.wuerfel.Zwischen(-15, 15), k.Y + 23 + u.wuerfel.Zwischen(-15, 15)};
}

// Somewhere on the board: mostly near a point, sometimes on a square's edge (which
// belongs to no point), sometimes anywhere.
QPoint Eingaben::Ort() {
    const int w = u.wuerfel.Bis(100);
    QPoint ort;
    if (w < 55) {
        ort = Mitte(u.wuerfel.Zwischen(1, 32));
    } else if (w < 70) {
        const TKoordinate& k = FeldKoordinaten[static_cast<std::size_t>(u.wuerfel.Zwischen(1, 32))];
        const int kante = u.wuerfel.Prozent(50) ? 0 : FeldGroesse;
        const int entlang = u.wuerfel.Bis(FeldGroesse);
        ort = u.wuerfel.Prozent(50) ? QPoint(k.X + kante, k.Y + entlang)
                                    : QPoint(k.X + entlang, k.Y + kante);
    } else {
        ort = {u.wuerfel.Bis(421), u.wuerfel.Bis(500)};
    }
    return Pixel(ort);
}

// Where a moved pointer can be: now and then beyond the board's edges.
QPoint Eingaben::OrtWeit() {
    if (u.wuerfel.Prozent(85)) return Ort();
    return Pixel({u.wuerfel.Zwischen(-40, 460), u.wuerfel.Zwischen(-40, 540)});
}

// The window in line with the game data: score, names, colours, menu items, clocks;
// and the game never stalls with the computer to move and nothing running.
std::string PruefeFenster(TMainform& w) {
    const TDaten& d = w.Daten();
    if (QApplication::activeModalWidget()) return "eine Box ist noch offen";
    if (!w.isVisible()) return "das Hauptfenster ist nicht mehr sichtbar";
    if (w.PSpielstand->text().toStdString() != w.Regeln().SpielstandText())
        return "Spielstand zeigt " + w.PSpielstand->text().toStdString();
    if (w.LSpieler1->text().toStdString() != d.Name1.Utf8() ||
        w.LSpieler2->text().toStdString() != w.Regeln().NameSpieler2Text())
        return "Namen passen nicht zu den Daten";
    const QColor rot(255, 0, 0);
    if ((w.LSpieler1->palette().color(QPalette::WindowText) == rot) != (d.Spieler == 1) ||
        (w.LSpieler2->palette().color(QPalette::WindowText) == rot) != (d.Spieler == 2))
        return "der rote Name ist nicht der des Spielers am Zug";
    const bool computerAmZug = d.Gegner == 0 && d.Spieler == 2;
    for (Menuepunkt m : {Menuepunkt::Aufgeben, Menuepunkt::LoadGame, Menuepunkt::SaveGame})
        if (w.Menue(m)->isEnabled() == computerAmZug)
            return "Aufgeben/Laden/Speichern " + std::string(computerAmZug ? "frei" : "gesperrt");
    if (w.Menue(Menuepunkt::Unendschieden)->isEnabled() != (d.Gegner != 0))
        return "Unendschieden anbieten falsch freigegeben";
    if (w.Menue(Menuepunkt::Zughilfe)->isChecked() != (d.MitZughilfe != 0) ||
        w.Menue(Menuepunkt::Fehlermeldung)->isChecked() != (d.MitFehlermeldung != 0) ||
        w.Menue(Menuepunkt::TonAn)->isChecked() != (d.MitTon != 0))
        return "Haken im Menü passen nicht zu den Schaltern";
    if (w.Menue(Menuepunkt::TonAn)->isEnabled()) return "Ton an frei ohne Audioausgabe";
    if (w.ZugZurueck->isEnabled() != w.Regeln().KannZuruecknehmen())
        return "Zug zurücknehmen falsch freigegeben";
    return "";
}

std::string PruefeUhr(TMainform& w) {
    const TDaten& d = w.Daten();
    const bool laeuft = w.Uhr->isActive();
    if (d.Gegner == 0) {
        if (d.Blinken != 0 && !laeuft) return "der Computerzug blinkt, aber die Uhr steht";
        if (d.Spieler == 2 && d.Blinken == 0) return "der Computer ist am Zug und tut nichts";
        return w.Uhr->interval() == 300 ? "" : "Uhr gegen den Computer nicht auf 300 ms";
    }
    if (w.Uhr->interval() != 1000) return "Uhr zwischen zwei Menschen nicht auf 1000 ms";
    const bool sek1 = !w.Sek1->isHidden();
    const bool sek2 = !w.sek2->isHidden();
    if (d.ZeitModus == 0) return sek1 || sek2 ? "Bedenkzeit sichtbar ohne Limit" : "";
    if (!laeuft) return "Bedenkzeit läuft nicht";
    if (sek1 != (d.Spieler == 1) || sek2 != (d.Spieler == 2))
        return "die sichtbare Bedenkzeit ist nicht die des Spielers am Zug";
    return "";
}

// A fingerprint of the game data after a step, to compare two runs of one seed.
std::uint64_t Abdruck(const TDaten& d) {
    std::uint64_t h = 14695981039346656037u;
    const auto mische = [&h](std::uint8_t b) { h = (h ^ b) * 1099511628211u; };
    for (std::uint8_t b : KodiereTurnier(d.Turnier())) mische(b);
    for (std::uint8_t b : {d.CursorFeld, d.VonFeld, d.ZielFeld, d.MausZiehen, d.Blinken,
                           d.BlinkSchritt, d.ZuegeOhneMuehle})
        mische(b);
    return h;
}

// Outside a blink the board shows the picture the game data give, and during the mouse
// player's turn nothing drawn straight onto it is left over. With hints on the check is
// left out: after a refused drop their dots stay until the next repaint. Composing
// costs a picture, so a step that changed neither the data nor the board is not
// checked again.
class Brettpruefung {
public:
    explicit Brettpruefung(qreal verhaeltnis) : frisch(verhaeltnis) {}
    std::string Pruefe(const TMainform& w);

private:
    TBrettBild frisch;
    std::array<std::uint64_t, 3> geprueft{};
};

std::string Brettpruefung::Pruefe(const TMainform& w) {
    const TDaten& d = w.Daten();
    const TSpielfeld& brett = *w.Spielfeld;
    if (d.Blinken != 0 || d.MitZughilfe != 0) return "";
    const QImage sichtbar = brett.Sichtbar();
    const std::array<std::uint64_t, 3> stand{Abdruck(d),
                                             static_cast<std::uint64_t>(brett.Kopie().cacheKey()),
                                             static_cast<std::uint64_t>(sichtbar.cacheKey())};
    if (stand == geprueft) return "";
    // The last turn is ringed while the next has not begun.
    frisch.SpielfeldPaint(d, w.Markieren->isChecked() ? w.Verlauf().LetzterZugFelder(d)
                                                      : std::vector<std::uint8_t>{});
    if (frisch.Kopie() != brett.Kopie()) return "das Brett zeigt nicht das Spiel";
    if ((d.Gegner == 0 || d.Spieler == 1) && sichtbar != brett.Kopie())
        return "auf dem Brett ist ein Rest des Computerzugs oder eines Rahmens";
    geprueft = stand;
    return "";
}

// One run: the first activation, then the events one by one, each followed by the
// checks. A way out of the program starts a new tournament instead.
class Lauf {
public:
    explicit Lauf(std::uint32_t saat)
        : u(saat), boxen(u), eingaben(u), brett(u.w->Spielfeld->devicePixelRatioF()) {}

    // The first violation with its seed, step and the events before it; nothing when
    // every step held.
    std::optional<std::string> Spiele(int schritte);

    const Statistik& Zahlen() const { return u.statistik; }
    const std::vector<std::uint64_t>& Abdruecke() const { return abdruecke; }

private:
    void NeuerAbschnitt(std::size_t aufstellung);
    void NeuesTurnier();
    void NachProgrammEnde();
    void Zaehle();
    std::string Pruefe();
    std::string Bericht(const std::string& fehler) const;

    Umfeld u;
    Boxen boxen;
    Eingaben eingaben;
    test::InvariantenPruefer pruefer;
    Brettpruefung brett;
    int schritte = 0;
    std::vector<std::uint64_t> abdruecke;
    std::uint32_t letztePartie = 0;
    int letzterSpieler = 0;
};

std::optional<std::string> Lauf::Spiele(int anzahl) {
    schritte = anzahl;
    u.Notiere("erste Aktivierung");
    u.w->FormActivate();
    NachProgrammEnde();
    if (const std::string f = Pruefe(); !f.empty()) return Bericht(f);
    const int laenge = std::max(1, schritte / static_cast<int>(Aufstellungen.size()));
    for (u.schritt = 1; u.schritt <= schritte; ++u.schritt) {
        const auto nr = static_cast<std::size_t>((u.schritt - 1) / laenge);
        if ((u.schritt - 1) % laenge == 0 && nr < u.reihenfolge.size())
            NeuerAbschnitt(u.reihenfolge[nr]);
        else
            eingaben.Naechstes();
        QCoreApplication::processEvents();  // repaints, as the event loop would
        NachProgrammEnde();
        Zaehle();
        if (const std::string f = Pruefe(); !f.empty()) return Bericht(f);
    }
    eingaben.LasseAllesLos();
    NachProgrammEnde();
    if (const std::string f = Pruefe(); !f.empty()) return Bericht(f);
    return std::nullopt;
}

// "&Neues Turnier" with the settings of the next stretch, whatever is going on.
void Lauf::NeuerAbschnitt(std::size_t aufstellung) {
    u.abschnitt = aufstellung;
    u.Notiere(std::string("Menü Neues Turnier: ") + Aufstellungen[aufstellung].name);
    NeuesTurnier();
}

void Lauf::NeuesTurnier() {
    u.turnierErzwingen = true;
    u.w->Menue(Menuepunkt::NewGame)->trigger();
    u.turnierErzwingen = false;
}

void Lauf::NachProgrammEnde() {
    while (u.programmEnde) {
        u.programmEnde = false;
        ++u.statistik.programmEnden;
        u.Notiere("Programmende: neues Turnier");
        NeuesTurnier();
    }
}

void Lauf::Zaehle() {
    const TDaten& d = u.d();
    if (d.Partie == letztePartie && d.Spieler != letzterSpieler) {
        if (letzterSpieler == 1) ++u.statistik.mauszuege;
        if (letzterSpieler == 2 && d.Gegner == 1) ++u.statistik.tastaturzuege;
    }
    letztePartie = d.Partie;
    letzterSpieler = d.Spieler;
    ++u.statistik.schritte[AufstellungVon(d)];
    ++u.statistik.phasen[std::min<std::size_t>(d.Phase, 4)];
    abdruecke.push_back(Abdruck(d));
}

std::string Lauf::Pruefe() {
    if (!u.fehler.empty()) return u.fehler;
    if (std::string f = pruefer.Pruefe(u.d()); !f.empty()) return f;
    if (std::string f = PruefeFenster(*u.w); !f.empty()) return f;
    if (std::string f = PruefeUhr(*u.w); !f.empty()) return f;
    return brett.Pruefe(*u.w);
}

std::string Lauf::Bericht(const std::string& fehler) const {
    std::string text =
        "Saat " + std::to_string(u.saat) + ", Schritt " + std::to_string(u.schritt) + ": " +
        fehler + "\n(nachzuspielen mit LINDENHOF_ZUFALL_SAAT=" + std::to_string(u.saat) +
        " LINDENHOF_ZUFALL_SCHRITTE=" + std::to_string(schritte) + ")\nletzte Ereignisse:";
    for (const std::string& e : u.protokoll) text += "\n  " + e;
    return text;
}

void DruckeZahlen(std::uint32_t saat, const Statistik& s) {
    std::printf("Saat %u: %d Turniere, %d Sieger, %d Meldungen, %d Fragen, %d Programmenden;", saat,
                s.turniere, s.sieger, s.meldungen, s.fragen, s.programmEnden);
    std::printf(" Phasen %d/%d/%d/%d; Züge %d mit der Maus, %d mit Tasten; %d Boxen über Boxen;",
                s.phasen[1], s.phasen[2], s.phasen[3], s.phasen[4], s.mauszuege, s.tastaturzuege,
                s.verschachtelt);
    for (std::size_t i = 0; i < Aufstellungen.size(); ++i)
        std::printf(" %s %d", Aufstellungen[i].name, s.schritte[i]);
    std::printf("\n");
}

// Every seed must have played every kind of game and every phase, moved by mouse and
// keyboard, decided games and answered boxes, in proportion to its length.
void PruefeAbdeckung(const Statistik& s, int n) {
    for (std::size_t i = 0; i < Aufstellungen.size(); ++i)
        EXPECT_GE(s.schritte[i], n / 200) << Aufstellungen[i].name;
    for (int phase = 1; phase <= 4; ++phase)
        EXPECT_GE(s.phasen[phase], n / 400) << "Phase " << phase;
    EXPECT_GE(s.mauszuege, n / 40);
    EXPECT_GE(s.tastaturzuege, n / 80);
    EXPECT_GE(s.sieger, n / 800);
    EXPECT_GE(s.meldungen, n / 400);
    EXPECT_GE(s.fragen, n / 1000);
}

// Under AddressSanitizer every repaint maps fresh memory for its picture, which makes a
// step many times slower; half the events keep the run short there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Schritte = 2000;
#else
constexpr int Schritte = 4000;
#endif

class Zufallseingaben : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Zufallseingaben, FensterUndSpieldatenHaltenStand) {
    Lauf lauf(GetParam());
    const std::optional<std::string> fehler = lauf.Spiele(Schritte);
    ASSERT_FALSE(fehler) << *fehler;
    DruckeZahlen(GetParam(), lauf.Zahlen());
    PruefeAbdeckung(lauf.Zahlen(), Schritte);
}

INSTANTIATE_TEST_SUITE_P(Saaten, Zufallseingaben, ::testing::Values(1u, 2u, 3u));

// A seed names one run: what a failure reports can be played again step by step.
TEST(ZufallseingabenWiederholung, GleicheSaatGleicherVerlauf) {
    std::vector<std::uint64_t> abdruecke[2];
    for (auto& a : abdruecke) {
        Lauf lauf(7);
        const std::optional<std::string> fehler = lauf.Spiele(600);
        ASSERT_FALSE(fehler) << *fehler;
        a = lauf.Abdruecke();
    }
    ASSERT_EQ(abdruecke[0].size(), abdruecke[1].size());
    const auto [a, b] =
        std::mismatch(abdruecke[0].begin(), abdruecke[0].end(), abdruecke[1].begin());
    EXPECT_EQ(a, abdruecke[0].end()) << "Schritt " << (a - abdruecke[0].begin()) + 1;
}

// One run for a seed from the environment (LINDENHOF_ZUFALL_SAAT, and
// LINDENHOF_ZUFALL_SCHRITTE, as many as the seeds above unless given), to replay a failure or to
// run many seeds; skipped without it.
TEST(ZufallseingabenWiederholung, SaatAusDerUmgebung) {
    const char* saat = std::getenv("LINDENHOF_ZUFALL_SAAT");
    if (!saat) GTEST_SKIP() << "LINDENHOF_ZUFALL_SAAT not set";
    const char* schritte = std::getenv("LINDENHOF_ZUFALL_SCHRITTE");
    Lauf lauf(static_cast<std::uint32_t>(std::strtoul(saat, nullptr, 10)));
    const std::optional<std::string> fehler =
        lauf.Spiele(schritte ? std::atoi(schritte) : Schritte);
    ASSERT_FALSE(fehler) << *fehler;
    DruckeZahlen(static_cast<std::uint32_t>(std::strtoul(saat, nullptr, 10)), lauf.Zahlen());
}

}  // namespace
}  // namespace lindenhof
