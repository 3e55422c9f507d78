// One attraction row of the Stats tab: level, income per rider and per minute, riders per minute and
// the best-ride or least-profit mark; a tap opens the attraction's popup.
#pragma once

#include "constructions/GameInParkData.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class Button;
class Image;
class Label;
class ThemeParkManagerInfoPopup;

class GameInParkStatsUI final : public Component {
 public:
  inline static const std::string kTemplatePath = "Constructions/GameInParkStatsUI";

  // Children, found by name in InitData.
  Ref<Label> _levelTxt;
  Ref<Image> _iconImg;
  Ref<Button> _bg;
  Ref<Label> _titleTxt;
  Ref<Label> _contentTxt;
  Ref<Label> _valueTxt;
  Ref<Label> _profitTxt;
  Ref<Label> _capacityTxt;
  Ref<Label> _statusProfitTxt;
  Ref<ThemeParkManagerInfoPopup> _themeParkManager;
  GameInParkData _gameInParkData;

  // Keeps the data, finds the children, wires the row's button, paints (the status included), and
  // listens to the attraction's ticket-price upgrades and the status refresh.
  void InitData(const GameInParkData& data);
  // Paints every figure of the row and its status.
  void Init();
  // Asks the economy for the row's status mark ("best_ride", "least_profit" or none) and shows it.
  void SetStatus();
  // The row's button: closes the manager and opens the attraction's popup.
  void OpenConstruction();

  const std::string& statusKey() const { return _statusKey; }

 private:
  std::string _statusKey;
};

}  // namespace cretacea
