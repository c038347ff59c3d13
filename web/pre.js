// Runs in the game's module before it starts: the browser's storage (IndexedDB) is mounted
// at /persist and read back first, so the game finds its settings and photos where it left
// them; thumbnails stay in memory at /cache.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/persist");
  FS.mount(IDBFS, {}, "/persist");
  FS.mkdir("/cache");
  addRunDependency("zestora-storage");
  FS.syncfs(true, function (error) {
    if (error) console.warn("Storage: the browser's stored files could not be read: " + error);
    removeRunDependency("zestora-storage");
  });
});

// SDL 2.26 asks emscripten for this; 3.1.6 does not ship it. A browser starts sound only
// after the player's first touch, click or key.
function autoResumeAudioContext(context) {
  ["pointerdown", "touchstart", "mousedown", "keydown"].forEach(function (kind) {
    document.addEventListener(kind, function resume() {
      if (context.state === "suspended") context.resume();
    }, { once: true, capture: true });
  });
}

// SDL 2.26's sound hands each buffer to the mixer through this; emscripten 3.1.6 leaves it out
// unless asked, and without it the page plays nothing. SDL's calls carry no 64-bit values.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}
