/*
 * Measures the installed client from outside, as a process on a private Xvfb display that talks to
 * a demo server in this process. A first run of the client and of an empty window records how each
 * screen looks at rest. Later launches are timed until the same pixels appear again, and their
 * peak memory is read while they still run. Last, a resting client is watched for threads that
 * wake up.
 */
#include <fmt/format.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <filesystem>

#include "bench/Accounts.h"
#include "bench/Benchmarks.h"
#include "client/objects/QVCookie.h"
#include "core/Strings.h"
#include "demo/server/DemoServer.h"
#include "hosts/native/Stores.h"

namespace qv::bench {
namespace {

// Odd, so that the median is one of the launches.
constexpr int LAUNCHES = 21;
// Milliseconds, both for the start of Xvfb and for a picture to appear.
constexpr int PATIENCE = 20'000;
/// Longer than the client takes to fetch the logos and to save them, which it does once.
constexpr int FIRST_RUN_TIME = 13'000;
constexpr int SETTLING_TIME = 2000;
constexpr int IDLE_TIME = 5000;

/// A process that ends with this object, and with this program.
class Child : public QProcess {
public:
  Child(const QString& program, const QStringList& arguments, const QStringList& environment = {}) {
    setEnvironment(environment);
    // Runs in the child before it executes the program. The kernel then sends SIGTERM when the
    // parent dies, even if the destructor below never runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    require(waitForStarted(), "cannot start " + program.toStdString());
  }
  ~Child() override {
    terminate();
    waitForFinished();
  }

  // VmHWM is the highest resident size so far, in kB, so a late reading still includes an earlier
  // peak.
  double peakMegabytes() const { return readStatus(fmt::format("/proc/{}/status", processId()), "VmHWM") / 1000; }

  /// How often any of its threads has run so far. Without running, it can neither paint nor serve a timer.
  double wakeUps() const {
    // A context switch is counted when a thread gives up the processor or is taken off it, so an
    // unchanged sum over the threads means that none of them has run and stopped in between.
    double count = 0;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", processId()))) {
      for (const char* field : {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"}) {
        count += readStatus(thread.path() / "status", field);
      }
    }
    return count;
  }
};

/// An X server whose pixels lie in a file, so that a program is watched from outside.
class Display {
public:
  Display() {
    // With "-displayfd 1" the server picks a free display and writes its number to standard output
    // once it is ready, so this line also tells that clients may connect.
    require(server_.waitForReadyRead(PATIENCE), "Xvfb did not start");
    // "7" and a line break become ":7".
    name = ':' + server_.readLine().trimmed();
    require(file_.open(QFile::ReadOnly), "Xvfb has no frame buffer");
    // The file starts with a header, so the pixels are taken from its end: 800 * 600 * 4 =
    // 1,920,000 bytes. The view lies on the mapped file and changes as the server draws.
    pixels = QByteArrayView(file_.map(0, file_.size()), file_.size()).last(800 * 600 * 4);
  }

  void waitUntilItShows(const QByteArray& picture) const {
    // Looks again about every 250 microseconds, which bounds how finely a launch can be timed.
    for (const double start = wallTime(); pixels != picture; QThread::usleep(250)) {
      require(wallTime() < start + PATIENCE, "the screen does not come to show what it did before");
    }
  }

  QString name;
  QByteArrayView pixels;

private:
  // The order of these members matters: the server needs the folder's path, and the file exists
  // only once the server runs. Destruction goes the other way, so the server ends before its
  // folder is removed.
  QTemporaryDir folder_;
  Child server_{"Xvfb",
                {"-displayfd", "1", "-screen", "0", "800x600x24", "-noreset", "-nocursor", "-fbdir", folder_.path()}};
  QFile file_{folder_.filePath("Xvfb_screen0")};
};

// One of the two programs compared, with the screen to wait for and a sample of time and memory
// for each timed launch.
struct Contender {
  QString program;
  QByteArray picture;  ///< The screen once the program has come to rest.
  Samples times, peaks;
};

}  // namespace

void measureProgram(Report& report) {
  demo::DemoService service;
  // Atomic because the server calls the handler from threads of its own.
  std::atomic<int> listsSent = 0;
  const demo::HttpServer server([&](const demo::Request& request) {
    listsSent += contains(request.body, ACCOUNTS_METHOD);
    return service.answer(request);
  });

  // The demo user, who has once ticked "Remember me".
  const QTemporaryDir home;
  native::DirectoryStore files(home.filePath("quorvane"));
  native::PropsStore(files).write(
      Value::record({{QVCookie::SKIP_WELCOME, true}, {QVCookie::AUTO_LOGIN_VALUE, service.grantAutoLogin()}}));

  const Display display;
  // A copy, since the view itself follows the screen.
  const QByteArray blank = display.pixels.toByteArray();
  // Replaces the inherited environment instead of adding to it, so settings of the user who runs
  // the benchmark do not reach the programs.
  const QStringList environment{"DISPLAY=" + display.name,
                                "LANG=C.UTF-8",
                                "HOME=" + home.path(),
                                "XDG_DATA_HOME=" + home.path(),
                                "XDG_RUNTIME_DIR=" + home.path(),
                                "QUORVANE_SERVICE_URL=" + QString::fromStdString(server.address()),
                                "QUORVANE_AUTH_KEY=" + QString::fromStdString(service.authKey())};

  const QDir programs(QCoreApplication::applicationDirPath());
  Contender client{programs.filePath("quorvane")}, empty{programs.filePath("empty-window")};
  for (auto* contender : {&client, &empty}) {
    const Child child(contender->program, {}, environment);
    QThread::msleep(contender == &client ? FIRST_RUN_TIME : SETTLING_TIME);
    contender->picture = display.pixels.toByteArray();
    // A blank picture would match before the window appears, and make each launch look instant.
    require(contender->picture != blank, contender->program.toStdString() + " shows nothing");
  }

  // By turns, so that both meet the same weather.
  for (int launch = 0; launch < LAUNCHES; ++launch) {
    for (auto* contender : {&client, &empty}) {
      // The window of the launch before must be gone first, or its picture could end the timing at
      // once.
      display.waitUntilItShows(blank);
      const double start = wallTime();
      const Child child(contender->program, {}, environment);
      display.waitUntilItShows(contender->picture);
      contender->times.push_back(wallTime() - start);
      contender->peaks.push_back(child.peakMegabytes());
    }
  }
  // The first run fetches the list as well, so 21 timed launches that all reach Totals make at
  // least 22 calls.
  require(listsSent > LAUNCHES, "a launch did not lead to Totals");

  report.addRatio("Launch to Totals, against an empty window", median(client.times), median(empty.times), "ms", 2);
  report.addRatio("Memory at launch, against an empty window", median(client.peaks), median(empty.peaks), "MB", 1.5);

  const Child resting(client.program, {}, environment);
  display.waitUntilItShows(client.picture);
  // Lets the work that follows the first full picture end before the count begins.
  QThread::msleep(SETTLING_TIME);
  const double before = resting.wakeUps();
  QThread::msleep(IDLE_TIME);
  const double wakeUps = resting.wakeUps() - before;
  report.add("Idle on Totals, Qt", "nothing runs", fmt::format("{} wake-ups in {} s", wakeUps, IDLE_TIME / 1000),
             wakeUps == 0);
}

}  // namespace qv::bench
