#include <cstdio>
#include <cstdlib>

#include "Checks.h"

// The build names the check: one program for each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto broken = qv::fuzz::FUZZ_CHECK({data, data + size});
  if (broken.empty()) return 0;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(broken.size()), broken.data());
  std::abort();
}
