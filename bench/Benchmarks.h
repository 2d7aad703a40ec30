#pragma once

#include "bench/Measure.h"

namespace qv::bench {

/// The installed program on an X server of its own: its launch, and its rest afterwards.
void measureProgram(Report& report);
/// The widget in Chromium: its download, its frames and its rest.
void measureWidget(Report& report);

// The client on the Qt host inside this process, which must have a QApplication.
void measureRounds(Report& report);
void measureLongList(Report& report);
void measureFrames(Report& report);

void measureDecoding(Report& report);

}  // namespace qv::bench
