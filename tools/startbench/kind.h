// What every child of the start benchmark reports: the monotonic time at which its
// main window and first dialog were on the screen, its peak resident memory then, and the size of
// the window the dialog belongs to, framed. The child then ends at once.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace startbench {

inline long long JetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// VmHWM of /proc/self/status: the peak resident set in KiB.
inline long SpitzeKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char zeile[256];
    long kib = -1;
    while (std::fgets(zeile, sizeof zeile, f))
        if (std::strncmp(zeile, "VmHWM:", 6) == 0) kib = std::strtol(zeile + 6, nullptr, 10);
    std::fclose(f);
    return kib;
}

// Reports when the main window and the first dialog are both on the screen: each has
// been painted, and the event loop has run once more, so that the painted pixels have
// been handed to the display. With nachlauf_ms the child lives on that long after the
// report, so that what the program does after its first frame gets done (the
// benchmark's warm-up run, which leaves the picture cache behind).
class TZiel : public QObject {
public:
    explicit TZiel(int nachlauf_ms = 0) : nachlauf(nachlauf_ms) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || gemeldet || !o->isWidgetType()) return false;
        const QWidget* fenster = static_cast<QWidget*>(o)->window();
        if (auto* d = qobject_cast<const QDialog*>(fenster))
            dialog = d;
        else
            hauptfensterGemalt = true;
        if (dialog && hauptfensterGemalt) {
            gemeldet = true;
            QTimer::singleShot(0, [this] { Melde(); });
        }
        return false;
    }

private:
    void Melde() const {
        const QWidget* fenster = dialog->parentWidget() ? dialog->parentWidget()->window() : dialog;
        const QSize g = fenster->frameGeometry().size();
        std::printf("%lld %ld %d %d\n", JetztNs(), SpitzeKiB(), g.width(), g.height());
        std::fflush(stdout);
        if (nachlauf <= 0) std::_Exit(0);
        QTimer::singleShot(nachlauf, [] { std::_Exit(0); });
    }

    int nachlauf;
    const QDialog* dialog = nullptr;
    bool hauptfensterGemalt = false;
    bool gemeldet = false;
};

}  // namespace startbench
