// The data folder lives in the browser's IndexedDB: it is read in before main() runs, and the
// game writes it back after each save (Platform/Web/StorageSync.cpp).
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data-folder');
  FS.syncfs(true, function (error) {
    if (error) err('The saved game could not be read from the browser\'s storage: ' + error);
    removeRunDependency('data-folder');
  });
});

// libsodium's random numbers in the browser: the Web Crypto source, as its own JavaScript wrapper sets up.
Module['getRandomValue'] = function () {
  var word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return word[0] >>> 0;
};
