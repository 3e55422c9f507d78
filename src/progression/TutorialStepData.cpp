// Reading the tutorial's steps.
#include "progression/TutorialStepData.h"

#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {

// Reads the tutorial's steps from JSON into a list whose index is the step number, requiring
// dialog lines in each step and enough steps for the whole tutorial.
StepData JsonValue<StepData>::Read(const JsonReader& at) {
  StepData d;
  d.lstDialog = at.Get<std::vector<std::string>>("lstDialog");
  // A step opens its dialog on its first line at once.
  at.Require(!d.lstDialog.empty(), "lstDialog", "needs at least one line");
  for (size_t i = 0; i < d.lstDialog.size(); ++i)
    at.Require(!d.lstDialog[i].empty(), fmt::format("lstDialog[{}]", i), "must name a localization key");
  d.content = at.Get<std::string>("content", "");
  return d;
}

TutorialStepData JsonValue<TutorialStepData>::Read(const JsonReader& at) {
  TutorialStepData d;
  d.lstStepData = at.Get<std::vector<StepData>>("lstStepData");
  // A minimum, not an exact count: 17 entries pass, while 15 are refused because step 15 would
  // have no entry at its index.
  at.Require(d.lstStepData.size() >= static_cast<size_t>(TutorialStepData::kStepCount), "lstStepData",
             fmt::format("needs the {} tutorial steps 0 to {}", TutorialStepData::kStepCount,
                         TutorialStepData::kStepCount - 1));
  return d;
}

}  // namespace cretacea
