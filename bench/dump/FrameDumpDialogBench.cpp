// Opening the frame display on a 1 MiB frame: construction, dump and first paint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "CFrameDump.h"
#include "FrameDefinition.h"

namespace {

void BM_FrameDumpDialog_1MiB(benchmark::State& state) {
    FrameDefinition def;
    def.m_networkLayer = Other;
    def.m_headers.m_payload.m_length = "1048576";
    def.m_headers.m_payload.ConvertToBytes();
    for (auto _ : state) {
        CFrameDump dialog(def, nullptr);
        dialog.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FrameDumpDialog_1MiB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
