#pragma once
// What every benchmark program starts from: the toolkit offscreen and a headless table in the
// test services; `ready` is handed the table before the benchmarks run.
#include "tests/bench/HeadlessGame.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

inline int Bench_Main(int argc, char** argv, const std::function<void(HeadlessTable&)>& ready = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HeadlessTable table;
    if (ready) ready(table);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
