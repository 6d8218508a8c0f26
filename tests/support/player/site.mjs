#!/usr/bin/env node
// Opens every page of a published site in headless Chromium, served over http://127.0.0.1, and
// reports what a visitor would meet: console errors, files that are missing (404), each movie's
// player (ready, not blank, no panic), and whether the link row moves to another page.
//
//   node site.mjs SITE_FOLDER RESULTS.json PAGE...     (pages relative to the folder)
//   node site.mjs --shoot SITE_FOLDER PNG_FOLDER PAGE... (screenshots at desktop and phone width)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { launchBrowser } from "./browser.mjs";

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".swf": "application/x-shockwave-flash", ".gif": "image/gif", ".png": "image/png",
    ".jpg": "image/jpeg", ".css": "text/css",
};

// Serves the folder; remembers every request that found nothing.
function serve(root) {
    const missing = [];
    const server = http.createServer((request, response) => {
        const urlPath = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        const file = path.resolve(root, "." + path.posix.normalize("/" + urlPath));
        if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            if (urlPath === "/favicon.ico") { response.writeHead(204); response.end(); return; }
            missing.push(urlPath);
            response.writeHead(404, { "Content-Type": "text/plain" });
            response.end("not found");
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file).toLowerCase()] ?? "application/octet-stream" });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
        resolve({ server, missing, origin: `http://127.0.0.1:${server.address().port}` })));
}

// Waits until every player of the page is ready (readyState 2) or shows a panic.
async function waitForPlayers(page, timeoutMs) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
        const states = await page.evaluate(() => [...document.querySelectorAll("ruffle-object, ruffle-embed")].map((p) => ({
            src: p.getAttribute("data") ?? p.getAttribute("src") ?? "",
            // A movie whose header the player has read counts as loaded.
            ready: typeof p.ruffle === "function" && p.ruffle().metadata ? 2 : p.readyState ?? 0,
            panic: !!p.shadowRoot?.querySelector("#panic:not(.hidden)") &&
                getComputedStyle(p.shadowRoot.querySelector("#panic")).display !== "none",
        })));
        const done = states.length > 0 && states.every((s) => s.ready === 2 || s.panic);
        if (done || Date.now() > deadline) return states;
        await sleep(100);
    }
}

// Number of distinct colours of an element's screenshot (1 = blank).
async function colourCount(page, element) {
    const png = (await element.screenshot()).toString("base64");
    return page.evaluate(async (data) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const seen = new Set();
        for (let i = 0; i < pixels.length && seen.size < 50; i += 4) {
            seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
        }
        return seen.size;
    }, png);
}

async function checkPage(context, origin, name) {
    const page = await context.newPage();
    const errors = [];
    page.on("console", (m) => { if (m.type() === "error" || /%cERROR%c/.test(m.text())) errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(String(e.message ?? e)));
    await page.goto(`${origin}/${name}`, { waitUntil: "load" });
    const states = await waitForPlayers(page, 30000);
    await sleep(1500); // let the movies and the topic effects play a while
    const players = [];
    const handles = await page.$$("ruffle-object, ruffle-embed");
    for (let i = 0; i < handles.length; ++i) {
        await handles[i].scrollIntoViewIfNeeded();
        players.push({ ...states[i], colours: await colourCount(page, handles[i]) });
    }
    const links = await page.$$eval(".site-links a", (as) => as.map((a) => a.getAttribute("href")));
    let navigated = "";
    const other = links.find((href) => href !== name && !/^[a-z]+:/.test(href));
    if (other) {
        await page.click(`.site-links a[href="${other}"]`);
        await page.waitForURL(`${origin}/${other}`, { timeout: 10000 }).catch(() => {});
        navigated = new URL(page.url()).pathname.slice(1);
    }
    await page.close();
    return { page: name, errors, players, links, target: other ?? "", navigated };
}

async function shoot(context, origin, name, folder) {
    const stem = name.replace(/[\/]/g, "_").replace(/\.html$/, "");
    for (const [label, width, height] of [["desktop", 1280, 900], ["phone", 390, 844]]) {
        const page = await context.newPage();
        await page.setViewportSize({ width, height });
        await page.goto(`${origin}/${name}`, { waitUntil: "load" });
        await waitForPlayers(page, 8000);
        await sleep(1500);
        await page.screenshot({ path: path.join(folder, `${stem}-${label}.png`), fullPage: true, timeout: 30000, animations: "disabled" });
        await page.close();
    }
}

async function main(args) {
    const shootMode = args[0] === "--shoot";
    if (shootMode) args = args.slice(1);
    const [root, out, ...pages] = args;
    if (!root || !out || pages.length === 0) {
        process.stderr.write("usage: node site.mjs [--shoot] SITE_FOLDER OUT PAGE...\n");
        return 2;
    }
    const { server, missing, origin } = await serve(root);
    const browser = await launchBrowser();
    try {
        if (shootMode) {
            fs.mkdirSync(out, { recursive: true });
            for (const name of pages) await shoot(browser.context, origin, name, out);
            return 0;
        }
        const results = [];
        for (const name of pages) results.push(await checkPage(browser.context, origin, name));
        fs.writeFileSync(out, JSON.stringify({ missing, pages: results }, null, 1));
        return 0;
    } finally {
        await browser.close();
        server.closeAllConnections();
        server.close();
    }
}

process.exitCode = await main(process.argv.slice(2)).catch((e) => {
    process.stderr.write(`site.mjs: ${e.stack ?? e.message}\n`);
    return 1;
});
