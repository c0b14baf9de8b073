#include "Platform/StorageSync.h"

namespace Platform {

void StorageSync::AfterWrite() {}

}  // namespace Platform
