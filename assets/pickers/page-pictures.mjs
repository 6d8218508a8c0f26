#!/usr/bin/env node
// Pictures of published sample pages for the page template picker: each page opened over
// http://127.0.0.1 in headless Chromium at desktop width, its players drawing with the canvas
// renderer, the top of the page taken once the players have started and made smaller in the page
// itself (a smooth scale onto a canvas) to the picture size.
//   node page-pictures.mjs SITE_ROOT OUT_FOLDER NAME...   (SITE_ROOT/NAME/index.html -> OUT/NAME.png)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { launchBrowser } from "../../tests/support/player/browser.mjs";

const kPage = { width: 1280, height: 640 };
const kPicture = { width: 240, height: 120 };
const kSettleMs = 800;
const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".swf": "application/x-shockwave-flash", ".gif": "image/gif", ".png": "image/png",
    ".jpg": "image/jpeg", ".css": "text/css",
};

function serve(root) {
    const server = http.createServer((request, response) => {
        const urlPath = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        const file = path.resolve(root, "." + path.posix.normalize("/" + urlPath));
        if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404, { "Content-Type": "text/plain" });
            response.end("not found");
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file).toLowerCase()] ?? "application/octet-stream" });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
        resolve({ server, origin: `http://127.0.0.1:${server.address().port}` })));
}

// Every player of the page draws with the canvas renderer, whatever the page's own settings say.
function forceCanvas(page) {
    return page.addInitScript(() => {
        let config = {};
        window.RufflePlayer = window.RufflePlayer ?? {};
        Object.defineProperty(window.RufflePlayer, "config", {
            get: () => config,
            set: (value) => { config = { ...value, preferredRenderer: "canvas" }; },
        });
    });
}

async function waitForPlayers(page, timeoutMs) {
    const deadline = Date.now() + timeoutMs;
    while (Date.now() < deadline) {
        const ready = await page.evaluate(() => [...document.querySelectorAll("ruffle-object, ruffle-embed")]
            .every((p) => typeof p.ruffle === "function" && !!p.ruffle().metadata));
        if (ready) return;
        await sleep(100);
    }
}

async function picture(context, origin, name, out) {
    const page = await context.newPage();
    try {
        await page.setViewportSize(kPage);
        await forceCanvas(page);
        await page.goto(`${origin}/${name}/index.html`, { waitUntil: "load" });
        await waitForPlayers(page, 20000);
        await sleep(kSettleMs);
        const shot = await page.screenshot({ timeout: 30000, animations: "disabled" });
        const small = await page.evaluate(async ({ data, width, height }) => {
            const image = new Image();
            image.src = `data:image/png;base64,${data}`;
            await image.decode();
            const canvas = document.createElement("canvas");
            canvas.width = width;
            canvas.height = height;
            const context = canvas.getContext("2d");
            context.imageSmoothingEnabled = true;
            context.imageSmoothingQuality = "high";
            context.drawImage(image, 0, 0, width, height);
            return canvas.toDataURL("image/png").split(",")[1];
        }, { data: shot.toString("base64"), ...kPicture });
        fs.writeFileSync(path.join(out, `${name}.png`), Buffer.from(small, "base64"));
    } finally {
        await page.close();
    }
}

async function main([root, out, ...names]) {
    if (!root || !out || names.length === 0) {
        process.stderr.write("usage: node page-pictures.mjs SITE_ROOT OUT_FOLDER NAME...\n");
        return 2;
    }
    fs.mkdirSync(out, { recursive: true });
    const { server, origin } = await serve(root);
    const browser = await launchBrowser();
    try {
        for (const name of names) await picture(browser.context, origin, name, out);
        return 0;
    } finally {
        await browser.close();
        server.closeAllConnections();
        server.close();
    }
}

main(process.argv.slice(2)).then((code) => process.exit(code), (error) => {
    process.stderr.write(`page-pictures: ${error.message}\n`);
    process.exit(1);
});
