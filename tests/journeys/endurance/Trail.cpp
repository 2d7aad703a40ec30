#include "Trail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "core/Value.h"

// The sanitizers end the process by a signal, so that the trail gets its last word. An application lives for a moment
// here, and a smaller store of freed memory saves much paging.
extern "C" const char* __asan_default_options() {
  return "abort_on_error=1:quarantine_size_mb=64";
}

extern "C" const char* __ubsan_default_options() {
  return "abort_on_error=1:print_stacktrace=1";
}

namespace qv::test {
namespace {

/// Seconds of real time after which a single step counts as hanging.
constexpr unsigned STEP_LIMIT = 120;

const std::string* running = nullptr;  // A signal handler has no other way to it.

int failureCount() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

}  // namespace

Trail::Trail(std::string heading) : failuresBefore_(failureCount()) {
  running = &text_;
  note(heading);
  for (const int fatal : {SIGABRT, SIGALRM}) {
    std::signal(fatal, [](int signal) {
      print();
      _exit(128 + signal);
    });
  }
}

Trail::~Trail() {
  alarm(0);
  if (failureCount() > failuresBefore_ || std::uncaught_exceptions() > 0) print();
  running = nullptr;
}

void Trail::note(const std::string& line) {
  text_ += line + "\n";
  alarm(STEP_LIMIT);
}

void Trail::print() {
  if (running) std::ignore = write(STDERR_FILENO, running->data(), running->size());
}

int numberInEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? Value(text).integer(fallback) : fallback;
}

}  // namespace qv::test
