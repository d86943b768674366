// Debian's headless Chromium for the page benchmarks, in a profile of its own that close()
// removes. puppeteer-core comes from MODULES, the folder the web tests install it in.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

export async function launchChromium(modules) {
  const puppeteer = createRequire(import.meta.url)(path.join(modules, "puppeteer-core"));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "gyrograph-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      ...(process.getuid() === 0 ? ["--no-sandbox"] : [])],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
