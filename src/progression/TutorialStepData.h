// The tutorial's steps: the dialog lines each step shows, by step number.
#pragma once

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct StepData {
  std::vector<std::string> lstDialog;  // localization keys of the step's lines, in display order
  std::string content;                 // the makers' note on the step; the tutorial does not show it
};

// Indexed by step number: the main tutorial's steps 0 to 12 and the follow-ups 13 to 15.
struct TutorialStepData {
  static constexpr int kStepCount = 16;

  std::vector<StepData> lstStepData;
};

template <>
struct JsonValue<StepData> {
  static StepData Read(const JsonReader& at);
};
template <>
struct JsonValue<TutorialStepData> {
  static TutorialStepData Read(const JsonReader& at);
};

}  // namespace cretacea
