// The balance check: how long a new player takes to afford each step of the park, from the economy's formulas.
#pragma once

#include "core/GameDataAssets.h"

#include <string>
#include <vector>

namespace cretacea {

// The park's income per minute at one moment, by source.
struct BalanceIncome {
  double rides = 0;     // income per rider x riders per minute, for every built attraction
  double entrance = 0;  // entrance ticket x visitors per minute
  double carPark = 0;   // the car park's credit per second, x 60
  double pile = 0;      // the money pile's filling per second, x 60 (all of it is collected in the end)
  double Total() const { return rides + entrance + carPark + pile; }
};

// One purchase on a new player's way through the islands.
struct BalanceStep {
  int island = 0;  // index of the island the player stands on
  std::string what;
  double price = 0;
  BalanceIncome income;    // just before the purchase
  double wait = 0;         // seconds of play until the money covers the price
  double at = 0;           // seconds since the new game, when it is bought
  bool milestone = false;  // a build, a booth, the security, an island or a step of the tutorial
  bool charged = true;     // the tutorial's campaign only has to be affordable
};

// A target time and whether the data meets it.
struct BalanceTarget {
  std::string name;
  double seconds = -1;  // when it was reached; below 0 when never
  double least = 0;
  double most = 0;
  bool Met() const { return seconds >= least && seconds <= most; }
};

struct BalanceReport {
  std::vector<BalanceStep> steps;
  std::vector<BalanceTarget> targets;

  bool AllMet() const;
  // The table the tool prints: the milestones with the count of upgrades between them, or every step.
  std::string Table(bool everyStep) const;
};

class BalanceCheck {
 public:
  // Plays a new game on `assets` with the purchases a new player makes: the tutorial's, then the upgrade
  // that pays for itself soonest, saving for the next island once no upgrade would bring it nearer.
  // Runs on a fresh engine with an in-memory store of its own, and leaves the engine reset.
  static BalanceReport Run(const GameDataAssets& assets);
};

}  // namespace cretacea
