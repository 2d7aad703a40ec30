#pragma once

#include <string>

namespace qv::test {

/// What a long test has done so far. It is printed when the test has failed, and when a sanitizer, an assertion or a
/// time limit ends the process. One at a time.
class Trail {
public:
  explicit Trail(std::string heading);
  ~Trail();

  void note(const std::string& line);

private:
  static void print();

  std::string text_;
  int failuresBefore_;
};

/// The whole number in an environment variable, or `fallback`.
int numberInEnvironment(const char* name, int fallback);

/// $QUORVANE_BREADTH, 1 unless set: the sweep damages that many times fewer places at once, and that many times as
/// many walks are taken.
inline int breadth() {
  return numberInEnvironment("QUORVANE_BREADTH", 1);
}

}  // namespace qv::test
