// The accessible interfaces of the board widget and of its 32 points.
#include "view/zugang.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <array>
#include <utility>

#include "rules/tabellen.h"
#include "view/spielfeld.h"

namespace lindenhof {

namespace {

constexpr bool IstFeld(int feld) {
    return feld >= 1 && feld <= AnzahlFelder;
}

// One point of the board. It has no object of its own; it asks the board widget for
// what it shows, and is valid as long as that widget lives.
class TPunktZugang : public QAccessibleInterface {
public:
    TPunktZugang(TSpielfeld* feld, int nummer) : brett(feld), nummer(nummer) {}

    int Nummer() const { return nummer; }

    bool isValid() const override { return !brett.isNull(); }
    // With no QObject behind it, a point can be reached only through the board's interface or by
    // the id it was registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Brett() ? Brett()->window() : nullptr; }

    QAccessibleInterface* parent() const override {
        return brett ? QAccessible::queryAccessibleInterface(brett.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!brett) return {};
        if (t == QAccessible::Name) return PunktName(brett->Daten(), nummer);
        if (t == QAccessible::Description) return PunktBeschreibung(nummer);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Accessibility works in screen coordinates, so the corner is mapped from the widget's own;
    // the size carries over unchanged.
    QRect rect() const override {
        if (!brett) return {};
        const QRect r = brett->FeldFlaeche(nummer);
        return QRect(brett->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    // Focus follows the keyboard cursor and is reported only while the keyboard player is at the
    // board. Selection does not depend on that, so a stone chosen in another way is still
    // announced as selected.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!brett) {
            s.invalid = true;
            return s;
        }
        s.invisible = !brett->isVisible();
        s.focusable = brett->TastaturRahmen();
        s.focused = brett->TastaturRahmen() && brett->Daten().CursorFeld == nummer;
        s.selectable = brett->TastaturRahmen();
        s.selected = PunktAusgewaehlt(brett->Daten(), nummer);
        return s;
    }

private:
    QAccessibleInterface* Brett() const {
        return brett ? QAccessible::queryAccessibleInterface(brett.data()) : nullptr;
    }

    // The pointer turns null when the widget is destroyed, which is what isValid and the null
    // checks above rely on.
    QPointer<TSpielfeld> brett;
    int nummer;
};

// The board widget with its points as children, registered with Qt's store of
// interfaces so that assistive tools can find them by their id.
class TSpielfeldZugang : public QAccessibleWidget {
public:
    explicit TSpielfeldZugang(TSpielfeld* feld)
        : QAccessibleWidget(feld, QAccessible::Pane,
                            QCoreApplication::translate("Zugang", "Spielbrett")) {}

    ~TSpielfeldZugang() override {
        // Registered interfaces belong to Qt's store and would outlive the board's own interface,
        // so they are removed by id; 0 marks a point that was never asked for.
        for (QAccessible::Id id : kinder)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    // The old object is gone and the next child(index) is a new one.
    void Erneuere(int index) {
        if (index < 0 || index >= AnzahlFelder) return;
        // The slot is cleared before the old interface is deleted, so the next child(index)
        // registers a new one under a new id. Pointers to the old interface are invalid after
        // this.
        const QAccessible::Id alt = std::exchange(kinder[static_cast<std::size_t>(index)], 0);
        if (alt != 0) QAccessible::deleteAccessibleInterface(alt);
    }

    int childCount() const override { return AnzahlFelder; }

    // Points are created on first request and then looked up by id, so repeated calls return the
    // same object until Erneuere drops it. Index 0 is point 1.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= AnzahlFelder) return nullptr;
        QAccessible::Id& id = kinder[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TPunktZugang(Brett(), index + 1));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        const auto* punkt = dynamic_cast<const TPunktZugang*>(kind);
        // Comparing the pointers rejects a point that belongs to another board, even though its
        // number would fit. A null kind fails the cast and also gives -1.
        if (punkt == nullptr || child(punkt->Nummer() - 1) != kind) return -1;
        return punkt->Nummer() - 1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The position arrives in screen coordinates and is compared with squares in widget
        // coordinates; a spot between the points yields no child.
        const QPoint ort = Brett()->mapFromGlobal(QPoint(x, y));
        for (int feld = 1; feld <= AnzahlFelder; ++feld)
            if (Brett()->FeldFlaeche(feld).contains(ort)) return child(feld - 1);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const TSpielfeld* brett = Brett();
        // Without the keyboard player, or with the cursor off the board, no point has the focus;
        // the check also keeps CursorFeld - 1 within the children.
        if (!brett->TastaturRahmen() || !IstFeld(brett->Daten().CursorFeld)) return nullptr;
        return child(brett->Daten().CursorFeld - 1);
    }

private:
    TSpielfeld* Brett() const { return static_cast<TSpielfeld*>(widget()); }

    // Ids by point number minus one, 0 for none yet; mutable because the const child() fills them
    // in.
    mutable std::array<QAccessible::Id, AnzahlFelder> kinder{};
};

// The spoken line: its name is the last sentence; its state is that of a shown object
// even though it takes no room, so that screen readers do not drop its events.
class TAnsageZugang : public QAccessibleWidget {
public:
    explicit TAnsageZugang(TAnsageZeile* ansage)
        : QAccessibleWidget(ansage, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<TAnsageZeile*>(widget())->Text() : QString();
    }
    QAccessible::State state() const override {
        // The base class derives its state from the widget, which has an empty geometry, so the
        // flags that would mark it as hidden are cleared afterwards.
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        s.offscreen = false;
        s.focusable = false;
        return s;
    }
};

// While this is set, events go to it instead of to Qt; null means normal delivery.
TZugangsMelder melder = nullptr;
constexpr const char* FensterMerkmal = "lindenhofFenster";

// Returning null leaves the object to Qt's other factories. A plain widget is taken only if it is
// a top-level window and carries the mark set by ZeigeAlsFenster.
QAccessibleInterface* SpielfeldFabrik(const QString&, QObject* objekt) {
    if (auto* feld = qobject_cast<TSpielfeld*>(objekt)) return new TSpielfeldZugang(feld);
    if (auto* zeile = dynamic_cast<TAnsageZeile*>(objekt)) return new TAnsageZugang(zeile);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (w != nullptr && w->isWindow() && w->property(FensterMerkmal).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

// The column and row of a point on the 7 x 7 grid, counted from 1 at the top left.
int Spalte(int feld) {
    // Adding 29, half the grid step of 59, rounds to the nearest column: X = 12 gives 29 / 59 + 1
    // = 1, and X = 71 gives 88 / 59 + 1 = 2.
    return (FeldKoordinaten[static_cast<std::size_t>(feld)].X - 12 + 29) / 59 + 1;
}
int Reihe(int feld) {
    return (FeldKoordinaten[static_cast<std::size_t>(feld)].Y - 15 + 29) / 59 + 1;
}

}  // namespace

QString PunktName(const TDaten& d, int feld) {
    const QString stein = !IstFeld(feld)      ? QString()
                          : d.Feld[feld] == 1 ? QCoreApplication::translate("Zugang", "schwarz")
                          : d.Feld[feld] == 2 ? QCoreApplication::translate("Zugang", "weiß")
                                              : QCoreApplication::translate("Zugang", "leer");
    const QString name = QCoreApplication::translate("Zugang", "Punkt %1: %2").arg(feld).arg(stein);
    return PunktAusgewaehlt(d, feld)
               //: A point's name, then that its stone is picked up to be moved.
               ? QCoreApplication::translate("Zugang", "%1, ausgewählt").arg(name)
               : name;
}

bool PunktAusgewaehlt(const TDaten& d, int feld) {
    // VonFeld alone is not enough: during a drag, or when the point no longer holds a stone of the
    // player to move, nothing counts as selected. IstFeld stands first because it guards the
    // access to Feld.
    return IstFeld(feld) && d.VonFeld == feld && d.MausZiehen == 0 && d.Feld[feld] == d.Spieler &&
           (d.Phase == 2 || d.Phase == 3);
}

QString PunktBeschreibung(int feld) {
    if (!IstFeld(feld)) return {};
    QStringList nachbarn;
    for (std::uint8_t n : NachbarTabelle[static_cast<std::size_t>(feld)])
        if (n != 0) nachbarn << QString::number(n);
    const QString letzter = nachbarn.takeLast();
    const QString liste = nachbarn.isEmpty()
                              ? letzter
                              //: The last two of a list of points.
                              : QCoreApplication::translate("Zugang", "%1 und %2")
                                    .arg(nachbarn.join(QStringLiteral(", ")), letzter);
    return QCoreApplication::translate("Zugang", "Reihe %1, Spalte %2. Nachbarn: %3")
        .arg(Reihe(feld))
        .arg(Spalte(feld))
        .arg(liste);
}

void ErneuerePunkt(QWidget* brett, int feld) {
    // The query builds the board's interface if there is none yet; if the widget's interface is of
    // another type, the call does nothing.
    auto* zugang = dynamic_cast<TSpielfeldZugang*>(QAccessible::queryAccessibleInterface(brett));
    if (zugang != nullptr) zugang->Erneuere(feld - 1);
}

void ZeigeAlsFenster(QWidget* fenster) {
    InstalliereSpielfeldZugang();
    // The factory reads this mark when Qt first asks for the window's interface, and Qt then keeps
    // the result, so the mark has to be set before that.
    fenster->setProperty(FensterMerkmal, true);
}

TAnsage::TAnsage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    for (auto& zeile : zeilen) zeile = new TAnsageZeile(this);
}

void TAnsage::Sage(const QString& satz) {
    text = satz;
    // The two lines take turns, so consecutive sentences come from different accessible objects,
    // even when the wording is the same.
    zeilen[naechste]->Sage(satz);
    naechste = 1 - naechste;
}

TAnsageZeile::TAnsageZeile(QWidget* parent) : QWidget(parent) {
    // The factory has to be in place before anyone asks for this line's interface, or Qt would not
    // find TAnsageZugang for it.
    InstalliereSpielfeldZugang();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

// A screen reader reads a notification when it is shown; the name change before it
// makes sure the new sentence is read, not one it remembers.
void TAnsageZeile::Sage(const QString& satz) {
    // The sentence is stored even when nobody is listening, so a tool that asks for the name later
    // still gets the latest one.
    text = satz;
    if (!ZugangGefragt()) return;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    MeldeZugang(&name);
    QAccessibleEvent zeige(this, QAccessible::ObjectShow);
    MeldeZugang(&zeige);
}

// The previous receiver is returned so that the caller can put it back; null restores delivery
// through Qt.
TZugangsMelder SetzeZugangsMelder(TZugangsMelder neu) {
    return std::exchange(melder, neu);
}

bool ZugangGefragt() {
    // An installed receiver counts as a listener, so events are produced even with no assistive
    // tool running.
    return melder != nullptr || QAccessible::isActive();
}

// The event stays the caller's; TAnsageZeile::Sage passes one from its stack, so a receiver must
// not keep the pointer after returning.
void MeldeZugang(QAccessibleEvent* e) {
    if (melder != nullptr)
        melder(e);
    else
        QAccessible::updateAccessibility(e);
}

void InstalliereSpielfeldZugang() {
    // The static initialiser runs once per process, so the many callers cannot register the
    // factory twice.
    static const bool installiert = [] {
        QAccessible::installFactory(SpielfeldFabrik);
        return true;
    }();
    (void)installiert;
}

}  // namespace lindenhof
