// Text layout with real fonts after warm-up: a HUD money label and a wrapped 200-character paragraph in
// English, Japanese and Thai (shaping, line breaking and atlas look-ups; nothing new to rasterize).
#include "platform/log/Log.h"
#include "platform/text/FontTextEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// Stand-in for the interface texture registry while its implementation is not on this branch. The
// definitions are weak: the engine's own win as soon as they are linked. Remove this block then.
namespace cretacea {
namespace {
std::vector<UiTexture>& StandInTextures() {
  // Entry 0 is a single opaque white pixel that exists from the first use on, so the first id
  // Create hands out is 1.
  static std::vector<UiTexture> textures(1, UiTexture{1, 1, {255, 255, 255, 255}, 1});
  return textures;
}
}  // namespace
__attribute__((weak)) TextureId UiTextures::Create(int width, int height) {
  UiTexture t;
  t.width = width;
  t.height = height;
  t.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  StandInTextures().push_back(std::move(t));
  // An id is the index in the vector and stays good as the vector grows. A pointer from Get does
  // not: the push_back above may move the textures, so fetch it again after a Create.
  return static_cast<TextureId>(StandInTextures().size() - 1);
}
__attribute__((weak)) UiTexture* UiTextures::Get(TextureId id) {
  return id < StandInTextures().size() ? &StandInTextures()[id] : nullptr;
}
__attribute__((weak)) void UiTextures::Touch(TextureId id) {
  if (UiTexture* t = Get(id)) ++t->revision;
}
__attribute__((weak)) size_t UiTextures::count() { return StandInTextures().size(); }
// Keeps the white entry 0 and drops the rest. Ids given out earlier become invalid, and the next
// Create returns 1 again.
__attribute__((weak)) void UiTextures::Clear() { StandInTextures().resize(1); }
}  // namespace cretacea

namespace cretacea {
namespace {

// Built on the first call and shared by the text benchmarks. A null result is kept as well, so
// without fonts each of them reports an error instead of trying again.
FontTextEngine* Engine() {
  static std::unique_ptr<FontTextEngine> engine = [] {
    Log::SetPrinting(false);
    return FontTextEngine::CreateDefault();
  }();
  return engine.get();
}

// Repeats the sentence until it holds exactly the asked number of code points, cutting the last
// copy where needed. The 88-character English sentence at 200 gives two whole copies and 24
// characters of a third. The sentence must not be empty, or the outer loop would never end.
std::string Repeat(const std::string& sentence, size_t codePoints) {
  std::string out;
  size_t count = 0;
  while (count < codePoints) {
    for (size_t i = 0; i < sentence.size(); ++i) {
      // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point. A
      // three-byte Japanese character therefore counts once.
      const bool starts = (static_cast<unsigned char>(sentence[i]) & 0xC0) != 0x80;
      // Stops only at the start of the next code point, so the last one keeps its continuation
      // bytes and the text stays valid UTF-8.
      if (starts && count == codePoints) break;
      out += sentence[i];
      if (starts) ++count;
    }
  }
  return out;
}

void RunLayout(benchmark::State& state, TextLayoutRequest request) {
  FontTextEngine* engine = Engine();
  if (engine == nullptr) {
    state.SkipWithError("fonts not installed");
    return;
  }
  engine->Layout(request);  // warm-up: glyphs drawn into the atlas
  size_t glyphs = 0;
  for (auto _ : state) {
    TextLayout layout = engine->Layout(request);
    glyphs = layout.glyphs.size();
    // Keeps the compiler from dropping a layout whose result is otherwise barely used.
    benchmark::DoNotOptimize(layout);
  }
  state.counters["glyphs"] = static_cast<double>(glyphs);
}

TextLayoutRequest Money(const std::string& language) {
  TextLayoutRequest r;
  r.runs = {TextRunIn{"", {255, 255, 255, 255}, 0}, TextRunIn{" 1,234,567"}};
  r.fontSize = 36.f;
  r.language = language;
  r.wrap = false;
  return r;
}

TextLayoutRequest Paragraph(const std::string& language, const std::string& sentence) {
  TextLayoutRequest r;
  r.runs = {TextRunIn{Repeat(sentence, 200)}};
  r.fontSize = 28.f;
  r.maxWidth = 480.f;
  r.language = language;
  return r;
}

// The English and Thai sentences end in a space so that repeated copies do not run together; the
// Japanese one needs none.
const std::string kEnglish = "The ferris wheel turns slowly above the busy park while visitors queue for the coaster. ";
const std::string kJapanese = "公園の観覧車はとても高くて、頂上から海が見えます。今日はたくさんのお客さんが来ました。";
const std::string kThai = "สวนสนุกของเรามีเครื่องเล่นใหม่ 3 อย่างและร้านอาหาร 12 ร้านสำหรับนักท่องเที่ยวทุกคน ";

void BM_TextMoneyLabelEnglish(benchmark::State& state) { RunLayout(state, Money("English")); }
void BM_TextMoneyLabelJapanese(benchmark::State& state) { RunLayout(state, Money("Japanese")); }
void BM_TextMoneyLabelThai(benchmark::State& state) { RunLayout(state, Money("Thai")); }
void BM_TextShortLabelEnglish(benchmark::State& state) {
  TextLayoutRequest r;
  r.runs = {TextRunIn{"Upgrade the Roller Coaster: x2"}};  // 30 characters
  r.fontSize = 32.f;
  RunLayout(state, r);
}
void BM_TextParagraphEnglish(benchmark::State& state) { RunLayout(state, Paragraph("English", kEnglish)); }
void BM_TextParagraphJapanese(benchmark::State& state) { RunLayout(state, Paragraph("Japanese", kJapanese)); }
void BM_TextParagraphThai(benchmark::State& state) { RunLayout(state, Paragraph("Thai", kThai)); }
BENCHMARK(BM_TextMoneyLabelEnglish);
BENCHMARK(BM_TextMoneyLabelJapanese);
BENCHMARK(BM_TextMoneyLabelThai);
BENCHMARK(BM_TextShortLabelEnglish);
BENCHMARK(BM_TextParagraphEnglish);
BENCHMARK(BM_TextParagraphJapanese);
BENCHMARK(BM_TextParagraphThai);

}  // namespace
}  // namespace cretacea

BENCHMARK_MAIN();
