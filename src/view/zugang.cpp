// The accessible interfaces of the board widget and of its 32 points.
#include "view/zugang.h"

#include <QAccessibleWidget>
#include <QPointer>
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
        if (!brett || t != QAccessible::Name) return {};
        return PunktName(brett->Daten(), nummer);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!brett) return {};
        const QRect r = brett->FeldFlaeche(nummer);
        return QRect(brett->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!brett) {
            s.invalid = true;
            return s;
        }
        s.invisible = !brett->isVisible();
        s.focusable = brett->TastaturRahmen();
        s.focused = brett->TastaturRahmen() && brett->Daten().CursorFeld == nummer;
        return s;
    }

private:
    QAccessibleInterface* Brett() const {
        return brett ? QAccessible::queryAccessibleInterface(brett.data()) : nullptr;
    }

    QPointer<TSpielfeld> brett;
    int nummer;
};

// The board widget with its points as children, registered with Qt's store of
// interfaces so that assistive tools can find them by their id.
class TSpielfeldZugang : public QAccessibleWidget {
public:
    explicit TSpielfeldZugang(TSpielfeld* feld)
        : QAccessibleWidget(feld, QAccessible::Pane, QStringLiteral("Spielbrett")) {}

    ~TSpielfeldZugang() override {
        for (QAccessible::Id id : kinder)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return AnzahlFelder; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= AnzahlFelder) return nullptr;
        QAccessible::Id& id = kinder[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TPunktZugang(Brett(), index + 1));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        const auto* punkt = dynamic_cast<const TPunktZugang*>(kind);
        if (punkt == nullptr || child(punkt->Nummer() - 1) != kind) return -1;
        return punkt->Nummer() - 1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint ort = Brett()->mapFromGlobal(QPoint(x, y));
        for (int feld = 1; feld <= AnzahlFelder; ++feld)
            if (Brett()->FeldFlaeche(feld).contains(ort)) return child(feld - 1);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const TSpielfeld* brett = Brett();
        if (!brett->TastaturRahmen() || !IstFeld(brett->Daten().CursorFeld)) return nullptr;
        return child(brett->Daten().CursorFeld - 1);
    }

private:
    TSpielfeld* Brett() const { return static_cast<TSpielfeld*>(widget()); }

    mutable std::array<QAccessible::Id, AnzahlFelder> kinder{};
};

TZugangsMelder melder = nullptr;

QAccessibleInterface* SpielfeldFabrik(const QString&, QObject* objekt) {
    if (auto* feld = qobject_cast<TSpielfeld*>(objekt)) return new TSpielfeldZugang(feld);
    return nullptr;
}

}  // namespace

QString PunktName(const TDaten& d, int feld) {
    const QString stein = !IstFeld(feld)      ? QString()
                          : d.Feld[feld] == 1 ? QStringLiteral("schwarz")
                          : d.Feld[feld] == 2 ? QStringLiteral("weiß")
                                              : QStringLiteral("leer");
    return QStringLiteral("Punkt %1: %2").arg(feld).arg(stein);
}

TZugangsMelder SetzeZugangsMelder(TZugangsMelder neu) {
    return std::exchange(melder, neu);
}

bool ZugangGefragt() {
    return melder != nullptr || QAccessible::isActive();
}

void MeldeZugang(QAccessibleEvent* e) {
    if (melder != nullptr)
        melder(e);
    else
        QAccessible::updateAccessibility(e);
}

void InstalliereSpielfeldZugang() {
    static const bool installiert = [] {
        QAccessible::installFactory(SpielfeldFabrik);
        return true;
    }();
    (void)installiert;
}

}  // namespace lindenhof
