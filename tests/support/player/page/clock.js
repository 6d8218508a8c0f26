// A manual clock for the player. The player advances its movie from the timestamps that
// requestAnimationFrame hands it; here those callbacks only run when the harness steps the clock,
// and performance.now() reports the same virtual time. Rendering a movie at a given time is then
// independent of how fast or loaded the machine is.
//
// The player takes its first tick at timestamp 0 when a movie is loaded, so the clock is reset to
// 0 right before every load: virtual time is then "milliseconds since the load".
"use strict";
window.brvClock = (() => {
    let virtualNow = 0;
    let nextId = 1;
    const callbacks = new Map();
    const errors = [];
    // Called with the length of each step in ms, before its frame callbacks (the audio
    // context of audio.js follows the clock this way).
    const stepListeners = [];
    const resetListeners = [];

    window.requestAnimationFrame = (callback) => {
        const id = nextId++;
        callbacks.set(id, callback);
        return id;
    };
    window.cancelAnimationFrame = (id) => {
        callbacks.delete(id);
    };
    performance.now = () => virtualNow;

    // Yields to the event loop without the minimum delay of nested timers, so fetches, decodes and
    // events can complete between two steps.
    const channel = new MessageChannel();
    const waiting = [];
    channel.port1.onmessage = () => waiting.shift()?.();
    const yieldToEventLoop = () =>
        new Promise((resolve) => {
            waiting.push(resolve);
            channel.port2.postMessage(0);
        });

    function runFrameCallbacks() {
        const due = [...callbacks.values()];
        callbacks.clear();
        for (const callback of due) {
            try {
                callback(virtualNow);
            } catch (error) {
                errors.push(String(error?.stack ?? error));
            }
        }
    }

    return {
        now: () => virtualNow,
        reset() {
            virtualNow = 0;
            callbacks.clear();
            errors.length = 0;
            resetListeners.forEach((listener) => listener());
        },
        onStep: (listener) => stepListeners.push(listener),
        onReset: (listener) => resetListeners.push(listener),
        // Errors of the page's own stand-ins, reported with the player's.
        reportError: (error) => errors.push(String(error?.stack ?? error)),
        takeErrors: () => errors.splice(0),
        // Advances virtual time to `target` ms in steps of at most `step` ms, running the frame
        // callbacks after each step.
        async advanceTo(target, step) {
            while (virtualNow < target) {
                const before = virtualNow;
                virtualNow = Math.min(target, virtualNow + step);
                stepListeners.forEach((listener) => listener(virtualNow - before));
                runFrameCallbacks();
                await yieldToEventLoop();
            }
        },
        // Runs the frame callbacks once without moving time: the player renders what changed.
        async settle() {
            runFrameCallbacks();
            await yieldToEventLoop();
        },
    };
})();
