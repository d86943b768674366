// The page's main-thread time per second while the program idles on its working screen, in
// Debian's headless Chromium (Chromium's own task-duration metric over three 3-second spans).
// Usage, with the page served (./setup.sh web) and puppeteer-core installed by the web tests:
//   node bench/web/idle_time.mjs http://127.0.0.1:8765/ [NODE-MODULES-FOLDER]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

const modules = path.resolve(process.argv[3] || "build-web/page-test/node_modules");
const puppeteer = createRequire(import.meta.url)(path.join(modules, "puppeteer-core"));
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "gyrograph-chromium-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ...(process.getuid() === 0 ? ["--no-sandbox"] : [])],
});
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
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
