// The page side of the harness: one player element that is reused for every movie, and the
// operations the harness drives it with.
"use strict";
window.brvStage = (() => {
    const loadOptions = {
        autoplay: "on",
        splashScreen: false,
        unmuteOverlay: "hidden",
        letterbox: "off",
        contextMenu: "off",
        preferredRenderer: "canvas",
        // As a page that embeds its movie from its own site ("sameDomain"): getURL may open a
        // page in the player's own window.
        allowScriptAccess: true,
    };
    let player = null;

    function ensurePlayer() {
        if (!player) {
            player = window.RufflePlayer.newest().createPlayer();
            player.id = "player";
            document.getElementById("stage").appendChild(player);
        }
        return player;
    }

    function canvasOf(element) {
        return element.shadowRoot?.querySelector("canvas") ?? null;
    }

    function panicText(element) {
        const panic = element.shadowRoot?.querySelector("#panic");
        if (!panic) {
            return null;
        }
        return (panic.innerText || panic.textContent || "panic").trim().slice(0, 500);
    }

    // Converts bytes to base64 in slices, since one call over a whole image overflows the stack.
    function toBase64(bytes) {
        let binary = "";
        const slice = 0x8000;
        for (let i = 0; i < bytes.length; i += slice) {
            binary += String.fromCharCode.apply(null, bytes.subarray(i, i + slice));
        }
        return btoa(binary);
    }

    return {
        resize(width, height) {
            const element = ensurePlayer();
            element.style.width = `${width}px`;
            element.style.height = `${height}px`;
        },

        // Starts loading a movie with the given sound policy (audio.js). Its first tick is at
        // virtual time 0; the returned promise of the player is no success signal, so only a
        // thrown error is passed on.
        async load(url, audioPolicy) {
            const element = ensurePlayer();
            window.brvClock.reset();
            window.brvAudio.setPolicy(audioPolicy);
            try {
                await element.ruffle().load({ url, ...loadOptions });
                return null;
            } catch (error) {
                return String(error?.message ?? error);
            }
        },

        status() {
            const element = ensurePlayer();
            const api = element.ruffle();
            return {
                readyState: api.readyState,
                metadata: api.metadata ?? null,
                panic: panicText(element),
                scriptErrors: window.brvClock.takeErrors(),
                sound: window.brvAudio.heard(),
            };
        },

        // Page coordinates of the movie's top-left corner.
        origin() {
            const box = ensurePlayer().getBoundingClientRect();
            return { x: box.left, y: box.top };
        },

        // The movie's pixels as straight RGBA, row by row from the top, base64 encoded.
        pixels() {
            const canvas = canvasOf(ensurePlayer());
            if (!canvas) {
                return { error: "the player shows no canvas" };
            }
            const context = canvas.getContext("2d");
            if (!context) {
                return { error: "the player's canvas has no 2D context (not the canvas renderer)" };
            }
            const image = context.getImageData(0, 0, canvas.width, canvas.height);
            return { width: canvas.width, height: canvas.height, rgba: toBase64(image.data) };
        },

        png() {
            const canvas = canvasOf(ensurePlayer());
            return canvas ? canvas.toDataURL("image/png") : null;
        },
    };
})();
