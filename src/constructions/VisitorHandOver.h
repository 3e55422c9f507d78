// Where an attraction hands a visitor back to the park's visitor flow (`GuestManager`): when it has no
// free place for the visitor, and after the visitor's ride. The flow is a scene component found by type.
#pragma once

namespace cretacea {

class AbstractMovingObject;

class VisitorHandOver {
 public:
  virtual ~VisitorHandOver() = default;
  // The attraction had no free place: the visitor chooses again.
  virtual void CheckForNextGame(AbstractMovingObject* guest) = 0;
  // The ride is over: the visitor may take a side stop, then chooses its next attraction.
  virtual void CheckForAdditionalConstruction(AbstractMovingObject* guest) = 0;

  // The first one in the scene, or nullptr.
  static VisitorHandOver* Find();
};

}  // namespace cretacea
