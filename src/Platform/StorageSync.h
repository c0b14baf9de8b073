#pragma once

namespace Platform {

// Makes what was just written to the data folder last. The desktop's writes are already durable when
// they return; the browser keeps the folder in memory and copies it to IndexedDB here, in the
// background (a copy asked for while one runs follows it).
class StorageSync {
public:
    StorageSync() = delete;

    static void AfterWrite();
    // Whether the device key lies where the data lies, with nothing of the system's guarding it (the
    // browser's storage): then the key detects damage but protects nothing, and the cloud copy is
    // what keeps progress safe.
    static bool KeyKeptWithData();
};

}  // namespace Platform
