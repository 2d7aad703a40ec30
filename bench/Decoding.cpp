/*
 * Times the decoding of the same 1,000 accounts from AMF and from JSON, by turns in one loop, and
 * sets the goal that the median for AMF be no higher than that for nlohmann-json.
 */
#include <nlohmann/json.hpp>

#include "amf/Packet.h"
#include "bench/Accounts.h"
#include "bench/Benchmarks.h"
#include "core/Json.h"

namespace qv::bench {

void measureDecoding(Report& report) {
  // An odd number makes the median a real sample: the one at index 20 of 0 to 40.
  constexpr int RUNS = 41;
  const Bytes packet = accountsReply(MANY_ACCOUNTS);
  const std::string text = toJson(accountsEnvelope(MANY_ACCOUNTS));

  // Both build a tree, and free it again.
  Samples amf, json;
  for (int run = 0; run < RUNS; ++run) {
    // Declared outside the timed work, so that the check below uses both results without being
    // timed.
    std::size_t decoded = 0, parsed = 0;
    amf.push_back(cpuTimeOf([&] { decoded = amf::decodeReply(packet).value["programs"].size(); }));
    json.push_back(cpuTimeOf([&] { parsed = nlohmann::json::parse(text)["programs"].size(); }));
    require(decoded == MANY_ACCOUNTS && parsed == MANY_ACCOUNTS, "accounts were lost in decoding");
  }
  report.addRatio("Decoding 1,000 accounts, against nlohmann-json", median(amf), median(json), "ms", 1);
}

}  // namespace qv::bench
