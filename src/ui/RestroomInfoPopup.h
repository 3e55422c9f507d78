// The restroom's popup: buys the restroom's next level and one more toilet. Unlike the other
// construction popups it shows and hides at once, with no background, no sound and no back key.
#pragma once

#include "platform/object/Ref.h"
#include "ui/ConstructionPopupBase.h"

#include <string>

namespace cretacea {

class Button;
class GameObject;
class Image;
class Label;
struct RestroomData;

class RestroomInfoPopup : public ConstructionPopupBase {
 public:
  inline static const std::string kCloseButton = "ClosePopup";

  // Children, found by name before the first frame when not set (the content and the close button
  // are the base's popupGroup and closeButton).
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

  bool IsOpen() const { return IsShown(); }

  void Awake() override;

 protected:
  bool IsOwnType(ConstructionType type) const override { return type == ConstructionType::RESTROOM; }
  void FillTexts() override;
  void RepaintButtons() override;
  void AddUpgradeListeners() override;
  // Shown and hidden at once: no sound, no dimmed park, not on the back key.
  bool UsesBackKeyStack() const override { return false; }
  bool PlaysSounds() const override { return false; }
  bool UsesBackground() const override { return false; }
  const std::string& CloseButtonName() const override { return kCloseButton; }

 private:
  void PaintLevelButton();
  void PaintToiletButton();
  void OnUpgradeLevel();
  void OnBuyToilet();
};

}  // namespace cretacea
