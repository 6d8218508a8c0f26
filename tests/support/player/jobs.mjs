// The batch format: a JSON array of jobs, each rendering one movie.
//
//   movie      path of the SWF file (required)
//   width      size of the player in CSS pixels (= canvas pixels); both or neither;
//   height     default: the movie's own stage size
//   frames     render when the movie shows its frame N (N >= 1; default 1)
//   atMs       or: render at this many milliseconds after the load (player time, not wall time;
//              the first frame shows from one frame duration on)
//   mouse      optional list of actions done afterwards, in order:
//                {"type":"move","x":X,"y":Y}  pointer to movie pixel (X, Y)
//                {"type":"down"} / {"type":"up"} / {"type":"click"}  left button
//                {"type":"wait","ms":M}  let M ms of player time pass
//   out        optional path: the pixels as raw RGBA, width*height*4 bytes, rows top down
//   png        optional path: the same pixels as PNG (for people to look at)
//   later      optional list of further moments of the same load, each {"atMs":T,"out":PATH}:
//              the pixels again at player time T (later than the first image and the one before)
//   timeoutMs  optional: how long the movie may take to be ready (default 30000 wall-clock ms)
//   audio      optional: "running" (default: the page may play sound) or "blocked" (audio stays
//              suspended until the first click or key press, as in a browser that blocks sound
//              on a page just opened); the player's sound runs on player time either way
//
// A result per job: {"ok":true,"width","height","movieWidth","movieHeight","frameRate",
// "frameCount","timeMs","sound"} (sound: {"peak": the loudest sample the player mixed up to the
// first image, 0 to 1; "firstMs" and "lastMs": player time at which the first audible sound
// started and the last ended, or null}) or
// {"ok":false,"error":"..."}; both carry "console": the player's console lines for that job, and
// "navigations": the pages the movie asked to open ({"url","target"}, the URL made absolute).

const mouseActions = new Set(["move", "down", "up", "click", "wait"]);

function isNumber(value) {
    return typeof value === "number" && Number.isFinite(value);
}

function checkMouseAction(action, where) {
    if (typeof action !== "object" || action === null || !mouseActions.has(action.type)) {
        throw new Error(`${where}: type must be one of ${[...mouseActions].join(", ")}`);
    }
    if (action.type === "move" && !(isNumber(action.x) && isNumber(action.y))) {
        throw new Error(`${where}: move needs numbers x and y`);
    }
    if (action.type === "wait" && !(isNumber(action.ms) && action.ms >= 0)) {
        throw new Error(`${where}: wait needs ms >= 0`);
    }
}

// Throws an Error naming the job and field when a job is malformed.
export function checkJob(job, index) {
    const where = `job ${index}`;
    if (typeof job !== "object" || job === null) {
        throw new Error(`${where}: not an object`);
    }
    if (typeof job.movie !== "string" || job.movie === "") {
        throw new Error(`${where}: movie must be a file path`);
    }
    if ((job.width === undefined) !== (job.height === undefined)) {
        throw new Error(`${where}: give both width and height or neither`);
    }
    for (const key of ["width", "height"]) {
        const size = job[key];
        if (size !== undefined && !(Number.isInteger(size) && size > 0 && size <= 4096)) {
            throw new Error(`${where}: ${key} must be an integer from 1 to 4096`);
        }
    }
    if (job.frames !== undefined && job.atMs !== undefined) {
        throw new Error(`${where}: give frames or atMs, not both`);
    }
    if (job.frames !== undefined && !(Number.isInteger(job.frames) && job.frames >= 1)) {
        throw new Error(`${where}: frames must be an integer >= 1`);
    }
    if (job.atMs !== undefined && !(isNumber(job.atMs) && job.atMs >= 0)) {
        throw new Error(`${where}: atMs must be a number >= 0`);
    }
    if (job.mouse !== undefined && !Array.isArray(job.mouse)) {
        throw new Error(`${where}: mouse must be a list of actions`);
    }
    (job.mouse ?? []).forEach((action, i) =>
        checkMouseAction(action, `${where}, mouse action ${i}`),
    );
    for (const key of ["out", "png"]) {
        if (job[key] !== undefined && typeof job[key] !== "string") {
            throw new Error(`${where}: ${key} must be a file path`);
        }
    }
    if (job.later !== undefined && !Array.isArray(job.later)) {
        throw new Error(`${where}: later must be a list of moments`);
    }
    (job.later ?? []).forEach((moment, i) => {
        if (!(isNumber(moment?.atMs) && moment.atMs >= 0 && typeof moment.out === "string")) {
            throw new Error(`${where}, later moment ${i}: needs atMs >= 0 and an out path`);
        }
    });
    if (job.audio !== undefined && job.audio !== "running" && job.audio !== "blocked") {
        throw new Error(`${where}: audio must be "running" or "blocked"`);
    }
    if (job.timeoutMs !== undefined && !(isNumber(job.timeoutMs) && job.timeoutMs > 0)) {
        throw new Error(`${where}: timeoutMs must be a number > 0`);
    }
}

export function parseJobs(text, source) {
    let jobs;
    try {
        jobs = JSON.parse(text);
    } catch (error) {
        throw new Error(`${source}: not valid JSON: ${error.message}`);
    }
    if (!Array.isArray(jobs)) {
        throw new Error(`${source}: expected a JSON array of jobs`);
    }
    jobs.forEach((job, index) => checkJob(job, index));
    return jobs;
}
