// The About box: caption, version line, icon and maker's lines, its placing, the two
// links, and that it is freed after every showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "shell/infobox.h"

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
        EXPECT_EQ(b.size(), QSize(277, 263));
        EXPECT_EQ(b.pos(), QPoint(120, 80));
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
    dlg.Top = static_cast<std::uint16_t>(-7);
    ZeigeUnd(dlg, [](TInfoBox& b) { EXPECT_EQ(b.pos(), QPoint(0, 0)); });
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
