// A visitor: a walker on one of the two footpath graphs that lives one visit at a time (the pool
// "Guest" reuses it), with its visit record, its queue flags and its VIP mark.
#pragma once

#include "constructions/QueueGuest.h"
#include "platform/object/Ref.h"
#include "visitors/GuestInfo.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class GameObject;
class Transform;

class Guest : public AbstractMovingObject, public QueueGuest {
 public:
  // Shown while the visitor is a VIP (scene).
  Ref<GameObject> _vipEffect;
  // The anchor for bubbles over the visitor (scene).
  Ref<Transform> bubblePos;
  // Owned islands when the visitor was made.
  int _islandLevel = 0;

  void Awake() override;
  void OnDisable() override;

  GuestInfo& Info() { return guestInfo; }
  const GuestInfo& Info() const { return guestInfo; }
  bool IsVipGuest() const override { return isVIPGuest; }
  // Also shows or hides the VIP mark.
  void SetIsVipGuest(bool on);
  Transform* BubblePos() const;

  // Takes GuestPath or GuestPathSecond with equal chance.
  void RandomGuestPath();
  // Back to the normal walking speed of the economy.
  void ReturnOldSpeed();
  // 1.5 times the current top speed (VIP visitors until their check-in ends).
  void IncreaseSpeedWithIslandLevel();
  // Forgets the visit: no car, no lists, no flags, normal speed.
  void ClearDataGuestInfo();
  // Stops the delay an attraction runs for the visitor and forgets its handle.
  void StopGameCoroutine();

 private:
  // Drops what the mover still meant to do for the visit that ended: its path, its arrival action,
  // its queued order and its pending path requests.
  void ForgetMoves();

  GuestInfo guestInfo;
  bool isVIPGuest = false;
};

}  // namespace cretacea
