// The page's main-thread time per second while the program idles on its working screen, in
// Debian's headless Chromium (Chromium's own task-duration metric over three 3-second spans).
// Usage, with the page served (./setup.sh web) and puppeteer-core installed by the web tests:
//   node bench/web/idle_time.mjs http://127.0.0.1:8765/ [NODE-MODULES-FOLDER]
import path from "node:path";
import { launchChromium } from "../../tests/web/headless_chromium.mjs";

const modules = path.resolve(process.argv[3] || "build-web/page-test/node_modules");
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const chromium = await launchChromium(modules);
const browser = chromium.browser;
try {
  const page = await browser.newPage();
  await page.goto(process.argv[2]);
  await sleep(1000);
  await page.keyboard.press("Space");  // past the title page
  await sleep(1000);
  for (let span = 0; span < 3; ++span) {
    const before = await page.metrics();
    await sleep(3000);
    const after = await page.metrics();
    const perSecond = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
    console.log(`idle on the working screen: ${Math.round(perSecond * 1000)} ms of main-thread tasks a second`);
  }
} finally {
  await chromium.close();
}
