// A program started by a window test or benchmark (the X server, the game, the X tools), stopped and
// reaped when its handle goes, whatever way the test ends.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace cretacea::testing {

// The full path of a program on PATH, or empty.
inline std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t from = 0;
  while (from <= dirs.size()) {
    const size_t to = std::min(dirs.find(':', from), dirs.size());
    const std::string candidate = dirs.substr(from, to - from) + "/" + name;
    if (to > from && access(candidate.c_str(), X_OK) == 0) return candidate;
    from = to + 1;
  }
  return {};
}

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  // Starts the program `argv[0]` (a path) with the environment plus `env` ("NAME=value", replacing a
  // variable of that name); its output goes to `logPath` (or nowhere). `keepFd` stays open in it.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
             const std::string& logPath = {}, int keepFd = -1) {
    if (argv.empty() || pid_ > 0) return false;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      bool replaced = false;
      for (const std::string& mine : env) replaced = replaced || mine.substr(0, mine.find('=')) == name;
      if (!replaced) environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string log = logPath.empty() ? "/dev/null" : logPath;

    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      // In the child only calls that are safe after fork, then the program.
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
      }
      const int in = open("/dev/null", O_RDONLY);
      if (in >= 0) dup2(in, 0);
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
      setpgid(0, 0);  // its own group, so a stop reaches what it starts
      execve(args[0], args.data(), envp.data());
      _exit(127);
    }
    pid_ = pid;
    return true;
  }

  bool running() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    if (r == pid_) exitStatus_ = status;
    pid_ = -1;
    return false;
  }

  // Asks the program to end, waits up to `graceSeconds`, then kills it; reaps it either way.
  void Stop(double graceSeconds = 3.0) {
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(graceSeconds);
    while (running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (pid_ > 0) {
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
      int status = 0;
      if (waitpid(pid_, &status, 0) == pid_) exitStatus_ = status;
      pid_ = -1;
    }
  }

  pid_t pid() const { return pid_; }
  int exitStatus() const { return exitStatus_; }

 private:
  pid_t pid_ = -1;
  int exitStatus_ = -1;
};

// Runs a command line through the shell and gives back what it wrote on its standard output.
inline bool Capture(const std::string& command, std::vector<uint8_t>& out) {
  out.clear();
  FILE* p = popen(command.c_str(), "r");
  if (!p) return false;
  uint8_t buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.insert(out.end(), buffer, buffer + n);
  const int status = pclose(p);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace cretacea::testing
