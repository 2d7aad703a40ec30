/*
 * Leaves the measuring of the widget to a Node script, which gets the encoded reply with 1,000
 * accounts on standard input and returns its figures as JSON on standard output. The figures
 * become rows of the same report as the Qt ones, with the same limit for frames.
 */
#include <fmt/format.h>

#include <QProcess>

#include "bench/Accounts.h"
#include "bench/Benchmarks.h"
#include "core/Json.h"
#include "hosts/native/Conversions.h"

namespace qv::bench {
namespace {

constexpr double DOWNLOAD_LIMIT = 800;

Samples samplesOf(const Value& list) {
  Samples samples;
  for (const auto& item : list.items()) samples.push_back(item.number());
  return samples;
}

}  // namespace

void measureWidget(Report& report) {
  QProcess node;
  // Messages of the script go straight to this program's error stream, which keeps them out of the
  // JSON read below.
  node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  node.start("node", {"bench/widget.mjs"});
  node.write(native::toQt(accountsReply(MANY_ACCOUNTS)));
  // Ends the script's input, so that reading to the end of it can finish.
  node.closeWriteChannel();
  // -1 waits without a time limit.
  node.waitForFinished(-1);
  const auto output = parseJson(node.readAll().toStdString());
  require(node.exitCode() == 0 && output, "the widget could not be measured");
  const Value& figures = *output;

  const double kilobytes = figures["download"].number() / 1000;
  // The limit itself still counts as met: 800,000 bytes are 800 kB.
  report.add("The widget's whole download, gzipped", fmt::format("at most {} kB", DOWNLOAD_LIMIT),
             fmt::format("{:.0f} kB", kilobytes), kilobytes <= DOWNLOAD_LIMIT);
  report.addFrames("A frame while scrolling Totals, Chromium", samplesOf(figures["scrolling"]));
  report.addFrames("A frame while opening a result item, Chromium", samplesOf(figures["opening"]));

  const Value& idle = figures["idle"];
  report.add("Idle on Totals, Chromium", "nothing runs",
             fmt::format("{} wake-ups and {} repaints in {} s", idle["wakeUps"].text(), idle["repaints"].text(),
                         idle["seconds"].text()),
             idle["wakeUps"] == Value(0) && idle["repaints"] == Value(0));
}

}  // namespace qv::bench
