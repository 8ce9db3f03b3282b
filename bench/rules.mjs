// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The page's rules (web/rules.cpp built for the web) in node: what the
// worker's wasm weighs, how long the built-in script takes to load, a
// player's longest script to pass the guard, and a step to be decided (each
// a median), printed as rows of bench/run's table.
//   node bench/rules.mjs RULES_WORKER_JS RULES_MODULE_JS RUNS
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { performance } from "node:perf_hooks";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const require = createRequire(import.meta.url);
const [worker, module] = process.argv.slice(2, 4).map((path) => resolve(path));
const runs = Number(process.argv[4]);
const wasm = readFileSync(module.replace(/\.js$/, ".wasm"));
const rules = require(worker)(await require(module)({ wasmBinary: wasm }));

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const timed = (times, work) => median(Array.from({ length: times }, () => {
    const start = performance.now();
    work();
    return performance.now() - start;
}));

const kb = (bytes) => (bytes / 1024).toFixed(0) + " KB";
const sizes = (bytes) => [bytes.length, gzipSync(bytes, { level: 9 }).length,
    brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length].map(kb).join(", ");
const glue = readFileSync(module);
console.log("| web rules: the worker's wasm, and its JavaScript glue: raw, gzip -9, Brotli | %s; %s | | | |",
    sizes(wasm), sizes(glue));

const load = timed(runs * 10, () => rules.builtIn("zh_TW"));
console.log("| web rules: the built-in script loaded in node (median of %d) | %s ms | | | |", runs * 10, load.toFixed(2));
// The most a player's script may hold: 1000 entries of 200 characters.
const entry = "<state><dottype>2</dottype><text>" + "點".repeat(200) + "</text></state>";
const longest = new TextEncoder().encode("<quibbet>" + entry.repeat(1000) + "</quibbet>");
const own = timed(runs, () => rules.own(longest));
console.log("| web rules: a player's script of 1000 entries of 200 characters through the guard (median of %d) | %s ms "
    + "| | | |", runs, own.toFixed(1));
rules.builtIn("zh_TW");
const step = timed(runs * 1000, () => rules.step());
console.log("| web rules: a step decided, the line and the dot's box (median of %d) | %s ms | | | ≤ 2 ms |",
    runs * 1000, step.toFixed(3));
