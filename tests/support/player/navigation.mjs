// Watches the pages that a movie asks the browser to open (getURL), without leaving the player
// page: a new window is recorded instead of opened, and a navigation of the player page itself is
// recorded and answered with "204 No Content", which leaves the page as it is.
const openHook = `
    window.open = (url, target) => {
        window.brvNavigated(String(new URL(String(url), window.location.href)), String(target ?? ""));
        return null;
    };
`;

// Calls `record({url, target})` for every page the movie opens in `page`. Call before the page's
// first load; `origin` is the server's, whose own page loads are let through.
export async function watchNavigations(page, origin, record) {
    await page.exposeFunction("brvNavigated", (url, target) => record({ url, target }));
    await page.addInitScript(openHook);
    await page.route(
        (url) => url.origin !== origin || /\.html?$/i.test(url.pathname),
        async (route) => {
            const request = route.request();
            if (!request.isNavigationRequest() || request.frame() !== page.mainFrame()) {
                await route.continue();
                return;
            }
            record({ url: request.url(), target: "_self" });
            await route.fulfill({ status: 204, body: "" });
        },
    );
}
