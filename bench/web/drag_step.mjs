// The 1,000-object drag step (the spoke figure) side by side in one run: natively
// (drag_step_bench_r6, Google Benchmark), as WebAssembly under Node, and as WebAssembly in
// Debian's headless Chromium, built plainly and built as the page is (Asyncify); twice
// each, in turn, so that a change of the machine's load shows. Prints the median time of a
// step of each, and the ratios to native.
// Usage, after ./setup.sh web-test (which builds build-web/ and installs puppeteer-core),
// `cmake --build build --target drag_step_bench_r6` and
// `cmake --build build-web --target drag-step-timings`:
//   node bench/web/drag_step.mjs [BUILD] [BUILD-WEB] [NODE-MODULES-FOLDER]
import { execFileSync } from "node:child_process";
import path from "node:path";
import { launchChromium, serve } from "../../tests/web/headless_chromium.mjs";

const build = path.resolve(process.argv[2] || "build");
const buildWeb = path.resolve(process.argv[3] || "build-web");
const modules = path.resolve(process.argv[4] || path.join(buildWeb, "page-test/node_modules"));
const benchWeb = path.join(buildWeb, "bench-web");

function native() {
  const out = execFileSync(path.join(build, "bench/drag_step_bench_r6"), [
    "--benchmark_filter=SpokeFigure/1000$", "--benchmark_repetitions=7",
    "--benchmark_min_time=0.3", "--benchmark_format=json"], { encoding: "utf8" });
  const median = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === "median");
  return median.real_time * { us: 1, ms: 1000, ns: 0.001 }[median.time_unit];
}

const medianOf = (text) => {
  const found = /median-us ([0-9.]+)/.exec(text);
  if (!found) throw new Error("no median in: " + text);
  return Number(found[1]);
};

function underNode() {
  return medianOf(execFileSync("node", [path.join(benchWeb, "drag-step-timing-node.js"),
    path.join(benchWeb, "SPOKES.GYR")], { encoding: "utf8" }));
}

async function inChromium(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => /median-us/.test(document.getElementById("out").textContent),
    { timeout: 60000, polling: 100 });
  const text = await page.evaluate(() => document.getElementById("out").textContent);
  await page.close();
  return medianOf(text);
}

const { server, url } = await serve(benchWeb);
const chromium = await launchChromium(modules);
const browser = chromium.browser;
try {
  const times = { native: [], node: [], chromium: [], "chromium, as the page": [] };
  for (let pass = 0; pass < 2; ++pass) {
    times.native.push(native());
    times.node.push(underNode());
    times.chromium.push(await inChromium(browser, url + "web.html"));
    times["chromium, as the page"].push(await inChromium(browser, url + "page.html"));
  }
  const ms = (us) => (us / 1000).toFixed(2) + " ms";
  for (const [where, list] of Object.entries(times)) {
    const ratios = list.map((t, i) => (t / times.native[i]).toFixed(1) + "x").join(", ");
    console.log(`${where.padEnd(22)} ${list.map(ms).join(", ")}` +
      (where === "native" ? "" : `  (${ratios} native)`));
  }
} finally {
  await chromium.close();
  server.kill();
}
