// What the visitor flow asks of the bubbles and emotions over visitors (`GuestManagerBubbleText`, next
// to the flow in the scene): the reaction to a full entrance, to no free attraction after a stroll, and
// to leaving with nothing left to try. The flow finds it on its own object, else by type.
#pragma once

namespace cretacea {

class Guest;

class GuestReactions {
 public:
  virtual ~GuestReactions() = default;
  virtual void ShowEmotionAngryTicketEntrance(Guest* guest) = 0;
  virtual void ShowEmotionAngryNoSlotToPlay(Guest* guest) = 0;
  virtual void ShowEmotionHappyAfterPlay(Guest* guest) = 0;
};

}  // namespace cretacea
