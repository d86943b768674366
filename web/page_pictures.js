// The PNG and SVG downloads of the figure: the program's own exporters, asked between two of
// its polls, draw the same picture as FILE OPTIONS' export (the page's scale and theme).
const pictureKinds = { png: 1, svg: 2 };
const pictureTypes = { png: "image/png", svg: "image/svg+xml" };

// Answers { written, text }: the picture's path in the program's files, or why not.
function askProgram(kind) {
  return new Promise((answer) => Module.gyroPage.requests.push({ kind, answer }));
}

async function exportPicture(format) {
  if (!Module.gyroPage.running) {
    notify("The program is not running: reload the page to export.", true);
    return;
  }
  placeCanvas();
  const { written, text } = await askProgram(pictureKinds[format]);
  if (!written) {
    notify("The picture could not be made: " + text + ".", true);
    return;
  }
  const bytes = Module.FS.readFile(text);
  Module.FS.unlink(text);
  download("gyrograph." + format, bytes, pictureTypes[format]);
  notify(`Exported the figure as gyrograph.${format}.`);
}

function setUpPictureControls() {
  for (const format of Object.keys(pictureKinds)) {
    document.getElementById("export-" + format).addEventListener("click", async () => {
      try { await exportPicture(format); } catch (error) { notify(String(error), true); }
      backToCanvas();
    });
  }
}
