/*
 * A write needs no further step here, so AfterWrite is empty and KeyKeptWithData is a constant.
 */
#include "Platform/StorageSync.h"

namespace Platform {

void StorageSync::AfterWrite() {}

bool StorageSync::KeyKeptWithData() { return false; }

}  // namespace Platform
