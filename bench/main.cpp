#include <fmt/format.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <thread>

#include "bench/Benchmarks.h"
#include "hosts/native/QtField.h"

namespace qv::bench {
namespace {

/// The rounds come first, while there is no freed memory for them to grow into unnoticed.
constexpr std::pair<std::string_view, void (*)(Report&)> BENCHMARKS[] = {
    {"rounds", measureRounds}, {"program", measureProgram}, {"decoding", measureDecoding},
    {"list", measureLongList}, {"frames", measureFrames},   {"widget", measureWidget}};

double load() {
  double average = 0;
  getloadavg(&average, 1);
  return average;
}

bool run(const std::vector<std::string_view>& chosen) {
  for (const auto name : chosen) {
    const auto isNamed = [name](const auto& benchmark) { return benchmark.first == name; };
    require(std::ranges::any_of(BENCHMARKS, isNamed), fmt::format("there is no benchmark named '{}'", name));
  }

  Report report;
  double highestLoad = load();
  for (const auto& [name, measure] : BENCHMARKS) {
    if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
    fmt::print(stderr, "Measuring: {}\n", name);
    measure(report);
    highestLoad = std::max(highestLoad, load());
  }
  report.print();
  fmt::print("\n{} processors, load up to {:.1f}\n", std::thread::hardware_concurrency(), highestLoad);
  return report.allMet();
}

}  // namespace
}  // namespace qv::bench

/// Ends with 0 when every goal is met, 1 when one is missed, and 2 when something could not be measured.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", true);
  setenv("QT_SCALE_FACTOR", "2", true);
  const QApplication qt(argc, argv);
  qv::native::installFieldStyle();
  try {
    return qv::bench::run({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "quorvane-bench: {}\n", error.what());
    return 2;
  }
}
