// The label markup parser: text split into runs of one colour, link and weight, and sprite boxes.
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace cretacea {
namespace {

// Splits label markup into runs in one pass from left to right. Parse gathers characters in a
// pending string; a recognised tag first flushes them as a run with the look in force so far, and
// only then changes the colour stack, the link stack or the bold depth. Unrecognised tags join the
// pending text instead. The runs and colored lists must grow together, since they are read by the
// same index.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check refuses trailing characters, so "3x" is no number, and negative values are
  // refused too.
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

std::optional<Rgba8> ParseColor(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
  // Alpha starts at 255, so a six-digit colour is opaque.
  uint8_t ch[4] = {0, 0, 0, 255};
  // Reads pairs of digits after the "#": for "#FF8000" i is 0, 2 and 4, giving 255, 128 and 0.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, v, 16);
    if (ec != std::errc() || p != s.data() + 3 + i) return std::nullopt;
    ch[i / 2] = static_cast<uint8_t>(v);
  }
  return Rgba8{ch[0], ch[1], ch[2], ch[3]};
}

std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
  RichText out;
  std::vector<Rgba8> colors;
  std::vector<int> linkStack;
  int boldDepth = 0;
  std::string pending;

  auto flush = [&] {
    // Tags with nothing between them, such as "<b></b>", leave no run behind.
    if (pending.empty()) return;
    TextRunIn run;
    run.text = std::move(pending);
    // A moved-from string has no guaranteed content, so it is emptied before it is used again.
    pending.clear();
    run.color = colors.empty() ? Rgba8{255, 255, 255, 255} : colors.back();
    run.link = linkStack.empty() ? -1 : linkStack.back();
    run.bold = boldDepth > 0;
    // Joins a run of the same look.
    if (!out.runs.empty()) {
      TextRunIn& last = out.runs.back();
      // Sprite boxes never take in text. The colored flag is compared as well, because white from
      // a tag must not merge with white that stands for the label's own colour.
      if (last.sprite < 0 && last.color == run.color && last.link == run.link && last.bold == run.bold &&
          out.colored.back() == !colors.empty()) {
        last.text += run.text;
        return;
      }
    }
    out.runs.push_back(std::move(run));
    out.colored.push_back(!colors.empty());
  };

  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '<') {
      pending += c;
      ++i;
      continue;
    }
    const size_t close = text.find('>', i + 1);
    // Without a ">" the rest of the text cannot hold a tag, so it is kept as it is.
    if (close == std::string_view::npos) {
      pending.append(text.substr(i));
      break;
    }
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool known = true;
    if (tag == "b") {
      flush();
      ++boldDepth;
    } else if (tag == "/b") {
      flush();
      // A closing tag without an opening one is ignored; a negative depth would swallow the next
      // "<b>".
      if (boldDepth > 0) --boldDepth;
    } else if (tag == "/color") {
      flush();
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/link") {
      flush();
      if (!linkStack.empty()) linkStack.pop_back();
    } else if (tag.starts_with("color=")) {
      auto col = ParseColor(tag.substr(6));
      if (col) {
        flush();
        colors.push_back(*col);
      } else {
        known = false;
      }
    } else if (tag.starts_with("link=")) {
      flush();
      // Each link tag adds its own entry even when the id repeats, so neighbouring links with
      // equal ids stay separate runs.
      out.links.emplace_back(Unquote(tag.substr(5)));
      linkStack.push_back(static_cast<int>(out.links.size()) - 1);
    } else if (tag.starts_with("sprite=") || tag.starts_with("sprite index=")) {
      auto n = ParseInt(Unquote(tag.substr(tag.find('=') + 1)));
      if (n) {
        flush();
        TextRunIn run;
        run.sprite = *n;
        run.link = linkStack.empty() ? -1 : linkStack.back();
        out.runs.push_back(std::move(run));
        // Pushed even though a sprite takes no colour here, to keep both lists the same length.
        out.colored.push_back(false);
      } else {
        known = false;
      }
    } else {
      known = false;
    }
    if (!known) pending.append(text.substr(i, close - i + 1));
    i = close + 1;
  }
  // Text after the last tag is still pending at this point.
  flush();
  return out;
}

std::string RichText::Plain(std::string_view text) {
  std::string s;
  for (const TextRunIn& r : Parse(text).runs) s += r.text;
  return s;
}

}  // namespace cretacea
