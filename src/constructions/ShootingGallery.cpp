// Shooting gallery: the ride ends after its ride time, so the riders are released.
#include "constructions/ShootingGallery.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace cretacea {

void ShootingGallery::Start() {
  AbstractPlayableConstruction::Start();
  Log::Info("Shooting Gallery");
}

void ShootingGallery::ExecuteLogicPlay(std::function<void()> callback) {
  AddDelay(std::max(0.f, GetTimeOfPlay()), [cb = std::move(callback)] {
    if (cb) cb();
  });
}

void ShootingGallery::GetGuestInLineToPlay() { TakeStandingGuests(std::min(slotCount, GetOpenedSeat())); }

}  // namespace cretacea
