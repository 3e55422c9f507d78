// Starting the font engine at the system's font paths and making it the current text engine.
#include "app/SystemFonts.h"

#include "platform/text/TextEngine.h"
#if __has_include("platform/text/FontTextEngine.h")
#include "platform/text/FontTextEngine.h"
#define CRETACEA_HAS_FONT_ENGINE 1
#endif

namespace cretacea {

SystemFonts::SystemFonts() {
#if CRETACEA_HAS_FONT_ENGINE
  // CreateDefault logs why when the base font is not there.
  engine_ = FontTextEngine::CreateDefault();
#endif
  if (engine_) TextEngine::SetCurrent(engine_.get());
}

SystemFonts::~SystemFonts() {
  if (engine_ && &TextEngine::Current() == engine_.get()) TextEngine::SetCurrent(nullptr);
}

}  // namespace cretacea
