// The one way the visitor flow reaches a stop that takes visitors (the car park, the entrance, an
// attraction, a side stop): where a visitor bound for it goes first, whether it has room now, and its
// admission. A stop done with the visitor hands it back through `VisitorHandOver`.
#pragma once

namespace cretacea {

class Guest;

class VisitorStop {
 public:
  enum class Kind { CarPark, Entrance, Attraction, SideStop };
  // No node to go to first: the stop leads the visitor from where it stands.
  static constexpr int kNoArrivalNode = -1;

  virtual ~VisitorStop() = default;
  virtual Kind StopKind() const = 0;
  // Where a visitor bound for the stop walks before it asks for a place (the entrance's gathering node).
  virtual int ArrivalNode() const { return kNoArrivalNode; }
  // The stop can take one more visitor now.
  virtual bool CanTakeVisitor() = 0;
  // Free places over all places, times 100, to choose among stops that have room.
  virtual float FreeShare() { return CanTakeVisitor() ? 100.f : 0.f; }
  // Takes the visitor in: books its place and leads it there; it comes back through VisitorHandOver.
  virtual void TakeVisitor(Guest* guest) = 0;

  // The first stop of that kind in the scene (creation order, inactive ones too), or nullptr.
  static VisitorStop* Find(Kind kind);
};

}  // namespace cretacea
