/*
 * Runs the fuzz checks over stored seeds as ordinary tests, one test for each check and its
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Checks.h"

namespace qv::fuzz {
namespace {

/// Checks every seed of the folder whole, and cut off at every length.
void replay(const char* folder, std::string_view (*check)(const Bytes&)) {
  // Counted so that an empty folder fails instead of passing unchecked.
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CORPUS) / folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    // A seed of 3 bytes is checked at lengths 3, 2 and 1; empty input is not.
    for (Bytes data(std::istreambuf_iterator<char>(file), {}); !data.empty(); data.pop_back()) {
      ASSERT_EQ(check(data), "") << entry.path() << ", the first " << data.size() << " bytes";
    }
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

TEST(Corpus, Packets) {
  replay("packet", checkPacket);
}

TEST(Corpus, StoredValues) {
  replay("stored", checkStored);
}

TEST(Corpus, RichText) {
  replay("richtext", checkRichText);
}

}  // namespace
}  // namespace qv::fuzz
