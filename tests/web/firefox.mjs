// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// Firefox for the web player, over WebDriver BiDi: one command a line on
// stdin, as JSON ({op, args}), one answer a line on stdout ({value} or
// {error}). firefox.py speaks it.
import { createInterface } from "node:readline";
import puppeteer from "puppeteer-core";

const options = JSON.parse(process.argv[2]);
const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: options.binary,
    headless: options.headless,
    // Headless Firefox still wants an X display for WebGL.
    env: { ...process.env, DISPLAY: options.display },
    userDataDir: options.profile,
    extraPrefsFirefox: options.prefs,
    defaultViewport: null,
});
const page = (await browser.pages())[0];
// Puppeteer 24's setViewport never settles on this Firefox, though the
// viewport does change (on about:blank only once a page is loaded): its
// effect is waited for instead.
let wanted;
async function resize(width, height) {
    wanted = [width, height, options.scale];
    page.setViewport(options.scale > 1 ? { width, height, deviceScaleFactor: options.scale } : { width, height })
        .catch(() => {});
    await sized();
}
// A page that widens its layout by the viewport meta keeps only the shape.
const sized = () => page.waitForFunction((w, h, s) => Math.abs(innerWidth / innerHeight - w / h) < 0.01 &&
    devicePixelRatio === s, { polling: 50, timeout: 10000 }, ...wanted);
resize(options.width, options.height).catch(() => {});
let errors = [];
page.on("console", (message) => {
    if (message.type() === "error")
        errors.push(message.text());
});
// An uncaught error with its stack, where a trap's function is named.
page.on("pageerror", (error) => errors.push(error.stack && !error.stack.startsWith(String(error))
    ? String(error) + "\n" + error.stack : error.stack || String(error)));

const ops = {
    load: async (url) => { await page.goto(url, { waitUntil: "load" }); await sized(); },
    reload: async () => { await page.reload({ waitUntil: "load" }); },
    // As WebDriver runs a script: a function body, its arguments as arguments.
    js: (source, args) => page.evaluate("(async function () {" + source + "\n}).apply(null, " + JSON.stringify(args) + ")"),
    shot: async () => Buffer.from(await page.screenshot({ encoding: "binary" })).toString("base64"),
    click: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); await page.mouse.up(); },
    tap: (x, y) => page.touchscreen.tap(x, y),
    key: (name) => page.keyboard.press(name),
    errors: async () => errors.splice(0),
    resize,
    version: () => browser.version(),
    // BiDi's activate: the tab raised and its page given the focus within
    // the window, whatever the address bar had.
    front: () => page.bringToFront(),
};

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
    const { op, args } = JSON.parse(line);
    if (op === "quit")
        break;
    try {
        const value = await ops[op](...args);
        process.stdout.write(JSON.stringify({ value: value === undefined ? null : value }) + "\n");
    } catch (error) {
        process.stdout.write(JSON.stringify({ error: String(error) }) + "\n");
    }
}
await browser.close();
