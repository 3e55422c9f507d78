// The text engine with real fonts: FreeType draws, HarfBuzz shapes, a font chain per language covers
// every script of the game's text table, and glyphs are cached on atlas textures.
#pragma once

#include "platform/text/TextEngine.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

class FontChain;
class FontFace;
class GlyphAtlas;
class LineBreaker;

class FontTextEngine : public TextEngine {
 public:
  // The font files it draws with; an empty path or a missing file leaves that font out.
  struct FontFiles {
    std::filesystem::path regular;      // the base font (Latin, Cyrillic, Vietnamese): required
    std::filesystem::path bold;
    std::filesystem::path thaiRegular;
    std::filesystem::path thaiBold;
    std::filesystem::path cjkRegular;   // a collection: one face each for Japanese, Korean, Chinese
    std::filesystem::path cjkBold;
    std::filesystem::path emoji;        // colour bitmaps
  };
  // Face indices in the CJK collections.
  static constexpr int kCjkJapanese = 0;
  static constexpr int kCjkKorean = 1;
  static constexpr int kCjkChinese = 2;
  // Environment variable naming a folder searched for the font files before the system folders.
  static constexpr const char* kFontDirVariable = "CRETACEA_FONT_DIR";

  // The fonts at their system paths (or in $CRETACEA_FONT_DIR); nullptr, with a log line, when the
  // base font is not there.
  static std::unique_ptr<FontTextEngine> CreateDefault();
  static FontFiles DefaultFiles();

  explicit FontTextEngine(const FontFiles& files);
  ~FontTextEngine() override;
  FontTextEngine(const FontTextEngine&) = delete;
  FontTextEngine& operator=(const FontTextEngine&) = delete;

  // Whether the base font opened (without it every layout is empty).
  bool Available() const;
  bool HasEmoji() const { return emoji_ != nullptr; }

  TextLayout Layout(const TextLayoutRequest& request) override;

  // An emoji (one or more characters shaped together, such as a flag) as a straight-alpha RGBA image
  // `pixelSize` tall, for registering as a sprite. False when there is no emoji font or it lacks one of
  // the characters.
  bool RenderEmoji(std::string_view utf8, int pixelSize, int& width, int& height, std::vector<uint8_t>& rgba);

  // The pixel size glyphs of `fontSize` are drawn at (whole pixels, clamped to the atlas' range).
  static int QuantizedPixelSize(float fontSize);
  const GlyphAtlas& atlas() const { return *atlas_; }

 private:
  struct Language;
  struct Item;
  struct Glyph;

  const Language& FindLanguage(const std::string& name);
  const FontChain& ChainFor(const Language& language, bool bold);
  FontFace* Open(const std::filesystem::path& file, int index);
  void LayoutParagraph(const TextLayoutRequest& request, const Language& language, const FontChain& chain,
                       size_t begin, size_t end, std::vector<std::pair<size_t, size_t>>& lines);
  void Shape(const Language& language, const FontChain& chain, size_t begin, size_t end);

  struct Library;
  std::unique_ptr<Library> library_;  // FreeType
  std::vector<std::unique_ptr<FontFace>> faces_;
  FontFace* regular_ = nullptr;
  FontFace* bold_ = nullptr;
  FontFace* thaiRegular_ = nullptr;
  FontFace* thaiBold_ = nullptr;
  FontFace* cjk_[2][3] = {};  // [bold][Japanese, Korean, Chinese]
  FontFace* emoji_ = nullptr;
  std::map<std::string, std::unique_ptr<Language>, std::less<>> languages_;
  std::map<std::pair<const Language*, bool>, std::unique_ptr<FontChain>> chains_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<LineBreaker> breaker_;
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace cretacea
