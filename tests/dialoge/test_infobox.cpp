// The About box: caption, version line, icon and maker's lines, the block of maker's
// lines closed up for any set of data, its placing, the two links, and that it is freed
// after every showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "dialoge/infobox.h"

namespace lindenhof {
namespace {

// Receives the URLs that the box hands to the desktop instead of a browser.
class UrlSammler : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Oeffne(const QUrl& url) { urls << url; }
};

// Runs Execute and, inside its modal loop, looks at the box and closes it.
QPointer<TInfoBox> ZeigeUnd(TInfoBoxDlg& dlg, const std::function<void(TInfoBox&)>& pruefe) {
    QPointer<TInfoBox> gesehen;
    bool gezeigt = false;
    QTimer::singleShot(0, [&] {
        gesehen = qobject_cast<TInfoBox*>(QApplication::activeModalWidget());
        if (gesehen == nullptr) return;  // the watchdog below ends the wait
        gezeigt = true;
        pruefe(*gesehen);
        if (gesehen) gesehen->findChild<QPushButton*>("OKButton")->click();
    });
    QTimer::singleShot(5000, [] {
        if (auto* w = QApplication::activeModalWidget()) w->close();
    });
    dlg.Execute(nullptr);
    EXPECT_TRUE(gezeigt) << "no box was shown";
    return gesehen;
}

QString Text(const TInfoBox& box, const char* name) {
    auto* label = box.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<fehlt>");
}

TEST(InfoBox, ShowsNameVersionIconAndMakerAndIsFreedAfterwards) {
    TInfoBoxDlg dlg;
    dlg.Left = 120;
    dlg.Top = 80;
    QPointer<TInfoBox> box = ZeigeUnd(dlg, [](TInfoBox& b) {
        EXPECT_EQ(b.windowTitle(), "Lindenhof - Info über ...");
        EXPECT_EQ(Text(b, "ProgramName"), "Lindenhof");
        EXPECT_EQ(Text(b, "Version"), "Version : 1.0.0.0");
        // A box shorter than the full one stands lower by half the difference.
        EXPECT_EQ(b.width(), 277);
        EXPECT_LE(b.height(), TInfoBox::VolleHoehe);
        EXPECT_EQ(b.pos(), QPoint(120, 80 + (TInfoBox::VolleHoehe - b.height()) / 2));
        EXPECT_TRUE(b.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(b.findChild<QLabel*>("ProgramIcon")->size(), QSize(32, 32));
        EXPECT_EQ(Text(b, "Hersteller"), LINDENHOF_HERSTELLER);
        EXPECT_EQ(Text(b, "EMailAdresse"), LINDENHOF_EMAIL);
        EXPECT_TRUE(QString(LINDENHOF_HOMEPAGE).endsWith(Text(b, "Homepageadresse")));
        // A line the build leaves empty is not shown.
        for (const char* name : {"Hersteller", "Strasse", "Ort", "EMailAdresse"}) {
            auto* label = b.findChild<QLabel*>(name);
            EXPECT_EQ(label->isVisible(), !label->text().isEmpty()) << name;
        }
    });
    EXPECT_EQ(box.data(), nullptr);
}

// At the program's dialog scale the box and everything in it grow by that factor, and
// its centre stays where a box of full height at that scale would have it.
TEST(InfoBox, GrowsWithTheDialogScale) {
    TInfoBoxDlg dlg;
    dlg.Left = 100;
    dlg.Top = 50;
    QSize bei1;
    QRect knopf1;
    int schrift1 = 0;
    for (const qreal f : {1.0, 2.0, 1.5}) {
        dlg.Faktor = f;
        ZeigeUnd(dlg, [&](TInfoBox& b) {
            const auto mal = [f](int wert) { return static_cast<int>(std::lround(wert * f)); };
            auto* ok = b.findChild<QPushButton*>("OKButton");
            auto* name = b.findChild<QLabel*>("ProgramName");
            if (f == 1.0) {
                bei1 = b.size();
                knopf1 = ok->geometry();
                schrift1 = name->font().pixelSize();
                EXPECT_EQ(b.width(), 277);
            }
            EXPECT_EQ(b.size(), QSize(mal(bei1.width()), mal(bei1.height()))) << f;
            EXPECT_EQ(ok->geometry(), QRect(mal(knopf1.x()), mal(knopf1.y()), mal(knopf1.width()),
                                            mal(knopf1.height())))
                << f;
            EXPECT_EQ(name->font().pixelSize(), mal(schrift1)) << f;
            EXPECT_EQ(b.findChild<QLabel*>("ProgramIcon")->size(), QSize(mal(32), mal(32)));
            EXPECT_EQ(b.pos(), QPoint(100, 50 + (mal(TInfoBox::VolleHoehe) - b.height()) / 2));
        });
    }
}

TEST(InfoBox, OtherNamesGoIntoCaptionAndVersionLine) {
    TInfoBoxDlg dlg;
    dlg.ProgramName = "Mühle";
    dlg.Version = "2.5";
    ZeigeUnd(dlg, [](TInfoBox& b) {
        EXPECT_EQ(b.windowTitle(), "Mühle - Info über ...");
        EXPECT_EQ(Text(b, "Version"), "Version : 2.5");
    });
}

// A main window standing partly off the screen gives a negative centred position,
// which arrives here wrapped into 16 bits; the box stays on the screen.
TEST(InfoBox, NeverStandsLeftOfOrAboveTheScreen) {
    TInfoBoxDlg dlg;
    dlg.Left = static_cast<std::uint16_t>(-40);
    dlg.Top = static_cast<std::uint16_t>(-100);
    ZeigeUnd(dlg, [](TInfoBox& b) { EXPECT_EQ(b.pos(), QPoint(0, 0)); });
}

// Whatever part of the maker's data the build gives, the shown lines follow each other
// without a gap larger than a line, the lower bevel line and everything below it close
// up under them, and with all six lines the box has its full layout.
TEST(InfoBox, MakerBlockClosesUpForAnySetOfLines) {
    const THersteller alle{"Anna Beispiel", "Lindenweg 3",      "12345 Mühlheim",
                           "01234 56789",   "anna@example.org", "https://example.org/"};
    struct Fall {
        const char* name;
        THersteller daten;
        std::map<QString, int> zeilen;  // the label's top edge in the panel
    };
    const Fall faelle[] = {
        {"alle",
         alle,
         {{"Hersteller", 77},
          {"Strasse", 92},
          {"Ort", 107},
          {"Telefon", 122},
          {"EMail", 145},
          {"EMailAdresse", 145},
          {"Hompage", 160},
          {"Homepageadresse", 160}}},
        {"nur Name", {"Anna Beispiel", "", "", "", "", ""}, {{"Hersteller", 77}}},
        {"Name und Links",
         {"Anna Beispiel", "", "", "", "anna@example.org", "https://example.org/"},
         {{"Hersteller", 77},
          {"EMail", 100},
          {"EMailAdresse", 100},
          {"Hompage", 115},
          {"Homepageadresse", 115}}},
        {"nur Anschrift",
         {"", "Lindenweg 3", "12345 Mühlheim", "", "", ""},
         {{"Strasse", 77}, {"Ort", 92}}},
        {"Telefon und Homepage",
         {"", "", "", "01234 56789", "", "https://example.org/"},
         {{"Telefon", 77}, {"Hompage", 100}, {"Homepageadresse", 100}}},
        {"nichts", {}, {}},
    };
    const char* namen[] = {"Hersteller", "Strasse",      "Ort",     "Telefon",
                           "EMail",      "EMailAdresse", "Hompage", "Homepageadresse"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TInfoBox box(f.daten);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        auto* panel = box.findChild<QWidget*>("MainPanel");
        auto* obereLinie = box.findChild<QWidget*>("Bevel2");
        auto* untereLinie = box.findChild<QWidget*>("Bevel1");
        auto* ok = box.findChild<QWidget*>("OKButton");
        ASSERT_TRUE(panel && obereLinie && untereLinie && ok);

        // Exactly the lines with text are shown, where the table puts them, inside the panel.
        std::vector<int> oben;
        int unten = obereLinie->y() + 2;
        for (const char* name : namen) {
            auto* label = box.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << name;
            const auto zeile = f.zeilen.find(QString::fromLatin1(name));
            ASSERT_EQ(label->isVisible(), zeile != f.zeilen.end()) << name;
            if (!label->isVisible()) continue;
            EXPECT_EQ(label->y(), zeile->second) << name;
            EXPECT_FALSE(label->text().isEmpty()) << name;
            EXPECT_LE(label->geometry().right(), panel->width()) << name;
            oben.push_back(label->y());
            unten = std::max(unten, label->geometry().bottom());
        }
        // No gap between two lines, or between the block and its bevel lines, is larger
        // than a line.
        std::sort(oben.begin(), oben.end());
        oben.erase(std::unique(oben.begin(), oben.end()), oben.end());
        constexpr int Zeile = 13;
        int vorige = obereLinie->y() + 2;
        for (int y : oben) {
            EXPECT_GE(y - vorige, 0);
            EXPECT_LE(y - vorige, Zeile) << y;
            vorige = y + Zeile;
        }
        if (oben.empty()) {
            EXPECT_FALSE(untereLinie->isVisible());
        } else {
            EXPECT_TRUE(untereLinie->isVisible());
            EXPECT_GT(untereLinie->y(), unten);
            EXPECT_LE(untereLinie->y() - unten, Zeile);
        }
        // Below the block the box keeps the measures of the full box: the panel 215
        // high with the lower line at 182, the button at 230, the box 263 high.
        const int linie = oben.empty() ? obereLinie->y() : untereLinie->y();
        EXPECT_EQ(panel->height() - linie, 215 - 182);
        EXPECT_EQ(ok->y() - (panel->y() + panel->height()), 230 - (5 + 215));
        EXPECT_EQ(box.height() - ok->y(), 263 - 230);
        EXPECT_EQ(box.width(), 277);
        if (f.zeilen.size() == 8) {
            EXPECT_EQ(box.height(), TInfoBox::VolleHoehe);
        }
        box.close();
    }
}

TEST(InfoBox, LinksOpenHomepageAndMailAndTheBoxStaysOpen) {
    UrlSammler sammler;
    const QUrl homepage = QUrl::fromUserInput(LINDENHOF_HOMEPAGE);
    for (const QString& schema : {homepage.scheme(), QStringLiteral("mailto")})
        QDesktopServices::setUrlHandler(schema, &sammler, "Oeffne");
    TInfoBoxDlg dlg;
    ZeigeUnd(dlg, [](TInfoBox& b) {
        for (const char* link : {"Homepageadresse", "EMailAdresse"}) {
            auto* label = b.findChild<QLabel*>(link);
            EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QTest::mouseClick(label, Qt::LeftButton);
        }
        EXPECT_TRUE(b.isVisible());
    });
    for (const QString& schema : {homepage.scheme(), QStringLiteral("mailto")})
        QDesktopServices::unsetUrlHandler(schema);
    EXPECT_EQ(sammler.urls,
              QList<QUrl>({homepage, QUrl(QStringLiteral("mailto:") + LINDENHOF_EMAIL)}));
}

}  // namespace
}  // namespace lindenhof

#include "test_infobox.moc"
