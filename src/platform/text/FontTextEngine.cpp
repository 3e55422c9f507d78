// Layout with real fonts: text is split into items of one font and script, each item is shaped, the
// paragraph is broken into lines at the breaker's opportunities and the glyphs are placed from the atlas.
#include "platform/text/FontTextEngine.h"

#include "platform/log/Log.h"
#include "platform/text/FontChain.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cretacea {
namespace {

constexpr char32_t kObject = 0xFFFC;  // stands for an inline sprite in the code point string
// QuantizedPixelSize clamps to this range, so a font size of 0.3, which rounds to 0, still draws
// at 1 px.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 256;  // larger text scales the 256 px glyphs up

enum class Primary { Latin, Thai, Cjk };

// One row of kLanguages. The name must match the request's language exactly, case included;
// cjkFace is the second index into cjk_.
struct LanguageShaping {
  const char* name;
  const char* bcp47;
  Primary primary;
  int cjkFace;
};

// The text table's languages: the font that leads the chain, the CJK face for any ideographs, and the
// language tag for HarfBuzz (locale forms such as Polish accents or Japanese punctuation).
constexpr LanguageShaping kLanguages[] = {
    {"English", "en", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Chinese", "zh-Hans", Primary::Cjk, FontTextEngine::kCjkChinese},
    {"Dutch", "nl", Primary::Latin, FontTextEngine::kCjkChinese},
    {"French", "fr", Primary::Latin, FontTextEngine::kCjkChinese},
    {"German", "de", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Italian", "it", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Japanese", "ja", Primary::Cjk, FontTextEngine::kCjkJapanese},
    {"Korean", "ko", Primary::Cjk, FontTextEngine::kCjkKorean},
    {"Polish", "pl", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Portuguese", "pt", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Russian", "ru", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Spanish", "es", Primary::Latin, FontTextEngine::kCjkChinese},
    {"Thai", "th", Primary::Thai, FontTextEngine::kCjkChinese},
    {"Vietnamese", "vi", Primary::Latin, FontTextEngine::kCjkChinese},
};

// Scripts that say nothing about their surroundings, such as those of spaces and digits. Shape
// replaces them with the script of neighbouring text.
bool Weak(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN || s == HB_SCRIPT_INVALID;
}

// Japanese mixes kanji and kana in every word: shaping them as one item keeps the items long.
hb_script_t ItemScript(char32_t c) {
  const hb_script_t s = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  // Shape hands this value on to HarfBuzz, so kana and bopomofo are shaped with the Han script
  // tag, not just grouped with it.
  if (s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA || s == HB_SCRIPT_BOPOMOFO) return HB_SCRIPT_HAN;
  return s;
}

// The override folder is tried file by file, so it may hold only some of the fonts. The system
// path is returned without a check; callers test whether it exists.
std::filesystem::path FindFont(const char* name, const char* systemDir) {
  if (const char* dir = std::getenv(FontTextEngine::kFontDirVariable); dir != nullptr && *dir != '\0') {
    std::filesystem::path p = std::filesystem::path(dir) / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::filesystem::path(systemDir) / name;
}

}  // namespace

// Owns the FreeType handle, null when FreeType didn't start. library_ is declared before faces_,
// so the faces are destroyed first, while the library is still alive.
struct FontTextEngine::Library {
  FT_Library ft = nullptr;
  ~Library() {
    if (ft != nullptr) FT_Done_FreeType(ft);
  }
};

// A resolved language, held by pointer in languages_. ChainFor uses its address as a cache key, so
// an entry must not be moved or replaced while chains_ refers to it.
struct FontTextEngine::Language {
  std::string name;
  hb_language_t hb = HB_LANGUAGE_INVALID;
  Primary primary = Primary::Latin;
  int cjkFace = kCjkChinese;
};

// A shaped glyph on its way from Shape to placement. Advance and offsets are in design units until
// Layout scales them to pixels. In sprite, -1 means text, -3 a sprite still to be filled in, and 0
// or more the sprite itself.
struct FontTextEngine::Glyph {
  FontFace* face = nullptr;
  uint32_t id = 0;
  uint32_t cluster = 0;  // index of its first code point in the text
  float advance = 0.f;
  float xOffset = 0.f;
  float yOffset = 0.f;
  int run = 0;
  int sprite = -1;
  bool missing = false;
};

// Working storage kept between calls so the vectors reuse their capacity. Layout and RenderEmoji
// share the one HarfBuzz buffer, so calls on the same engine must not overlap.
struct FontTextEngine::Scratch {
  std::u32string text;
  std::vector<int> runOf;       // per code point
  // Also -2 for a sprite's object character, which goes through no font.
  std::vector<int> fontOf;      // per code point: index in the chain, -1 for none
  std::vector<hb_script_t> scriptOf;
  std::vector<float> advance;   // per code point: its cluster's advance on the cluster's first one
  // Indexed from the paragraph's start, unlike the per code point vectors above, which are indexed
  // from the start of the text.
  std::vector<uint8_t> breaks;
  std::vector<Glyph> glyphs;
  struct Line {
    // The range includes trailing spaces, but width leaves them out.
    size_t begin, end;             // code points
    // Lines wrapped from one paragraph share this glyph range; placement picks out a line's own
    // glyphs by cluster.
    size_t glyphBegin, glyphEnd;   // its paragraph's glyphs
    float width;
  };
  std::vector<Line> lines;
  hb_buffer_t* buffer = nullptr;
  ~Scratch() {
    if (buffer != nullptr) hb_buffer_destroy(buffer);
  }
};

FontTextEngine::FontFiles FontTextEngine::DefaultFiles() {
  constexpr const char* kTrueType = "/usr/share/fonts/truetype/noto";
  constexpr const char* kOpenType = "/usr/share/fonts/opentype/noto";
  FontFiles f;
  f.regular = FindFont("NotoSans-Regular.ttf", kTrueType);
  f.bold = FindFont("NotoSans-Bold.ttf", kTrueType);
  f.thaiRegular = FindFont("NotoSansThai-Regular.ttf", kTrueType);
  f.thaiBold = FindFont("NotoSansThai-Bold.ttf", kTrueType);
  f.cjkRegular = FindFont("NotoSansCJK-Regular.ttc", kOpenType);
  f.cjkBold = FindFont("NotoSansCJK-Bold.ttc", kOpenType);
  f.emoji = FindFont("NotoColorEmoji.ttf", kTrueType);
  return f;
}

// Existence is tested ahead of construction so the log can tell a font that isn't installed from
// one that FreeType or HarfBuzz couldn't open.
std::unique_ptr<FontTextEngine> FontTextEngine::CreateDefault() {
  const FontFiles files = DefaultFiles();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(files.regular, ec)) {
    Log::Warning("Text: base font {} not found (install fonts-noto-core or set {}); keeping the fixed metric text",
                 files.regular.string(), kFontDirVariable);
    return nullptr;
  }
  auto engine = std::make_unique<FontTextEngine>(files);
  if (!engine->Available()) {
    Log::Warning("Text: base font {} could not be opened; keeping the fixed metric text", files.regular.string());
    return nullptr;
  }
  return engine;
}

// Failure is not thrown: if FreeType or the base font doesn't open, the constructor returns early,
// regular_ stays null and Available() reports it. The other fonts are optional and simply stay
// null.
FontTextEngine::FontTextEngine(const FontFiles& files)
    : library_(std::make_unique<Library>()),
      atlas_(std::make_unique<GlyphAtlas>()),
      breaker_(std::make_unique<LineBreaker>()),
      scratch_(std::make_unique<Scratch>()) {
  if (FT_Init_FreeType(&library_->ft) != 0) {
    library_->ft = nullptr;
    Log::Error("Text: FreeType could not start");
    return;
  }
  scratch_->buffer = hb_buffer_create();
  regular_ = Open(files.regular, 0);
  if (regular_ == nullptr) return;
  bold_ = Open(files.bold, 0);
  thaiRegular_ = Open(files.thaiRegular, 0);
  thaiBold_ = Open(files.thaiBold, 0);
  // Each constant serves both as the face index inside the collection file and as the column in
  // cjk_, so the values must follow the order of faces in the file.
  for (int face : {kCjkJapanese, kCjkKorean, kCjkChinese}) {
    cjk_[0][face] = Open(files.cjkRegular, face);
    cjk_[1][face] = Open(files.cjkBold, face);
  }
  emoji_ = Open(files.emoji, 0);
  if (emoji_ != nullptr && !emoji_->color()) {
    Log::Warning("Text: {} has no colour strike; emoji are drawn as outlines", files.emoji.string());
  }
  std::string absent;
  // Only regular weights are reported, because ChainFor replaces an absent bold face with its
  // regular one. The face at index 0 stands for the whole CJK collection.
  for (const auto& [file, face] : {std::pair{&files.thaiRegular, thaiRegular_}, std::pair{&files.cjkRegular, cjk_[0][0]},
                                   std::pair{&files.emoji, emoji_}}) {
    if (face == nullptr) absent += (absent.empty() ? "" : ", ") + file->filename().string();
  }
  if (!absent.empty()) Log::Warning("Text: fonts not found: {}; their characters show as missing", absent);
}

// Defined here, where Library, Scratch and the other types held by unique_ptr are complete; the
// header only declares them.
FontTextEngine::~FontTextEngine() = default;

bool FontTextEngine::Available() const { return regular_ != nullptr; }

// Returns a borrowed pointer; faces_ keeps ownership. It stays valid as the vector grows, since
// only the unique_ptrs move. A null result means the font is left out.
FontFace* FontTextEngine::Open(const std::filesystem::path& file, int index) {
  if (file.empty() || library_->ft == nullptr) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  // The id is the position the face will take in faces_, so a file that fails to open uses up no
  // id.
  auto face = FontFace::Open(library_->ft, file, index, static_cast<int>(faces_.size()));
  if (face == nullptr) return nullptr;
  faces_.push_back(std::move(face));
  return faces_.back().get();
}

int FontTextEngine::QuantizedPixelSize(float fontSize) {
  // Written as a negation so that NaN is caught along with zero and negative sizes.
  if (!(fontSize > 0.f)) return kMinPixelSize;
  // The inner min keeps huge or infinite sizes within what lround and int can hold. 15.6 gives 16
  // and 400 gives 256.
  return std::clamp(static_cast<int>(std::lround(std::min(fontSize, 1e6f))), kMinPixelSize, kMaxPixelSize);
}

// Resolves a name once and caches it. Unknown names are cached too, with English shaping, so the
// warning appears once per name rather than on each layout.
const FontTextEngine::Language& FontTextEngine::FindLanguage(const std::string& name) {
  auto it = languages_.find(name);
  if (it != languages_.end()) return *it->second;
  const LanguageShaping* shaping = &kLanguages[0];
  bool known = false;
  for (const LanguageShaping& s : kLanguages) {
    if (name == s.name) {
      shaping = &s;
      known = true;
    }
  }
  if (!known) Log::Warning("Text: unknown language \"{}\"; laid out as English", name);
  auto lang = std::make_unique<Language>();
  lang->name = name;
  lang->hb = hb_language_from_string(shaping->bcp47, -1);
  lang->primary = shaping->primary;
  lang->cjkFace = shaping->cjkFace;
  return *languages_.emplace(name, std::move(lang)).first->second;
}

// Builds the font order for a language and weight on first use. Bold falls back per script: with
// no bold Thai file, bold text mixes bold Latin with regular Thai.
const FontChain& FontTextEngine::ChainFor(const Language& language, bool bold) {
  auto key = std::make_pair(&language, bold);
  auto it = chains_.find(key);
  if (it != chains_.end()) return *it->second;
  const int b = bold ? 1 : 0;
  FontFace* latin = bold && bold_ != nullptr ? bold_ : regular_;
  FontFace* thai = bold && thaiBold_ != nullptr ? thaiBold_ : thaiRegular_;
  FontFace* cjk = cjk_[b][language.cjkFace] != nullptr ? cjk_[b][language.cjkFace] : cjk_[0][language.cjkFace];
  std::vector<FontFace*> order;
  switch (language.primary) {
    case Primary::Latin: order = {latin, thai, cjk, emoji_}; break;
    case Primary::Thai: order = {thai, latin, cjk, emoji_}; break;
    case Primary::Cjk: order = {cjk, latin, thai, emoji_}; break;
  }
  // Absent fonts drop out here. Layout checks Available() first, so latin is non-null and the list
  // keeps at least one face for primary().
  std::erase(order, nullptr);
  return *chains_.emplace(key, std::make_unique<FontChain>(std::move(order))).first->second;
}

// Shapes one paragraph, the code points [begin, end), and appends its glyphs to the scratch list
// in design units. The per code point vectors must already have the text's size.
void FontTextEngine::Shape(const Language& language, const FontChain& chain, size_t begin, size_t end) {
  Scratch& s = *scratch_;
  // Fonts by coverage, and scripts with neutral characters (spaces, digits, punctuation, marks)
  // joining the script around them.
  int previous = -1;
  hb_script_t strong = HB_SCRIPT_INVALID;
  for (size_t i = begin; i < end; ++i) {
    const char32_t c = s.text[i];
    if (c == kObject) {
      s.fontOf[i] = -2;
      // The font choice after a sprite starts afresh instead of leaning on the text before it.
      previous = -1;
    } else {
      s.fontOf[i] = chain.Pick(c, previous);
      previous = s.fontOf[i];
    }
    const hb_script_t script = ItemScript(c);
    if (!Weak(script)) strong = script;
    // A neutral character takes the last strong script before it. Those ahead of the first strong
    // one stay INVALID for now: in "12 abc" that is the digits and the space.
    s.scriptOf[i] = Weak(script) ? strong : script;
  }
  // The first strong script also covers the neutral characters before it, so "12 abc" becomes one
  // Latin item if one font covers it. A paragraph with only neutral characters, such as "123", is
  // shaped as Latin.
  hb_script_t fill = HB_SCRIPT_LATIN;
  for (size_t i = begin; i < end; ++i) {
    if (s.scriptOf[i] != HB_SCRIPT_INVALID) {
      fill = s.scriptOf[i];
      break;
    }
  }
  for (size_t i = begin; i < end && s.scriptOf[i] == HB_SCRIPT_INVALID; ++i) s.scriptOf[i] = fill;

  for (size_t itemBegin = begin; itemBegin < end;) {
    size_t itemEnd = itemBegin + 1;
    const int font = s.fontOf[itemBegin];
    // Sprites aren't merged, so two in a row yield two glyphs.
    if (font != -2) {
      // Runs only colour the text: shaping goes across them (kerning, marks in another colour).
      while (itemEnd < end && s.fontOf[itemEnd] == font && s.scriptOf[itemEnd] == s.scriptOf[itemBegin]) {
        ++itemEnd;
      }
    }
    if (font == -2) {
      Glyph g;
      g.cluster = static_cast<uint32_t>(itemBegin);
      g.run = s.runOf[itemBegin];
      g.sprite = -3;  // filled in by Layout from the run
      s.glyphs.push_back(g);
    } else {
      // Characters no font covers go to the primary face, so they still get a glyph and an
      // advance; glyph id 0 then marks them as missing.
      FontFace& face = font >= 0 ? chain.at(font) : chain.primary();
      hb_buffer_t* buf = s.buffer;
      hb_buffer_clear_contents(buf);
      // HarfBuzz gets the whole paragraph as context and the item as an offset and length, so
      // shaping at an item's edge can see its neighbours. Clusters therefore count from the
      // paragraph's start, and begin is added back below: cluster 5 in a paragraph starting at 20
      // is code point 25.
      hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(s.text.data() + begin), static_cast<int>(end - begin),
                          static_cast<unsigned int>(itemBegin - begin), static_cast<int>(itemEnd - itemBegin));
      const hb_script_t script = s.scriptOf[itemBegin];
      hb_direction_t dir = hb_script_get_horizontal_direction(script);
      // HarfBuzz gives no direction for scripts written either way, yet shaping needs one.
      if (dir == HB_DIRECTION_INVALID) dir = HB_DIRECTION_LTR;
      hb_buffer_set_direction(buf, dir);
      hb_buffer_set_script(buf, script);
      hb_buffer_set_language(buf, language.hb);
      hb_shape(face.hbFont(), buf, nullptr, 0);
      unsigned int count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
      for (unsigned int k = 0; k < count; ++k) {
        Glyph g;
        g.face = &face;
        g.id = info[k].codepoint;
        g.cluster = static_cast<uint32_t>(begin + info[k].cluster);
        // Design units here; Layout scales them to pixels.
        g.advance = static_cast<float>(pos[k].x_advance);
        g.xOffset = static_cast<float>(pos[k].x_offset);
        g.yOffset = static_cast<float>(pos[k].y_offset);
        // The cluster's first code point decides the colour: a ligature of "f" in run 0 and "i" in
        // run 1 is drawn wholly in run 0's colour.
        g.run = s.runOf[g.cluster];
        g.missing = g.id == 0;
        s.glyphs.push_back(g);
      }
    }
    itemBegin = itemEnd;
  }
}

TextLayout FontTextEngine::Layout(const TextLayoutRequest& request) {
  TextLayout out;
  if (!Available() || !(request.fontSize > 0.f) || !std::isfinite(request.fontSize)) return out;
  atlas_->Revalidate();
  const Language& language = FindLanguage(request.language);
  const FontChain& chain = ChainFor(language, request.bold);
  Scratch& s = *scratch_;

  const float size = request.fontSize;
  const int pixelSize = QuantizedPixelSize(size);
  // Makes up for the rounded glyph size when quads are placed: size 15.5 draws 16 px glyphs at
  // 0.96875, and size 512 draws 256 px glyphs at 2.
  const float drawScale = size / static_cast<float>(pixelSize);
  const FontFace& primary = chain.primary();
  const float ascent = primary.ascender() * size;
  const float descent = -primary.descender() * size;
  const float natural = ascent + descent + primary.lineGap() * size;
  const float spacing = request.lineSpacing > 0.f && std::isfinite(request.lineSpacing) ? request.lineSpacing : 1.f;
  out.lineHeight = natural * spacing;

  // The runs as one code point string; a sprite is one object character.
  s.text.clear();
  s.runOf.clear();
  for (size_t r = 0; r < request.runs.size(); ++r) {
    if (request.runs[r].sprite >= 0) {
      s.text.push_back(kObject);
    } else {
      Utf8::Append(request.runs[r].text, s.text);
    }
    // Resizing fills only the code points just appended, so they get run r and an empty run leaves
    // no trace.
    s.runOf.resize(s.text.size(), static_cast<int>(r));
  }
  // Carriage returns drop out; tabs read as spaces.
  size_t w = 0;
  // Compacts in place: w never passes i, so no unread character is overwritten. Text and runOf
  // must move together.
  for (size_t i = 0; i < s.text.size(); ++i) {
    char32_t c = s.text[i];
    if (c == U'\r') continue;
    if (c == U'\t') c = U' ';
    // An object character typed in the text is replaced, so from here on each kObject belongs to a
    // sprite run. Shape and the sprite lookup below rely on that.
    if (c == kObject && request.runs[static_cast<size_t>(s.runOf[i])].sprite < 0) c = Utf8::kReplacement;
    s.text[w] = c;
    s.runOf[w] = s.runOf[i];
    ++w;
  }
  s.text.resize(w);
  s.runOf.resize(w);
  const size_t n = s.text.size();
  s.fontOf.assign(n, -1);
  s.scriptOf.assign(n, HB_SCRIPT_INVALID);
  s.advance.assign(n, 0.f);
  s.glyphs.clear();
  s.lines.clear();

  const bool wrapping = request.wrap && request.maxWidth > 0.f;
  // One pass per paragraph. The newline is neither shaped nor part of a line. Empty text still
  // gives one line, and "a\n" gives two, the second empty.
  for (size_t begin = 0;;) {
    size_t end = begin;
    while (end < n && s.text[end] != U'\n') ++end;
    const size_t glyphBegin = s.glyphs.size();
    Shape(language, chain, begin, end);
    for (size_t g = glyphBegin; g < s.glyphs.size(); ++g) {
      Glyph& glyph = s.glyphs[g];
      if (glyph.sprite == -3) {
        glyph.sprite = request.runs[static_cast<size_t>(glyph.run)].sprite;
        glyph.advance = size;
      } else {
        // For example, at size 20 with 1000 units per em, an advance of 500 becomes 10 pixels.
        const float unit = size / static_cast<float>(glyph.face->unitsPerEm());
        glyph.advance *= unit;
        glyph.xOffset *= unit;
        glyph.yOffset *= unit;
      }
      // Glyphs of one cluster add up on its first code point and the rest stay at 0, so line
      // widths can be summed over code points.
      s.advance[glyph.cluster] += glyph.advance;
    }
    const size_t glyphEnd = s.glyphs.size();
    auto addLine = [&](size_t from, size_t to) {
      size_t trimmed = to;
      while (trimmed > from && LineBreaker::IsSpace(s.text[trimmed - 1])) --trimmed;
      float width = 0.f;
      for (size_t i = from; i < trimmed; ++i) width += s.advance[i];
      s.lines.push_back(Scratch::Line{from, to, glyphBegin, glyphEnd, width});
    };

    if (wrapping) {
      breaker_->FindBreaks(std::u32string_view(s.text).substr(begin, end - begin), s.breaks);
      size_t start = begin;
      size_t lastBreak = 0;  // 0: none on this line yet (a break is never at a line's start)
      float width = 0.f;
      for (size_t i = begin; i < end;) {
        if (i > start && s.breaks[i - begin] != 0) lastBreak = i;
        const float adv = s.advance[i];
        // Spaces may hang past the edge, and code points without an advance, such as the later
        // ones of a cluster, can't start a new line. The i > start test puts at least one
        // character on a line, however narrow it is. The 0.01 absorbs float rounding.
        if (i > start && adv > 0.f && !LineBreaker::IsSpace(s.text[i]) && width + adv > request.maxWidth + 0.01f) {
          // Back to the last break opportunity; a word wider than the line breaks between characters.
          const size_t cut = lastBreak > start ? lastBreak : i;
          addLine(start, cut);
          start = cut;
          lastBreak = 0;
          width = 0.f;
          // The characters between the cut and i move to the new line, so their width is counted
          // again; then i is retried. With 10 px characters and a 50 px limit, "aaa bbb" overflows
          // at the second b, is cut at 4 after the space, and resumes with width 10.
          for (size_t k = start; k < i; ++k) width += s.advance[k];
          continue;
        }
        width += adv;
        ++i;
      }
      addLine(start, end);
    } else {
      addLine(begin, end);
    }
    if (end >= n) break;
    begin = end + 1;
  }

  for (const Scratch::Line& line : s.lines) {
    out.lineWidths.push_back(line.width);
    out.width = std::max(out.width, line.width);
  }
  out.height = out.lineHeight * static_cast<float>(s.lines.size());

  // Placement: glyph origins on whole pixels so coverage maps one texel to one pixel.
  const float box = request.maxWidth > 0.f ? request.maxWidth : out.width;
  // Splits the extra line height evenly above and below the text. With ascent 16, descent 4 and
  // line height 30 it is 5, which puts the first baseline at 21.
  const float halfLeading = (out.lineHeight - (ascent + descent)) * 0.5f;
  const float spriteTop = (ascent - descent) * 0.5f + size * 0.5f;  // a square centred on the text's middle
  for (size_t li = 0; li < s.lines.size(); ++li) {
    const Scratch::Line& line = s.lines[li];
    float x = 0.f;
    if (request.align == TextAlign::Center) x = (box - line.width) * 0.5f;
    if (request.align == TextAlign::Right) x = box - line.width;
    const float baseline = std::round(out.lineHeight * static_cast<float>(li) + halfLeading + ascent);
    for (size_t gi = line.glyphBegin; gi < line.glyphEnd; ++gi) {
      const Glyph& g = s.glyphs[gi];
      if (g.cluster < line.begin || g.cluster >= line.end) continue;
      const Rgba8 color = request.runs[static_cast<size_t>(g.run)].color;
      if (g.sprite >= 0) {
        PlacedGlyph p;
        p.min = Vec2(std::round(x), baseline - spriteTop);
        p.max = p.min + Vec2(size, size);
        p.color = color;
        p.run = g.run;
        p.sprite = g.sprite;
        out.glyphs.push_back(p);
        x += g.advance;
        continue;
      }
      if (g.missing) ++out.missing;
      const AtlasGlyph& a = atlas_->Get(*g.face, g.id, pixelSize);
      if (!a.empty()) {
        PlacedGlyph p;
        // Only the drawn position is rounded; x keeps its fraction so errors don't build up.
        // Advances of 7.4 give origins 0, 7, 15 and 22.
        const float ox = std::round(x + g.xOffset);
        const float oy = baseline - std::round(g.yOffset);
        p.min = Vec2(ox + static_cast<float>(a.left) * drawScale, oy - static_cast<float>(a.top) * drawScale);
        p.max = p.min + Vec2(static_cast<float>(a.width) * drawScale, static_cast<float>(a.height) * drawScale);
        p.uvMin = a.uvMin;
        p.uvMax = a.uvMax;
        p.texture = a.texture;
        p.color = color;
        p.colorGlyph = a.color;
        p.run = g.run;
        p.missing = g.missing;
        out.glyphs.push_back(p);
      }
      // Glyphs without an image, such as spaces, add no quad but still move the pen.
      x += g.advance;
    }
  }
  atlas_->Commit();
  return out;
}

// Shapes the string with the emoji font alone, outside the atlas and the font chains. The outputs
// are cleared first, so a false return leaves an empty image.
bool FontTextEngine::RenderEmoji(std::string_view utf8, int pixelSize, int& width, int& height,
                                 std::vector<uint8_t>& rgba) {
  width = height = 0;
  rgba.clear();
  if (emoji_ == nullptr || !emoji_->color() || pixelSize <= 0 || utf8.empty()) return false;
  hb_buffer_t* buf = scratch_->buffer;
  hb_buffer_clear_contents(buf);
  hb_buffer_add_utf8(buf, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  // The cleared buffer has no direction, script or language, so they are derived from the text
  // before shaping.
  hb_buffer_guess_segment_properties(buf);
  hb_shape(emoji_->hbFont(), buf, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);

  // Compose the glyphs at the strike size, then scale the whole picture once.
  struct Piece {
    GlyphBitmap bitmap;
    int x;
  };
  std::vector<Piece> pieces;
  // Converts design units to pixels of the strike, the size at which the pieces are composed.
  const float unit = static_cast<float>(emoji_->strikeSize()) / static_cast<float>(emoji_->unitsPerEm());
  float pen = 0.f;
  int minX = 0, maxX = 0, minTop = 0, maxBottom = 0;
  bool any = false;
  for (unsigned int k = 0; k < count; ++k) {
    if (info[k].codepoint == 0) {
      Log::Warning("Text: the emoji font has no glyph for \"{}\"", utf8);
      return false;
    }
    Piece piece;
    if (emoji_->RasterizeStrike(info[k].codepoint, piece.bitmap) && piece.bitmap.width > 0) {
      piece.x = static_cast<int>(std::lround(pen + static_cast<float>(pos[k].x_offset) * unit)) + piece.bitmap.left;
      const int top = -piece.bitmap.top;
      // The first piece sets the bounds; starting from the zeros would stretch the picture to
      // include the origin.
      if (!any) {
        minX = piece.x, maxX = piece.x + piece.bitmap.width, minTop = top, maxBottom = top + piece.bitmap.height;
      }
      minX = std::min(minX, piece.x);
      maxX = std::max(maxX, piece.x + piece.bitmap.width);
      minTop = std::min(minTop, top);
      maxBottom = std::max(maxBottom, top + piece.bitmap.height);
      any = true;
      pieces.push_back(std::move(piece));
    }
    pen += static_cast<float>(pos[k].x_advance) * unit;
  }
  // With no pieces the bounds are still zero, and the canvas height is a divisor below.
  if (!any) return false;
  GlyphBitmap canvas;
  canvas.color = true;
  canvas.width = maxX - minX;
  canvas.height = maxBottom - minTop;
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height * 4, 0);
  for (const Piece& piece : pieces) {
    const int ox = piece.x - minX;
    const int oy = -piece.bitmap.top - minTop;
    for (int y = 0; y < piece.bitmap.height; ++y) {
      for (int x = 0; x < piece.bitmap.width; ++x) {
        const uint8_t* src = &piece.bitmap.pixels[(static_cast<size_t>(y) * piece.bitmap.width + x) * 4];
        uint8_t* dst = &canvas.pixels[(static_cast<size_t>(oy + y) * canvas.width + ox + x) * 4];
        // Premultiplied source-over blending, with 127 added to round. A source value of 128 at
        // alpha 128 over 200 gives 128 + 100 = 228. The sum fits a byte as long as no colour
        // exceeds its alpha.
        const int inv = 255 - src[3];
        for (int c = 0; c < 4; ++c) dst[c] = static_cast<uint8_t>(src[c] + (dst[c] * inv + 127) / 255);
      }
    }
  }
  const float scale = static_cast<float>(pixelSize) / static_cast<float>(canvas.height);
  // The width follows the height's scale: a 136 by 128 canvas at 32 px becomes 34 wide. Very
  // narrow pictures keep at least one column.
  const int outWidth = std::max(1, static_cast<int>(std::lround(canvas.width * scale)));
  const GlyphBitmap scaled = canvas.Resampled(outWidth, pixelSize, scale);
  width = scaled.width;
  height = scaled.height;
  rgba.resize(scaled.pixels.size());
  for (size_t i = 0; i + 3 < scaled.pixels.size(); i += 4) {
    const int a = scaled.pixels[i + 3];
    for (int c = 0; c < 3; ++c) {
      // Divides the alpha back out for the straight-alpha result: 64 at alpha 128 becomes 127.
      // Zero alpha would divide by zero, and the cap covers a colour slightly above its alpha
      // after scaling.
      rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255, scaled.pixels[i + c] * 255 / a));
    }
    rgba[i + 3] = static_cast<uint8_t>(a);
  }
  return true;
}

}  // namespace cretacea
