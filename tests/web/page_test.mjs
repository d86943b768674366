// The page in Debian's headless Chromium, driven through its DevTools protocol: the title
// page on the canvas equals the desktop replay tool's screenshot pixel for pixel, and so
// does a construction made with real mouse events on the canvas (construction.txt replayed);
// a drawing saved in the page through FILE OPTIONS is still in the browser's storage after a
// reload, the same bytes as the desktop replay's save of the same figure (saving.txt).
// Then the page's own features against the desktop replay of the same actions: the saved
// drawing loads through FILE OPTIONS (loading.txt), the buttons download it and the figure's
// PNG and SVG pictures as the program exports them, the recovery drawing kept when the tab
// is reloaded is offered and restored (restored.txt) or discarded, and a drawing uploaded
// through the file input loads while badly named files are refused.
// Usage: node page_test.mjs SITE-FOLDER TITLE.png CONSTRUCTION.png PAIR.GYR LOADING.png
//        RESTORED.png PAIR.png PAIR.SVG
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";
import { launchChromium, serve } from "./headless_chromium.mjs";

const [site, titleShot, constructionShot, savedDrawing, loadingShot, restoredShot, exportedPng,
  exportedSvg] = process.argv.slice(2);
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The RGB rows of a PNG file (8-bit RGB, no interlace), filters undone.
function pngPixels(file) {
  const data = fs.readFileSync(file);
  let at = 8, width = 0, height = 0;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at), kind = data.toString("latin1", at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error(`${file}: not 8-bit RGB`);
    } else if (kind === "IDAT") idat.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * 3;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= 3 ? out[y * stride + i - 3] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = i >= 3 && y > 0 ? out[(y - 1) * stride + i - 3] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + i] = (x + predictor) & 255;
    }
  }
  return { width, height, rgb: out };
}

async function canvasRgb(page) {
  const rgba = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const data = canvas.getContext("2d").getImageData(0, 0, 640, 480).data;
    return Array.from(data);
  });
  const rgb = Buffer.alloc(640 * 480 * 3);
  for (let i = 0; i < 640 * 480; ++i) {
    rgb[i * 3] = rgba[i * 4];
    rgb[i * 3 + 1] = rgba[i * 4 + 1];
    rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  return rgb;
}

// Waits until the canvas shows the picture; null then, else where it differed last.
async function settlesOn(page, expected) {
  let difference = "no frame presented";
  for (let tries = 0; tries < 100 && difference !== null; ++tries) {
    await sleep(100);
    difference = firstDifference(await canvasRgb(page), expected.rgb);
  }
  return difference;
}

// Real mouse and key events at screen pixels of the canvas.
async function userOf(page) {
  const box = await page.evaluate(() => {
    const b = document.getElementById("screen").getBoundingClientRect();
    return { left: b.left, top: b.top, scale: b.width / 640 };
  });
  const at = (x, y) => [box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale];
  const click = async (x, y) => {
    await page.mouse.move(...at(x, y));
    await sleep(50);
    await page.mouse.down();
    await sleep(50);
    await page.mouse.up();
    await sleep(300);
  };
  const key = async (name) => {
    await page.keyboard.press(name);
    await sleep(300);
  };
  return { box, at, click, key };
}

// The actions of construction.txt.
async function construct(page) {
  const { box, at, click, key } = await userOf(page);
  await key("Space");
  await click(520, 80);   // Points
  await click(200, 200);
  await click(300, 300);
  await key("q");
  await click(520, 110);  // Lines
  await click(520, 81);   // through two points
  await click(200, 200);
  await click(300, 300);
  await key("q");
  await page.mouse.move(...at(300, 300));
  await sleep(100);
  await page.mouse.down({ button: "right" });
  for (const [x, y] of [[320, 290], [340, 280]]) {
    await sleep(100);
    await page.mouse.move(...at(x, y));
  }
  await sleep(100);
  await page.mouse.up({ button: "right" });
  await sleep(300);
  // The replay's pointer rests at the corner; the drawn one leaves with the real pointer.
  await page.mouse.move(...at(639, 479));
  await sleep(100);
  await page.mouse.move(box.left + 320 * box.scale, box.top + 490 * box.scale);
}

// The actions of saving.txt, then a reload; answers the saved file as the storage has it.
async function saveAndReload(page) {
  const { click, key } = await userOf(page);
  await key("Space");
  await click(520, 80);   // Points
  await click(200, 200);
  await click(300, 300);
  await key("q");
  await click(520, 185);  // File Operations
  await click(520, 97);   // Save Objects
  await page.keyboard.type("pair");
  await key("Enter");
  await click(520, 123);  // EXIT
  await sleep(1500);      // the storage is written back within a second
  await page.reload();
  await page.waitForFunction(() => Module.openedAt !== undefined, { timeout: 10000 });
  return page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile("/drawings/PAIR.GYR"));
    } catch (error) {
      return null;
    }
  });
}

function firstDifference(a, b) {
  for (let i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) return `(${Math.floor(i / 3) % 640}, ${Math.floor(i / 3 / 640)})`;
  }
  return null;
}

// Waits until the page's script answers true (fn runs in the page), or fails with what.
async function until(page, what, fn, ...args) {
  try {
    await page.waitForFunction(fn, { timeout: 10000, polling: 50 }, ...args);
    return true;
  } catch (error) {
    console.log(`DIFFERENT: never ${what}`);
    failed = true;
    return false;
  }
}

// The storage written back completely after the moment of the call.
async function storageWritten(page) {
  const round = await page.evaluate(() => { writeStorage(); return storage.rounds; });
  return until(page, "wrote the storage back", (r) => storage.rounds > r + 1 ||
    (storage.rounds > r && !storage.syncing), round);
}

async function pageStarted(page) {
  return until(page, "started the program", () => Module.openedAt !== undefined);
}

function check(same, text) {
  console.log(`${same ? "same" : "DIFFERENT"}: ${text}`);
  if (!same) failed = true;
}

// FILE OPTIONS, Load Objects, the name typed; the pointer then leaves as construct()'s does.
async function loadThroughFileOptions(page, name) {
  const { box, at, click, key } = await userOf(page);
  await click(520, 185);  // File Operations
  await click(520, 109);  // Load Objects
  await page.keyboard.type(name);
  await key("Enter");
  await page.mouse.move(...at(639, 479));
  await sleep(100);
  await page.mouse.move(box.left + 320 * box.scale, box.top + 490 * box.scale);
}

// The files the page downloads land in a folder of their own; answers the next one's bytes.
async function downloadsOf(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "gyrograph-downloads-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior",
    { behavior: "allow", downloadPath: folder, eventsEnabled: true });
  const finished = new Map();
  session.on("Browser.downloadWillBegin", (event) => finished.set(event.guid, event.suggestedFilename));
  const next = (click) => new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), 10000);
    const listener = (event) => {
      if (event.state !== "completed") return;
      session.off("Browser.downloadProgress", listener);
      clearTimeout(timer);
      const name = finished.get(event.guid);
      resolve({ name, bytes: fs.readFileSync(path.join(folder, name)) });
      fs.rmSync(path.join(folder, name));
    };
    session.on("Browser.downloadProgress", listener);
    click();
  });
  return { next, folder };
}

// After the save test: PAIR.GYR is in the storage and the page was reloaded.
async function loadDownloadAndExport(page) {
  const { key } = await userOf(page);
  await key("Space");
  await loadThroughFileOptions(page, "pair");
  check(await settlesOn(page, pngPixels(loadingShot)) === null,
    "the drawing saved in the page, loaded through FILE OPTIONS after the reload, and replayed");
  const downloads = await downloadsOf(page);
  await page.select("#drawings", "PAIR.GYR");
  const drawing = await downloads.next(() => page.click("#download"));
  const stored = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/drawings/PAIR.GYR"))));
  check(drawing !== null && drawing.name === "PAIR.GYR" && drawing.bytes.equals(stored),
    "the downloaded drawing and the bytes in the storage");
  const png = await downloads.next(() => page.click("#export-png"));
  const picture = png && (() => {
    const file = path.join(downloads.folder, "picture.png");
    fs.writeFileSync(file, png.bytes);
    return pngPixels(file);
  })();
  const expected = pngPixels(exportedPng);
  check(picture !== null && picture.width === expected.width && picture.height === expected.height &&
    picture.rgb.equals(expected.rgb), "Export PNG's picture and the desktop's FILE OPTIONS export, pixel for pixel");
  const svg = await downloads.next(() => page.click("#export-svg"));
  check(svg !== null && svg.bytes.equals(fs.readFileSync(exportedSvg)),
    "Export SVG's picture and the desktop's FILE OPTIONS export, byte for byte");
  check(await page.evaluate(() => document.activeElement.id) === "screen",
    "the keyboard back on the canvas after the buttons");
  fs.rmSync(downloads.folder, { recursive: true, force: true });
}

// The figure loaded above is kept as a recovery drawing; the reload offers it.
async function recoverAfterReload(page) {
  if (!await until(page, "kept the figure", () => Module.keptDrawing !== undefined)) return;
  const kept = await page.evaluate(() => Module.keptDrawing);
  if (!await storageWritten(page)) return;
  await page.reload();
  await pageStarted(page);
  const offered = await page.evaluate((name) => [!document.getElementById("recovery").hidden,
    document.getElementById("recovery-name").textContent,
    Array.from(Module.FS.readFile("/drawings/" + name))], kept);
  check(offered[0] && offered[1] === kept, `the recovery drawing ${kept} offered after the reload`);
  check(Buffer.from(offered[2]).equals(fs.readFileSync(savedDrawing)),
    "the recovery drawing and the desktop's save of the same figure");
  await Promise.all([page.waitForNavigation(), page.click("#restore")]);
  await pageStarted(page);
  await settlesOn(page, pngPixels(titleShot));
  const { at, box, key } = await userOf(page);
  await key("Space");
  await page.mouse.move(...at(639, 479));
  await sleep(100);
  await page.mouse.move(box.left + 320 * box.scale, box.top + 490 * box.scale);
  check(await settlesOn(page, pngPixels(restoredShot)) === null,
    "the restored figure and the desktop replay loading the same drawing");
  check(await page.evaluate((name) => document.getElementById("recovery-name").textContent !== name, kept),
    "the restored drawing no longer offered");
  // The restored drawing is this visit's now; the next one offers it again, and Discard removes it.
  await until(page, "kept the restored figure", (name) => Module.keptDrawing === name, kept);
  await storageWritten(page);
  await page.reload();
  await pageStarted(page);
  await page.click("#discard");
  await storageWritten(page);
  await page.reload();
  await pageStarted(page);
  check(await page.evaluate((name) => document.getElementById("recovery-name").textContent !== name &&
    !Module.FS.readdir("/drawings").includes(name), kept), "the discarded recovery drawing gone after a reload");
}

// Drawings through the file input: a good name is stored and loads, the others are refused.
async function uploadAndLoad(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "gyrograph-uploads-"));
  const input = await page.$("#upload-file");
  const names = () => page.evaluate(() => Module.FS.readdir("/drawings").sort().join(" "));
  const before = await names();
  for (const name of ["two words.gyr", "ABCDEFGHIJKLMNOPQRSTU.gyr", "pair.txt", ".gyr", "pair.gyr.gyr"]) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, fs.readFileSync(savedDrawing));
    await input.uploadFile(file);
    await until(page, `refused ${name}`, () => /was not stored/.test(document.getElementById("notice").textContent));
    check(await names() === before, `nothing stored for the file named "${name}"`);
    await page.evaluate(() => { document.getElementById("notice").textContent = ""; });
  }
  const file = path.join(folder, "Uploaded_1.gyr");
  fs.writeFileSync(file, fs.readFileSync(savedDrawing));
  await input.uploadFile(file);
  await until(page, "stored the uploaded drawing", () => Module.FS.readdir("/drawings").includes("Uploaded_1.gyr"));
  check(Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/drawings/Uploaded_1.gyr"))))
    .equals(fs.readFileSync(savedDrawing)), "the uploaded drawing's bytes in the storage");
  // A name the storage has in other capitals is replaced once the user agrees: one file.
  const again = path.join(folder, "pair.gyr");
  fs.writeFileSync(again, fs.readFileSync(savedDrawing));
  page.once("dialog", (dialog) => dialog.accept());
  await input.uploadFile(again);
  await until(page, "replaced PAIR.GYR", () => Module.FS.readdir("/drawings").includes("pair.gyr"));
  check(!(await names()).split(" ").includes("PAIR.GYR"), "pair.gyr uploaded in place of PAIR.GYR");
  // A drawing dropped on the page is stored as an uploaded one.
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], "Dropped.gyr"));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, fs.readFileSync(savedDrawing, "latin1"));
  if (await until(page, "stored the dropped drawing", () => Module.FS.readdir("/drawings").includes("Dropped.gyr"))) {
    check(Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/drawings/Dropped.gyr"))))
      .equals(fs.readFileSync(savedDrawing)), "the dropped drawing's bytes in the storage");
  }
  const { key } = await userOf(page);
  await key("Space");
  await loadThroughFileOptions(page, "uploaded_1");
  check(await settlesOn(page, pngPixels(loadingShot)) === null,
    "the uploaded drawing loaded through FILE OPTIONS, and the desktop's load of the same file");
  fs.rmSync(folder, { recursive: true, force: true });
}

// QUIT Program and Yes, past the two last pages: the user ended the program, so nothing of the
// figure is kept.
async function quitKeepsNothing(page) {
  if (!await until(page, "kept the loaded figure", () => Module.keptDrawing !== undefined)) return;
  const kept = await page.evaluate(() => Module.keptDrawing);
  const { click, key } = await userOf(page);
  await click(520, 211);
  await click(520, 97);
  await key("Space");  // the two pages before the end
  await key("Space");
  await until(page, "ended the program", () => !Module.gyroPage.running);
  check(await page.evaluate((name) => Module.keptDrawing === undefined &&
    !Module.FS.readdir("/drawings").includes(name), kept), "no recovery drawing left after QUIT");
}

const { server, url } = await serve(site);
const chromium = await launchChromium(path.dirname(fileURLToPath(import.meta.url)) + "/node_modules");
const browser = chromium.browser;
let failed = false;
try {
  const page = await browser.newPage();
  page.on("pageerror", (error) => { console.log(`page error: ${error.message}`); failed = true; });
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(url);
  // The title page is drawn in steps; it must settle on the desktop's picture.
  const difference = await settlesOn(page, pngPixels(titleShot));
  if (difference === null) {
    const [openedAt, shownAt] = await page.evaluate(() => [Module.openedAt, Module.lastFrameAt]);
    console.log("same: the title page on the canvas and the desktop replay's screenshot " +
                `(screen opened ${Math.round(openedAt)} ms and title page complete ` +
                `${Math.round(shownAt)} ms after the page's navigation began)`);
  } else {
    console.log(`DIFFERENT: the title page, first at ${difference}`);
    await page.screenshot({ path: "page-title-failure.png" });
    failed = true;
  }
  check(await page.evaluate(() => document.getElementById("download").disabled &&
    Array.from(document.getElementById("drawings").options, (o) => o.text).join() === "(no drawings yet)"),
    "an empty storage: nothing to download, and the list says so");
  await construct(page);
  const constructed = await settlesOn(page, pngPixels(constructionShot));
  if (constructed === null) {
    console.log("same: two points, the line through them and a RIGHT-drag, in the page and replayed");
  } else {
    console.log(`DIFFERENT: the construction, first at ${constructed}`);
    await page.screenshot({ path: "page-construction-failure.png" });
    failed = true;
  }
  await page.reload();
  await settlesOn(page, pngPixels(titleShot));
  const saved = await saveAndReload(page);
  const expected = fs.readFileSync(savedDrawing);
  if (saved === null) {
    console.log("DIFFERENT: no PAIR.GYR in the storage after the reload");
    failed = true;
  } else if (!Buffer.from(saved).equals(expected)) {
    console.log("DIFFERENT: PAIR.GYR after the reload is not the desktop replay's");
    failed = true;
  } else {
    console.log("same: the drawing saved in the page, after a reload, and the desktop's save");
  }
  await loadDownloadAndExport(page);
  await recoverAfterReload(page);
  await uploadAndLoad(page);
  await quitKeepsNothing(page);
} finally {
  await chromium.close();
  server.kill();
}
process.exit(failed ? 1 : 0);
