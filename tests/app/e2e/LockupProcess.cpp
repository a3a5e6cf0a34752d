/*
 * Starts the game executable for the tests, either waiting for it and collecting its standard
 * output or leaving it running. Both ways go through Spawn, which discards standard error and
 * connects standard output to a descriptor that the caller supplies and still has to close.
 */
#include "tests/app/e2e/LockupProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

// The pointers refer into storage, which must outlive the result and stay unchanged. The null
// pointer at the end marks where the list stops.
std::vector<char*> Argv(std::vector<std::string>& storage) {
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

pid_t Spawn(const std::string& executable, const std::vector<std::string>& arguments, int outFd) {
    std::vector<std::string> storage{executable};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Argv(storage);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int status = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly instead of setting errno; the actions are
    // released first so that the throw does not leak them.
    if (status != 0) throw std::runtime_error("cannot start lockup");
    return pid;
}

}  // namespace

ProcessResult RunLockup(const std::vector<std::string>& arguments) {
    return RunLockupAt(LOCKUP_EXECUTABLE, arguments);
}

std::filesystem::path LockupExecutable() {
    return LOCKUP_EXECUTABLE;
}

ProcessResult RunLockupAt(const std::filesystem::path& executable,
                          const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = Spawn(executable.string(), arguments, pipeFds[1]);
    // The parent's copy of the write end must be closed, or the loop below would never see the end
    // of the output.
    close(pipeFds[1]);

    ProcessResult result;
    char buffer[4096];
    // Output is drained before waiting: a child that fills the pipe blocks until someone reads, so
    // waiting first could hang both sides.
    for (ssize_t read = 0; (read = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0;) {
        result.out.append(buffer, static_cast<std::size_t>(read));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Returns at once; the caller has to end the process and reap it with waitpid. The child has its
// own duplicate of the descriptor, so closing it here does not affect it.
pid_t StartLockup(const std::vector<std::string>& arguments) {
    const int devNull = open("/dev/null", O_WRONLY);
    const pid_t pid = Spawn(LOCKUP_EXECUTABLE, arguments, devNull);
    close(devNull);
    return pid;
}

}  // namespace testing_support
