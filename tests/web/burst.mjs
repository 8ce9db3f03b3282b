// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// Taps faster than the game's 10 ms tick, on the page on a phone.
//   node tests/web/burst.mjs PAGE_DIR
// Learns the window as it looks at each of the script's first centred steps,
// one tap at a time; then, in a new game, taps the dot in bursts that all
// land within a millisecond (sent to Chromium without waiting for each
// other): a burst moves the game on once, or twice if a tick falls inside
// it, and the one tap after it exactly once more, so no press is lost and
// none is taken twice. Prints "ok: ..." lines; exits 1 on a fault.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";

const CENTRED = 8; // the built-in script's entries 0 to 8 are centred dots
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
    ".css": "text/css", ".png": "image/png", ".webmanifest": "application/manifest+json" };
const folder = path.resolve(process.argv[2]);
const server = http.createServer((request, response) => {
    const name = path.join(folder, decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = name.endsWith("/") ? path.join(name, "index.html") : name;
    if (!file.startsWith(folder) || !fs.existsSync(file)) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

const fail = (text) => { console.error("FAIL: " + text); process.exitCode = 1; throw new Error(text); };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"] });
try {
    const page = await browser.newPage();
    await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        userAgent: await browser.userAgent() });
    const cdp = await page.createCDPSession();
    const url = "http://127.0.0.1:" + server.address().port + "/";

    // The canvas once it holds still: the whole window, frame and line.
    async function settled() {
        const canvas = await page.waitForSelector("#screen", { visible: true, timeout: 90000 });
        let last = null;
        for (let i = 0; i < 100; i++) {
            await sleep(150);
            const shot = Buffer.from(await canvas.screenshot());
            if (last && shot.equals(last))
                return shot;
            last = shot;
        }
        fail("the window never held still");
    }
    // Taps on the canvas's centre, the dot's place, all sent at once.
    async function tap(count) {
        const [x, y] = await page.$eval("#screen", (c) => {
            const r = c.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2 + 11];
        });
        const sent = [];
        for (let i = 0; i < count; i++) {
            sent.push(cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] }));
            sent.push(cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }));
        }
        await Promise.all(sent);
    }
    async function first() {
        await page.goto(url);
        // Qt's window on, not the page's picture of it under the canvas.
        await page.waitForFunction(() => document.getElementById("screen").style.display === "block"
            && document.getElementById("picture").hidden, { timeout: 90000 });
        await sleep(1000);
        return settled();
    }

    const steps = [await first()];
    for (let step = 1; step <= CENTRED; step++) {
        await tap(1);
        steps.push(await settled());
    }
    if (new Set(steps.map((s) => s.toString("base64"))).size !== CENTRED + 1)
        fail("the first " + (CENTRED + 1) + " steps do not all look different, or a tap did not move the game on");
    const shown = (shot) => steps.findIndex((s) => s.equals(shot));

    if (shown(await first()) !== 0)
        fail("a new game does not start at the first step");
    await page.evaluate(() => document.addEventListener("pointerdown", (e) => window.burst.push(e.timeStamp), true));
    let step = 0;
    for (const taps of [2, 4]) {
        await page.evaluate(() => { window.burst = []; });
        await tap(taps);
        const after = shown(await settled());
        const times = await page.evaluate(() => window.burst);
        const span = times[times.length - 1] - times[0];
        if (times.length !== taps)
            fail(`a burst of ${taps} taps reached the page as ${times.length} presses over ${span.toFixed(1)} ms`);
        // One step a tick at most, and never none: a burst within one tick
        // takes one step, or two where a tick falls inside it; one that a
        // busy machine spread over more ticks may take one for each.
        const most = Math.min(taps, Math.floor(span / 10) + 2);
        if (after - step < 1 || after - step > most)
            fail(`a burst of ${taps} taps within ${span.toFixed(1)} ms went from step ${step} to ${after}`);
        await tap(1);
        const next = shown(await settled());
        if (next !== after + 1)
            fail(`after a burst of ${taps} taps, the next tap went from step ${after} to ${next}`);
        console.log(`ok: a burst of ${taps} taps within ${span.toFixed(1)} ms moved the game on ${after - step} `
            + "step(s), and the tap after it one more");
        step = next;
    }
} finally {
    await browser.close();
    server.close();
}
