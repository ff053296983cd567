// The running tournament kept across a crash: kept after every turn and before the
// winner dialog, offered again at the first activation after a run that did not end by
// the player's choice, and at the program's end removed or left for the next start.
#include <QCloseEvent>
#include <QTimer>
#include <span>

#include "ablage/sicherung.h"
#include "dialoge/optionenform.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "rules/turnierdatei.h"
#include "rules/verlaufdatei.h"
#include "studie/analysierer.h"
#include "view/meldung.h"

namespace lindenhof {
namespace {

constexpr const char* FortsetzungText = QT_TRANSLATE_NOOP(
    "lindenhof::TMainform", "Das letzte Turnier wurde nicht beendet.\rSoll es fortgesetzt werden?");
constexpr const char* NichtGesichertText =
    QT_TRANSLATE_NOOP("lindenhof::TMainform",
                      "Das laufende Turnier kann nicht gesichert werden.\r\r"
                      "Nach einem Absturz kann es nicht fortgesetzt werden.");

QByteArray AlsBytes(const std::vector<std::uint8_t>& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

std::span<const std::uint8_t> AlsSpanne(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()),
            static_cast<std::size_t>(b.size())};
}

}  // namespace

void TMainform::FormActivate() {
    if (aktiviert || !startbereit) return;
    aktiviert = true;
    if (BieteFortsetzungAn()) {
        if (Optionenform) Optionenform->ErsteOeffnungVorbei();
        return;
    }
    NewGameClick(this);
}

void TMainform::SetzeSicherung(const QString& ordner) {
    sicherung.reset();
    if (!ordner.isEmpty()) sicherung = std::make_unique<TSicherung>(ordner);
}

// A tournament kept by a run that did not end by the player's choice: Ja goes on with
// it as a load would (with its course, where that was kept whole), Nein forgets it, and
// a question left by Escape or closed keeps it for the next start. A file that does not
// load or whose sum does not match is forgotten without a question.
bool TMainform::BieteFortsetzungAn() {
    if (!sicherung) return false;
    const std::optional<QByteArray> inhalt = sicherung->Verwaist();
    if (!inhalt) return false;
    const std::optional<TSicherungDaten> gesichert = DekodiereSicherung(AlsSpanne(*inhalt));
    if (!gesichert) {
        sicherung->Ablehnen();
        return false;
    }
    const TAntwort antwort = ZeigeFrageMittig(this, tr(FortsetzungText), groesse);
    // The program is ending without the player's answer: the file stays for next time.
    if (beendet) return true;
    if (antwort != TAntwort::Ja) {
        if (antwort == TAntwort::Nein)
            sicherung->Ablehnen();
        else
            sicherung->Zurueckstellen();
        return false;
    }
    sicherung->Annehmen();
    LiesGesicherteAnalyse();
    d.Turnier() = gesichert->Turnier;
    if (const auto& kurs = gesichert->Verlauf) {
        d.ZuegeOhneMuehle = kurs->Stellungen.back().ZuegeOhneMuehle;
        verlauf.Vormerken(kurs->Stellungen, kurs->Zuege);
    }
    spiel.NachDemLaden();
    // The board was drawn before the course came back: once more with the last turn's
    // rings, unless the computer's action is already blinking.
    if (d.Blinken == 0) SpielfeldPaint();
    return true;
}

void TMainform::HalteFest(const TTurnier& t, bool mitVerlauf) {
    if (!sicherung || beendet) return;
    const QByteArray inhalt = AlsBytes(KodiereSicherung(t, mitVerlauf ? &verlauf : nullptr));
    if (sicherung->Schreibe(inhalt) || sicherungGemeldet) return;
    // Told once per run, after the rule operation that kept the game has finished.
    sicherungGemeldet = true;
    QTimer::singleShot(0, this, [this] {
        if (!beendet) ZeigeFehlerBox(this, tr(NichtGesichertText));
    });
}

// The end, once: no search goes on; the kept tournament goes only when the player chose
// to end; the settings stay.
void TMainform::RaeumeAuf(bool gewaehlt) {
    if (beendet) return;
    beendet = true;
    gewaehltesEnde = gewaehlt && !sitzungEndet;
    denker->Abbrechen();
    if (!gewaehltesEnde) SichereAnalyse();
    // A game the player leaves by ending the program is kept; one left by a signal or
    // the session's end stays in the kept tournament, to be finished and kept later.
    if (gewaehltesEnde) BehalteLaufende();
    if (analysierer) analysierer->Abbrechen();
    if (sicherung) {
        if (gewaehltesEnde)
            sicherung->Entferne();
        else
            sicherung->Freigeben();
    }
    SpeichereEinstellungen();
}

void TMainform::ProgrammBeenden(bool gewaehlt) {
    RaeumeAuf(gewaehlt);
    if (programmEnde) programmEnde();
}

void TMainform::SitzungEndet() {
    sitzungEndet = true;
}

void TMainform::closeEvent(QCloseEvent* event) {
    RaeumeAuf(true);
    QMainWindow::closeEvent(event);
}

}  // namespace lindenhof
