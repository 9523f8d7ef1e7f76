#!/usr/bin/env python3
"""How fast the browser edition starts and answers a click, in headless chromium.

    bench/web_timing.py FOLDER [--runs N]

Serves the built page on 127.0.0.1 and measures, as medians of N runs with
their quartiles:
- a first visit: from navigation to the first question box, ready to type in;
- a later visit, with a game kept: from navigation to the main window drawn
  with the kept game, ready for a click (the files come from the service
  worker's cache, as for a returning player);
- a click: from the click on "Рабочий" (hiring a worker, then dismissing
  him, in turn) to the main window showing the new count.
Compare with the desktop game's start-up (`startup-bench`) and click
(`delovar-bench --benchmark_filter=click`).
"""
import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import harness  # noqa: E402

# Records, from the first moment of the document, when the first box opens and
# when the main window shows the kept game (performance.now() counts from
# navigation).
WATCH = """
window.__timing = {};
new MutationObserver(() => {
  const t = window.__timing;
  if (!t.box && document.querySelector('dialog[open]')) t.box = performance.now();
  const main = document.querySelector("section[data-window='Delovar']");
  if (!t.main && main && document.documentElement.dataset.ready === 'true') t.main = performance.now();
}).observe(document, {subtree: true, childList: true, attributes: true});
"""

# One click and the time until the worker count it changes is shown.
CLICK = """
const [control, done] = [arguments[0], arguments[arguments.length - 1]];
const box = document.querySelector("[data-window='Delovar'] [data-control='txtrabocii']");
const before = box.value;
const channel = new MessageChannel();
let t0;
channel.port1.onmessage = () => {
  if (box.value !== before && !window.delovarPage.isBusy()) done(performance.now() - t0);
  else channel.port2.postMessage(0);
};
t0 = performance.now();
document.querySelector(`[data-window='Delovar'] [data-control='${control}']`).click();
channel.port2.postMessage(0);
"""


def watched(driver):
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})


def timing(page, key):
    page.wait(lambda: page.js(f"return window.__timing && window.__timing.{key} !== undefined;"), key)
    return page.js(f"return window.__timing.{key};")


def summary(name, values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else values * 3
    print(f"{name:40} median {statistics.median(values):8.2f} ms   quartiles {q[0]:.2f}–{q[2]:.2f}   ({len(values)} runs)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    os.environ["DELOVAR_WEB_DIR"] = args.folder
    server = harness.Server(harness.web_dir())
    first, later, clicks = [], [], []
    try:
        for _ in range(args.runs):
            with harness.temporary_folder("delovar-timing-") as profile:
                driver = harness.browser(profile=profile)
                watched(driver)
                page = harness.Page(driver).open(server.url("?seed=1"))
                first.append(timing(page, "box"))
                harness.start_new_game(page)
                page.idle()
                page.click("Delovar", "cmdraboci")
                page.idle()
                harness.quit_quietly(driver)

                driver = harness.browser(profile=profile)
                watched(driver)
                page = harness.Page(driver).open(server.url())
                later.append(timing(page, "main"))
                page.idle()
                for n in range(20):
                    clicks.append(driver.execute_async_script(CLICK, "cmdrabocisell" if n % 2 else "cmdraboci"))
                    page.idle()
                harness.quit_quietly(driver)
    finally:
        server.stop()
    summary("first visit: navigation → first box", first)
    summary("later visit: navigation → main window", later)
    summary("click → main window redrawn", clicks)


if __name__ == "__main__":
    main()
