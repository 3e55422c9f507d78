// The interface's text drawn in the system's fonts for as long as this lives (the window and the
// screenshot); where the fonts are missing, or the engine is built without its font engine, labels keep
// the fixed-metric stand-in.
#pragma once

#include <memory>

namespace cretacea {

class TextEngine;

class SystemFonts {
 public:
  SystemFonts();
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  // Whether the system's fonts are in use.
  bool active() const { return engine_ != nullptr; }

 private:
  std::unique_ptr<TextEngine> engine_;
};

}  // namespace cretacea
