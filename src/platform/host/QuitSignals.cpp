// Signal handlers that only record the request: all the quitting is done by the host between frames.
#include "platform/host/QuitSignals.h"

#include <csignal>
#include <initializer_list>

#include <signal.h>

namespace cretacea {
namespace {

volatile std::sig_atomic_t gSignal = 0;

extern "C" void OnQuitSignal(int signal) { gSignal = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Back to the default at the first delivery: a second signal ends a quit that hangs.
  action.sa_flags = SA_RESETHAND;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

bool QuitSignals::Requested() { return gSignal != 0; }

int QuitSignals::Signal() { return static_cast<int>(gSignal); }

void QuitSignals::Clear() { gSignal = 0; }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace cretacea
