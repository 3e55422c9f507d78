// Dropdowns: the caption, and the option list built over the canvas while it is open.
#include "platform/ui/Dropdown.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NamedChild.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace cretacea {

// Holds a list of options with one selected index, and builds a temporary popup from ordinary
// widgets to choose another. Every change of options or value passes through
// SetValueWithoutNotify, which keeps the index in range and the caption in step. A tap toggles
// between Show and Hide; Show hangs a blocker and a list under the root canvas, and Hide removes
// both. Choosing a row closes the popup before the value changes, so listeners run with the list
// already dismissed.
void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // The index is clamped again without telling listeners: with value 4 and only 3 new options it
  // becomes 2.
  SetValueWithoutNotify(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  SetValueWithoutNotify(value_);
}

void Dropdown::ClearOptions() {
  options_.clear();
  SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping, so asking for 9 while already on the last option notifies nobody.
  if (value_ == before) return;
  listeners_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // An empty list is handled apart because clamp needs its upper bound not to be below the lower
  // one, and here that would be -1.
  value_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  if (Label* l = captionText.Get())
    l->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

void Dropdown::Show() {
  if (expanded() || !IsInteractable()) return;
  RectTransform* own = gameObject()->GetComponent<RectTransform>();
  Canvas* canvas = own ? own->rootCanvas() : nullptr;
  RectTransform* root = canvas ? canvas->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!root) return;
  // Laid out now because the positions below are read from screen rectangles, which may be stale
  // since the last change.
  canvas->Layout();
  // The floor keeps the divisions below from dividing by zero.
  const Vec2 scale = glm::max(root->pixelScale(), Vec2(1e-6f));
  const UiRect& r = own->screenRect();
  // The dropdown's bottom-left corner and width in the canvas's units.
  const Vec2 corner = (r.min - root->screenRect().min) / scale;
  const float width = r.size().x / scale.x;
  // The click listeners capture this reference instead of a raw pointer, and do nothing once the
  // dropdown is gone.
  Ref<Dropdown> self(this);

  GameObject* blocker = CreateObject("Blocker", root->transform());
  blocker->AddComponent<RectTransform>()->Stretch();
  // Alpha 0 keeps the full-size blocker unseen; clicking it closes the list.
  blocker->AddComponent<Image>()->color = Vec4(0.f);
  blocker->AddComponent<Button>()->AddListener([self] {
    if (Dropdown* d = self.Get()) d->Hide();
  });
  blocker_ = Ref<GameObject>(blocker);

  GameObject* list = CreateObject("Dropdown List", root->transform());
  const float height = itemHeight * static_cast<float>(options_.size());
  // The top-left pivot sits on the dropdown's bottom-left corner, so the list hangs below it at
  // the same width.
  list->AddComponent<RectTransform>()->Set(Vec2(0.f), Vec2(0.f), Vec2(0.f, 1.f), corner,
                                           Vec2(width, height));
  list->AddComponent<Image>()->color = listColor;
  list_ = Ref<GameObject>(list);
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = CreateObject("Item " + std::to_string(i) + ": " + options_[i], list->transform());
    // Rows stretch across the list and stack down from its top: with itemHeight 40, row 2 is
    // offset by -80.
    item->AddComponent<RectTransform>()->Set(Vec2(0.f, 1.f), Vec2(1.f, 1.f), Vec2(0.5f, 1.f),
                                             Vec2(0.f, -itemHeight * static_cast<float>(i)), Vec2(0.f, itemHeight));
    auto* bg = item->AddComponent<Image>();
    bg->color = static_cast<int>(i) == value_ ? Vec4(0.85f, 0.85f, 0.85f, 1.f) : Vec4(1.f);
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->AddListener([self, index] {
      if (Dropdown* d = self.Get()) {
        d->Hide();
        d->SetValue(index);
      }
    });
    GameObject* text = CreateObject("Item Label", item->transform());
    text->AddComponent<RectTransform>()->Stretch();
    auto* label = text->AddComponent<Label>(options_[i]);
    label->fontSize = itemFontSize;
    label->color = Vec4(0.f, 0.f, 0.f, 1.f);
  }
}

void Dropdown::Hide() {
  for (Ref<GameObject>* r : {&list_, &blocker_}) {
    // An object already marked for destruction is not destroyed again; its reference is still
    // cleared below, so repeated calls do no harm.
    if (GameObject* go = r->Get(); go && !go->destroyMarked()) {
      // Deactivated first so it stops showing without depending on when the destruction takes
      // effect.
      go->SetActive(false);
      Destroy(go);
    }
    r->Reset();
  }
}

void Dropdown::Awake() { Bind(); }

void Dropdown::Bind() {
  BindTargetGraphic();
  // A caption assigned beforehand is kept; the named child is looked up only when there is none.
  if (!captionText) captionText = Ref<Label>(NamedChild<Label>(gameObject(), captionChild));
  RefreshCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The popup hangs under the root canvas, not under this object, so it would stay open if not
  // closed here.
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::OnTap() {
  if (expanded())
    Hide();
  else
    Show();
}

}  // namespace cretacea
