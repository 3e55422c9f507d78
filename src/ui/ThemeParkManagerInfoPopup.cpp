// The park manager's window: opening, closing and the tab switch with its animation.
#include "ui/ThemeParkManagerInfoPopup.h"

#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/Master.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/BuildingManagerInfoPopup.h"
#include "ui/MarketingInfoPopup.h"
#include "ui/StatsInfoPopup.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace cretacea {
namespace {

// Runs the park manager's window as a group of three tabs. A bus message opens it and picks the
// first tab; later switches come from the tab buttons. Each switch fills the chosen tab, disables
// the other two and hands the button to TabAnimation, which moves the buttons, fades the contents
// and keeps the IsOpen flags in _lstTabData. Awake has to run first, since it builds that list
// and, index by index, the resting heights beside it. Closing hides the window and disables the
// tabs but leaves the IsOpen flags as they are.
void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound("ui click");
}

template <class T>
Ref<T> Find(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The park manager has no \"{}\"", name);
  return Ref<T>(c);
}

// Stays silent for a missing button, because Find has logged that already; a button without a
// highlight gets its own error.
Ref<Image> Highlight(const Ref<Button>& button) {
  Button* b = button.Get();
  GameObject* white = b ? b->gameObject()->FindChildByName("TabWhiteImg") : nullptr;
  if (!white && b) Log::Error("The tab \"{}\" has no \"TabWhiteImg\"", b->gameObject()->name());
  return Ref<Image>(white ? white->GetComponent<Image>() : nullptr);
}

template <class T>
Ref<T> TabComponent(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The park manager has no tab \"{}\"", name);
  return Ref<T>(c);
}

// Takes the object and accepts null, because the delayed calls of TabAnimation may find the button
// gone.
void SetInteractable(GameObject* button, bool on) {
  if (Button* b = button ? button->GetComponent<Button>() : nullptr) b->SetInteractable(on);
}

}  // namespace

void ThemeParkManagerInfoPopup::Awake() {
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      ConstString::OpenPopupConstruction,
      [this](const Message& m) {
        std::optional<ConstructionType> type = m.Get<ConstructionType>();
        if (type) InitPopup(*type);
      },
      Id());
  bus.AddListener(ConstString::CloseAllPopup, [this](const Message&) { ClosePopup(); }, Id());

  GameObject* root = gameObject();
  if (!_popupGroup) {
    _popupGroup = Ref<GameObject>(root->FindChildByName("PopupGroupManager"));
    if (!_popupGroup) Log::Error("The park manager has no \"PopupGroupManager\"");
  }
  if (!_buildingTabBtn) _buildingTabBtn = Find<Button>(root, "BuildingTabBtn");
  if (!_marketingTabBtn) _marketingTabBtn = Find<Button>(root, "MarketingTabBtn");
  if (!_statsTabBtn) _statsTabBtn = Find<Button>(root, "StatsTabBtn");
  // The highlights are searched for inside their buttons, so the buttons have to be resolved
  // before this.
  if (!_buildingTabWhiteImg) _buildingTabWhiteImg = Highlight(_buildingTabBtn);
  if (!_marketingTabWhiteImg) _marketingTabWhiteImg = Highlight(_marketingTabBtn);
  if (!_statsTabWhiteImg) _statsTabWhiteImg = Highlight(_statsTabBtn);
  if (!_closePopup) _closePopup = Find<Button>(root, "ClosePopup");
  if (!_titlePopup) _titlePopup = Find<Label>(root, "TitlePopup");
  if (!_topBarObj) _topBarObj = Ref<GameObject>(root->FindChildByName("TopBarObj"));
  if (!_buildingManagerInfoPopup)
    _buildingManagerInfoPopup = TabComponent<BuildingManagerInfoPopup>(root, "BuildingManagerPopup");
  if (!_marketingInfoPopup) _marketingInfoPopup = TabComponent<MarketingInfoPopup>(root, "MarketingPopup");
  if (!_statsInfoPopup) _statsInfoPopup = TabComponent<StatsInfoPopup>(root, "StatsPopup");

  // Each entry starts with IsOpen false, so the first switch animates its tab open. An entry with
  // missing parts is still kept, which holds the indexes in step with _tabBaseY.
  auto tab = [root](const Ref<Button>& button, const Ref<Image>& white, const char* group) {
    TabData t;
    if (Button* b = button.Get()) t.ButtonObj = Ref<GameObject>(b->gameObject());
    t.ButtonWhiteBg = white;
    GameObject* g = root->FindChildByName(group);
    t.InfoPopup = Ref<CanvasGroup>(g ? g->GetComponent<CanvasGroup>() : nullptr);
    if (!t.InfoPopup) Log::Error("The park manager's \"{}\" has no canvas group", group);
    return t;
  };
  _lstTabData = {tab(_buildingTabBtn, _buildingTabWhiteImg, "BuildingManagerPopupGroup"),
                 tab(_marketingTabBtn, _marketingTabWhiteImg, "MarketingPopupGroup"),
                 tab(_statsTabBtn, _statsTabWhiteImg, "StatsPopupGroup")};
  _tabBaseY.clear();
  for (const TabData& t : _lstTabData) {
    GameObject* b = t.ButtonObj.Get();
    auto* rect = b ? b->GetComponent<RectTransform>() : nullptr;
    // Read before a switch has moved the button; taken later, an open tab would give a height
    // already raised by kTabLift. A button without a RectTransform gets 0, so there is still one
    // entry per tab.
    _tabBaseY.push_back(rect ? rect->anchoredPosition().y : 0.f);
  }

  Ref<ThemeParkManagerInfoPopup> self(this);
  // The handler holds a reference and looks it up on each click, so a click after the window is
  // gone does nothing.
  auto wire = [self](const Ref<Button>& button, void (ThemeParkManagerInfoPopup::*fn)()) {
    if (Button* b = button.Get()) b->AddListener([self, fn] {
        if (ThemeParkManagerInfoPopup* p = self.Get()) (p->*fn)();
      });
  };
  wire(_buildingTabBtn, &ThemeParkManagerInfoPopup::SwitchTabBuilding);
  wire(_marketingTabBtn, &ThemeParkManagerInfoPopup::SwitchTabMarketing);
  wire(_statsTabBtn, &ThemeParkManagerInfoPopup::SwitchTabStats);
  wire(_closePopup, &ThemeParkManagerInfoPopup::ClosePopup);
}

// The active flag of the group is the window's state, with no field beside it; a missing group
// counts as closed.
bool ThemeParkManagerInfoPopup::IsOpen() const {
  GameObject* g = _popupGroup.Get();
  return g && g->activeSelf();
}

// No kind opens on Stats, which is reached through its tab button. Opening uses the same switch as
// a tap, so the click sound plays here too.
void ThemeParkManagerInfoPopup::InitPopup(ConstructionType type) {
  if (type == ConstructionType::MANAGERMENT) {
    OpenWindow();
    SwitchTabBuilding();
  } else if (type == ConstructionType::MARKETING) {
    OpenWindow();
    SwitchTabMarketing();
  }
}

void ThemeParkManagerInfoPopup::OpenWindow() {
  // Once on the back-key stack, however often the window is asked to open.
  auto& stack = Common::LstBtnClose;
  // Without a close button nothing goes on the stack, but the window is still shown.
  if (Button* close = _closePopup.Get())
    if (std::find(stack.begin(), stack.end(), _closePopup) == stack.end()) stack.push_back(Ref<Button>(close));
  Util::SetShown(_topBarObj, true);
  Util::SetShown(_popupGroup, true);
}

// The chosen tab is filled even when it is open already, which refreshes it; TabAnimation then
// leaves early. The other two switches work the same way.
void ThemeParkManagerInfoPopup::SwitchTabBuilding() {
  PlayClick();
  if (auto* t = _buildingManagerInfoPopup.Get()) t->InitTab();
  if (auto* t = _marketingInfoPopup.Get()) t->DisalbeTab();
  if (auto* t = _statsInfoPopup.Get()) t->DisableTab();
  if (Button* b = _buildingTabBtn.Get()) TabAnimation(b->gameObject());
}

void ThemeParkManagerInfoPopup::SwitchTabMarketing() {
  PlayClick();
  if (auto* t = _marketingInfoPopup.Get()) t->InitTab();
  if (auto* t = _buildingManagerInfoPopup.Get()) t->DisableTab();
  if (auto* t = _statsInfoPopup.Get()) t->DisableTab();
  if (Button* b = _marketingTabBtn.Get()) TabAnimation(b->gameObject());
}

void ThemeParkManagerInfoPopup::SwitchTabStats() {
  PlayClick();
  // InitTab also makes the Stats tab follow the car messages; the DisableTab calls in the other
  // switches and in ClosePopup end that.
  if (auto* t = _statsInfoPopup.Get()) t->InitTab();
  if (auto* t = _buildingManagerInfoPopup.Get()) t->DisableTab();
  if (auto* t = _marketingInfoPopup.Get()) t->DisalbeTab();
  if (Button* b = _statsTabBtn.Get()) TabAnimation(b->gameObject());
}

// Treats each tab in one of three ways: the chosen one opens, the one open until now closes, and
// the rest just block their buttons for the length of the animation, so that no second switch
// starts from a tap meanwhile.
void ThemeParkManagerInfoPopup::TabAnimation(GameObject* button) {
  const float time = _timeTabAnim;
  TweenManager& tweens = TweenManager::Current();
  // A switch during an animation takes over from it: the old tweens of a tab are stopped.
  auto restart = [&tweens](Object* target) {
    if (target) tweens.KillTarget(target->Id());
  };
  for (std::size_t i = 0; i < _lstTabData.size(); ++i) {
    TabData& tab = _lstTabData[i];
    GameObject* obj = tab.ButtonObj.Get();
    if (!obj) continue;
    auto* rect = obj->GetComponent<RectTransform>();
    const float baseY = i < _tabBaseY.size() ? _tabBaseY[i] : 0.f;
    Ref<GameObject> ref = tab.ButtonObj;
    // Captures a reference by value, since the tween or the wait ends after this call has returned
    // and the button may be gone by then.
    auto enable = [ref] { SetInteractable(ref.Get(), true); };
    if (obj == button) {
      // The chosen tab is open already. Tabs earlier in the list have been blocked by now and get
      // their buttons back through the wait below; later ones are not touched.
      if (tab.IsOpen) return;
      tab.IsOpen = true;
      SetInteractable(obj, false);
      restart(rect);
      restart(tab.InfoPopup.Get());
      restart(tab.ButtonWhiteBg.Get());
      // The target is built from the resting height and not from the current one: with a rest of
      // -40, a switch halfway through an old tween still ends at -28, so repeated switches do not
      // add up.
      if (rect) UiTweens::AnchorPosY(rect, baseY + kTabLift, time);
      if (CanvasGroup* g = tab.InfoPopup.Get()) UiTweens::Fade(g, 1.f, time);
      // The button comes back when the highlight's fade ends. Without a highlight there is no
      // tween to wait for, so it is enabled at once and does not stay blocked.
      if (Image* white = tab.ButtonWhiteBg.Get())
        UiTweens::Fade(white, 1.f, time).OnComplete(enable);
      else
        enable();
    } else if (tab.IsOpen) {
      restart(rect);
      restart(tab.InfoPopup.Get());
      restart(tab.ButtonWhiteBg.Get());
      // The content has its own, shorter time: 0.05 seconds against the default 0.25 of the button
      // and highlight.
      if (CanvasGroup* g = tab.InfoPopup.Get()) UiTweens::Fade(g, 0.f, kTabFadeOut);
      if (rect) UiTweens::AnchorPosY(rect, baseY, time);
      SetInteractable(obj, false);
      if (Image* white = tab.ButtonWhiteBg.Get())
        UiTweens::Fade(white, 0.f, time).OnComplete(enable);
      else
        enable();
      tab.IsOpen = false;
    } else {
      SetInteractable(obj, false);
      // This tab has no tween that could end the block, so a plain wait of the same length does
      // it.
      Master::WaitAndDo(time, enable, this);
    }
  }
}

void ThemeParkManagerInfoPopup::ClosePopup() {
  auto& stack = Common::LstBtnClose;
  // Taken off the stack whichever way the window closes, so the back key does not meet a closed
  // window. On a second close the button is not there and the erase does nothing.
  std::erase(stack, _closePopup);
  PlayClick();
  Util::SetShown(_popupGroup, false);
  Util::SetShown(_topBarObj, false);
  // Goes out after the window is hidden, so a listener that asks IsOpen gets false.
  MessageBus::Current().Send(ConstString::ClosePopupConstruction);
  if (auto* t = _buildingManagerInfoPopup.Get()) t->DisableTab();
  if (auto* t = _marketingInfoPopup.Get()) t->DisalbeTab();
  if (auto* t = _statsInfoPopup.Get()) t->DisableTab();
}

}  // namespace cretacea
