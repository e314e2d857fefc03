// Cost of one tick of the screen animation, each kind of frame with the repaint it asks
// for, beside the floor: filling and copying the same 300 x 200 pixels with memset/memcpy.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Random.h"
#include "ui/Unit1.h"

namespace {

constexpr size_t PictureBytes = 300 * 200 * 4;

// Hands out the same draws on every tick, so each benchmark repeats one kind of frame.
class Script : public RandomSource {
public:
    std::vector<int32_t> values;
    size_t next = 0;
    int32_t Next(int32_t n) override {
        if (values.empty()) return 0;
        int32_t v = values[next++ % values.size()];
        return v < n ? v : n - 1;
    }
};
Script script;

struct Frame {
    const char* name;
    int32_t frameBefore;  // odd: the tick draws a blank frame
    int32_t reactionTicks;
    int32_t creditHidden;
    std::vector<int32_t> draws;
    bool gentle = false;  // the screen without its flashing fields
};

const Frame Frames[] = {
    {"blank", 1, 0, 1, {}},
    {"picture", 0, 0, 1, {1}},
    {"zoom", 0, 0, 1, {0, 0, 15, 15, 15, 15}},
    {"blank+overlay(row 0)", 1, 2, 1, {0}},
    {"blank+overlay(row 6, four texts)", 1, 2, 1, {6}},
    {"blank+credit", 1, 0, 0, {}},
    {"gentle picture", 0, 0, 1, {1}, true},
    {"gentle zoom", 0, 0, 1, {0, 0, 15, 15, 15, 15}, true},
    {"gentle blank+press mark", 1, 2, 1, {14}, true},
};

// With paint, the tick runs as the timer delivers it, presented as its handler returns; the
// loop then turns, so a present left for later would be counted too. Without, the handler
// is called straight, as the game's tests do.
void Tick(benchmark::State& state, const Frame* f, bool paint) {
    script.values = f->draws;
    script.next = 0;
    for (auto _ : state) {
        FrameCount = f->frameBefore;
        ReactionTicks = f->reactionTicks;  // never reaches 0, so no picture is loaded
        CreditHidden = f->creditHidden;
        GentleMode = f->gentle;
        if (paint) {
            Form1->Timer1->Tick();
            QCoreApplication::processEvents();
        } else {
            Form1->Timer1Timer(Form1->Timer1);
        }
    }
}

void FloorFillAndCopy(benchmark::State& state) {
    std::vector<unsigned char> screen(PictureBytes), back(PictureBytes, 0x80);
    for (auto _ : state) {
        std::memset(screen.data(), 0, PictureBytes);
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), back.data(), PictureBytes);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

// Passes everything on to the reporter the library's flags ask for (--benchmark_format) and
// keeps the median of each benchmark for the table printed after a console report.
class Reporter : public benchmark::BenchmarkReporter {
public:
    Reporter() : inner_(benchmark::CreateDefaultDisplayReporter()) {}
    bool console() const { return dynamic_cast<benchmark::ConsoleReporter*>(inner_.get()) != nullptr; }
    std::vector<std::string> order;
    std::map<std::string, double> medianMicros, medianCpuMicros;
    bool ReportContext(const Context& context) override { return inner_->ReportContext(context); }
    void Finalize() override { inner_->Finalize(); }
    void ReportRuns(const std::vector<Run>& runs) override {
        inner_->ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            const std::string name = r.run_name.function_name;
            if (!medianMicros.count(name)) order.push_back(name);
            const double toMicros =
                benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) / benchmark::GetTimeUnitMultiplier(r.time_unit);
            medianMicros[name] = r.GetAdjustedRealTime() * toMicros;
            medianCpuMicros[name] = r.GetAdjustedCPUTime() * toMicros;
        }
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> inner_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    SetExeNameOverride(PORONEKA_ASSETS_DIR "poroneka");
    Application = new TApplication();
    Application->Initialize();
    Application->SetTitle("ぽろねか");
    Form1 = new TForm1();
    Form1->Timer1->SetEnabled(false);  // the benchmark delivers the ticks
    Form1->bak1->Picture.LoadFromFile(AssetPath("\\cg\\title.bmp"));
    Form1->bak2->Picture.LoadFromFile(AssetPath("\\cg\\title.bmp"));
    Form1->Show();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    SetRandomSource(&script);

    // Medians of nine runs each, so one slow run on a shared machine does not decide.
    auto setUp = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(9)->DisplayAggregatesOnly(true)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
    };
    const std::string floorName = "floor: memset+memcpy 300x200x4";
    setUp(benchmark::RegisterBenchmark(floorName.c_str(), FloorFillAndCopy));
    for (const Frame& f : Frames) {
        setUp(benchmark::RegisterBenchmark((std::string("tick ") + f.name).c_str(), Tick, &f, true));
        setUp(benchmark::RegisterBenchmark((std::string("tick ") + f.name + ", handler only").c_str(), Tick, &f, false));
    }

    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool table = reporter.console();

    // Wall time is what the player waits; CPU time is steadier on a busy machine.
    const double floor = reporter.medianMicros.count(floorName) ? reporter.medianMicros[floorName] : 0;
    const double floorCpu = reporter.medianCpuMicros.count(floorName) ? reporter.medianCpuMicros[floorName] : 0;
    if (table) std::printf("\n%-52s %10s %8s %10s %8s\n", "median of 9 runs", "wall us", "x floor", "CPU us", "x floor");
    for (const std::string& name : table ? reporter.order : std::vector<std::string>()) {
        const double us = reporter.medianMicros[name], cpu = reporter.medianCpuMicros[name];
        std::printf("%-52s %10.1f %8.1f %10.1f %8.1f\n", name.c_str(), us, floor > 0 ? us / floor : 0.0, cpu,
                    floorCpu > 0 ? cpu / floorCpu : 0.0);
    }
    if (table) std::printf("goals: a tick under 100 us and within 10x the floor\n");

    SetRandomSource(nullptr);
    delete Form1;
    Form1 = nullptr;
    delete Application;
    Application = nullptr;
    benchmark::Shutdown();
    return 0;
}
