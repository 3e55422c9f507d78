// Upgrade buttons: the message of each construction's upgrades, taps and the hold-to-repeat.
#include "ui/ButtonUpgrade.h"

#include "constructions/UpgradeType.h"
#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace cretacea {
namespace {

std::string Compose(ConstructionType type, UpgradeType upgrade) { return ToString(type) + ToString(upgrade); }

}  // namespace

std::optional<ButtonUpgrade::UpgradeMessage> ButtonUpgrade::GetUpgradeMessage() const {
  // Within one construction the flags are tested in this order; the first set one decides.
  switch (constructionType) {
    case ConstructionType::CAR_PARK:
      if (parkingSpace)
        return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_PARKING_SPACE),
                              GameDataManager::GetAmountCarUpgrade()};
      if (securityGuard) return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_SECURITY_GUARD), {}};
      if (securityCamera) return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_SECURITY_CAMERA), {}};
      break;
    case ConstructionType::ENTRANCE_TICKETS:
      if (timeTicket) return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_TIME_TICKET), {}};
      if (buildNewTicket) return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_BUILD_NEW_TICKET), {}};
      break;
    case ConstructionType::GAME_IN_PARK: {
      // The attraction popup's buttons address whichever attraction it shows.
      const ConstructionType game = Common::ConstructionTypeGameInPark;
      if (ticketPrice) return UpgradeMessage{Compose(game, UpgradeType::_UPGRADE_TICKET_PRICE), {}};
      if (queue) return UpgradeMessage{Compose(game, UpgradeType::_UPGRADE_QUEUE), {}};
      if (seating)
        return UpgradeMessage{Compose(game, UpgradeType::_UPGRADE_SEATING),
                              GameDataManager::GetAmountSeatsUpgradeConstruction(game)};
      break;
    }
    case ConstructionType::RESTROOM:
      if (reduceTime) return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_REDUCE_TIME), {}};
      if (seating) return UpgradeMessage{Compose(constructionType, UpgradeType::_UPGRADE_SEATING), {}};
      break;
    case ConstructionType::BUILD_NEW_GAME_IN_PARK:
      if (gameFerrisWheel) return UpgradeMessage{Compose(constructionType, UpgradeType::_BUILD_GAME_FERRIS_WHEEL), {}};
      if (gameRollerCoaster)
        return UpgradeMessage{Compose(constructionType, UpgradeType::_BUILD_GAME_ROLLER_COASTER), {}};
      if (gameBalloon) return UpgradeMessage{Compose(constructionType, UpgradeType::_BUILD_GAME_BALLOON), {}};
      if (gameGroundFerris) return UpgradeMessage{Compose(constructionType, UpgradeType::_BUILD_GAME_FERRIS_GROUND), {}};
      break;
    case ConstructionType::BUY_NEW_ISLAND:
      // The island list buys the next island on the member name alone.
      return UpgradeMessage{ToString(constructionType), {}};
    default:
      break;
  }
  return std::nullopt;
}

void ButtonUpgrade::HandlerEventClickButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound(kClickSound);
  if (std::optional<UpgradeMessage> m = GetUpgradeMessage()) MessageBus::Current().Send(m->name, m->payload);
}

bool ButtonUpgrade::StepHold(float& timer, float& interval, float dt) {
  timer += dt;
  if (timer <= interval) return false;
  timer = 0.f;
  if (interval > kShrinkAbove) interval -= kIntervalStep;
  return true;
}

bool ButtonUpgrade::IsInteractable() const {
  Button* b = btn.Get();
  if (!b) b = gameObject()->GetComponent<Button>();
  return b && b->IsInteractable();
}

void ButtonUpgrade::Start() { btn = Ref<Button>(gameObject()->GetComponent<Button>()); }

void ButtonUpgrade::Update() {
  if (!_isPointerEnter || !GameDataManager::isTutorialShowed() || !_isPointerDown || !IsInteractable()) return;
  if (!StepHold(_pointerDownTimer, _timeVelocity, Time::deltaTime())) return;
  // The popup and the construction act on the message itself: only a button that still takes taps may
  // send it (the last repeat may have spent the money or reached the maximum).
  if (IsInteractable()) HandlerEventClickButton();
}

void ButtonUpgrade::OnDisable() { ForgetPress(); }

void ButtonUpgrade::ForgetPress() {
  _isPointerDown = false;
  _isPointerEnter = false;
  _pointerDownTimer = 0.f;
  _timeVelocity = kFirstInterval;
}

void ButtonUpgrade::OnPointerDown(const PointerEvent&) { _isPointerDown = true; }

void ButtonUpgrade::OnPointerUp(const PointerEvent&) {
  _isPointerDown = false;
  _pointerDownTimer = 0.f;
  _timeVelocity = kFirstInterval;
}

void ButtonUpgrade::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) HandlerEventClickButton();
}

void ButtonUpgrade::OnPointerEnter(const PointerEvent&) { _isPointerEnter = true; }

// The timer and the interval stay: back over the button, the hold goes on where it was.
void ButtonUpgrade::OnPointerExit(const PointerEvent&) { _isPointerEnter = false; }

}  // namespace cretacea
