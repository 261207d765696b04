// AddressTable: object addresses to small numbers, in one open-addressed array, so that finding the
// number of an address is a multiply and, nearly always, one probe: no nodes to chase, nothing
// allocated once the table has grown to its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gunsim {

class AddressTable {
 public:
  static constexpr uint32_t none = UINT32_MAX;

  // The number of the address, or none.
  uint32_t find(const void* address) const;
  // Gives the address that number, replacing the one it had.
  void set(const void* address, uint32_t number);
  // Forgets the address only while it still has that number: an address freed and reused by a new
  // object may have been given another number since.
  void erase(const void* address, uint32_t number);
  size_t size() const { return used_; }

 private:
  struct Entry {
    const void* address = nullptr;
    uint32_t number = 0;
  };
  size_t home(const void* address) const;
  void grow();

  std::vector<Entry> entries_;  // a power of two long, at most half full
  size_t used_ = 0;
  unsigned shift_ = 64;
};

}  // namespace gunsim
