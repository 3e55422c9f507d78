// The game executable: a window where a display exists, or a headless run at a fixed frame step.
#include "app/GameApp.h"

#include <CLI/CLI.hpp>

#include <string>

// Binds the command-line options to one AppOptions, whose initial values stand for whatever is not
// given, then hands it to RunGame, whose result becomes the exit code.
int main(int argc, char** argv) {
  cretacea::AppOptions opts;
  CLI::App cli{"Cretacea: an idle island park of dinosaur rides"};
  cli.add_flag("--headless", opts.headless, "Run without a window at a fixed frame step and print a report");
  // The check returns an empty string to accept the value; other text rejects it as the parse
  // error.
  cli.add_option("--game-seconds", opts.gameSeconds, "Game time to play when headless or before a screenshot")
      ->check(CLI::Validator([](std::string& text) { return cretacea::CheckGameSeconds(text); }, "SECONDS"));
  cli.add_option("--seed", opts.seed, "Seed of the random numbers");
  cli.add_option("--data-dir", opts.dataDir, "Folder of the saved game (default: the user's data folder)");
  cli.add_option("--screenshot", opts.screenshot,
                 "Play the game seconds headless, then draw one frame into this PNG file (no display needed)");
  // This macro itself returns from main on a bad argument or --help, so RunGame never opens the
  // saved game then.
  CLI11_PARSE(cli, argc, argv);
  return cretacea::RunGame(opts);
}
