"""What the page's browser tests share: the built folder served over HTTP
on 127.0.0.1, and headless Chromium driven through chromedriver."""

import contextlib
import functools
import http.server
import os
import shutil
import socket
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from serve_web import Handler  # noqa: E402  the page served as ./play.sh --web serves it

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WAIT_S = 30


class Server:
    """The folder served on a free port; `stop` cuts the network."""

    def __init__(self, folder, port=0):
        handler = functools.partial(Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/{query}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def web_dir():
    folder = os.environ.get("DELOVAR_WEB_DIR")
    if not folder or not os.path.isfile(os.path.join(folder, "index.html")):
        raise SystemExit("DELOVAR_WEB_DIR must name the built folder (index.html, app.js, delovar.js, ...)")
    return folder


def browser(profile=None, downloads=None, width=1280, height=800, mobile=False):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", f"--window-size={width},{height}", "--lang=ru"):
        options.add_argument(flag)
    if profile:
        options.add_argument(f"--user-data-dir={profile}")
    if downloads:
        options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                                  "download.prompt_for_download": False})
    if mobile:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2.0, "touch": True}})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    if not mobile:
        # The page's viewport itself is width × height, whatever the window's frame takes.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
    if downloads:
        driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    return driver


def quit_quietly(driver):
    """Ends a browser that a test may have ended already."""
    try:
        driver.quit()
    except Exception:  # noqa: BLE001 - gone already
        pass


class Page:
    """One tab of the game, driven as a player would: by the page's names."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)
        return self

    def wait(self, condition, what, timeout=WAIT_S):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(
            lambda d: condition(), message=f"waiting for {what}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def box(self, kind=None):
        """The open box's kind ("message", "input", "question") or None."""
        found = self.js("const b = document.querySelector('dialog[open]'); return b ? b.dataset.window : null;")
        if kind is not None and found != kind:
            return None
        return found

    def wait_box(self, kind=None):
        self.wait(lambda: self.box() is not None and (kind is None or self.box() == kind), f"a {kind or ''} box")
        return self.box()

    def box_text(self, control):
        return self.js("const e = document.querySelector(`dialog[open] [data-control='${arguments[0]}']`);"
                       "return e ? (e.value !== undefined && e.tagName === 'INPUT' ? e.value : e.textContent) : null;",
                       control)

    def answer(self, text=None, button="ok"):
        """Answers the open box: types `text` into an input box, then presses `button`."""
        self.wait_box()
        dialog = self.driver.find_element(By.CSS_SELECTOR, "dialog[open]")
        if text is not None:
            field = dialog.find_element(By.CSS_SELECTOR, "[data-control='answer']")
            field.clear()
            field.send_keys(text)
        dialog.find_element(By.CSS_SELECTOR, f"[data-control='{button}']").click()
        self.wait(lambda: self._gone(dialog), "the box to close")

    def _gone(self, element):
        try:
            return not self.js("return arguments[0].isConnected && arguments[0].open;", element)
        except StaleElementReferenceException:
            return True

    def idle(self):
        """Waits until no box is open and the page is not in a click."""
        self.wait(lambda: self.js("return document.documentElement.dataset.ready === 'true' && "
                                  "!document.querySelector('dialog[open]') && !window.delovarPage.isBusy();"),
                  "the page at rest")

    def element(self, window, control):
        return self.driver.find_element(
            By.CSS_SELECTOR, f"[data-window='{window}'] [data-control='{css(control)}']")

    def click(self, window, control):
        self.element(window, control).click()

    def value(self, window, control):
        """What a control shows: a text box's text, a check box's tick, a caption."""
        return self.js("""
            const e = document.querySelector(`[data-window='${arguments[0]}'] [data-control='${arguments[1]}']`);
            if (!e) return null;
            if (e.type === 'checkbox') return e.checked ? 1 : 0;
            if (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA') return e.value;
            return e.textContent;""", window, css(control))

    def open_windows(self):
        return self.js("return [...document.querySelectorAll('section[data-window]')].map(e => e.dataset.window);")

    def screenshot(self, path):
        self.driver.save_screenshot(path)


def css(name):
    return name.replace("(", "\\(").replace(")", "\\)")


def start_new_game(page, name="Тест", age="30"):
    """Answers the start's questions: the name and the age."""
    page.wait_box("input")
    page.answer(name)
    page.wait_box("input")
    page.answer(age)
    page.idle()


@contextlib.contextmanager
def temporary_folder(prefix):
    folder = tempfile.mkdtemp(prefix=prefix)
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def wait_for_file(folder, suffix, timeout=WAIT_S):
    end = time.time() + timeout
    while time.time() < end:
        done = [f for f in os.listdir(folder) if f.endswith(suffix)]
        if done:
            return os.path.join(folder, done[0])
        time.sleep(0.1)
    raise AssertionError(f"no {suffix} file downloaded into {folder}")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]
