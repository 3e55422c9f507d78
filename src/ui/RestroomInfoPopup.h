// The restroom's popup: buys the restroom's next level and one more toilet. Unlike the other
// construction popups it shows and hides at once, with no background, no sound and no back key.
#pragma once

#include "platform/bus/MessageBus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

namespace cretacea {

class Button;
class GameObject;
class Image;
class Label;
struct RestroomData;

class RestroomInfoPopup : public Component {
 public:
  // Children, found by name before the first frame when not set.
  Ref<GameObject> _popupGroup;
  Ref<Label> _currentLevelTxt;
  Ref<Label> _maxLevelTxt;
  Ref<Image> _bgFillAmountLevelImg;
  Ref<Label> _restroomTxt;
  Ref<Label> _queueTxt;
  Ref<Label> _durationTxt;
  Ref<Button> _upgradeRestroomBtn;
  Ref<Image> _upgradeRestroomImg;
  Ref<Label> _upgradeRestroomPriceTxt;
  Ref<Label> _upgradeRestroomInfoTxt;
  Ref<Button> _buyToletBtn;
  Ref<Image> _buyToletImg;
  Ref<Button> _closePopupBtn;
  Ref<Label> _buyToletPriceTxt;
  Ref<Label> _buyToletInfoTxt;

  // The price of the next restroom level from level `level`, to the cent: shown and charged alike.
  static double LevelPrice(const RestroomData& data, int level);
  // The restroom is at its last level: the level button shows its maximum.
  static bool LevelAtMax(const RestroomData& data, int level);
  // Every toilet is bought (or the price list ends): the toilet button shows its maximum.
  static bool ToiletAtMax(const RestroomData& data, int toilets);
  // A price as plain decimal text: "300", "1250.5".
  static std::string PlainNumber(double value);

  bool IsOpen() const;

  void Awake() override;
  void Start() override;

  void OpenPopup();
  void ClosePopup();

 private:
  void PaintLevelButton();
  void PaintToiletButton();
  void OnUpgradeLevel();
  void OnBuyToilet();
  void Listen(const std::string& name, MessageHandler handler);

  std::vector<ListenerId> _openListeners;
};

}  // namespace cretacea
