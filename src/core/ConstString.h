// The names of the bus messages, stored keys and object pools, spelt once for senders and readers.
#pragma once

#include "core/AdsType.h"
#include "platform/math/Math.h"

#include <string>

namespace cretacea {

// Gives the bus messages, stored keys, key prefixes and object pools one constant each, so that
// both ends of an exchange use the same text. What counts at run time is the text and not the
// constant's name, and the two differ in several places. A constant can be renamed freely, but the
// text of a stored key must stay as it is, or values saved under it are no longer found. The
// strings are inline, so the header alone defines them and the program shares one copy of each.
// AdsType is the mutable exception, put back to NONE by ResetProcessState.
class ConstString {
 public:
  // Messages. BuyTicket and OpenPopupConstruction are prefixes completed by a construction's member name.
  inline static const std::string EventTotalMoneyChange = "EventTotalMoneyChange";
  // The text says Gem where the name says Gold, so a sender or reader that spells the message out
  // must use the text.
  inline static const std::string EventTotalGoldChange = "EventTotalGemChange";
  // The underscore belongs to the prefix, so the member name is appended as it is: with
  // ToString(ConstructionType::WHEEL) the message is "BuyTicket_WHEEL". Renaming a member in the
  // kNames table therefore renames its messages too.
  inline static const std::string BuyTicket = "BuyTicket_";
  inline static const std::string BuildNewGameInPark = "BuildNewGameInPark";
  inline static const std::string UpgradeEntrance = "UpgradeEntrance";
  inline static const std::string CarIn = "CarIn";
  inline static const std::string CarOut = "CarOut";
  inline static const std::string UpdateQueueTicketEntrance = "UpdateQueueTicketEntrance";
  // Holds the same text as UpdateQueueTicketEntrance, so the two constants name one message: a
  // comparison by text cannot tell which of them the sender used.
  inline static const std::string BoostSpeedTicketEntrance = "UpdateQueueTicketEntrance";
  inline static const std::string ChangeSpeedGameInPark = "ChangeSpeedGameInPark";
  // The Event prefix is in the constant's name only; the text starts at "Change".
  inline static const std::string EventChangeSpeedMove = "ChangeSpeedMove";
  inline static const std::string ChangeSpeedCheckOut = "ChangeSpeedCheckOut";
  inline static const std::string TimeSpawnCarChange = "TimeSpawnCarChange";
  inline static const std::string BuildNewConstruction = "BuildNewConstruction";
  inline static const std::string EnableInvestReward = "EnableInvestReward";
  inline static const std::string EnableFreeCheckInAds = "EnableFreeCheckInAds";
  inline static const std::string ReceiveRewardInvestor = "ReceiveRewardInvestor";
  // The text spells "Invester" where the name has "Investor"; the difference does no harm as long
  // as both sides go through the constant.
  inline static const std::string OpenRewardInvestorRewardInvestor = "OpenRewardInvesterRewardInvestor";
  inline static const std::string UpdateStatusProfit = "UpdateStatusProfit";
  inline static const std::string OpenIslandManager = "OpenIslandManager";
  inline static const std::string CameraFollow = "CameraFollow";
  inline static const std::string CameraFollowObject = "CameraFollowObject";
  inline static const std::string NextStepTutorial = "NextStepTutorial";
  inline static const std::string CloseAllPopup = "CloseAllPopup";
  inline static const std::string ChangeLanguage = "ChangeLanguage";
  inline static const std::string ShowDetailEpic = "ShowDetailEpic";
  inline static const std::string GuestInQueueEvent = "GuestInQueueEvent";
  inline static const std::string GuestOutQueueEvent = "GuestOutQueueEvent";
  inline static const std::string FinishViewAds = "FinishViewAds";
  inline static const std::string StartViewAds = "StartViewAds";
  inline static const std::string UpgradeSecurity = "UpgradeSecurity";
  inline static const std::string UpgradeCamera = "UpgradeCamera";
  inline static const std::string SpawnGuestForTutorial = "SpawnGuestForTutorial";
  inline static const std::string CheckAdsFreeCheckIn = "CheckAdsFreeCheckIn";
  inline static const std::string OpenViewAdsPopup = "OpenViewAdsPopup";
  inline static const std::string EventOpenRatePopup = "EventOpenRatePopup";
  inline static const std::string UpdateListEpicData = "UpdateListEpicData";
  inline static const std::string SpawnEpic = "SpawnEpic";
  inline static const std::string GoFishingEvent = "GoFishingEvent";
  inline static const std::string IncreaseAdditionalMoney = "IncreaseAdditionalMoney";
  inline static const std::string GoCatchChickenEvent = "GoCatchChickenEvent";
  inline static const std::string CallShip = "CallShip";
  // A prefix like BuyTicket: CAR_PARK gives "OpenPopupConstruction_CAR_PARK".
  // ClosePopupConstruction below has no trailing underscore, being a complete message that names
  // no construction.
  inline static const std::string OpenPopupConstruction = "OpenPopupConstruction_";
  inline static const std::string ClosePopupConstruction = "ClosePopupConstruction";
  inline static const std::string OpenShortStats = "OpenShortStats";
  inline static const std::string OpenDialog = "OpenDialog";
  // A save did not reach the player's file (payload: why, a string), and the first one that did again.
  inline static const std::string ProgressNotSaved = "ProgressNotSaved";
  inline static const std::string ProgressSaved = "ProgressSaved";

  // Stored keys with a fixed name (CarIn is both a message and a key).
  inline static const std::string TotalMoney = "TotalMoney";
  inline static const std::string TotalGold = "TotalGold";
  inline static const std::string CurrentAmountIsland = "CurrentAmountIsland";
  inline static const std::string CurrentAmountEntranceTicket = "CurrentAmountEntranceTicket";
  // The Quest variants are keys of their own beside the plain ones, so writing one count leaves
  // the other as it was.
  inline static const std::string CurrentAmountEntranceTicketQuest = "CurrentAmountEntranceTicketQuest";
  inline static const std::string CurrentParkSpacing = "CurrentParkSpacing";
  inline static const std::string CurrentParkSpacingQuest = "CurrentParkSpacingQuest";
  inline static const std::string CurrentLevelRestroom = "CurrentLevelRestroom";
  inline static const std::string CurrentToilet = "CurrentToilet";
  // Keys for stored state, not to be mixed up with the messages UpgradeCamera and UpgradeSecurity,
  // whose texts differ from these.
  inline static const std::string IsUpgradeSecurityCamera = "IsUpgradeSecurityCamera";
  inline static const std::string IsUpgradeSecurityGuard = "IsUpgradeSecurityGuard";
  inline static const std::string IsMarketingCampaignRunning = "IsMarketingCampaignRunning";
  inline static const std::string IdMarketingCampaignRunning = "IdMarketingCampaignRunning";
  inline static const std::string TimeStartMarketingCampaign = "TimeStartMarketingCampaign";
  inline static const std::string TimeExitApp = "TimeExitApp";
  inline static const std::string CurrentCameraMoveToShip = "CurrentCameraMoveToShip";
  inline static const std::string AmountUserViewAds = "AmountUserViewAds";
  // This text starts with AmountUserViewAds, which also serves as a prefix. A per-boost suffix of
  // "InDay" would land on this very key, so no boost may be given that suffix.
  inline static const std::string AmountUserViewAdsInDay = "AmountUserViewAdsInDay";
  inline static const std::string TimeOpenApp = "TimeOpenApp";
  inline static const std::string TimeOpenDay = "TimeOpenDay";
  inline static const std::string TimeUserPlayInDay = "TimeUserPlayInDay";
  inline static const std::string TimeEventUserPlay = "TimeEventUserPlay";
  inline static const std::string AmountTapBuildingFishing = "AmountTapBuildingFishing";
  inline static const std::string AmountOpenPopupRate = "AmountOpenPopupRate";
  inline static const std::string AmountSubmitRate = "AmountSubmitRate";
  inline static const std::string IsRated = "IsRated";
  inline static const std::string IsSoundOn = "IsSoundOn";
  inline static const std::string IsMusicOn = "IsMusicOn";
  inline static const std::string FpsSetting = "FpsSetting";
  inline static const std::string Language = "Language";
  // "Tutoria" without its last letter is part of the three stored texts from here on; correcting
  // the spelling in the strings would make tutorials already seen read as not yet shown.
  inline static const std::string IsTutoriaShowed = "IsTutoriaShowed";
  inline static const std::string IsTutoriaBuildNewGameShowed = "IsTutoriaBuildNewGameShowed";
  inline static const std::string IsTutoriaBuildNewIslandShowed = "IsTutoriaBuildNewIslandShowed";
  // The text of a key, unlike the flag of the same name in Common, which holds the value for the
  // running process and goes back to false on a reset.
  inline static const std::string IsSkipTut = "IsSkipTut";
  inline static const std::string IsShowedNotificationBuildingSkipTut = "IsShowedNotificationBuildingSkipTut";
  inline static const std::string IsShowedNotificationCarParkSkipTut = "IsShowedNotificationCarParkSkipTut";
  inline static const std::string IsShowedNotificationTicketSkipTut = "IsShowedNotificationTicketSkipTut";
  inline static const std::string IsShowedNotificationGameSkipTut = "IsShowedNotificationGameSkipTut";

  // Prefixes of stored key families (AmountUserViewAds is also the prefix of the per-boost counts).
  inline static const std::string IsGameBuiled = "IsGameBuiled";
  // As the prefix has no separator at its end, whatever is appended follows the last letter
  // directly.
  inline static const std::string IsFirstBuildConstruction = "IsFirstBuildConstruction";
  inline static const std::string LevelTicketPrice = "LevelTicketPrice";
  // Here Quest stands in the middle, while the other quest families carry it at the end, so this
  // prefix cannot be built by adding "Quest" to LevelTicketPrice.
  inline static const std::string LevelQuestTicketPrice = "LevelQuestTicketPrice";
  inline static const std::string LevelSeat = "LevelSeat";
  inline static const std::string LevelSeatQuest = "LevelSeatQuest";
  // The text is "AmoutQueue", yet the quest counterpart below is "LevelQueueQuest". Adding "Quest"
  // to this constant would give "AmoutQueueQuest", a different key, so the two must be used
  // separately.
  inline static const std::string LevelQueue = "AmoutQueue";
  inline static const std::string LevelQueueQuest = "LevelQueueQuest";
  inline static const std::string Visitor = "Visitor";
  inline static const std::string VisitorQuest = "VisitorQuest";
  // LevelTicketPrice and LevelTicketQuest begin with this same text. A search for stored keys that
  // start with LevelTicket would therefore pick up all three families.
  inline static const std::string LevelTicket = "LevelTicket";
  inline static const std::string LevelTicketQuest = "LevelTicketQuest";
  inline static const std::string QuestData = "QuestData";
  inline static const std::string EpicFragments = "EpicFragments";

  // Keys written directly by the quests and the roller coaster.
  inline static const std::string QuestShow = "QuestShow";
  inline static const std::string FirstTimePlayRoller = "FirstTimePlayRoller";

  // Object pools.
  inline static const std::string Guest = "Guest";
  // Pool names are compared whole: "Car" is also the beginning of the message texts CarIn and
  // CarOut, but has nothing to do with them.
  inline static const std::string Car = "Car";
  inline static const std::string BubbleText = "BubbleText";

  // Effects over a visitor show this far above its feet.
  inline static const Vec3 OffSetHumanEffect{0.f, 2.f, 0.f};

  // The boost whose dialog is in progress, for the earlier stand-alone boost offers.
  static ::cretacea::AdsType AdsType;

  // Back to the values at process start.
  static void ResetProcessState();
};

}  // namespace cretacea
