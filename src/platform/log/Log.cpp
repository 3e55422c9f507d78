// Engine log: prints through spdlog and feeds every live capture.
#include "platform/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace cretacea {
namespace {

// Each log line goes first to every live capture and then, if printing is on and the level is high
// enough, to a colored stderr logger. All of this shares one state object without locking, so
// logging and captures belong on a single thread. Captures add themselves to the list when built
// and leave it when destroyed.
struct LogState {
  std::vector<LogCapture*> captures;
  LogLevel printLevel = LogLevel::Info;
  bool printing = true;
  std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::logger& Logger() {
  auto& s = State();
  if (!s.logger) {
    // Created on the first printed line. The "_st" sink does no locking of its own.
    s.logger = spdlog::stderr_color_st("cretacea");
    s.logger->set_pattern("[%l] %v");
    // Lets everything through, as spdlog's default level would drop Debug lines; printLevel alone
    // decides.
    s.logger->set_level(spdlog::level::trace);
  }
  return *s.logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
  // The text is passed as an argument, so braces in it are not parsed as a format.
  if (s.printing && level >= s.printLevel) Logger().log(ToSpd(level), "{}", text);
}

void Log::SetPrintLevel(LogLevel level) { State().printLevel = level; }
void Log::SetPrinting(bool on) { State().printing = on; }

// The list stores the raw address, which is why captures can't be copied.
LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
  auto& c = State().captures;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    // An empty fragment is found in every text, so Errors() counts all lines of its level.
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace cretacea
