// How long a user waits for the program's first window, beside a bare dialog built the same way: each is a
// fresh process (this program started again with a flag) timed from its spawn to the first expose of its
// first window; program_ms and floor_us are those times, x_floor their ratio. The same from the start of main
// (main_ms, bare_main_ms) leaves out the loading of the libraries and the static registrations, which the two
// share, and shows what the start-up itself does before the window shows. The pairs alternate which goes
// first, so that a disturbance of the machine falls on both; the figures are the medians of eight pairs.
// Expected: x_floor within 1.5 (about 1.2 offscreen, with main_ms about 2 x bare_main_ms: the name on the
// backdrop needs its fonts). Without a display it runs offscreen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "core/screens/startup.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--first-window=";
constexpr int kPairs = 8;

int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t g_mainStart = 0;

// The child's watch: at the first expose of any window, the start of main and that moment go to the parent,
// and the child ends there, before anything else of the start-up runs.
class FirstExpose : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose) {
            if (auto* w = qobject_cast<QWindow*>(o); w && w->isExposed()) {
                const std::string line =
                    std::to_string(g_mainStart) + " " + std::to_string(MonotonicNs()) + "\n";
                (void)!write(STDOUT_FILENO, line.data(), line.size());
                _exit(0);
            }
        }
        return QObject::eventFilter(o, e);
    }
};

void WatchFirstExpose() { QCoreApplication::instance()->installEventFilter(new FirstExpose); }

int RunChild(const std::string& which, int argc, char** argv) {
    g_mainStart = MonotonicNs();
    qAddPreRoutine(WatchFirstExpose);
    if (which == "program") return kv::Main(argc, argv);
    QApplication app(argc, argv);
    QDialog bare;
    bare.show();
    return QApplication::exec();
}

std::string g_self;

// Milliseconds to a child's first window, from its spawn and from the start of its main.
struct FirstWindow {
    double fromSpawn = -1, fromMain = -1;
};

// Starts this program as a child showing `which` and times its first window (negative times when the child
// gave none).
FirstWindow TimeFirstWindow(const char* which) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // What a child says on its way (the platform's notes) is no part of the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string flag = std::string(kChildFlag) + which;
    char* args[] = {g_self.data(), const_cast<char*>(flag.c_str()), nullptr};
    pid_t pid = 0;
    const int64_t start = MonotonicNs();
    const int spawned = posix_spawn(&pid, g_self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[64];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    close(out[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    char* rest = nullptr;
    const int64_t mainStart = std::strtoll(text.c_str(), &rest, 10);
    const int64_t exposed = std::strtoll(rest, nullptr, 10);
    if (mainStart <= 0 || exposed < mainStart) return {};
    return {static_cast<double>(exposed - start) / 1e6, static_cast<double>(exposed - mainStart) / 1e6};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_FirstWindowAgainstBareDialog(benchmark::State& state) {
    std::vector<double> program, bare, programMain, bareMain;
    for (auto _ : state) {
        const bool programFirst = program.size() % 2 == 0;
        const FirstWindow a = TimeFirstWindow(programFirst ? "program" : "dialog");
        const FirstWindow b = TimeFirstWindow(programFirst ? "dialog" : "program");
        const FirstWindow& p = programFirst ? a : b;
        const FirstWindow& d = programFirst ? b : a;
        if (p.fromMain < 0 || d.fromMain < 0) {
            state.SkipWithError("a child showed no window");
            return;
        }
        program.push_back(p.fromSpawn);
        bare.push_back(d.fromSpawn);
        programMain.push_back(p.fromMain);
        bareMain.push_back(d.fromMain);
        state.SetIterationTime(p.fromSpawn / 1e3);
    }
    state.counters["program_ms"] = Median(program);
    state.counters["main_ms"] = Median(programMain);
    state.counters["bare_main_ms"] = Median(bareMain);
    kv::bench::ReportAgainstFloor(state, Median(program) / 1e3, Median(bare) / 1e3);
}

BENCHMARK(BM_FirstWindowAgainstBareDialog)
    ->Iterations(kPairs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
        return RunChild(argv[1] + std::strlen(kChildFlag), 1, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The children read and write no configuration of the user's.
    char scratch[] = "/tmp/kv-startup-bench-XXXXXX";
    if (mkdtemp(scratch)) qputenv("XDG_CONFIG_HOME", scratch);
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    g_self = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir(scratch).removeRecursively();
    return 0;
}
