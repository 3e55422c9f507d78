// The tests' one way to set run-time state of the park's classes that play never sets from outside: a
// flow whose entrance is built after it started, a visitor the flow did not spawn itself, a car park
// without a basement.
#pragma once

#include "constructions/CarParkController.h"
#include "platform/object/InterfaceRef.h"
#include "visitors/Guest.h"
#include "visitors/GuestManager.h"

namespace cretacea {

struct TestHook {
  static void SetTicketEntrance(GuestManager& flow, InterfaceRef<VisitorStop> entrance) {
    flow._ticketEntrance = entrance;
  }
  static void AddGuest(GuestManager& flow, Guest* guest) { flow.guests.emplace_back(guest); }
  static void SetBasementSlot(CarParkController& carPark, int spaces) { carPark._basementSlot = spaces; }
};

}  // namespace cretacea
