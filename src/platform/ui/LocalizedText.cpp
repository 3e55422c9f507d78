// Localized labels: the key's translation by the game's rule for composed keys.
#include "platform/ui/LocalizedText.h"

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace cretacea {

// Looks up the words of a key and puts them on the label of the same object. Enabling, a new key
// and a changed table revision all end in Refresh, which records the revision it showed;
// LateUpdate compares that record with the current one, so the text is rewritten only after a
// change.
std::string LocalizedText::Translate(std::string_view key) {
  if (key.empty()) return {};
  std::string out;
  if (auto hash = key.find('#'); hash != std::string_view::npos) {
    out = Localization::Get(key.substr(0, hash));
    std::string_view rest = key.substr(hash + 1);
    while (true) {
      auto next = rest.find('#');
      out += ' ';
      // For the last part next is npos, so substr takes all that is left; an empty part adds just
      // its space.
      out += rest.substr(0, next);
      if (next == std::string_view::npos) break;
      rest = rest.substr(next + 1);
    }
    return out;
  }
  while (true) {
    auto dash = key.find('-');
    out += Localization::Get(key.substr(0, dash));
    out += ' ';
    if (dash == std::string_view::npos) break;
    key = key.substr(dash + 1);
  }
  return out;
}

void LocalizedText::SetKey(std::string key) {
  key_ = std::move(key);
  Refresh();
}

void LocalizedText::Refresh() {
  // Recorded before the label is looked up, so a missing Label is not tried again every frame.
  shownRevision_ = Localization::revision();
  Label* label = gameObject()->GetComponent<Label>();
  if (!label) {
    if (!warnedNoText_) Log::Warning("LocalizedText on \"{}\" has no Label to write \"{}\" into", name(), key_);
    warnedNoText_ = true;
    return;
  }
  label->SetText(Translate(key_));
}

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::LateUpdate() {
  if (shownRevision_ != Localization::revision()) Refresh();
}

}  // namespace cretacea
