// How long the page takes to show a pointer move on the working screen after the program has
// idled (the canvas backend napping): from the mouse event's dispatch to the next frame put on
// the canvas, in Debian's headless Chromium, for moves after 1 s and after 50 ms of stillness.
// Usage, with the page served (./setup.sh web) and puppeteer-core installed by the web tests:
//   node bench/web/input_latency.mjs http://127.0.0.1:8765/ [NODE-MODULES-FOLDER]
import path from "node:path";
import { launchChromium } from "../../tests/web/headless_chromium.mjs";

const modules = path.resolve(process.argv[3] || "build-web/page-test/node_modules");
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const chromium = await launchChromium(modules);
const browser = chromium.browser;

// One move of the pointer inside the disk to screen pixel (x, y); resolves to the
// milliseconds until the frame that shows it.
const moveAndWait = (page, x, y) =>
  page.evaluate(
    (x, y) =>
      new Promise((resolve) => {
        const canvas = document.getElementById("screen");
        const box = canvas.getBoundingClientRect();
        const shown = Module.onFramePresented;
        let start = 0;
        Module.onFramePresented = () => {
          Module.onFramePresented = shown;
          if (shown) shown();
          resolve(performance.now() - start);
        };
        start = performance.now();
        canvas.dispatchEvent(new MouseEvent("mousemove", { bubbles: true,
          clientX: box.left + (x + 0.5) * box.width / 640,
          clientY: box.top + (y + 0.5) * box.height / 480 }));
      }),
    x, y);

const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `median ${median.toFixed(1)} ms, longest ${sorted[sorted.length - 1].toFixed(1)} ms`;
};

try {
  const page = await browser.newPage();
  await page.goto(process.argv[2]);
  await sleep(1000);
  await page.keyboard.press("Space");  // past the title page
  await sleep(1000);
  for (const stillness of [1000, 50]) {
    const latencies = [];
    for (let i = 0; i < 15; ++i) {
      await sleep(stillness);
      latencies.push(await moveAndWait(page, 200 + 3 * i, 240 + (i % 2) * 5));
    }
    console.log(`pointer move to frame after ${stillness} ms still: ${summary(latencies)}`);
  }
} finally {
  await chromium.close();
}
