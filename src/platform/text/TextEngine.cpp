// The process-wide text engine slot; the fixed metric engine answers when nothing else is set.
#include "platform/text/TextEngine.h"

#include "platform/text/FixedMetricTextEngine.h"

namespace cretacea {
namespace {
TextEngine* gCurrent = nullptr;
uint64_t gGeneration = 0;
}  // namespace

TextEngine& TextEngine::Current() {
  if (gCurrent) return *gCurrent;
  static auto* fixed = new FixedMetricTextEngine();
  return *fixed;
}

void TextEngine::SetCurrent(TextEngine* engine) {
  gCurrent = engine;
  ++gGeneration;
}

uint64_t TextEngine::generation() { return gGeneration; }

}  // namespace cretacea
