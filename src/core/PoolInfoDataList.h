// A named set of object-pool entries; the pool service is configured from a set of these assets.
#pragma once

#include "platform/pool/ObjectPool.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct PoolInfoDataList {
  std::string name;
  std::vector<PoolInfo> PoolInfos;
};

template <>
struct JsonValue<PoolInfoDataList> {
  static PoolInfoDataList Read(const JsonReader& at);
};

}  // namespace cretacea
