// Key composition: prefixes joined with member names exactly as declared.
#include "core/StoredKey.h"

namespace cretacea {

// Builds storage keys by joining the parts without a separator. The texts and their order are the
// stored name, so renaming an enum member or swapping parts would leave values saved under the old
// key unread.
std::string StoredKey::ForType(std::string_view prefix, ConstructionType type) {
  return std::string(prefix) + ToString(type);
}

std::string StoredKey::ForBooth(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

std::string StoredKey::ForQuest(std::string_view prefix, ConstructionType type, QuestType quest) {
  return std::string(prefix) + ToString(type) + ToString(quest);
}

std::string StoredKey::ForAds(std::string_view prefix, AdsType ads) { return std::string(prefix) + ToString(ads); }

std::string StoredKey::ForEpic(std::string_view prefix, EpicType epic) { return std::string(prefix) + ToString(epic); }

// The epic's name comes before the type, so this key begins with the park-wide key of the same
// prefix and epic.
std::string StoredKey::ForEpic(std::string_view prefix, EpicType epic, ConstructionType type) {
  return std::string(prefix) + ToString(epic) + ToString(type);
}

}  // namespace cretacea
