// The popups' part helpers.
#include "ui/PopupParts.h"

#include "platform/ui/Label.h"
#include "platform/ui/UiParticles.h"

namespace cretacea {

void PopupParts::SetText(const Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

GameObject* PopupParts::ObjectOf(const Ref<Label>& label) {
  Label* l = label.Get();
  return l ? l->gameObject() : nullptr;
}

void PopupParts::Play(const Ref<UiParticles>& particles) {
  if (UiParticles* p = particles.Get()) p->Play();
}

}  // namespace cretacea
