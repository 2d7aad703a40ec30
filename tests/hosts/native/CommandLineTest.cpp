/*
 * Starts the built program as a separate process for each case and checks its exit code and what
 * it prints.
 */
#include <gmock/gmock.h>

#include <QProcess>

namespace qv::native {
namespace {

TEST(CommandLineTest, AnswersOrComplainsInOneLineWithoutADisplay) {
  const struct {
    QStringList arguments;
    QStringList environment;
    int exitCode;
    const char* output;
  } cases[] = {
      {{"--help"}, {}, 0, "--mobile"},
      {{"--version"}, {}, 0, "quorvane 1."},
      {{"--mobil"}, {}, 2, "unknown option '--mobil'"},
      {{}, {"QUORVANE_AUTH_KEY=k"}, 2, "QUORVANE_SERVICE_URL is not set"},
      {{}, {"QUORVANE_SERVICE_URL=http://example.com", "QUORVANE_AUTH_KEY=k"}, 2, "must be an https address"},
      {{"--mobile"}, {"QUORVANE_SERVICE_URL=https://example.com"}, 2, "QUORVANE_AUTH_KEY is not set"},
      {{}, {"QUORVANE_SERVICE_URL=http://localhost:1", "QUORVANE_AUTH_KEY=k"}, 2, "no display"},
  };
  for (const auto& [arguments, environment, exitCode, output] : cases) {
    SCOPED_TRACE(output);
    QProcess client;
    // This replaces the inherited environment, so neither service settings nor a display from the
    // session running the tests reach the program.
    client.setEnvironment(environment + QStringList{"LANG=C.UTF-8"});
    client.start(QUORVANE_PROGRAM, arguments);
    // This also fails if the program could not be started.
    ASSERT_TRUE(client.waitForFinished());
    EXPECT_EQ(client.exitCode(), exitCode);

    const QByteArray errors = client.readAllStandardError();
    // A failure is exactly one line on the error stream, and a success leaves that stream without
    // a line.
    EXPECT_EQ(errors.count('\n'), exitCode == 0 ? 0 : 1);
    EXPECT_THAT((exitCode == 0 ? client.readAllStandardOutput() : errors).toStdString(), testing::HasSubstr(output));
  }
}

}  // namespace
}  // namespace qv::native
