// The drawings in the browser's persistent storage (IndexedDB, mounted at /drawings as the
// program's current folder): writing it back, listing, downloading and uploading drawings.
const folder = "/drawings";

// The storage is written back shortly after a change and when the page is hidden; a change
// made while it is being written is written by the next round.
const storage = { syncing: false, again: false, waiting: [], rounds: 0 };
function writeStorage(done) {
  if (done) storage.waiting.push(done);
  if (storage.syncing) { storage.again = true; return; }
  storage.syncing = true;
  const finished = storage.waiting.splice(0);
  Module.FS.syncfs(false, (error) => {
    storage.syncing = false;
    storage.rounds += 1;
    listDrawings();  // the program may have saved one since
    if (error) notify("The browser's storage could not be written: " + error, true);
    for (const callback of finished) callback(error);
    if (storage.again || storage.waiting.length > 0) {
      storage.again = false;
      writeStorage();
    }
  });
}

function drawingNames() {
  return Module.FS.readdir(folder).filter((name) => /\.gyr$/i.test(name) &&
    Module.FS.isFile(Module.FS.stat(folder + "/" + name).mode)).sort();
}

function listDrawings() {
  const select = document.getElementById("drawings");
  const chosen = select.value;
  const names = drawingNames();
  const listed = names.length > 0 ? names : [""];  // "" stands for the line saying there are none
  const shown = Array.from(select.options, (option) => option.value);
  if (shown.length === listed.length && shown.every((name, i) => name === listed[i])) return;
  select.replaceChildren(...names.map((name) => new Option(name, name)));
  if (names.length === 0) select.append(new Option("(no drawings yet)", ""));
  if (names.includes(chosen)) select.value = chosen;
  document.getElementById("download").disabled = names.length === 0;
}

function download(name, bytes, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function downloadDrawing() {
  const name = document.getElementById("drawings").value;
  if (!drawingNames().includes(name)) {
    notify("Choose a drawing to download first.", true);
    return;
  }
  download(name, Module.FS.readFile(folder + "/" + name), "text/plain");
  notify("Downloaded " + name + ".");
}

// A name the program's LOAD dialog can be typed to find: up to 20 letters, digits, "-" or
// "_", then ".gyr" (the dialog adds it to a name without a dot). Nothing else is stored, so
// no name can reach outside the storage's folder.
const drawingName = /^[A-Za-z0-9_-]{1,20}\.gyr$/i;
const largestDrawing = 16 * 1024 * 1024;

// Why the file cannot be stored, or null.
function uploadProblem(name, bytes) {
  if (!drawingName.test(name)) {
    return `"${name}" was not stored: a drawing's name is up to 20 letters, digits, "-" or "_"` +
      ` and ends in ".gyr", so that FILE OPTIONS can load it.`;
  }
  if (bytes.length > largestDrawing) return `"${name}" was not stored: it is too large for a drawing.`;
  if (bytes.includes(0)) return `"${name}" was not stored: it is not a drawing (it holds binary data).`;
  return null;
}

async function uploadDrawings(files) {
  const stored = [];
  for (const file of files) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const problem = uploadProblem(file.name, bytes);
    if (problem) { notify(problem, true); return; }
    // The program finds names without regard to case: one file of each name.
    const same = drawingNames().filter((name) => name.toUpperCase() === file.name.toUpperCase());
    if (same.length > 0 && !window.confirm(`${same[0]} is already in this browser's storage. Replace it?`)) {
      continue;
    }
    for (const name of same) Module.FS.unlink(folder + "/" + name);
    Module.FS.writeFile(folder + "/" + file.name, bytes);
    stored.push(file.name);
  }
  listDrawings();
  if (stored.length === 0) return;
  writeStorage();
  notify(`Stored ${stored.join(", ")}: FILE OPTIONS, Load Objects, type ` +
    `${stored[0].replace(/\.gyr$/i, "").toUpperCase()} to load it.`);
}

function setUpFileControls() {
  const input = document.getElementById("upload-file");
  const tidy = (work) => async () => {
    try { await work(); } catch (error) { notify(String(error), true); }
    backToCanvas();
  };
  document.getElementById("download").addEventListener("click", tidy(downloadDrawing));
  document.getElementById("drawings").addEventListener("change", backToCanvas);
  document.getElementById("drawings").addEventListener("focus", listDrawings);
  document.getElementById("upload").addEventListener("click", () => input.click());
  input.addEventListener("change", tidy(async () => {
    await uploadDrawings(Array.from(input.files));
    input.value = "";
  }));
  // A drawing dropped anywhere on the page, rather than opened by the browser.
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    tidy(() => uploadDrawings(Array.from(event.dataTransfer.files)))();
  });
  listDrawings();
}
