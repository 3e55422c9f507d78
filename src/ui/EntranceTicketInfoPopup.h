// The entrance popup: the income of one entrance ticket, the booths built out of the most allowed, the
// visitors per minute all booths check in, the build of a further booth, and one row per booth (the rows
// live inside it, open or not, from the park's start).
#pragma once

#include "platform/object/Ref.h"
#include "ui/ConstructionPopupBase.h"

namespace cretacea {

class Button;
class GameObject;
class Image;
class Label;
class TicketBuildingUI;

class EntranceTicketInfoPopup : public ConstructionPopupBase {
 public:
  inline static const std::string kCloseButton = "ClosePopup";
  inline static const std::string kBuildNewTicketSuccess = "ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET_SUCCESS";
  inline static const std::string kBuildNewTicketQuest = "ENTRANCE_TICKETSBUILD_NEW_TICKET";

  Ref<GameObject> _parentListTicket;
  Ref<Label> _ticketPriceTxt;
  Ref<Label> _entranceTicketTxt;
  Ref<Label> _visitorTxt;
  Ref<GameObject> _buildingInfoTxt;
  Ref<Label> _buildingPriceTxt;
  Ref<Button> _BuildingBtn;
  Ref<Image> _BuildingImg;
  Ref<GameObject> _maxBuildPrice;

  void Awake() override;
  void Start() override;
  // Makes and binds the row of booth `index` under the row container, and lists it in the HUD.
  TicketBuildingUI* CreateTicketRow(int index);
  // The build of the next booth (the build button's message while open).
  void BuildNewTicket();

 protected:
  bool IsOwnType(ConstructionType type) const override;
  void FillTexts() override;
  void RepaintButtons() override;
  void AddUpgradeListeners() override;
  std::optional<SkipTutorialBadge::Popup> SkipTutBadge() const override { return SkipTutorialBadge::Popup::Ticket; }
  const std::string& CloseButtonName() const override { return kCloseButton; }

 private:
  void ShowVisitors();
  void ShowBoothCount(int count);
};

}  // namespace cretacea
