// A text field: a tap focuses it; while focused, typed text (Input::TextTyped) is added at the end as
// its content type allows, Backspace takes the last character off, Return or a press elsewhere ends the
// edit (onEndEdit). Its label shows the text, or the placeholder label while the text is empty.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/StateTint.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

class Graphic;
class Label;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Component, public PointerHandler {
 public:
  using Listener = std::function<void(const std::string&)>;

  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;  // code points; 0 = no limit

  const std::string& text() const { return text_; }
  // Sets the text as it stands (no listener runs).
  void SetText(std::string text);

  bool focused() const { return focused_; }
  void Focus();
  // Ends the edit: onEndEdit hears the text.
  void EndEdit();

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;

  std::vector<Listener> onValueChanged;
  std::vector<Listener> onEndEdit;

  // By default the labels of the children named `textChild` and `placeholderChild`.
  Ref<Label> textComponent;
  Ref<Label> placeholder;
  Ref<Graphic> targetGraphic;
  std::string textChild = "Text";
  std::string placeholderChild = "Placeholder";

  // The part of `typed` a field of this type takes after `current` (characters it refuses are left out).
  static std::string Accept(InputContentType type, std::string_view current, std::string_view typed);

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  void Bind();
  void Show();
  void Changed();
  std::string text_;
  bool focused_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
  bool armed_ = false;
  StateTint tint_;
};

}  // namespace cretacea
