// The program's module: the storage is mounted and read before main runs.
var Module = {
  gyroPage: { requests: [], current: null, running: false },
  preRun: [() => {
    Module.FS.mkdir(folder);
    Module.FS.mount(IDBFS, {}, folder);
    Module.FS.chdir(folder);
    addRunDependency("storage");
    Module.FS.syncfs(true, (error) => {
      if (error) notify("The browser's storage could not be read: " + error, true);
      takeRestoreChoice();
      setUpFileControls();
      setUpRecovery();
      offerRecovery();
      removeRunDependency("storage");
    });
  }],
  onScreenOpened: () => {
    Module.openedAt = performance.now();
    Module.gyroPage.running = true;
    // Drawings saved through FILE OPTIONS reach the storage within a second.
    window.setInterval(writeStorage, 1000);
  },
  // When the latest frame went to the canvas (the page test measures the start with it).
  onFramePresented: () => { Module.lastFrameAt = performance.now(); },
  onProgramEnded: (code) => {
    Module.gyroPage.running = false;
    writeStorage();
    document.getElementById("status").textContent =
      "Gyrograph has ended (" + code + "). Reload the page to start again.";
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
placeCanvas();
setUpPictureControls();
