// Member names of QuestType.
#include "core/QuestType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// Answers both the name and the membership question from one table. Its entries follow the enum's
// values from 0 to 7, so the two lists must change together.
constexpr auto kNames = MakeEnumNames<QuestType>({
    "LEVEL",
    "SEATS",
    "QUEUES",
    "VISITOR",
    "BUILD_NEW_GAME",
    "BUILD_NEW_TICKET",
    "LEVEL_HIGHEST_TICKET",
    "LEVEL_CAR_PARK",
});
}  // namespace

std::string ToString(QuestType value) { return kNames.ToString(value); }
bool IsDefined(QuestType value) { return kNames.IsDefined(value); }

}  // namespace cretacea
