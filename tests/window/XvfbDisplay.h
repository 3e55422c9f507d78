// A virtual X display for the window tests and benchmarks: Xvfb on a display number it picks itself
// (so runs side by side never meet), one screen of the given size, closed when the handle goes; plus
// the grab of its screen (xwd) and real X input (xdotool).
#pragma once

#include "window/ChildProcess.h"
#include "window/XwdDecode.h"

#include <poll.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace cretacea::testing {

class XvfbDisplay {
 public:
  static constexpr int kStartMilliseconds = 10000;

  // Starts the server; see ok() and error().
  XvfbDisplay(int width, int height) {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
      error_ = "Xvfb is not installed";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      error_ = "no pipe";
      return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const bool started = server_.Start({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                        "-nolisten", "tcp"},
                                       {}, {}, fds[1]);
    close(fds[1]);
    if (!started) {
      close(fds[0]);
      error_ = "Xvfb could not be started";
      return;
    }
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, kStartMilliseconds) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      error_ = "Xvfb did not start";
      server_.Stop(1.0);
      return;
    }
    name_ = ":" + number;
  }

  bool ok() const { return !name_.empty(); }
  const std::string& error() const { return error_; }
  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }

  // The whole screen as it is now.
  std::optional<PixelBuffer> Grab(std::string* error = nullptr) const {
    std::vector<uint8_t> bytes;
    if (!Capture("xwd -root -silent -display " + name_ + " 2>/dev/null", bytes)) {
      if (error) *error = "xwd failed";
      return std::nullopt;
    }
    return DecodeXwd(bytes, error);
  }

  // Runs xdotool with these arguments on this display; what it printed.
  bool Xdotool(const std::string& args, std::string* output = nullptr) const {
    std::vector<uint8_t> bytes;
    const bool ok = Capture("DISPLAY=" + name_ + " xdotool " + args + " 2>/dev/null", bytes);
    if (output) output->assign(bytes.begin(), bytes.end());
    return ok;
  }

 private:
  ChildProcess server_;
  std::string name_;
  std::string error_;
};

}  // namespace cretacea::testing
