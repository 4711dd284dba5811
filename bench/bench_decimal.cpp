/*
 * Times the decimal type's arithmetic, comparison and conversions one operation at a time, plus
 * one loop that chains them as a hit does. Operands are built before each timed loop, and results
 * go through DoNotOptimize so that the work is not dropped.
 */
#include "engine/Decimal.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Decimal;

// The damage pipeline's shape: a few percentage cuts of a life-sized number per hit.
void DecimalDamagePipeline(benchmark::State& state) {
    const Decimal damage = *Decimal::Parse("1250.5");
    const Decimal defend = Decimal::FromFloat(12.5f);
    const Decimal hundred(100);
    Decimal life = *Decimal::Parse("100000");
    for (auto _ : state) {
        Decimal d = damage;
        // Both cuts come from the full damage, not from what the first leaves: 1250.5 - 156.3125 -
        // 87.535 = 1006.6525.
        d -= damage * defend / hundred;
        d -= damage * 7 / hundred;
        life -= d;
        // Life lasts 99 hits and goes negative on the 100th, so this parse is timed about once in
        // a hundred iterations.
        if (life.IsNegative()) life = *Decimal::Parse("100000");
        benchmark::DoNotOptimize(life);
    }
}
BENCHMARK(DecimalDamagePipeline);

void DecimalAdd(benchmark::State& state) {
    Decimal sum;
    const Decimal step = *Decimal::Parse("0.1");
    for (auto _ : state) {
        sum += step;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DecimalAdd);

void DecimalDivideInexact(benchmark::State& state) {
    // 2/3 has no finite decimal form, so the quotient cannot be exact.
    const Decimal a(2), b(3);
    for (auto _ : state) benchmark::DoNotOptimize(a / b);
}
BENCHMARK(DecimalDivideInexact);

void DecimalCompare(benchmark::State& state) {
    const Decimal a = *Decimal::Parse("187.575"), b(200);
    for (auto _ : state) benchmark::DoNotOptimize(a < b);
}
BENCHMARK(DecimalCompare);

void DecimalFromFloat(benchmark::State& state) {
    float f = 0.02f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decimal::FromFloat(f));
        // A new input for each conversion.
        f += 0.001f;
    }
}
BENCHMARK(DecimalFromFloat);

void DecimalToString(benchmark::State& state) {
    const Decimal d = *Decimal::Parse("-1234567.8901");
    for (auto _ : state) benchmark::DoNotOptimize(d.ToString());
}
BENCHMARK(DecimalToString);

void DecimalTruncateToInt(benchmark::State& state) {
    const Decimal d = *Decimal::Parse("187.575");
    for (auto _ : state) benchmark::DoNotOptimize(d.ToInt32());
}
BENCHMARK(DecimalTruncateToInt);

}  // namespace
