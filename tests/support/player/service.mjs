#!/usr/bin/env node
// A player service for a whole test run: one browser, started once, renders the batches of every
// test program that asks for it, so that a render test costs the player's load time and not a
// browser start.
//
//   node service.mjs start SOCKET [LOG]   starts the service in the background and returns once
//                                         it answers (any service already on SOCKET is stopped)
//   node service.mjs stop SOCKET          asks the service on SOCKET to close its browser and end
//   node service.mjs serve SOCKET         runs the service in the foreground
//
// SOCKET is a Unix socket in a folder of the user's, so only the user's own programs reach it.
// Each connection sends one request, a JSON line, and gets one JSON line back:
//   {"jobs": "JOBS.json", "results": "RESULTS.json"}  renders a batch as render.mjs does
//                                                      -> {"ok":true} or {"ok":false,"error":...}
//   {"ping": true}                                     -> {"ok":true}
//   {"stop": true}                                     -> {"ok":true}, then the service ends
// Batches that arrive together are rendered side by side on pages of their own. The service ends
// by itself after a while without requests, so that an interrupted run leaves no browser behind.
import fs from "node:fs";
import net from "node:net";
import path from "node:path";
import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";
import { setTimeout as sleep } from "node:timers/promises";
import { HarnessServer } from "./server.mjs";
import { launchBrowser } from "./browser.mjs";
import { PlayerSession } from "./session.mjs";
import { parseJobs } from "./jobs.mjs";
import { ruffleDir } from "./render.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const idleLimitMs = Number(process.env.BRV_PLAYER_SERVICE_IDLE_MS ?? 20 * 60 * 1000);
const startLimitMs = 120000;

function log(what) {
    process.stderr.write(`[${new Date().toISOString()}] ${what}\n`);
}

// Sends one request and returns the parsed answer; rejects when nobody listens on the socket.
export function request(socket, message, timeoutMs = 10000) {
    return new Promise((resolve, reject) => {
        const connection = net.createConnection(socket);
        let answer = "";
        connection.setTimeout(timeoutMs, () => {
            connection.destroy(new Error(`no answer from the player service within ${timeoutMs} ms`));
        });
        connection.on("connect", () => connection.write(JSON.stringify(message) + "\n"));
        connection.on("data", (chunk) => (answer += chunk));
        connection.on("error", reject);
        connection.on("close", () => {
            try {
                resolve(JSON.parse(answer));
            } catch {
                reject(new Error(`the player service gave no answer: ${JSON.stringify(answer)}`));
            }
        });
    });
}

// The browser, the page server and a pool of player pages. A page is only ever used by one batch
// at a time; a second batch arriving meanwhile gets a page of its own.
class Player {
    constructor() {
        this.server = null;
        this.browser = null;
        this.idle = [];
    }

    async start() {
        this.server = new HarnessServer({
            pageDir: path.join(here, "page"),
            ruffleDir: ruffleDir(),
        });
        await this.server.start();
        this.browser = await launchBrowser();
        this.idle.push(await this.newSession());
    }

    async newSession() {
        const session = new PlayerSession(this.browser.context, this.server);
        await session.open();
        return session;
    }

    async renderBatch(jobs) {
        const session = this.idle.pop() ?? (await this.newSession());
        const results = [];
        try {
            for (const job of jobs) {
                results.push(await session.render(job));
            }
        } catch (error) {
            await session.close();
            throw error;
        }
        this.idle.push(session);
        return results;
    }

    // After a failure of the browser itself: a fresh browser for the next batch.
    async restart() {
        await this.stop();
        await this.start();
    }

    async stop() {
        for (const session of this.idle.splice(0)) {
            await session.close();
        }
        await this.browser?.close().catch(() => {});
        this.browser = null;
        await this.server?.stop();
        this.server = null;
    }
}

async function renderRequest(player, message) {
    const jobs = parseJobs(fs.readFileSync(message.jobs, "utf8"), message.jobs);
    let results;
    try {
        results = await player.renderBatch(jobs);
    } catch (error) {
        log(`browser failure, restarting: ${error.stack ?? error.message}`);
        await player.restart();
        results = await player.renderBatch(jobs);
    }
    fs.writeFileSync(message.results, JSON.stringify(results, null, 1) + "\n");
    log(`rendered ${jobs.length} movies for ${message.jobs}`);
}

async function serve(socket) {
    const player = new Player();
    await player.start();
    log(`browser started; listening on ${socket}`);
    let stopping = false;
    let lastRequest = Date.now();
    let active = 0;

    // A client may close its side after the request; it still gets its answer.
    const listener = net.createServer({ allowHalfOpen: true }, (connection) => {
        let text = "";
        connection.on("data", async (chunk) => {
            text += chunk;
            const end = text.indexOf("\n");
            if (end < 0) {
                return;
            }
            lastRequest = Date.now();
            active++;
            let answer = { ok: true };
            let message = {};
            try {
                message = JSON.parse(text.slice(0, end));
                if (message.jobs && message.results) {
                    await renderRequest(player, message);
                } else if (message.stop) {
                    stopping = true;
                } else if (!message.ping) {
                    throw new Error("unknown request");
                }
            } catch (error) {
                answer = { ok: false, error: error.message };
            }
            active--;
            lastRequest = Date.now();
            connection.end(JSON.stringify(answer) + "\n");
        });
        connection.on("error", () => {});
    });
    fs.rmSync(socket, { force: true });
    const umask = process.umask(0o077);
    await new Promise((resolve, reject) => {
        listener.once("error", reject);
        listener.listen(socket, resolve);
    });
    process.umask(umask);
    for (const signal of ["SIGTERM", "SIGINT"]) {
        process.on(signal, () => (stopping = true));
    }
    // A batch being rendered is finished first, also when asked to stop.
    while (active > 0 || (!stopping && Date.now() - lastRequest < idleLimitMs)) {
        await sleep(200);
    }
    log(stopping ? "stopping on request" : "stopping after being idle");
    listener.close();
    fs.rmSync(socket, { force: true });
    await player.stop();
}

async function stop(socket) {
    try {
        await request(socket, { stop: true });
    } catch {
        fs.rmSync(socket, { force: true });
        return;
    }
    // It removes its socket when it has closed the browser.
    for (let waited = 0; fs.existsSync(socket) && waited < 15000; waited += 100) {
        await sleep(100);
    }
}

async function start(socket, logFile) {
    await stop(socket);
    fs.mkdirSync(path.dirname(socket), { recursive: true, mode: 0o700 });
    const out = fs.openSync(logFile ?? "/dev/null", "a");
    const child = spawn(process.execPath, [fileURLToPath(import.meta.url), "serve", socket], {
        detached: true,
        stdio: ["ignore", out, out],
    });
    child.unref();
    let exited = null;
    child.on("exit", (code) => (exited = code));
    const deadline = Date.now() + startLimitMs;
    while (Date.now() < deadline && exited === null) {
        try {
            if ((await request(socket, { ping: true })).ok) {
                return 0;
            }
        } catch {
            // not listening yet
        }
        await sleep(200);
    }
    const reason = exited !== null ? `ended with status ${exited}` : "did not answer in time";
    process.stderr.write(`the player service ${reason}; its log: ${logFile ?? "(none)"}\n`);
    if (logFile && fs.existsSync(logFile)) {
        process.stderr.write(fs.readFileSync(logFile, "utf8").slice(-3000));
    }
    if (exited === null) {
        process.kill(-child.pid, "SIGKILL");
    }
    return 1;
}

async function main([command, socket, logFile]) {
    if (!socket || !["start", "stop", "serve"].includes(command)) {
        process.stderr.write("usage: node service.mjs start|stop|serve SOCKET [LOG]\n");
        return 2;
    }
    try {
        if (command === "start") {
            return await start(path.resolve(socket), logFile && path.resolve(logFile));
        }
        if (command === "stop") {
            await stop(socket);
            return 0;
        }
        await serve(socket);
        return 0;
    } catch (error) {
        process.stderr.write(`service.mjs: ${error.stack ?? error.message}\n`);
        return 1;
    }
}

if (process.argv[1] && fs.realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
    process.exitCode = await main(process.argv.slice(2));
    if (process.argv[2] === "serve") {
        process.exit();
    }
}
