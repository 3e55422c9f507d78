// What every construction popup of the park shares: it opens on "OpenPopupConstruction_" for its own
// kinds with a sound, its content and a click-catching background, listens to money changes, the
// close-all and its upgrade taps only while open, takes part in the back-key stack, and closes on its
// close button, its background, the back key or "CloseAllPopup", telling the park when it is closed.
// A popup is Closed, Opening, Open or Closing; a request that does not fit the state is ignored. A
// popup may leave out the sounds, the background and the back key (the restroom's shows and hides at
// once without them).
#pragma once

#include "core/ConstructionType.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/SkipTutorialBadge.h"

#include <optional>
#include <string>
#include <vector>

namespace cretacea {

class Button;
class GameObject;
class PopupAnim;

class ConstructionPopupBase : public Component {
 public:
  enum class State { Closed, Opening, Open, Closing };

  inline static const std::string kPopupGroupName = "PopupGroup";
  inline static const std::string kBackgroundName = "BgClosePopup";
  inline static const std::string kCloseButtonName = "BtnClose";
  inline static const std::string kOpenSound = "game_popup";
  inline static const std::string kCloseSound = "ui click";

  // Scene: the content (with its PopupAnim), the full-screen background that closes the popup, and the
  // close button; each is found among the popup's children by its name when not set.
  Ref<GameObject> popupGroup;
  Ref<Button> bgClosePopup;
  Ref<Button> closeButton;
  Ref<PopupAnim> popupAnim;

  State state() const { return _state; }
  // The content is shown (opening, open or closing).
  bool IsShown() const;
  // The kind the popup shows (the one it was opened for last).
  ConstructionType shownType() const { return _shownType; }

  // Finds the parts, hides the content and the background, wires the close button and the background.
  void Awake() override;
  // Listens to the open message; shows the skip-tutorial badge.
  void Start() override;

  // The opening, for one of the popup's own kinds, from the closed state.
  void OpenPopup(ConstructionType type);
  // The closing (close button, background, back key, close-all). It always leaves the back-key stack;
  // a popup that is closed or already closing does nothing more.
  void ClosePopup();

 protected:
  // The kinds whose open message this popup answers.
  virtual bool IsOwnType(ConstructionType type) const = 0;
  // The popup's texts, filled at each opening (shownType() is the kind opened).
  virtual void FillTexts() {}
  // Paints the purchase buttons: at each opening and on every money change while open.
  virtual void RepaintButtons() {}
  // Registers the upgrade taps the popup handles, with ListenWhileOpen.
  virtual void AddUpgradeListeners() {}
  // The skip-tutorial badge of this popup, if it has one.
  virtual std::optional<SkipTutorialBadge::Popup> SkipTutBadge() const { return std::nullopt; }
  // Whether the close button goes on the back-key stack.
  virtual bool UsesBackKeyStack() const { return true; }
  // Whether opening and closing play their sounds.
  virtual bool PlaysSounds() const { return true; }
  // Whether the popup has the full-screen background that dims the park and closes it on a click.
  virtual bool UsesBackground() const { return true; }
  // The name of the close button among the popup's children.
  virtual const std::string& CloseButtonName() const { return kCloseButtonName; }

  // A listener that lives from the opening to the end of the closing.
  void ListenWhileOpen(const std::string& name, MessageHandler handler);

 private:
  void OnOpenMessage(const Message& m);
  void FinishClose();
  void SetBackgroundClick(bool on);

  State _state = State::Closed;
  ConstructionType _shownType = ConstructionType::CAR_PARK;
  std::vector<ListenerId> _openListeners;
};

}  // namespace cretacea
