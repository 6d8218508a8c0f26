// Sound on the manual clock. The player keeps a movie's timeline in step with its stream sounds:
// it reads how far the sound has played and holds the animation back while the sound lags. A
// real audio device plays on the wall clock, which the virtual time of this page outruns many
// times over, so every movie with a stream sound would stand still. Here the player gets an
// audio context that plays on virtual time instead: each buffer it queues ends when virtual time
// has passed its length, and the next is mixed then, as a sound card would ask for it.
//
// The policy of a load ("running", the default, or "blocked") stands for a browser that lets the
// page play sound, or one that keeps every audio context suspended until the user first clicks
// or presses a key on the page, as desktop browsers do with a page that was just opened.
//
// The context also notes what the player mixed: the loudest sample and the virtual times at which
// the first audible buffer started and the last one ended.
"use strict";
window.brvAudio = (() => {
    const clock = window.brvClock;
    const contexts = new Set();
    // Below this peak a buffer counts as silence (16-bit rounding of silence stays far below).
    const audibleLevel = 1 / 1024;
    let policy = "running";
    let gestured = false;
    let heard = { peak: 0, firstMs: null, lastMs: null };

    const allowed = () => policy !== "blocked" || gestured;

    class VirtualBufferSource {
        constructor(context) {
            this.context = context;
            this.buffer = null;
            this.onended = null;
            this.endTime = null;
        }
        connect() {}
        disconnect() {}
        start(when = 0) {
            const startTime = Math.max(when, this.context.currentTime);
            this.endTime = startTime + (this.buffer ? this.buffer.duration : 0);
            this.context.queue(this, startTime);
        }
        stop() {
            this.context.sources.delete(this);
        }
    }

    class VirtualAudioContext {
        constructor() {
            this.sampleRate = 44100;
            this.destination = {};
            this.onstatechange = null;
            this.sources = new Set();
            this.time = 0;
            this.state = allowed() ? "running" : "suspended";
            contexts.add(this);
        }
        get currentTime() {
            return this.time;
        }
        createBuffer(numberOfChannels, length, sampleRate) {
            return new AudioBuffer({ numberOfChannels, length, sampleRate });
        }
        createBufferSource() {
            return new VirtualBufferSource(this);
        }
        resume() {
            if (allowed()) {
                this.setState("running");
            }
            return Promise.resolve();
        }
        suspend() {
            this.setState("suspended");
            return Promise.resolve();
        }
        close() {
            this.setState("closed");
            contexts.delete(this);
            return Promise.resolve();
        }
        setState(state) {
            if (this.state !== state && this.state !== "closed") {
                this.state = state;
                this.onstatechange?.(new Event("statechange"));
            }
        }
        queue(source, startTime) {
            this.sources.add(source);
            // In player time: the context's clock stands still while it is suspended.
            note(source.buffer, clock.now() + (startTime - this.time) * 1000);
        }
        // Plays `ms` of virtual time: every source that ends within it calls its handler, which
        // queues the next buffer.
        advance(ms) {
            if (this.state !== "running") {
                return;
            }
            this.time += ms / 1000;
            for (let guard = 0; guard < 1000; ++guard) {
                const due = [...this.sources].find((source) => source.endTime <= this.time);
                if (!due) {
                    return;
                }
                this.sources.delete(due);
                try {
                    due.onended?.(new Event("ended"));
                } catch (error) {
                    clock.reportError(error);
                }
            }
        }
    }

    // Notes the level of a buffer the player queued to start at `startMs` of player time.
    function note(buffer, startMs) {
        if (!buffer) {
            return;
        }
        let peak = 0;
        for (let channel = 0; channel < buffer.numberOfChannels; ++channel) {
            for (const sample of buffer.getChannelData(channel)) {
                peak = Math.max(peak, Math.abs(sample));
            }
        }
        heard.peak = Math.max(heard.peak, peak);
        if (peak >= audibleLevel) {
            heard.firstMs ??= startMs;
            heard.lastMs = startMs + buffer.duration * 1000;
        }
    }

    function userGesture() {
        gestured = true;
        contexts.forEach((context) => context.resume());
    }
    for (const type of ["pointerdown", "keydown"]) {
        window.addEventListener(type, userGesture, { capture: true });
    }

    window.AudioContext = VirtualAudioContext;
    window.webkitAudioContext = VirtualAudioContext;
    clock.onStep((ms) => contexts.forEach((context) => context.advance(ms)));
    clock.onReset(() => {
        heard = { peak: 0, firstMs: null, lastMs: null };
    });

    return {
        // The policy for the next load; a load starts without a user gesture.
        setPolicy(value) {
            policy = value === "blocked" ? "blocked" : "running";
            gestured = false;
        },
        heard: () => ({ ...heard }),
        state: () => [...contexts].map((context) => context.state),
    };
})();
