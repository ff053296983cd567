// Entry of the widget tests: a QApplication on the offscreen platform unless the
// caller chose another one, then GoogleTest. The program's settings and every standard
// location live in a temporary folder for the whole run, never in the user's own, and
// every test starts as on the very first start of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>

namespace {

// Every test starts as the program's very first start: no settings, and nothing in the
// folders where the program keeps its own files (all of them inside the temporary one).
class FrischerStart : public ::testing::EmptyTestEventListener {
public:
    explicit FrischerStart(QString ordner) : ordner(std::move(ordner)) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override {
        QSettings s;
        s.clear();
        s.sync();
        for (auto ort : {QStandardPaths::AppDataLocation, QStandardPaths::AppLocalDataLocation,
                         QStandardPaths::CacheLocation, QStandardPaths::AppConfigLocation}) {
            const QString pfad = QStandardPaths::writableLocation(ort);
            if (pfad.startsWith(ordner + QLatin1Char('/'))) QDir(pfad).removeRecursively();
        }
    }
    QString ordner;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::fprintf(stderr, "no temporary folder for the settings\n");
        return 1;
    }
    // In test mode the standard locations lie under the home folder, so the home folder
    // is the temporary one; the XDG variables would only name the user's own folders.
    qputenv("HOME", ordner.path().toLocal8Bit());
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    QStandardPaths::setTestModeEnabled(true);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, ordner.filePath(QStringLiteral("einstellungen")));

    QApplication app(argc, argv);
    // As the program names itself, so the tests use the same settings keys.
    QApplication::setOrganizationName(QStringLiteral("Lindenhof"));
    QApplication::setApplicationName(QStringLiteral("Lindenhof"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrischerStart(ordner.path()));
    return RUN_ALL_TESTS();
}
