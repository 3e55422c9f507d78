// Text fields: focus, typed text filtered by the content type, backspace, end of edit.
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/NamedChild.h"

namespace cretacea {
namespace {

// Counts every byte that isn't a UTF-8 continuation byte (10xxxxxx), so "é", stored as C3 A9,
// counts as one.
size_t CodepointCount(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Length in bytes of the UTF-8 sequence that starts with `c`.
size_t SequenceLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

}  // namespace

std::string InputField::Accept(InputContentType type, std::string_view current, std::string_view typed) {
  if (type == InputContentType::Standard) {
    std::string out;
    for (char c : typed)
      if (c != '\n' && c != '\r' && c != '\t') out += c;
    return out;
  }
  // `now` grows with each accepted character, so the rules hold inside one batch of typing too.
  // For a decimal field holding "1", typed ".5.2" yields ".52": the second point is refused
  // because `now` already has one. A minus passes only while the whole text is empty.
  std::string now(current), out;
  for (char c : typed) {
    const bool digit = c >= '0' && c <= '9';
    const bool minus = c == '-' && now.empty();
    const bool point = type == InputContentType::DecimalNumber && c == '.' && now.find('.') == std::string::npos;
    if (digit || minus || point) {
      now += c;
      out += c;
    }
  }
  return out;
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::Focus() {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that calls EndEdit again returns at once
  // instead of recursing.
  focused_ = false;
  // Listeners get a copy, so one that calls SetText doesn't change the string the others are
  // reading.
  const std::string shown = text_;
  Listeners<const std::string&>::InvokeAll(onEndEdit, shown);
}

void InputField::Show() {
  if (Label* l = textComponent.Get()) l->SetText(text_);
  if (Label* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Changed() {
  Show();
  const std::string shown = text_;
  Listeners<const std::string&>::InvokeAll(onValueChanged, shown);
}

void InputField::Awake() { Bind(); }

// Runs from Awake and again from Start. Only empty links are looked up, so labels assigned by the
// game are kept.
void InputField::Bind() {
  BindTargetGraphic();
  if (!textComponent) textComponent = Ref<Label>(NamedChild<Label>(gameObject(), textChild));
  if (!placeholder) placeholder = Ref<Label>(NamedChild<Label>(gameObject(), placeholderChild));
  Show();
}

// Disabling a focused field counts as the end of the edit, so onEndEdit listeners run from here.
void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // Listeners run by Changed may destroy this field; the Ref lets the last line find out before it
  // touches a member.
  Ref<InputField> self(this);
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  // A press that resolves to this field's own object keeps the focus. Any other press ends the
  // edit before this frame's keys are read, so text typed in the same frame is dropped.
  if (Input::PointerPressed() &&
      PointerRouter::HandlerObject(PointerRouter::HitObject(Input::PointerPosition())) != gameObject()) {
    EndEdit();
    return;
  }
  bool changed = false;
  if (Input::KeyPressed(Key::Backspace) && !text_.empty()) {
    // Steps back over continuation bytes to the lead byte, so the whole last character goes and no
    // broken sequence is left.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    changed = true;
  }
  std::string typed = Accept(contentType, text_, Input::TextTyped());
  if (characterLimit > 0) {
    // SetText doesn't apply the limit, so the text may already be too long. Capping the count
    // keeps the unsigned subtraction from wrapping: limit 5 with 7 characters gives 5 - 5 = 0.
    // Backspace has already run, so the place it freed is usable in the same frame.
    size_t room = static_cast<size_t>(characterLimit) - std::min(CodepointCount(text_), static_cast<size_t>(characterLimit));
    size_t bytes = 0;
    // Advances by whole sequences so the cut never splits a character. With room for 2, typed
    // "é12" moves to byte 2, then 3, and "é1" is kept.
    while (bytes < typed.size() && room > 0) {
      bytes += SequenceLength(static_cast<unsigned char>(typed[bytes]));
      --room;
    }
    typed.resize(std::min(bytes, typed.size()));
  }
  if (!typed.empty()) {
    text_ += typed;
    changed = true;
  }
  if (changed) Changed();
  // Return is handled after the typed text is added, so onEndEdit hears this frame's characters as
  // well.
  if (self && Input::KeyPressed(Key::Return)) EndEdit();
}

}  // namespace cretacea
