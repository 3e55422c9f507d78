// One data-asset record held by the data store through a forward declaration: the store's header does
// not include the record (records belong to the subsystem that reads them), yet the store is copied and
// assigned like the plain struct it is. The record is reached with -> and *, or bound as a reference.
#pragma once

#include <memory>
#include <utility>

namespace cretacea {

// Always holds a record (an empty one until assigned). Every member that makes, copies or drops a record
// needs the record's header, so only the files that read the record's fields, and the store's own file,
// include it.
template <typename T>
class AssetRecord {
 public:
  AssetRecord() : record_(std::make_unique<T>()) {}
  AssetRecord(const AssetRecord& other) : record_(std::make_unique<T>(*other.record_)) {}
  AssetRecord& operator=(const AssetRecord& other) {
    *record_ = *other.record_;
    return *this;
  }
  AssetRecord& operator=(T value) {
    *record_ = std::move(value);
    return *this;
  }
  ~AssetRecord() = default;

  T* operator->() { return record_.get(); }
  const T* operator->() const { return record_.get(); }
  T& operator*() { return *record_; }
  const T& operator*() const { return *record_; }
  operator T&() { return *record_; }
  operator const T&() const { return *record_; }

 private:
  std::unique_ptr<T> record_;
};

}  // namespace cretacea
