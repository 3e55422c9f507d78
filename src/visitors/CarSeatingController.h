// The seats of a car and the visitors on them: two or three on the way in, the driver alone on the way
// out.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
#include <vector>

namespace cretacea {

class Guest;
class Seat;

class CarSeatingController : public Component {
 public:
  // Seat points for one or two visitors (scene).
  std::vector<Ref<Seat>> seatWithTwoPerson;
  // Seat points for three visitors and for the leaving driver (scene).
  std::vector<Ref<Seat>> seatWithThreePerson;

  // Seats 1 or 2 visitors on the two-person points, 3 on the three-person points; any other count
  // seats nobody. The list becomes the car's visitors either way.
  void PushGuestOnCar(const std::vector<Ref<Guest>>& guests);
  // The leaving driver alone on the first three-person point.
  void PushGuestOnCarWhenGoAway(Guest* guest);
  // Lets the visitors off their seats where they are, then runs the callback.
  void ReleaseGuest(const std::function<void()>& callback = nullptr);
  // Every seat point lets go of its children, which stay where they are in the world.
  void DetachChildren();
  void ClearList() { _guests.clear(); }
  const std::vector<Ref<Guest>>& GetListGuest() const { return _guests; }

 private:
  void SeatOn(Guest* guest, Seat* seat);

  std::vector<Ref<Guest>> _guests;
};

}  // namespace cretacea
