/*
 * Supplies the clocks, statistics and report that the benchmarks share. A benchmark collects
 * samples, reduces them to a median or percentile and adds a row to the Report, which remembers
 * whether a goal was missed and prints the rows as one table. Failed measurements throw instead of
 * adding a row.
 */
#include "bench/Measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace qv::bench {
namespace {

constexpr double FRAME_LIMIT = 16;

// 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
double millisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

double wallTime() {
  return millisecondsOn(CLOCK_MONOTONIC);
}

double cpuTime() {
  return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

// Takes its samples by value because it sorts them. The result is the nearest measured sample,
// without interpolation: of 21 samples, 95 percent picks index 20 * 0.95 = 19, and 100 percent the
// last.
double percentile(Samples samples, double percent) {
  require(!samples.empty(), "nothing was measured");
  std::sort(samples.begin(), samples.end());
  return samples[std::lround((samples.size() - 1) * percent / 100)];
}

double readStatus(const std::string& file, const std::string& field) {
  std::ifstream status(file);
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a field from matching a longer name that starts the same. stod() skips the
    // blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
    if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1));
  }
  throw std::runtime_error(file + " does not tell " + field);
}

void require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

std::string describeRatio(double figure, double baseline, const char* unit) {
  return fmt::format("{:.2f}x ({:.1f} against {:.1f} {})", figure / baseline, figure, baseline, unit);
}

void Report::add(std::string what, std::string goal, std::string figure, bool isMet) {
  rows_.push_back({std::move(what), std::move(goal), std::move(figure), isMet ? "met" : "MISSED"});
  // One missed goal keeps this false for the rest of the run.
  allMet_ &= isMet;
}

void Report::note(std::string what, std::string figure) {
  rows_.push_back({std::move(what), "", std::move(figure), ""});
}

void Report::addRatio(std::string what, double figure, double baseline, const char* unit, double limit) {
  add(std::move(what), fmt::format("at most {}x", limit), describeRatio(figure, baseline, unit),
      figure <= limit * baseline);
}

void Report::addFrames(std::string what, const Samples& frames) {
  const double worst = percentile(frames, 100);
  add(std::move(what), fmt::format("within {} ms", FRAME_LIMIT),
      fmt::format("median {:.1f}, 95% {:.1f}, worst {:.1f} ms of {}", median(frames), percentile(frames, 95), worst,
                  frames.size()),
      worst <= FRAME_LIMIT);
}

void Report::print() const {
  // rows_ starts with the heading row, so front() exists even when nothing was added, and it sets
  // the number of columns.
  std::vector<std::size_t> widths(rows_.front().size());
  for (const auto& row : rows_) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      widths[column] = std::max(widths[column], row[column].size());
    }
  }
  for (const auto& row : rows_) {
    for (std::size_t column = 0; column < row.size(); ++column) fmt::print("| {:{}} ", row[column], widths[column]);
    fmt::print("|\n");
    if (&row != &rows_.front()) continue;
    // Fills an empty text with dashes, two more than the column's width for the blanks around a
    // cell.
    for (const auto width : widths) fmt::print("|{:-<{}}", "", width + 2);
    fmt::print("|\n");
  }
}

}  // namespace qv::bench
