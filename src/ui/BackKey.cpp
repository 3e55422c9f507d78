// The back key and the stack of close buttons.
#include "ui/BackKey.h"

#include "core/Common.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace cretacea {

void BackKey::Update() {
  if (Input::platform() != Platform::Android || !Input::BackKeyUp()) return;
  auto& stack = Common::LstBtnClose;
  if (stack.empty() || Common::IsUseMachine) return;
  // A button left by a park scene that has been reloaded, or of a popup that has been hidden without
  // closing, must not be touched: it is dropped, and the one below it answers.
  while (!stack.empty()) {
    Button* button = stack.back().Get();
    if (button && button->isActiveAndEnabled()) break;
    stack.pop_back();
  }
  if (stack.empty()) return;
  // A copy: the click removes the button from the stack.
  Ref<Button> last = stack.back();
  if (Button* button = last.Get()) button->Click();
}

}  // namespace cretacea
