/*
 * Runs the tests under one QApplication; the environment is set before it is built, because it
 * picks its platform plugin then.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "hosts/native/QtField.h"

/// What the system's font library keeps until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", true);
  setenv("TZ", "UTC", true);

  const QApplication qt(argc, argv);
  qv::native::installFieldStyle();
  // Zero stops the blinking, so a caret looks the same whenever a picture is taken.
  QApplication::setCursorFlashTime(0);
  return RUN_ALL_TESTS();
}
