#pragma once

#include <string>
#include <vector>

namespace qv::bench {

/// Milliseconds on a steady clock.
double wallTime();
/// Milliseconds of processor time that all threads of this process have used.
double cpuTime();

template <class Work>
double cpuTimeOf(Work work) {
  const double start = cpuTime();
  work();
  return cpuTime() - start;
}

using Samples = std::vector<double>;

double percentile(Samples samples, double percent);
inline double median(const Samples& samples) {
  return percentile(samples, 50);
}

/// A figure of a "status" file below /proc, such as "VmRSS" in kB.
double readStatus(const std::string& file, const std::string& field);

/// Ends the run when what is being measured did not happen, so that no figure stands for a failure.
void require(bool condition, const std::string& what);

/// The table of goals, figures and verdicts.
class Report {
public:
  void add(std::string what, std::string goal, std::string figure, bool isMet);
  /// A figure that has no goal of its own.
  void note(std::string what, std::string figure);
  /// A figure that may be `limit` times its baseline at most.
  void addRatio(std::string what, double figure, double baseline, const char* unit, double limit);
  /// The slowest frame decides.
  void addFrames(std::string what, const Samples& frames);

  void print() const;
  bool allMet() const { return allMet_; }

private:
  std::vector<std::vector<std::string>> rows_{{"what", "goal", "figure", "verdict"}};
  bool allMet_ = true;
};

/// "1.25x (50.0 against 40.0 ms)"
std::string describeRatio(double figure, double baseline, const char* unit);

}  // namespace qv::bench
