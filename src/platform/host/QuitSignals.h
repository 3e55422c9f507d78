// The system's requests to end the game (SIGTERM, SIGINT, SIGHUP) turned into the same quit as closing
// the window: the host sees the request between frames and leaves through pause, save and flush.
#pragma once

namespace cretacea {

class QuitSignals {
 public:
  // Catches the three signals for the rest of the process. The first one only asks for the quit; a
  // second one of the same kind acts as the system's default (ends the process), for a quit that hangs.
  static void Install();
  // True once one of the signals arrived.
  static bool Requested();
  // The signal that asked (0 when none).
  static int Signal();
  // Forgets a request (tests, and a host that starts over).
  static void Clear();
  // "SIGTERM", "SIGINT", "SIGHUP", or the number.
  static const char* Name(int signal);
};

}  // namespace cretacea
