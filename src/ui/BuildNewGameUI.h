// One row of the park manager's Building tab: an attraction kind with its icon, name and price, and the
// button that builds it for money. A first build of a kind closes the manager and flies the camera to
// the attraction's section before the park is told to build it; the kind built before (on an earlier
// island) is built at once.
#pragma once

#include "constructions/GameInParkData.h"
#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <optional>
#include <string>

namespace cretacea {

class Button;
class CameraHandler;
class GameObject;
class Image;
class Label;

class BuildNewGameUI final : public Component {
 public:
  // Seconds the HUD's click blocker stays up after a first build (game time).
  static constexpr float kBlockerSeconds = 3.f;
  // Sent by the camera when a first build's flight arrives; the row turns it into "BuildNewConstruction".
  inline static const std::string kCameraArrived = "BuildNewConstructionCameraArrived";

  GameInParkData gameInParkData;
  // Children, found by name in InitData.
  Ref<Image> _iconImg;
  Ref<Button> _buildNewGameBtn;
  Ref<Button> _visitBtn;
  Ref<Image> _buildNewGameImg;
  Ref<Label> _titleTxt;
  Ref<Label> _descriptionTxt;
  Ref<Label> _buildTxt;
  Ref<Label> _priceTxt;
  Ref<Image> _bg;
  Ref<GameObject> _iconBuyed;
  bool _isGameBuild = false;
  Ref<CameraHandler> _cameraHandler;

  // The object the camera flies to on the first build of a kind, by scene-object name; none for a kind
  // without a section object.
  static std::optional<std::string> SectionObjectName(ConstructionType type);
  // The parsed price of an attraction; 0 with an error line when the text is no number.
  static double Price(const GameInParkData& data);
  // The kind is unlocked by the owned islands.
  static bool IsAvailable(ConstructionType type);

  // Keeps the record, finds the children, paints the row and listens to the money.
  void InitData(const GameInParkData& data);
  // Paints the row: texts, the built mark or the price and the button, background and icon.
  void Init();
  // The build button's colour and state against the money.
  void SetupStateButtonBuildNewGame();
  // The build button: builds the attraction when it is not built, unlocked and affordable.
  void BuildNewGame();

  // The row's build can be bought now (not built, unlocked, not the roller coaster, money covers it).
  bool CanBuild() const;

 private:
  bool Buyable() const;
  void Announce(ConstructionType type);
};

}  // namespace cretacea
