// Who sits where in a car.
#include "visitors/CarSeatingController.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "visitors/Guest.h"
#include "visitors/Seat.h"

namespace cretacea {

// Seats visitors by parenting them to seat points and lets them off by unparenting. SeatOn does
// the placing for both Push methods, which also replace the _guests list; ReleaseGuest leaves that
// list filled, so its callback can still read it until ClearList or the next Push.
void CarSeatingController::SeatOn(Guest* guest, Seat* seat) {
  if (!guest) return;
  if (!seat) {
    Log::Error("The car \"{}\" lacks a seat point for its visitors", name());
    return;
  }
  guest->transform()->SetParent(seat->transform(), true);
  guest->transform()->SetPosition(seat->transform()->position());
}

void CarSeatingController::PushGuestOnCar(const std::vector<Ref<Guest>>& guests) {
  _guests = guests;
  // A seat list that is too short yields nullptr, so SeatOn logs an error and that visitor stays
  // where it was.
  auto seat = [](const std::vector<Ref<Seat>>& points, size_t i) {
    return i < points.size() ? points[i].Get() : nullptr;
  };
  switch (guests.size()) {
    case 1:
    case 2:
      for (size_t i = 0; i < guests.size(); ++i) SeatOn(guests[i].Get(), seat(seatWithTwoPerson, i));
      break;
    case 3:
      for (size_t i = 0; i < guests.size(); ++i) SeatOn(guests[i].Get(), seat(seatWithThreePerson, i));
      break;
    default:
      break;
  }
}

void CarSeatingController::PushGuestOnCarWhenGoAway(Guest* guest) {
  SeatOn(guest, seatWithThreePerson.empty() ? nullptr : seatWithThreePerson[0].Get());
  _guests.clear();
  if (guest) _guests.emplace_back(guest);
}

void CarSeatingController::ReleaseGuest(const std::function<void()>& callback) {
  DetachChildren();
  if (callback) callback();
}

void CarSeatingController::DetachChildren() {
  for (const auto* points : {&seatWithTwoPerson, &seatWithThreePerson})
    for (const Ref<Seat>& r : *points)
      if (Seat* s = r.Get()) {
        // Iterates over a copy because SetParent takes each child out of the seat's own child
        // list.
        std::vector<Transform*> held = s->transform()->children();
        for (Transform* t : held) t->SetParent(nullptr, true);
      }
}

}  // namespace cretacea
