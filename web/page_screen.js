// The canvas, scaled by whole pixels as the desktop window does, in device pixels where the
// page has room; the scale is the one the program's pictures are exported at.
const canvas = document.getElementById("screen");
function placeCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const besides = ["status", "files", "recovery"]
    .reduce((sum, id) => sum + document.getElementById(id).offsetHeight + 12, 0);
  const room = Math.min(window.innerWidth * ratio / 640,
                        (window.innerHeight - besides) * ratio / 480);
  const scale = Math.max(1, Math.floor(room));
  canvas.style.width = (640 * scale / ratio) + "px";
  canvas.style.height = (480 * scale / ratio) + "px";
  if (typeof Module !== "undefined") Module.gyroScale = scale;
  return scale;
}
window.addEventListener("resize", placeCanvas);

// The keyboard belongs to the canvas: a control gives it back once it has done its work.
function backToCanvas() { canvas.focus(); }

// A line beside the buttons for what they did, or why not.
function notify(text, problem = false) {
  const notice = document.getElementById("notice");
  notice.textContent = text;
  notice.className = problem ? "problem" : "";
}
