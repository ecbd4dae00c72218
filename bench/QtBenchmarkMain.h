#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The entry point of a benchmark that needs widgets: the application object
// lives for the whole run.
#define TRANCHEL_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
