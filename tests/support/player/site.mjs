#!/usr/bin/env node
// Opens every page of a published site in headless Chromium, served over http://127.0.0.1, and
// reports what a visitor would meet: console errors, files that are missing (404), each movie's
// player (ready, not blank, no panic), and whether the link row moves to another page.
//
//   node site.mjs [--ink RRGGBB] SITE_FOLDER RESULTS.json PAGE...   (pages relative to the folder)
//
// The check runs the player with its canvas renderer, whose pixels it can read: per player it
// counts the pixels shown and those near the colour `--ink` (the topic titles' colour).
//   node site.mjs --shoot SITE_FOLDER PNG_FOLDER PAGE... (screenshots at desktop and phone width)
//
// With `--press PAGE X Y` (once or more, before the folder) the page is also opened as a visitor's
// browser meets it, with the renderer the page itself chooses: the pointer rests on the movie at
// movie pixel (X, Y), then clicks there; the report says which renderer drew, whether the
// player's hardware-acceleration notice showed, and where the browser went.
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

// Makes every player of the page use `renderer`, whatever the page's own settings say: the page
// sets window.RufflePlayer.config in a script of its own, after this runs.
function forceRenderer(page, renderer) {
    return page.addInitScript((preferred) => {
        let config = {};
        window.RufflePlayer = window.RufflePlayer ?? {};
        Object.defineProperty(window.RufflePlayer, "config", {
            get: () => config,
            set: (value) => { config = { ...value, preferredRenderer: preferred }; },
        });
    }, renderer);
}

// Waits until every player of the page has read its movie's header or shows its error panel.
async function waitForPlayers(page, timeoutMs) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
        const states = await page.evaluate(() => [...document.querySelectorAll("ruffle-object, ruffle-embed")].map((p) => {
            const panic = p.shadowRoot?.querySelector("#panic");
            return {
                src: p.getAttribute("data") ?? p.getAttribute("src") ?? "",
                ready: typeof p.ruffle === "function" && !!p.ruffle().metadata,
                panic: !!panic && !panic.classList.contains("hidden") && getComputedStyle(panic).display !== "none",
            };
        }));
        if ((states.length > 0 && states.every((s) => s.ready || s.panic)) || Date.now() > deadline) return states;
        await sleep(100);
    }
}

// What each player's canvas shows (canvas renderer only): its size, how many pixels are not
// transparent, how many distinct colours those have, and how many are within 48 of `ink`.
function canvasSummaries(page, ink) {
    return page.evaluate((inkColour) => [...document.querySelectorAll("ruffle-object, ruffle-embed")].map((p) => {
        const canvas = p.shadowRoot?.querySelector("canvas");
        const context = canvas?.getContext("2d");
        if (!context || canvas.width === 0 || canvas.height === 0) return { width: 0, height: 0, shown: 0, colours: 0, ink: 0 };
        const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const ir = (inkColour >> 16) & 255, ig = (inkColour >> 8) & 255, ib = inkColour & 255;
        const seen = new Set();
        let shown = 0, ink = 0;
        for (let i = 0; i < pixels.length; i += 4) {
            if (pixels[i + 3] < 128) continue;
            ++shown;
            if (seen.size < 1000) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            if (Math.abs(pixels[i] - ir) <= 48 && Math.abs(pixels[i + 1] - ig) <= 48 && Math.abs(pixels[i + 2] - ib) <= 48) ++ink;
        }
        return { width: canvas.width, height: canvas.height, shown, colours: seen.size, ink };
    }), ink);
}

// Opens one page and reports what a visitor meets there; then follows the first link of its link
// row that leads to another page of the site.
async function checkPage(context, origin, name, ink) {
    const page = await context.newPage();
    await forceRenderer(page, "canvas");
    const errors = [];
    const missing = [];
    page.on("console", (m) => { if (m.type() === "error" || /%cERROR%c/.test(m.text())) errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(String(e.message ?? e)));
    page.on("response", (r) => { if (r.status() >= 400 && !r.url().endsWith("/favicon.ico")) missing.push(new URL(r.url()).pathname); });
    page.on("requestfailed", (r) => missing.push(new URL(r.url()).pathname));
    const url = new URL(name, origin + "/").href;
    const response = await page.goto(url, { waitUntil: "load" });
    const states = await waitForPlayers(page, 60000);
    await sleep(2500); // the topic titles come in before their background effect
    const pictures = await canvasSummaries(page, ink);
    const players = states.map((s, i) => ({ ...s, ...pictures[i] }));
    const title = await page.title();
    const links = await page.$$eval(".site-links a", (as) => as.map((a) => ({ href: a.getAttribute("href"), url: a.href })));
    // Every page of the link row answers.
    const linkStatus = [];
    for (const link of links.filter((l) => l.url.startsWith(origin))) {
        linkStatus.push({ href: link.href, status: (await page.request.get(link.url)).status() });
    }
    const other = links.find((l) => l.url.startsWith(origin) && l.url !== url);
    let navigated = "";
    if (other) {
        await page.click(`.site-links a[href="${other.href}"]`);
        await page.waitForURL(other.url, { timeout: 10000 }).catch(() => {});
        navigated = page.url();
    }
    await page.close();
    return { page: name, status: response?.status() ?? 0, title, errors, missing, players, links: linkStatus,
             target: other?.url ?? "", navigated };
}

// Where movie pixel (x, y) of the page's first player lies on the page: the player shows the
// whole movie, centred, at the largest scale that fits its box.
async function moviePoint(page, x, y) {
    return page.evaluate(([mx, my]) => {
        const player = document.querySelector("ruffle-object, ruffle-embed");
        player.scrollIntoView({ block: "center", inline: "center" });
        const box = player.getBoundingClientRect();
        const { width, height } = player.ruffle().metadata;
        const scale = Math.min(box.width / width, box.height / height);
        return { x: box.left + (box.width - width * scale) / 2 + mx * scale,
                 y: box.top + (box.height - height * scale) / 2 + my * scale };
    }, [x, y]);
}

function noticeShown(page) {
    return page.evaluate(() => [...document.querySelectorAll("ruffle-object, ruffle-embed")].some((p) => {
        const notice = p.shadowRoot?.querySelector("#hardware-acceleration-modal");
        return !!notice && !notice.classList.contains("hidden") && getComputedStyle(notice).display !== "none";
    }));
}

// A visitor's press on the movie: the page's own renderer choice, a rest of the pointer (when
// the player's notice would open), a click, and where the browser went.
async function pressMovie(context, origin, press) {
    const page = await context.newPage();
    let renderer = "";
    page.on("console", (m) => {
        const used = /Used renderer: ([\w-]+)/.exec(m.text());
        if (used && !renderer) renderer = used[1];
    });
    const url = new URL(press.page, origin + "/").href;
    await page.goto(url, { waitUntil: "load" });
    await waitForPlayers(page, 60000);
    // The movie's buttons come in with its entrance animation: the visitor presses again until
    // the page changes, for a few seconds.
    let notice = false;
    for (let attempt = 0; attempt < 10 && page.url() === url; ++attempt) {
        try {
            const at = await moviePoint(page, press.x, press.y);
            await page.mouse.move(at.x - 20, at.y);
            await page.mouse.move(at.x, at.y, { steps: 5 });
            await sleep(500);
            notice = notice || await noticeShown(page);
            await page.mouse.click(at.x, at.y);
            await page.waitForURL((u) => u.href !== url, { timeout: 1000 });
        } catch {
            // not yet there, or the page is already changing
        }
    }
    const navigated = page.url();
    await page.close();
    return { page: press.page, renderer, notice, navigated };
}

async function shoot(context, origin, name, folder) {
    const stem = name.replace(/[\/]/g, "_").replace(/\.html$/, "");
    for (const [label, width, height] of [["desktop", 1280, 900], ["phone", 390, 844]]) {
        const page = await context.newPage();
        await page.setViewportSize({ width, height });
        await forceRenderer(page, "canvas");
        await page.goto(`${origin}/${name}`, { waitUntil: "load" });
        await waitForPlayers(page, 30000);
        await sleep(1500);
        await page.screenshot({ path: path.join(folder, `${stem}-${label}.png`), fullPage: true, timeout: 30000, animations: "disabled" });
        await page.close();
    }
}

async function main(args) {
    const shootMode = args[0] === "--shoot";
    if (shootMode) args = args.slice(1);
    const presses = [];
    while (args[0] === "--press") {
        presses.push({ page: args[1], x: Number(args[2]), y: Number(args[3]) });
        args = args.slice(4);
    }
    let ink = 0;
    if (args[0] === "--ink") {
        ink = parseInt(args[1], 16);
        args = args.slice(2);
    }
    const [root, out, ...pages] = args;
    if (!root || !out || pages.length === 0) {
        process.stderr.write("usage: node site.mjs [--shoot | [--press PAGE X Y]... [--ink RRGGBB]] SITE_FOLDER OUT PAGE...\n");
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
        for (const name of pages) results.push(await checkPage(browser.context, origin, name, ink));
        const pressed = [];
        for (const press of presses) pressed.push(await pressMovie(browser.context, origin, press));
        fs.writeFileSync(out, JSON.stringify({ missing, pages: results, presses: pressed }, null, 1));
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
