#include "Platform/StorageSync.h"

#include <emscripten/emscripten.h>

namespace Platform {

// The page mounts the data folder on IndexedDB and reads it in before the game starts (preload.js).
EM_JS(void, CopyDataFolderToIndexedDb, (), {
    if (Module.dataFolderSync) {
        Module.dataFolderSync.again = true;
        return;
    }
    Module.dataFolderSync = { again: false };
    const copy = () => FS.syncfs(false, (error) => {
        if (error)
            err("The saved game could not be written to the browser's storage: " + error);
        if (Module.dataFolderSync.again) {
            Module.dataFolderSync.again = false;
            copy();
        } else {
            Module.dataFolderSync = null;
        }
    });
    copy();
});

void StorageSync::AfterWrite() { CopyDataFolderToIndexedDb(); }

bool StorageSync::KeyKeptWithData() { return true; }

}  // namespace Platform
