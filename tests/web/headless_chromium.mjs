// Debian's headless Chromium and Python's web server, for the page test and the page
// benchmarks. puppeteer-core comes from MODULES, the folder the web tests install it in.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

// Chromium in a profile of its own, which close() removes.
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

// Python's web server on a port of its own, as the README serves the page.
export function serve(folder) {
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
