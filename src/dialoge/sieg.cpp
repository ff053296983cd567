// The winner dialog "Siegerehrung".
#include "dialoge/sieg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <string>
#include <string_view>
#include <utility>

#include "dialoge/dialogparts.h"
#include "rules/texte.h"

namespace lindenhof {
namespace {

// Builds a fixed-layout question box once and refills it for every showing. The caller sets the
// winner's name before opening it, because showing the dialog reads that label's text back to
// choose the sound. "&Ja" closes with mrYes; "&Nein", Esc and closing the window share one path
// that emits BeendenAngefordert and then closes with mrNo. The game data are only read, for the
// two sound switches.
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent, const QRect& geometry,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

}  // namespace

TSiegForm::TSiegForm(const TDaten& daten, std::function<void(const QString&)> abspielen,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      d(daten),
      spiele(std::move(abspielen)) {
    setObjectName(QStringLiteral("SiegForm"));
    setWindowTitle(tr("Siegerehrung"));
    SetDialogLook(this, 282, 163);

    QFrame* panel1 = MakeSunkenPanel(this, {8, 8, 265, 113});
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* label1 = MakeLabel("Label1", tr("SIEGER IM LETZTEN SPIEL WAR"), panel1, {16, 16, 234, 16},
                             SansFont(13, true));
    SiegerName = MakeLabel("SiegerName", tr("Name"), panel1, {7, 40, 250, 24}, SansFont(19, true));
    SiegerName->setAlignment(Qt::AlignCenter);
    SiegerName->setTextFormat(Qt::PlainText);  // a name as typed, never as markup
    QPalette weiss = SiegerName->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    SiegerName->setPalette(weiss);
    (new BevelLine(panel1))->setGeometry(13, 70, 234, 5);
    auto* label2 = MakeLabel("Label2", tr("Soll es noch ein Spiel sein ?"), panel1,
                             {42, 88, 166, 16}, SansFont(13));

    GrowToText(label1);
    GrowToText(label2);

    NaechstesSpielButton = MakePictureButton(this, tr("&Ja"), Knopfbild::Ja, {22, 128, 110, 25});
    NaechstesSpielButton->setObjectName(QStringLiteral("NaechstesSpielButton"));
    NaechstesSpielButton->setDefault(true);
    connect(NaechstesSpielButton, &QPushButton::clicked, this, [this] { done(mrYes); });

    SpielEndeButton = MakePictureButton(this, tr("&Nein"), Knopfbild::Nein, {151, 128, 110, 25});
    SpielEndeButton->setObjectName(QStringLiteral("SpielEndeButton"));
    connect(SpielEndeButton, &QPushButton::clicked, this, &TSiegForm::SpielEndeButtonClick);
    setTabOrder(NaechstesSpielButton, SpielEndeButton);
}

// Screen readers skip a dialog's one-word labels, so the heading label and the
// dialog's description carry the whole sentence with the name. The computer, named in
// German by the rules' data, is shown through the computer names' context.
void TSiegForm::SetzeSiegerName(const QString& name) {
    const std::string computer(std::string_view{ComputerSiegerName});
    const QString gezeigt = name == QString::fromStdString(computer)
                                ? QCoreApplication::translate("Computer", computer.c_str())
                                : name;
    SiegerName->setText(gezeigt);
    const QString satz = tr("SIEGER IM LETZTEN SPIEL WAR %1").arg(gezeigt);
    findChild<QLabel*>(QStringLiteral("Label1"))->setAccessibleName(satz);
    setAccessibleDescription(
        tr("Sieger im letzten Spiel war %1. Soll es noch ein Spiel sein?").arg(gezeigt));
}

// Esc and closing the window act as "&Nein".
void TSiegForm::reject() {
    SpielEndeButtonClick();
}

void TSiegForm::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // they must not replay the sound or move the focus.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

// The computer's win sounds different from a person's.
void TSiegForm::FormShow() {
    NaechstesSpielButton->setFocus();
    if (d.SoundKarte == 0 || d.MitTon == 0 || !spiele) return;
    // The computer's name is shown in the player's language.
    const bool computer =
        SiegerName->text() == QCoreApplication::translate("Computer", "der Computer");
    spiele(computer ? QStringLiteral("ton3.wav") : QStringLiteral("ton4.wav"));
}

void TSiegForm::SpielEndeButtonClick() {
    // Directly connected slots run here, while the dialog is still open and before exec() returns
    // mrNo.
    emit BeendenAngefordert();
    done(mrNo);
}

}  // namespace lindenhof
