#include "School/Rig/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "Admin/Admin.h"

namespace salita {

using namespace std::chrono_literals;

void WaitFor(const std::string& what, const std::function<bool()>& holds) {
    const auto end = std::chrono::steady_clock::now() + 90s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(5ms);
    }
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ChildSettings& settings) {
    std::ofstream(folder.Path() / "0") << settings.input;
    std::vector<int> streams;
    for (const char* name : {"0", "1", "2"}) {
        streams.push_back(open((folder.Path() / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    }
    auto descriptors = settings.descriptors;
    descriptors.insert({{0, streams[0]}, {1, streams[1]}, {2, streams[2]}});

    std::vector<char*> arguments;
    for (const auto& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    const gid_t group = settings.user ? getpwuid(*settings.user)->pw_gid : 0;  // the child may not look it up
    pid = fork();
    if (pid == 0) {
        // Out of the way first, since one of ours may have a number that the child is to get.
        for (auto& [theirs, ours] : descriptors) ours = fcntl(ours, F_DUPFD_CLOEXEC, 10);
        for (const auto& [theirs, ours] : descriptors) dup2(ours, theirs);
        if (settings.user &&
            (chdir("/") != 0 || setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(*settings.user) != 0)) {
            _exit(126);
        }
        if (settings.largestFile) {
            const rlimit limit{*settings.largestFile, *settings.largestFile};
            // A write that goes beyond fails, rather than end the child.
            if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    for (const int stream : streams) close(stream);
    if (pid < 0) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    if (!status) kill(pid, signal);
}

void ChildProcess::WaitUntilStopped() const {
    siginfo_t stop{};
    if (status || waitid(P_PID, pid, &stop, WSTOPPED | WNOWAIT) != 0 || stop.si_code != CLD_STOPPED) {
        throw std::runtime_error("the program ended instead of stopping");
    }
}

int ChildProcess::Wait() {
    if (int raw = 0; !status && waitpid(pid, &raw, 0) == pid) {
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status.value_or(-1);
}

std::string ChildProcess::WaitForLine(const std::string& text) const {
    std::string rest;
    WaitFor('"' + text + '"', [&] {
        siginfo_t ending{};
        waitid(P_PID, pid, &ending, WEXITED | WNOHANG | WNOWAIT);
        const auto errors = Errors();
        const auto start = errors.find(text), end = errors.find('\n', start);
        if (end == errors.npos && ending.si_pid != 0) throw std::runtime_error("the program ended: " + errors);
        if (end != errors.npos) rest = errors.substr(start + text.size(), end - start - text.size());
        return end != errors.npos;
    });
    return rest;
}

std::string ChildProcess::Output() const {
    return ReadWholeFile(folder.Path() / "1");
}

std::string ChildProcess::Errors() const {
    return ReadWholeFile(folder.Path() / "2");
}

}  // namespace salita
