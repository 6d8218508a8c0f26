// Starts the system's Chromium headless with a fresh profile, the way every render test sees it.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

export const defaultChromium = "/usr/bin/chromium";

const chromiumFlags = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

// Returns { context, close }. The profile folder is new for every start and removed on close.
export async function launchBrowser({ executable = defaultChromium } = {}) {
    if (!fs.existsSync(executable)) {
        throw new Error(`${executable} not found: install the Debian package chromium`);
    }
    const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), "brv-chromium-"));
    try {
        const context = await chromium.launchPersistentContext(profileDir, {
            executablePath: executable,
            headless: true,
            args: chromiumFlags,
            viewport: { width: 800, height: 600 },
            deviceScaleFactor: 1,
        });
        const close = async () => {
            await context.close().catch(() => {});
            fs.rmSync(profileDir, { recursive: true, force: true });
        };
        return { context, close };
    } catch (error) {
        fs.rmSync(profileDir, { recursive: true, force: true });
        throw new Error(`could not start ${executable}: ${error.message}`);
    }
}
