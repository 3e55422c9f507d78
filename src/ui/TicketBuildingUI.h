// One entrance-booth row of the entrance popup: the booth's check-in rate, level and line, and its own
// check-in upgrade. Rows live for the whole park scene (the HUD lists them; the stats and the boosts
// read how many visitors wait in each booth's line).
#pragma once

#include "constructions/ListTicketBuildingData.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

#include <string>

namespace cretacea {

class Button;
class GameObject;
class Image;
class Label;
class LocalizedText;

class TicketBuildingUI : public Component {
 public:
  inline static const std::string kTemplatePath = "Constructions/TicketBuildingUI";
  inline static const std::string kClickSound = "ui click";
  // A line at or above these shares of the reference length is marked normal, then overloaded.
  static constexpr float kNormalPercent = 40.f;
  static constexpr float kOverloadPercent = 80.f;

  int indexBuilding = 0;
  Ref<Label> _upgradePriceTxt;
  Ref<GameObject> _upgradePriceInfoTxt;
  Ref<LocalizedText> _userAttendedInfo;
  Ref<Button> _upgradeBtn;
  Ref<Image> _upgradeImg;
  Ref<Label> _peopleInQueueTxt;
  Ref<LocalizedText> _levelBuildingTxt;
  Ref<Label> _indexBuildingTxt;
  TicketBuildingData ticketBuildingDataData;
  int _currentLevel = 0;
  double _curCost = 0;
  Ref<GameObject> _overLoadStatus;
  Ref<GameObject> _normalStatus;
  Ref<GameObject> _goodStatus;
  Ref<GameObject> _maxObj;
  // Visitors waiting in this booth's line.
  int amountUserInQueue = 0;
  // The upgrade button's hold-to-repeat, by the upgrade buttons' rules.
  bool _isPointerDown = false;
  float _pointerDownTimer = 0.f;
  float _timeVelocity = 0.5f;
  bool _isPointerEnter = false;

  // Binds the row to its booth (indexBuilding set before): fills it, listens for money and its line,
  // and tells the booth its check-in time a second later.
  void InitData(const TicketBuildingData& data);
  // The row's check-in upgrade.
  void UpgradeTimeTicket();
  // Sends "UpgradeEntrance" with this booth's index and its seconds per visitor.
  void SendDurationTicketEntrance();
  // Marks the line good, normal or overloaded for `visitors` waiting.
  void SetQueue(int visitors);
  void RepaintUpgradeButton();
  // A held upgrade button repeats the upgrade ever faster once the main tutorial is done.
  void Update() override;
  // A row hidden with its popup forgets a press.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindChildren();
  void FillRow();
  void ShowLevelText();
  bool AtMax() const;
  bool ButtonTakesTaps() const;
  void WireButton();
  void ForgetPress();

  RoutineHandle _sendDelay;
  bool _bound = false;
};

}  // namespace cretacea
