// A choice among options: its caption shows the chosen option; a tap opens a list of the options over
// everything on its canvas (with a full-screen blocker behind it that closes the list), and a tap on an
// option chooses it and closes the list. Listeners hear every change of value (not the silent set).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

namespace cretacea {

class GameObject;
class Label;

class Dropdown : public Selectable {
 public:
  using Listener = Listeners<int>::Fn;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  // The chosen option's index (0 with no options); clamped to the options.
  int value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  int AddListener(Listener fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // Opens the list ("Dropdown List" with one "Item N: text" button per option, and "Blocker") as the
  // last children of the canvas; Hide closes it. A tap on the dropdown while open closes it too.
  void Show();
  void Hide();
  bool expanded() const { return list_.Alive(); }
  GameObject* listObject() const { return list_.Get(); }

  Ref<Label> captionText;  // by default the label of the child named `captionChild`
  std::string captionChild = "Label";
  // targetGraphic (tinted by state) is the graphic on the same object by default.
  float itemHeight = 80.f;  // canvas units
  float itemFontSize = 36.f;
  Vec4 listColor{1.f, 1.f, 1.f, 1.f};

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // A tap opens the list, or closes it while open.
  void OnTap() override;

 private:
  void Bind();
  void RefreshCaption();
  std::vector<std::string> options_;
  int value_ = 0;
  Listeners<int> listeners_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace cretacea
