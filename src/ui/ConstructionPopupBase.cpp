// The construction popups' shared open and close protocol.
#include "ui/ConstructionPopupBase.h"

#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/PopupAnim.h"

#include <algorithm>
#include <utility>

namespace cretacea {
namespace {

// Moves a construction popup through its four states and ties its content, sounds, listeners and
// animation to those moves. Awake and Start wire the parts and subscribe to the open message,
// which reaches OpenPopup through OnOpenMessage. OpenPopup calls the subclass hooks in a fixed
// order: upgrade listeners, texts, then buttons. ClosePopup starts the way out, and FinishClose
// hides the parts, tells the park and drops the listeners of that opening. Without a PopupAnim the
// end callbacks run inside the same call, so the popup is Open or Closed at once.
void PlaySound(const std::string& id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound(id);
}

Button* ButtonNamed(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  return go ? go->GetComponent<Button>() : nullptr;
}

}  // namespace

bool ConstructionPopupBase::IsShown() const {
  GameObject* group = popupGroup.Get();
  return group && group->activeSelf();
}

void ConstructionPopupBase::Awake() {
  if (!popupGroup) popupGroup = Ref<GameObject>(gameObject()->FindChildByName(kPopupGroupName));
  if (!bgClosePopup && UsesBackground()) bgClosePopup = Ref<Button>(ButtonNamed(gameObject(), kBackgroundName));
  if (!closeButton) closeButton = Ref<Button>(ButtonNamed(gameObject(), CloseButtonName()));
  // This comes after the group lookup because the animation component is taken from the group
  // object itself.
  if (!popupAnim && popupGroup) popupAnim = Ref<PopupAnim>(popupGroup->GetComponent<PopupAnim>());
  if (!popupGroup) Log::Error("The popup \"{}\" has no \"{}\"", name(), kPopupGroupName);
  if (!bgClosePopup && UsesBackground())
    Log::Error("The popup \"{}\" has no background button \"{}\"", name(), kBackgroundName);
  if (!closeButton) Log::Error("The popup \"{}\" has no close button \"{}\"", name(), CloseButtonName());

  // Hidden until it opens.
  if (GameObject* group = popupGroup.Get()) group->SetActive(false);
  if (Button* bg = bgClosePopup.Get()) bg->gameObject()->SetActive(false);

  // The click handlers hold a Ref instead of a bare pointer and check it, so a click that outlives
  // the popup does nothing.
  Ref<ConstructionPopupBase> self(this);
  auto close = [self] {
    if (ConstructionPopupBase* p = self.Get()) p->ClosePopup();
  };
  if (Button* b = closeButton.Get()) b->AddListener(close);
  if (Button* bg = bgClosePopup.Get()) bg->AddListener(close);
}

void ConstructionPopupBase::Start() {
  MessageBus::Current().AddListener(
      ConstString::OpenPopupConstruction, [this](const Message& m) { OnOpenMessage(m); }, Id());
  if (std::optional<SkipTutorialBadge::Popup> badge = SkipTutBadge()) SkipTutorialBadge::ShowAtStart(*badge);
}

void ConstructionPopupBase::OnOpenMessage(const Message& m) {
  // A message that carries no construction type gives an empty optional here and opens nothing.
  std::optional<ConstructionType> type = m.Get<ConstructionType>();
  if (!type || !IsOwnType(*type)) return;
  OpenPopup(*type);
}

void ConstructionPopupBase::ListenWhileOpen(const std::string& name, MessageHandler handler) {
  _openListeners.push_back(MessageBus::Current().AddListener(name, std::move(handler), Id()));
}

void ConstructionPopupBase::SetBackgroundClick(bool on) {
  if (Button* bg = bgClosePopup.Get()) bg->SetInteractable(on);
}

void ConstructionPopupBase::OpenPopup(ConstructionType type) {
  // Open already, or on the way in or out: the listeners are registered once per opening.
  if (_state != State::Closed) return;
  _state = State::Opening;
  // Stored before the hooks below run, because they read the kind through shownType().
  _shownType = type;
  if (std::optional<SkipTutorialBadge::Popup> badge = SkipTutBadge()) SkipTutorialBadge::Opened(*badge);

  if (PlaysSounds()) PlaySound(kOpenSound);
  if (GameObject* group = popupGroup.Get()) group->SetActive(true);
  ListenWhileOpen(ConstString::EventTotalMoneyChange, [this](const Message&) { RepaintButtons(); });
  ListenWhileOpen(ConstString::CloseAllPopup, [this](const Message&) { ClosePopup(); });
  // Must stay ahead of FillTexts and RepaintButtons: the attraction popup picks its data in this
  // hook and the other two use it.
  AddUpgradeListeners();

  FillTexts();
  RepaintButtons();

  if (Button* bg = bgClosePopup.Get()) bg->gameObject()->SetActive(true);
  SetBackgroundClick(false);
  Ref<ConstructionPopupBase> self(this);
  auto opened = [self] {
    ConstructionPopupBase* p = self.Get();
    // An end callback that arrives after closing has begun must not set the state back to Open or
    // turn the background click on again.
    if (!p || p->_state != State::Opening) return;
    p->_state = State::Open;
    p->SetBackgroundClick(true);
  };
  if (PopupAnim* anim = popupAnim.Get()) {
    anim->OpenPopup(type, opened);
  } else {
    opened();
  }

  // One entry goes on per opening, and ClosePopup takes one off.
  if (UsesBackKeyStack() && closeButton) Common::LstBtnClose.push_back(closeButton);
}

void ConstructionPopupBase::ClosePopup() {
  if (UsesBackKeyStack()) {
    auto& stack = Common::LstBtnClose;
    if (auto it = std::find(stack.begin(), stack.end(), closeButton); it != stack.end()) stack.erase(it);
  }
  if (PlaysSounds()) PlaySound(kCloseSound);
  if (_state == State::Closed || _state == State::Closing) return;

  // Closing during the opening is allowed: the close animation replaces the open one, whose end (the
  // background's click back on) then never comes.
  _state = State::Closing;
  SetBackgroundClick(false);
  Ref<ConstructionPopupBase> self(this);
  auto closed = [self] {
    if (ConstructionPopupBase* p = self.Get()) p->FinishClose();
  };
  if (PopupAnim* anim = popupAnim.Get()) {
    anim->ClosePopup(closed);
  } else {
    closed();
  }
}

void ConstructionPopupBase::FinishClose() {
  // Lets the body run once per closing, even if the end callback comes again.
  if (_state != State::Closing) return;
  if (GameObject* group = popupGroup.Get()) group->SetActive(false);
  if (Button* bg = bgClosePopup.Get()) bg->gameObject()->SetActive(false);
  // The popup counts as closed before the park hears of it, so a listener may open it again at once;
  // the listeners of this opening still hear that message and are removed right after it.
  std::vector<ListenerId> listeners = std::move(_openListeners);
  // If a handler of the message below reopens the popup, OpenPopup adds its new ids to this
  // emptied list, while the loop removes just the ids held in the local copy.
  _openListeners.clear();
  _state = State::Closed;
  MessageBus::Current().Send(ConstString::ClosePopupConstruction);
  for (ListenerId id : listeners) MessageBus::Current().RemoveListener(id);
}

}  // namespace cretacea
