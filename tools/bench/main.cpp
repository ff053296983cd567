// Entry of the benchmark program. With the window built in, a QApplication on the
// offscreen platform lets the board painting be measured too.
#include <benchmark/benchmark.h>

#ifdef LINDENHOF_BENCH_GUI
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef LINDENHOF_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
