"""Writes a screenshot of every window and box of the page, played as a
player would, on a desktop (1280 × 800) and on a phone (360 × 740), to be
looked at beside the desktop's (tools/screenshots):

    DELOVAR_WEB_DIR=build/web python3 tests/web/screenshots.py FOLDER

FOLDER gets NAME-1280x800.png and NAME-360x740.png for each NAME: the
windows (Delovar, et, zdorov, payvhod, kazino at rest, with the wheel
turning and the reels rolling and stopped, gameover, help2, about, the
journal's four tabs, records), the menus, and the boxes (name, age,
message, question, save, load)."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402

MAIN = "Delovar"
SIZES = ((1280, 800, False), (360, 740, True))
MOTION_SHOWN_AFTER_S = 0.35  # of the second the casino moves


class Shooter:
    def __init__(self, page, folder, size):
        self.page, self.folder, self.size = page, folder, size

    def shot(self, name):
        self.page.screenshot(os.path.join(self.folder, f"{name}-{self.size}.png"))

    def messages(self):
        """OK on every message box until the page is at rest."""
        page = self.page
        while True:
            page.wait(lambda: page.box() is not None or page.js(
                "return !window.delovarPage.isBusy() && document.documentElement.dataset.ready === 'true'"),
                "a box or the page at rest")
            if page.box() is None:
                return
            page.answer()

    def play(self, window, control):
        self.page.click(window, control)
        self.messages()

    def window(self, opener, name, closer, window=MAIN):
        self.play(window, opener)
        self.page.wait(lambda: name in self.page.open_windows(), name)
        self.shot(name)
        self.play(name, closer)

    def menu(self, name, item=None):
        self.page.click(MAIN, name)
        if item:
            self.play(MAIN, item)

    def moving(self, control, name):
        """Starts the casino's motion and shoots it under way, then at rest."""
        page = self.page
        page.click("kazino", control)
        page.wait(lambda: page.js("return !!document.querySelector('.motion-cover')"), "the casino's motion")
        time.sleep(MOTION_SHOWN_AFTER_S)
        self.shot(f"kazino-{name}-moving")
        page.wait(lambda: not page.js("return !!document.querySelector('.motion-cover')"), "the motion's end")
        self.shot(f"kazino-{name}-stopped")
        self.messages()


def shoot(server, folder, width, height, mobile):
    driver = harness.browser(width=width, height=height, mobile=mobile)
    try:
        page = harness.Page(driver)
        s = Shooter(page, folder, f"{width}x{height}")
        page.open(server.url("?seed=5&data=fresh"))
        page.wait_box("input")
        s.shot("box-name")
        page.answer("Иван Петров")
        page.wait_box("input")
        s.shot("box-age")
        page.answer("30")
        page.idle()
        # A bar bought with no worker to run it is refused.
        page.click(MAIN, "cmdbar")
        page.wait_box("message")
        s.shot("box-message")
        s.messages()
        # The casino first, while there is money for chips.
        s.window("cmdkazino", "payvhod", "cmdpay")
        page.wait(lambda: "kazino" in page.open_windows(), "kazino")
        s.shot("kazino")
        s.play("kazino", "Command2")
        s.play("kazino", "cmds1")
        s.moving("cmdgo", "wheel")
        s.play("kazino", "Command1")  # 5 chips, one pull
        s.moving("cmdgoloh", "reels")
        s.shot("kazino-after")
        s.play("kazino", "cmdexit")

        for control in ("cmdraboci", "cmdbar", "cmdmotocikl", "cmdadvokat", "cmdvrach"):
            s.play(MAIN, control)
        s.play(MAIN, "cmdendturn")
        page.wait(lambda: "et" in page.open_windows(), "et")
        s.shot("et")
        s.play("et", "cmdok")
        ActionChains(driver).move_to_element(page.element(MAIN, "cmdendturn")).perform()
        s.shot("Delovar")

        for menu in ("mnugame", "mnujournalmenu", "mnuview", "mnuhelp"):
            s.menu(menu)
            s.shot(f"menu-{menu}")
            s.menu(menu)  # closes it again

        s.window("cmdzdorovie", "zdorov", "cmdok")
        s.window("vmdhelp2", "help2", "cmdexit")
        s.window("cmdabout", "about", "cmdexit")

        page.click(MAIN, "cmdsave")
        page.wait_box("input")
        s.shot("box-save")
        page.answer("первая партия")
        s.messages()
        page.click(MAIN, "cmdload")
        page.wait_box("input")
        s.shot("box-load")
        page.answer(button="cancel")
        s.messages()
        page.click(MAIN, "cmdnew")
        page.wait_box("question")
        s.shot("box-question")
        page.answer(button="no")
        s.messages()

        for _ in range(4):
            s.play(MAIN, "cmdendturn")
            s.play("et", "cmdok")
        s.menu("mnujournalmenu", "mnujournal")
        page.wait(lambda: "journal" in page.open_windows(), "the journal")
        for tab, name in enumerate(("fortune", "exchange", "events", "records")):
            driver.find_element(By.CSS_SELECTOR, f"[data-window='journal'] #journal-tab-{tab}").click()
            s.shot(f"journal-{name}")
        driver.find_element(By.CSS_SELECTOR, "[data-window='journal'] .closebox").click()
        s.messages()
        s.menu("mnujournalmenu", "mnurecords")
        page.wait(lambda: "records" in page.open_windows(), "the records")
        s.shot("records")
        driver.find_element(By.CSS_SELECTOR, "[data-window='records'] .closebox").click()
        s.messages()

        page.click(MAIN, "cmdexit")
        page.wait_box("question")
        page.answer(button="yes")
        page.wait(lambda: "gameover" in page.open_windows(), "gameover")
        s.messages()
        s.shot("gameover")
    finally:
        harness.quit_quietly(driver)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    server = harness.Server(harness.web_dir())
    try:
        for width, height, mobile in SIZES:
            shoot(server, folder, width, height, mobile)
    finally:
        server.stop()
    print(f"screenshots in {folder}")


if __name__ == "__main__":
    main()
