// A text field: a tap focuses it; while focused, typed text (Input::TextTyped) is added at the end as
// its content type allows, Backspace takes the last character off, Return or a press elsewhere ends the
// edit (onEndEdit). Its label shows the text, or the placeholder label while the text is empty.
#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

class Label;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable {
 public:
  using Listener = Listeners<const std::string&>::Fn;

  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;  // code points; 0 = no limit

  const std::string& text() const { return text_; }
  // Sets the text as it stands (no listener runs).
  void SetText(std::string text);

  bool focused() const { return focused_; }
  void Focus();
  // Ends the edit: onEndEdit hears the text.
  void EndEdit();

  std::vector<Listener> onValueChanged;
  std::vector<Listener> onEndEdit;

  // By default the labels of the children named `textChild` and `placeholderChild`.
  Ref<Label> textComponent;
  Ref<Label> placeholder;
  // targetGraphic (tinted by state) is the graphic on the same object by default.
  std::string textChild = "Text";
  std::string placeholderChild = "Placeholder";

  // The part of `typed` a field of this type takes after `current` (characters it refuses are left out).
  static std::string Accept(InputContentType type, std::string_view current, std::string_view typed);

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnDisable() override;
  void Update() override;

 protected:
  // A tap focuses the field.
  void OnTap() override { Focus(); }

 private:
  void Bind();
  void Show();
  void Changed();
  std::string text_;
  bool focused_ = false;
};

}  // namespace cretacea
