// A small HTTP server on 127.0.0.1 that serves the player page, the Ruffle package files and
// the movies of a batch. The player's wasm does not load from file://, and the browser only
// accepts it when it comes as application/wasm.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const contentTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".map": "application/json",
    ".wasm": "application/wasm",
    ".swf": "application/x-shockwave-flash",
};

function contentTypeOf(file) {
    return contentTypes[path.extname(file).toLowerCase()] ?? "application/octet-stream";
}

// Resolves a URL path below a folder; null when it would leave the folder.
function fileBelow(root, relative) {
    const file = path.resolve(root, "." + path.posix.normalize("/" + relative));
    return file.startsWith(root + path.sep) ? file : null;
}

function sendFile(response, file, cacheable) {
    fs.readFile(file, (error, bytes) => {
        if (error) {
            response.writeHead(404, { "Content-Type": "text/plain" });
            response.end(`not found: ${path.basename(file)}`);
            return;
        }
        response.writeHead(200, {
            "Content-Type": contentTypeOf(file),
            "Content-Length": bytes.length,
            // The player package may be cached, so that a page reload after a panic does not
            // compile the wasm from scratch; movies never are.
            "Cache-Control": cacheable ? "max-age=3600" : "no-store",
        });
        response.end(bytes);
    });
}

// Serves "/" (the page), "/page/<file>" (its scripts), "/ruffle/<file>" (the player package)
// and "/movie/<id>.swf" (a movie registered with addMovie). Only registered movies are reachable,
// never arbitrary paths.
export class HarnessServer {
    constructor({ pageDir, ruffleDir }) {
        this.pageDir = path.resolve(pageDir);
        this.ruffleDir = path.resolve(ruffleDir);
        this.movies = new Map();
        this.nextMovieId = 1;
        this.server = http.createServer((request, response) => this.handle(request, response));
    }

    async start() {
        await new Promise((resolve, reject) => {
            this.server.once("error", reject);
            this.server.listen(0, "127.0.0.1", resolve);
        });
        this.origin = `http://127.0.0.1:${this.server.address().port}`;
        return this.origin;
    }

    async stop() {
        this.server.closeAllConnections();
        await new Promise((resolve) => this.server.close(resolve));
    }

    // Returns the URL under which the movie file is served. Every call gets a new URL, so a
    // file that changed between two jobs is never served from a cache.
    addMovie(file) {
        const id = this.nextMovieId++;
        this.movies.set(`${id}.swf`, path.resolve(file));
        return `${this.origin}/movie/${id}.swf`;
    }

    handle(request, response) {
        const urlPath = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        if (urlPath === "/favicon.ico") {
            response.writeHead(204);
            response.end();
            return;
        }
        let file = null;
        if (urlPath === "/") {
            file = path.join(this.pageDir, "index.html");
        } else if (urlPath.startsWith("/page/")) {
            file = fileBelow(this.pageDir, urlPath.slice("/page/".length));
        } else if (urlPath.startsWith("/ruffle/")) {
            file = fileBelow(this.ruffleDir, urlPath.slice("/ruffle/".length));
        } else if (urlPath.startsWith("/movie/")) {
            file = this.movies.get(urlPath.slice("/movie/".length)) ?? null;
        }
        if (!file) {
            response.writeHead(404, { "Content-Type": "text/plain" });
            response.end("not found");
            return;
        }
        sendFile(response, file, urlPath.startsWith("/ruffle/"));
    }
}
