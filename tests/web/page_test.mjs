// The page in Debian's headless Chromium, driven through its DevTools protocol: the title
// page on the canvas equals the desktop replay tool's screenshot pixel for pixel, and so
// does a construction made with real mouse events on the canvas (construction.txt replayed);
// a drawing saved in the page through FILE OPTIONS is still in the browser's storage after a
// reload, the same bytes as the desktop replay's save of the same figure (saving.txt).
// Usage: node page_test.mjs SITE-FOLDER TITLE.png CONSTRUCTION.png PAIR.GYR
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";

const [site, titleShot, constructionShot, savedDrawing] = process.argv.slice(2);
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

// Python's web server on a port of its own, as the README serves the page.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
      "--directory", folder], { stdio: ["ignore", "pipe", "ignore"] });
    server.stdout.on("data", (text) => {
      const port = /port (\d+)/.exec(text.toString());
      if (port) resolve({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
    server.on("exit", () => reject(new Error("the web server ended")));
  });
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

const { server, url } = await serve(site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "gyrograph-chromium-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ...(process.getuid() === 0 ? ["--no-sandbox"] : [])],
});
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
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
