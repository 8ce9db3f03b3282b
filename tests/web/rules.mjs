// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The page's rules (web/rules-worker.js over the built quibbet_rules.js) in
// node, for rules.py: one request a line on stdin as JSON, one answer a line
// on stdout.
//   {builtIn: language} -> null     {own: file} -> null or the refusal
//   {steps: n} -> n steps           {closeWins: true} -> bool
//   {untilTick: ms} -> ms
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import { resolve } from "node:path";

const require = createRequire(import.meta.url);
const [worker, module] = process.argv.slice(2).map((path) => resolve(path));
// The wasm handed over: node's fetch takes no file name.
const rules = require(worker)(await require(module)({ wasmBinary: readFileSync(module.replace(/\.js$/, ".wasm")) }));

for await (const line of createInterface({ input: process.stdin })) {
    const ask = JSON.parse(line);
    let answer = null;
    if ("builtIn" in ask)
        rules.builtIn(ask.builtIn);
    else if ("own" in ask)
        answer = rules.own(new Uint8Array(readFileSync(ask.own)));
    else if ("steps" in ask)
        answer = Array.from({ length: ask.steps }, () => rules.step());
    else if ("closeWins" in ask)
        answer = rules.closeWins();
    else if ("untilTick" in ask)
        answer = rules.untilTick(ask.untilTick);
    process.stdout.write(JSON.stringify(answer) + "\n");
}
