// A construction's tap target: the open and close messages of every popup block and free its taps.
#include "ui/EventShowConstructionInfoPopup.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

void EventShowConstructionInfoPopup::Start() {
  MessageBus& bus = MessageBus::Current();
  // Any popup, whatever its kind: while one is open the park's constructions cannot be tapped.
  bus.AddListener(ConstString::OpenPopupConstruction, [this](const Message&) { _isShowPopup = true; }, Id());
  bus.AddListener(ConstString::ClosePopupConstruction, [this](const Message&) { _isShowPopup = false; }, Id());
}

void EventShowConstructionInfoPopup::OnPointerDrag(const PointerEvent&) { isMouseDrag = true; }

void EventShowConstructionInfoPopup::OnPointerReleaseOver(const PointerEvent&) {
  if (isMouseDrag || _isShowPopup) {
    isMouseDrag = false;
    return;
  }
  MessageBus::Current().Send(ConstString::OpenPopupConstruction, constructionType);
}

}  // namespace cretacea
