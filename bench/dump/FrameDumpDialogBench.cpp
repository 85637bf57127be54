// Opening the frame display on the largest frame: construction, dump and first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "CFrameDump.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

namespace {

void BM_FrameDumpDialog_LargestFrame(benchmark::State& state) {
    FrameDefinition def;
    def.m_networkLayer = Other;
    def.m_headers.m_payload.m_length = std::to_string(kLargestFrameLength - 14);
    def.m_headers.m_payload.ConvertToBytes();
    for (auto _ : state) {
        CFrameDump dialog(def, StandardErrorSink(), nullptr);
        dialog.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FrameDumpDialog_LargestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
