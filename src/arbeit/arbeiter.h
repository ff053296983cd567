// The one way the window side runs a worker thread: a job gets the stop flag the engine
// and the tables understand and a messenger to the window's thread; it is stopped by
// request and joined, so no wait for it is longer than the time between two looks of
// the job at its flag. An answer it sends arrives only while the job has not been given
// up (Verwirf): a stopped search's late answer acts on nothing.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <stop_token>
#include <thread>
#include <utility>

namespace lindenhof {

class TArbeiter {
public:
    // The answers run on the thread of `empfaenger`, which owns the worker.
    explicit TArbeiter(QObject* empfaenger) : empfaenger(empfaenger) {}
    ~TArbeiter() { Stoppe(); }
    TArbeiter(const TArbeiter&) = delete;
    TArbeiter& operator=(const TArbeiter&) = delete;

    // Hands a function of the job to the window's thread.
    class Bote {
    public:
        template <class F>
        void operator()(F f) const {
            QMetaObject::invokeMethod(
                arbeiter->empfaenger,
                [a = arbeiter, nr = nr, f = std::move(f)]() mutable {
                    if (a->nr == nr) f();
                },
                Qt::QueuedConnection);
        }

    private:
        friend class TArbeiter;
        Bote(TArbeiter* a, std::uint64_t n) : arbeiter(a), nr(n) {}
        TArbeiter* arbeiter;
        std::uint64_t nr;
    };

    // Runs job(halt, bote) in a thread of its own once the last job has stopped; `halt`
    // turns true when the job is asked to stop.
    template <class Job>
    void Starte(Job job) {
        Stoppe();
        faden = std::jthread(
            [job = std::move(job), bote = Bote(this, nr)](std::stop_token stopp) mutable {
                std::atomic<bool> halt{false};
                const std::stop_callback wecker(stopp, [&halt] { halt = true; });
                job(std::as_const(halt), bote);
            });
    }
    // Asks the job to stop without waiting for it.
    void SageHalt() { faden.request_stop(); }
    // Asks the job to stop and waits for its end; the answers it sent still arrive.
    void Stoppe() {
        if (!faden.joinable()) return;
        faden.request_stop();
        faden.join();
    }
    // Stops the job and drops every answer it has sent.
    void Verwirf() {
        Stoppe();
        ++nr;
    }

private:
    QObject* empfaenger;
    std::uint64_t nr = 0;  // the job whose answers are welcome; on the window's thread
    std::jthread faden;
};

}  // namespace lindenhof
