// The popups' part helpers.
#include "ui/PopupParts.h"

#include "core/GameDataManager.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticles.h"
#include "ui/PaintPurchaseButton.h"

namespace cretacea {

// Small helpers that fill a popup's labels, effects, bar markers and priced buttons. Those that
// take widgets skip missing ones, so a popup can call them without testing its handles first.
// PaintPricedButton writes the price itself and leaves the rest of the look to
// PaintPurchaseButton.
void PopupParts::SetText(const Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

std::string PopupParts::DataText(const std::string& text) {
  std::string shown = Localization::Get(text);
  return shown.empty() ? text : shown;
}

GameObject* PopupParts::ObjectOf(const Ref<Label>& label) {
  Label* l = label.Get();
  return l ? l->gameObject() : nullptr;
}

void PopupParts::Play(const Ref<UiParticles>& particles) {
  if (UiParticles* p = particles.Get()) p->Play();
}

void PopupParts::PlaceBarMarker(RectTransform* bar, RectTransform* marker, float fill) {
  if (!bar || !marker) return;
  // A bar stretched over its track has no width of its own until it is laid out.
  const float scale = bar->pixelScale().x;
  // The laid-out size is in screen pixels, so it is divided by the scale to get local units: 600
  // pixels at scale 2 are 300 units, and a fill of 0.25 puts the marker at 75 - 150 = -75.
  const float width = bar->layoutStamp() != 0 && scale > 0.f ? bar->screenRect().size().x / scale : bar->sizeDelta().x;
  marker->SetAnchoredPosition(Vec2(fill * width - width / 2.f, marker->anchoredPosition().y));
}

void PopupParts::PaintPricedButton(Button* button, Label* priceLabel, GameObject* maxMarker, GameObject* infoText,
                                   std::optional<double> price, const std::string& priceText, bool allowed) {
  // Written before the button is checked, so the price is updated even when the button or its
  // image is missing.
  if (price && priceLabel) priceLabel->SetText(priceText);
  Image* image = button ? button->gameObject()->GetComponent<Image>() : nullptr;
  if (!button || !image) return;
  // An empty price means the maximum. The test on price comes first in the last argument, so
  // *price is read only when there is one.
  PaintPurchaseButton(*button, *image, priceLabel ? priceLabel->gameObject() : nullptr, maxMarker, infoText,
                      !price.has_value(), price && allowed && *price <= GameDataManager::totalMoney());
}

}  // namespace cretacea
