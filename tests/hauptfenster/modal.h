// Answering modal windows from inside their own event loop, so that no widget test
// waits on a box.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace lindenhof {

// Answers the next modal window that opens (a dialog or a message box) from inside
// its own event loop, so that no test waits on a box.
class ModalAntwort {
public:
    explicit ModalAntwort(std::function<void(QWidget*)> antwort) : antwort(std::move(antwort)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Pruefe(); });
        timer.start(10);
    }
    int anzahl = 0;  // modal windows answered

private:
    // An answered window closes at once, so a window seen again is a new opening.
    void Pruefe() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++anzahl;
            antwort(modal);
        }
    }
    std::function<void(QWidget*)> antwort;
    QTimer timer;
};

inline bool KlickeKnopf(QWidget* fenster, const QString& text) {
    for (auto* knopf : fenster->findChildren<QPushButton*>()) {
        if (knopf->text() == text) {
            knopf->click();
            return true;
        }
    }
    return false;
}

// Clicks the button with the given caption; a window without it is closed, so the test
// fails instead of hanging.
inline std::function<void(QWidget*)> Klicke(const QString& text) {
    return [text](QWidget* fenster) {
        if (!KlickeKnopf(fenster, text)) {
            ADD_FAILURE() << "no button " << text.toStdString();
            fenster->close();
        }
    };
}

}  // namespace lindenhof
