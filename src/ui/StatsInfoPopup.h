// The park manager's Stats tab: the income per minute of the attractions, the entrance and the car park,
// the visitor rate, the ride capacity, the visitors waiting at the booths and the free parking spaces
// (their backgrounds coloured by load), and one row per built attraction. Read-only.
#pragma once

#include "platform/bus/MessageBus.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

namespace cretacea {

class GameInParkStatsUI;
class GameObject;
class Image;
class Label;
class TicketBuildingUI;
struct GameInParkData;

class StatsInfoPopup final : public Component {
 public:
  // Found by name when not set.
  Ref<GameObject> _popupGroup;
  Ref<Label> _attractionRideEarningsTxt;
  Ref<Label> _entranceFeeEarningsTxt;
  Ref<Label> _parkingSpaceEarningsTxt;
  Ref<Label> _visitorRateTxt;
  Ref<Label> _attractionRideCapacityTxt;
  Ref<Label> _queuesTxt;
  Ref<Label> _freeParkingSpacesTxt;
  Ref<Image> _bgQueuesImg;
  Ref<Image> _bgFreeParkingSpacesImg;
  Ref<GameObject> _parentGameInParkStats;
  std::vector<Ref<TicketBuildingUI>> _lstTicketBuilding;
  int _totalUserInQueueTicketEntrance = 0;

  // The background colour of a load in percent (a load that is no number counts as full).
  static Vec4 LoadColour(double percent);

  void Awake() override;
  // Schedules the two load polls, makes the rows of the built attractions and listens to new builds.
  void Start() override;

  void InitTab();
  void DisableTab();
  void UpdateStateQueueStats();
  void UpdateStateFreeParkingStats();

  const std::vector<Ref<GameInParkStatsUI>>& rows() const { return _rows; }

 private:
  void FindBoothRows();
  void AddRow(const GameInParkData& data);
  void WriteParking();

  std::vector<Ref<GameInParkStatsUI>> _rows;
  std::vector<ListenerId> _carListeners;
};

}  // namespace cretacea
