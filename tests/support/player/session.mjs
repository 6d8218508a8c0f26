// One player page that renders many movies in turn. The page is opened once, since compiling the
// player's wasm takes seconds; each movie is a new load() on the same player element.
import fs from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import { watchNavigations } from "./navigation.mjs";

const readyStateLoaded = 2;
const defaultTimeoutMs = 30000;
const pollMs = 20;
// The player's log lines are styled: "%cERROR%c <source>%c <message>", followed by the styles.
const errorMarker = /%cERROR%c|^ERROR\b/;
const logStyles = /(\s+(color|background|font-style): [^;]*;?)+\s*$/;

function plainLogLine(line) {
    return line.replace(logStyles, "").replace(/%c/g, "");
}

class JobFailure extends Error {}

function frameDuration(metadata) {
    const rate = metadata?.frameRate > 0 ? metadata.frameRate : 12;
    return 1000 / rate;
}

// Player time at which the job is rendered. Frame N shows from N frame durations after the load
// until frame N + 1 replaces it, so the middle of that span is robust against rounding.
function targetTime(job, metadata) {
    if (job.atMs !== undefined) {
        return job.atMs;
    }
    return ((job.frames ?? 1) + 0.5) * frameDuration(metadata);
}

// Steps no longer than a 60 Hz display's frames, nor than one movie frame.
function stepFor(metadata) {
    return Math.min(1000 / 60, frameDuration(metadata));
}

export class PlayerSession {
    constructor(context, server) {
        this.context = context;
        this.server = server;
        this.page = null;
        this.lines = [];
        this.pageErrors = [];
        this.navigations = [];
        this.buttonDown = false;
        this.viewport = null;
        this.pointer = null;
    }

    async open() {
        this.page = await this.context.newPage();
        this.viewport = null;
        this.buttonDown = false;
        this.pointer = null;
        this.page.on("console", (message) => this.lines.push(message.text()));
        this.page.on("pageerror", (error) => this.pageErrors.push(String(error.message ?? error)));
        await watchNavigations(this.page, this.server.origin, (opened) =>
            this.navigations.push(opened),
        );
        await this.page.goto(`${this.server.origin}/`);
        await this.page.waitForFunction(() => window.brvStage && window.RufflePlayer);
    }

    async reopen() {
        await this.page?.close().catch(() => {});
        this.page = null;
        await this.open();
    }

    async close() {
        await this.page?.close().catch(() => {});
        this.page = null;
    }

    async render(job) {
        this.lines = [];
        this.pageErrors = [];
        this.navigations = [];
        const started = Date.now();
        let result;
        let needsNewPage = false;
        try {
            result = { ok: true, ...(await this.runJob(job)) };
        } catch (error) {
            // A panic leaves the player unusable for every later movie; other failures of the
            // page (a crash, a closed target) too.
            needsNewPage = !(error instanceof JobFailure) || /panicked/.test(error.message);
            result = { ok: false, error: error.message };
        }
        result.console = this.lines.slice(0, 200);
        result.navigations = this.navigations.slice(0, 50);
        if (needsNewPage) {
            await this.reopen();
        }
        result.wallMs = Date.now() - started;
        return result;
    }

    async runJob(job) {
        if (!fs.existsSync(job.movie)) {
            throw new JobFailure(`movie not found: ${job.movie}`);
        }
        const stage = (name, ...args) =>
            this.page.evaluate(([name, args]) => window.brvStage[name](...args), [name, args]);
        if (job.width !== undefined) {
            await this.setStageSize(stage, job.width, job.height);
        }
        const loadError = await stage("load", this.server.addMovie(job.movie), job.audio);
        if (loadError) {
            throw new JobFailure(`the player refused the movie: ${loadError}`);
        }
        const metadata = await this.waitUntilReady(stage, job);
        if (job.width === undefined) {
            await this.setStageSize(stage, metadata.width, metadata.height);
        }
        const step = stepFor(metadata);
        await this.page.evaluate(
            ([target, s]) => window.brvClock.advanceTo(target, s),
            [targetTime(job, metadata), step],
        );
        await this.checkHealthy(stage, "while playing");
        await this.doMouseActions(job.mouse ?? [], step);
        await this.checkHealthy(stage, "after the mouse actions");
        const timeMs = await this.page.evaluate(() => window.brvClock.now());
        const image = await this.readPixels(stage, job, metadata);
        const { sound } = await stage("status");
        for (const moment of job.later ?? []) {
            await this.page.evaluate(
                ([target, s]) => window.brvClock.advanceTo(target, s),
                [moment.atMs, step],
            );
            await this.checkHealthy(stage, `at ${moment.atMs} ms`);
            await this.readPixels(stage, { ...job, out: moment.out, png: undefined }, metadata);
        }
        return {
            width: image.width,
            height: image.height,
            movieWidth: metadata.width,
            movieHeight: metadata.height,
            frameRate: metadata.frameRate,
            frameCount: metadata.numFrames,
            timeMs,
            sound,
        };
    }

    // Sizes the player and makes the viewport a little larger, so that the pointer can rest
    // outside the movie. The pointer goes there at the start of every job with its button up:
    // no job sees where the last one left the mouse.
    async setStageSize(stage, width, height) {
        await stage("resize", width, height);
        const margin = 16;
        if (this.viewport?.width !== width + margin || this.viewport?.height !== height + margin) {
            this.viewport = { width: width + margin, height: height + margin };
            await this.page.setViewportSize(this.viewport);
        }
        if (this.buttonDown) {
            await this.page.mouse.up();
            this.buttonDown = false;
        }
        // A pointer move waits for the browser to acknowledge it, which takes long: the pointer
        // only moves when it is not already off this movie.
        const offMovie = this.pointer && (this.pointer.x >= width || this.pointer.y >= height);
        if (!offMovie) {
            await this.movePointer(width + margin / 2, height + margin / 2);
        }
    }

    async movePointer(x, y) {
        await this.page.mouse.move(x, y);
        this.pointer = { x, y };
    }

    // Waits for readyState 2 with the page's clock standing still; fails on a panic or an error
    // line first.
    async waitUntilReady(stage, job) {
        const timeoutMs = job.timeoutMs ?? defaultTimeoutMs;
        const deadline = Date.now() + timeoutMs;
        for (;;) {
            const status = await this.checkHealthy(stage, "while loading");
            if (status.readyState === readyStateLoaded && status.metadata) {
                return status.metadata;
            }
            if (Date.now() > deadline) {
                throw new JobFailure(
                    `the movie was not ready within ${timeoutMs} ms ` +
                        `(readyState ${status.readyState})`,
                );
            }
            await sleep(pollMs);
        }
    }

    async checkHealthy(stage, when) {
        const status = await stage("status");
        if (status.panic) {
            throw new JobFailure(`the player panicked ${when}: ${status.panic}`);
        }
        const errorLine = this.lines.find((line) => errorMarker.test(line));
        if (errorLine) {
            const message = plainLogLine(errorLine);
            throw new JobFailure(`the player reported an error ${when}: ${message}`);
        }
        const scriptError = [...this.pageErrors, ...status.scriptErrors][0];
        if (scriptError) {
            throw new JobFailure(`a script failed ${when}: ${scriptError}`);
        }
        return status;
    }

    async doMouseActions(actions, step) {
        if (actions.length === 0) {
            return;
        }
        const origin = await this.page.evaluate(() => window.brvStage.origin());
        const mouse = this.page.mouse;
        for (const action of actions) {
            if (action.type === "move") {
                await this.movePointer(origin.x + action.x, origin.y + action.y);
            } else if (action.type === "down") {
                await mouse.down();
                this.buttonDown = true;
            } else if (action.type === "up") {
                await mouse.up();
                this.buttonDown = false;
            } else if (action.type === "click") {
                await mouse.down();
                await mouse.up();
            }
            const waitMs = action.type === "wait" ? action.ms : 0;
            await this.page.evaluate(
                async ([ms, s]) => {
                    await window.brvClock.advanceTo(window.brvClock.now() + ms, s);
                    await window.brvClock.settle();
                },
                [waitMs, step],
            );
        }
    }

    async readPixels(stage, job, metadata) {
        const pixels = await stage("pixels");
        if (pixels.error) {
            throw new JobFailure(pixels.error);
        }
        const width = job.width ?? metadata.width;
        const height = job.height ?? metadata.height;
        if (pixels.width !== width || pixels.height !== height) {
            throw new JobFailure(
                `the canvas is ${pixels.width}x${pixels.height}, not ${width}x${height}`,
            );
        }
        if (job.out) {
            fs.writeFileSync(job.out, Buffer.from(pixels.rgba, "base64"));
        }
        if (job.png) {
            const dataUrl = await stage("png");
            const base64 = dataUrl.slice(dataUrl.indexOf(",") + 1);
            fs.writeFileSync(job.png, Buffer.from(base64, "base64"));
        }
        return pixels;
    }
}
