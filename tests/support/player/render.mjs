#!/usr/bin/env node
// Renders SWF movies in the Ruffle player inside headless Chromium and writes their pixels.
//
//   node render.mjs JOBS.json [RESULTS.json]
//
// ("-" for JOBS.json reads standard input; without RESULTS.json, or with "-", the results go to
// standard output.)
//
// JOBS.json is a list of jobs (see jobs.mjs). One browser and one player page serve the whole
// batch. RESULTS.json gets one result per job, in order. Exit status: 0 when every job was tried
// (each result says whether it worked), 1 when the harness itself failed, 2 on bad arguments.
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { HarnessServer } from "./server.mjs";
import { launchBrowser } from "./browser.mjs";
import { PlayerSession } from "./session.mjs";
import { parseJobs } from "./jobs.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const startedAt = Date.now();

// With BRV_HARNESS_TRACE=1, the phases of a batch are timed on standard error.
function trace(what) {
    if (process.env.BRV_HARNESS_TRACE === "1") {
        process.stderr.write(`[${Date.now() - startedAt} ms] ${what}\n`);
    }
}

export function ruffleDir() {
    const require = createRequire(import.meta.url);
    try {
        return path.dirname(require.resolve("@ruffle-rs/ruffle/package.json"));
    } catch {
        throw new Error(
            "the npm package @ruffle-rs/ruffle is not installed: " +
                "run `npm ci` in the repository root",
        );
    }
}

function readJobs(source) {
    const text = source === "-" ? fs.readFileSync(0, "utf8") : fs.readFileSync(source, "utf8");
    return parseJobs(text, source === "-" ? "standard input" : source);
}

function writeResults(target, results) {
    const text = JSON.stringify(results, null, 1) + "\n";
    if (target === "-") {
        process.stdout.write(text);
    } else {
        fs.writeFileSync(target, text);
    }
}

export async function renderBatch(jobs) {
    const server = new HarnessServer({ pageDir: path.join(here, "page"), ruffleDir: ruffleDir() });
    await server.start();
    let browser = null;
    try {
        browser = await launchBrowser();
        trace("browser started");
        const session = new PlayerSession(browser.context, server);
        await session.open();
        trace("player page open");
        const results = [];
        for (const job of jobs) {
            const result = await session.render(job);
            trace(`${result.ok ? "rendered" : "failed"} ${job.movie}`);
            results.push(result);
        }
        await session.close();
        return results;
    } finally {
        await browser?.close();
        trace("browser closed");
        await server.stop();
    }
}

async function main(args) {
    if (args.length < 1 || args.length > 2) {
        process.stderr.write("usage: node render.mjs JOBS.json [RESULTS.json]\n");
        return 2;
    }
    let jobs;
    try {
        jobs = readJobs(args[0]);
    } catch (error) {
        process.stderr.write(`render.mjs: ${error.message}\n`);
        return 2;
    }
    try {
        writeResults(args[1] ?? "-", await renderBatch(jobs));
        return 0;
    } catch (error) {
        process.stderr.write(`render.mjs: ${error.stack ?? error.message}\n`);
        return 1;
    }
}

if (process.argv[1] && fs.realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
    process.exitCode = await main(process.argv.slice(2));
}
