// Deterministic text layout: fixed advances, greedy line breaking, alignment within the width.
#include "platform/text/FixedMetricTextEngine.h"

#include <algorithm>
#include <string_view>

namespace cretacea {
namespace {

// One UTF-8 code point from `s` at `i` (advances `i`); a bad byte reads as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

struct Item {
  float advance = 0.f;
  int run = 0;
  int sprite = -1;
  bool space = false;
  bool wide = false;
};

float Width(const std::vector<Item>& line, size_t end) {
  float w = 0.f;
  for (size_t i = 0; i < end; ++i) w += line[i].advance;
  return w;
}

// Width without the trailing spaces (they hang past the line's end).
float TrimmedWidth(const std::vector<Item>& line) {
  size_t end = line.size();
  while (end > 0 && line[end - 1].space) --end;
  return Width(line, end);
}

bool HasContent(const std::vector<Item>& line, size_t end) {
  for (size_t i = 0; i < end; ++i)
    if (!line[i].space) return true;
  return false;
}

// The latest place where `line` may break before `next`: the line keeps [0, p). 0 when there is none.
size_t BreakPoint(const std::vector<Item>& line, const Item& next) {
  if (!line.empty() && line.back().wide && next.wide) return line.size();
  for (size_t p = line.size(); p > 0; --p) {
    if (line[p - 1].space && HasContent(line, p)) return p;
    if (p < line.size() && line[p - 1].wide && line[p].wide) return p;
  }
  return 0;
}

}  // namespace

bool FixedMetricTextEngine::IsWide(uint32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||    // hangul jamo
         (c >= 0x2E80 && c <= 0x303F) ||    // CJK radicals, symbols and punctuation
         (c >= 0x3040 && c <= 0x30FF) ||    // hiragana, katakana
         (c >= 0x3100 && c <= 0x31FF) ||    // bopomofo, hangul compatibility jamo, katakana extensions
         (c >= 0x3200 && c <= 0x4DBF) ||    // enclosed CJK, compatibility, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||    // CJK unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||    // hangul jamo extended A
         (c >= 0xAC00 && c <= 0xD7FF) ||    // hangul syllables and jamo extended B
         (c >= 0xF900 && c <= 0xFAFF) ||    // CJK compatibility ideographs
         (c >= 0xFF00 && c <= 0xFF60) ||    // fullwidth forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||    // fullwidth signs
         (c >= 0x20000 && c <= 0x3FFFF);    // supplementary ideographs
}

TextLayout FixedMetricTextEngine::Layout(const TextLayoutRequest& req) {
  const float fs = std::max(req.fontSize, 0.f);
  TextLayout out;
  out.lineHeight = kLineHeight * fs * req.lineSpacing;
  const bool wrap = req.wrap && req.maxWidth > 0.f;
  const float limit = req.maxWidth + 1e-3f;

  std::vector<std::vector<Item>> lines(1);
  auto place = [&](Item item) {
    std::vector<Item>* cur = &lines.back();
    if (wrap && !item.space) {
      while (HasContent(*cur, cur->size()) && Width(*cur, cur->size()) + item.advance > limit) {
        size_t p = BreakPoint(*cur, item);
        std::vector<Item> rest;
        if (p > 0) rest.assign(cur->begin() + static_cast<long>(p), cur->end());
        if (p > 0) cur->resize(p);
        lines.push_back(std::move(rest));
        cur = &lines.back();
        if (p == 0) break;  // a word too long for the width: it breaks here, before this character
      }
    }
    cur->push_back(item);
  };

  bool any = false;
  for (int r = 0; r < static_cast<int>(req.runs.size()); ++r) {
    const TextRunIn& run = req.runs[static_cast<size_t>(r)];
    if (run.sprite >= 0) {
      place(Item{kWideAdvance * fs, r, run.sprite, false, false});
      any = true;
      continue;
    }
    std::string_view s = run.text;
    size_t i = 0;
    while (i < s.size()) {
      const uint32_t cp = NextCodepoint(s, i);
      any = true;
      if (cp == '\n') {
        lines.emplace_back();
        continue;
      }
      if (cp == '\r') continue;
      const bool wide = IsWide(cp);
      const bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
      place(Item{(wide ? kWideAdvance : kAdvance) * fs * (cp == '\t' ? 4.f : 1.f), r, -1, space, wide && !space});
    }
  }
  if (!any) return out;

  for (const auto& line : lines) out.lineWidths.push_back(TrimmedWidth(line));
  out.width = *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
  out.height = out.lineHeight * static_cast<float>(lines.size());
  const float box = req.maxWidth > 0.f ? req.maxWidth : out.width;

  for (size_t li = 0; li < lines.size(); ++li) {
    const float lw = out.lineWidths[li];
    float x = req.align == TextAlign::Left ? 0.f : req.align == TextAlign::Center ? (box - lw) * 0.5f : box - lw;
    const float top = out.lineHeight * static_cast<float>(li);
    for (const Item& it : lines[li]) {
      if (!it.space) {
        PlacedGlyph g;
        const float inset = it.sprite >= 0 ? 0.f : 0.05f * fs;
        g.min = Vec2(x + inset, top + 0.1f * fs);
        g.max = Vec2(x + it.advance - inset, top + 1.1f * fs);
        g.uvMin = Vec2(0.f);
        g.uvMax = Vec2(1.f);
        g.texture = kWhiteTexture;
        g.color = req.runs[static_cast<size_t>(it.run)].color;
        g.run = it.run;
        g.sprite = it.sprite;
        out.glyphs.push_back(g);
      }
      x += it.advance;
    }
  }
  return out;
}

}  // namespace cretacea
