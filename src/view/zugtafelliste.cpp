#include "view/zugtafelliste.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <algorithm>

namespace lindenhof {

namespace {

constexpr int ArtRolle = Qt::UserRole + 1;

QColor Farbe(TZugtafelZeile::Art art) {
    switch (art) {
        case TZugtafelZeile::Art::Gewinn:
            return QColor(20, 130, 40);
        case TZugtafelZeile::Art::Verlust:
            return QColor(200, 30, 30);
        case TZugtafelZeile::Art::Remis:
            break;
    }
    return QColor(110, 110, 110);
}

// A triangle up for a win, down for a loss, a disc for a draw, filling the square q.
QPainterPath Zeichen(TZugtafelZeile::Art art, const QRectF& q) {
    QPainterPath pfad;
    switch (art) {
        case TZugtafelZeile::Art::Gewinn:
            pfad.addPolygon(
                QPolygonF{q.bottomLeft(), QPointF(q.center().x(), q.top()), q.bottomRight()});
            break;
        case TZugtafelZeile::Art::Verlust:
            pfad.addPolygon(
                QPolygonF{q.topLeft(), q.topRight(), QPointF(q.center().x(), q.bottom())});
            break;
        case TZugtafelZeile::Art::Remis:
            pfad.addEllipse(
                q.adjusted(q.width() * 0.1, q.height() * 0.1, -q.width() * 0.1, -q.height() * 0.1));
            break;
    }
    pfad.closeSubpath();
    return pfad;
}

// The outcome's cell: the shape in front of the words, both sized by the list's font.
class AusgangDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant art = index.data(ArtRolle);
        if (!art.isValid()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        // The cell's background, selection and focus as the style draws them, then the
        // shape and the words on top.
        const QStyle* stil = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
        const auto a = static_cast<TZugtafelZeile::Art>(art.toInt());
        const int seite = Seite(opt), abstand = Abstand(opt);
        const QRectF quadrat(opt.rect.left() + abstand, opt.rect.center().y() + 1 - seite / 2.0,
                             seite, seite);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool gewaehlt = (opt.state & QStyle::State_Selected) != 0;
        // On the selection's colour the shape keeps a light edge, so that it still stands
        // out when its own colour is close to the selection's.
        if (gewaehlt)
            p->setPen(QPen(opt.palette.color(QPalette::HighlightedText), 1.2));
        else
            p->setPen(Qt::NoPen);
        p->setBrush(Farbe(a));
        p->drawPath(Zeichen(a, quadrat));
        p->setPen(opt.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(opt.font);
        const QRect textFeld = opt.rect.adjusted(seite + abstand * 2, 0, -abstand, 0);
        p->drawText(textFeld, Qt::AlignVCenter | Qt::AlignLeft,
                    opt.fontMetrics.elidedText(text, Qt::ElideRight, textFeld.width()));
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += Seite(option) + Abstand(option) * 2;
        return s;
    }

private:
    static int Seite(const QStyleOptionViewItem& o) {
        return std::max(6, o.fontMetrics.height() * 7 / 10);
    }
    static int Abstand(const QStyleOptionViewItem& o) {
        return std::max(2, o.fontMetrics.height() / 4);
    }
};

}  // namespace

TZugtafelListe::TZugtafelListe(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderLabels({tr("Zug"), tr("Ausgang")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegateForColumn(1, new AusgangDelegate(this));
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setAccessibleName(tr("Züge und ihr Ausgang"));
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit ZugGewaehlt(indexOfTopLevelItem(item)); });
}

void TZugtafelListe::Setze(const std::vector<TZugtafelZeile>& neu) {
    zeilen = neu;
    clear();
    QList<QTreeWidgetItem*> items;
    for (const TZugtafelZeile& z : zeilen) {
        const QString zug = QString::fromStdString(z.zug);
        const QString ausgang = QString::fromStdString(z.ausgang);
        auto* item = new QTreeWidgetItem({zug, ausgang});
        item->setData(1, ArtRolle, static_cast<int>(z.art));
        // A screen reader reads the row as one: the turn and what it leads to.
        //: A turn of the ending table, then what it leads to.
        const QString ganz = tr("%1: %2").arg(zug, ausgang);
        item->setData(0, Qt::AccessibleTextRole, ganz);
        item->setData(1, Qt::AccessibleTextRole, ausgang);
        item->setToolTip(0, ganz);
        item->setToolTip(1, ganz);
        items.append(item);
    }
    addTopLevelItems(items);
    if (!items.isEmpty()) setCurrentItem(items.front());
}

void TZugtafelListe::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem() != nullptr) {
        emit ZugGewaehlt(indexOfTopLevelItem(currentItem()));
        e->accept();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

}  // namespace lindenhof
