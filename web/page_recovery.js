// The recovery drawing: the program keeps the figure in the storage after every completed
// step (RECOVERY-date-time.GYR, as the desktop names it when its window is closed) and
// removes it when the user quits. The next visit offers the newest one kept: Restore loads it
// after the title page, and this visit then keeps it up to date; Discard removes it.
const restoreKey = "gyrograph-restore";
const recoveryName = /^RECOVERY-[0-9-]+\.GYR$/i;

// Before the program starts: the drawing the user chose to restore on the last visit.
function takeRestoreChoice() {
  const name = window.sessionStorage.getItem(restoreKey);
  window.sessionStorage.removeItem(restoreKey);
  if (name && recoveryName.test(name) && drawingNames().includes(name)) Module.restoredDrawing = name;
}

function offerRecovery() {
  const line = document.getElementById("recovery");
  const written = (name) => Module.FS.stat(folder + "/" + name).mtime.getTime();
  const offered = drawingNames().filter((name) => recoveryName.test(name) &&
    name !== Module.restoredDrawing && name !== Module.keptDrawing)
    .sort((a, b) => written(a) - written(b) || a.localeCompare(b)).pop();
  line.hidden = !offered;
  line.dataset.name = offered || "";
  document.getElementById("recovery-name").textContent = offered || "";
  placeCanvas();
}

function setUpRecovery() {
  // The program tells each time it has kept the figure (an empty name: nothing kept).
  Module.onFigureKept = (name) => {
    Module.keptDrawing = name || undefined;
    writeStorage();
  };
  const line = document.getElementById("recovery");
  document.getElementById("restore").addEventListener("click", () => {
    window.sessionStorage.setItem(restoreKey, line.dataset.name);
    // This visit's own figure is kept already; it is in the storage before the page goes.
    writeStorage(() => window.location.reload());
  });
  document.getElementById("discard").addEventListener("click", () => {
    try { Module.FS.unlink(folder + "/" + line.dataset.name); } catch (error) { /* gone already */ }
    writeStorage();
    listDrawings();
    offerRecovery();
    backToCanvas();
  });
  // Closing or reloading the tab: the last step kept is written out while the page can.
  document.addEventListener("visibilitychange", () => { if (document.hidden) writeStorage(); });
  window.addEventListener("pagehide", () => writeStorage());
}
