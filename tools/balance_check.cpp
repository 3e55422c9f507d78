// Prints how long a new player takes to afford each step of the park, and fails when a target is missed.
//   balance_check [--all] [data folder]     (default: the game's assets/data)
// Exit status: 0 every target met, 1 a target missed, 2 the data does not load.
#include "tools/BalanceCheck.h"

#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/log/Log.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <string>

int main(int argc, char** argv) {
  using namespace cretacea;
  bool everyStep = false;
  std::filesystem::path dataDir = AssetsDir() / "data";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--all") {
      everyStep = true;
    } else if (arg == "-h" || arg == "--help") {
      fmt::print("usage: balance_check [--all] [data folder]\n  --all  list every purchase, not only the milestones\n");
      return 0;
    } else {
      dataDir = arg;
    }
  }
  // The game's information lines would bury the table; warnings and errors still show.
  Log::SetPrintLevel(LogLevel::Warning);

  GameDataAssets assets;
  try {
    assets = GameDataAssets::Load(dataDir);
  } catch (const DataError& e) {
    fmt::print(stderr, "{}\n", e.what());
    return 2;
  }
  BalanceReport report = BalanceCheck::Run(assets);
  fmt::print("{}", report.Table(everyStep));
  return report.AllMet() ? 0 : 1;
}
