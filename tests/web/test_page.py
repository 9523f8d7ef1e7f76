"""The browser page in headless Chromium: a game started, played, undone,
saved and loaded, kept across a closed browser, shared by two tabs, played
with the network cut, named for screen readers, drawn whole on a desktop and
a phone, and equal click for click to delovar-replay from the same seed.

    DELOVAR_WEB_DIR=build/web DELOVAR_REPLAY=build/plain/replay/delovar-replay \
        python3 tests/web/test_page.py [TestCase]

Screenshots of every window go to DELOVAR_WEB_SHOTS when it is set."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SEED = 5
MAIN = "Delovar"


def shots_dir():
    return os.environ.get("DELOVAR_WEB_SHOTS")


def shot(page, name):
    folder = shots_dir()
    if folder:
        os.makedirs(folder, exist_ok=True)
        page.screenshot(os.path.join(folder, f"{name}.png"))


def close_messages(page, told=None):
    """OK on every message box the click brings, noting (title, text); then waits for rest."""
    while True:
        page.wait(lambda: page.box() is not None or page.js(
            "return !window.delovarPage.isBusy() && document.documentElement.dataset.ready === 'true'"),
            "a box or the page at rest")
        kind = page.box()
        if kind is None:
            return told
        if kind != "message":
            raise AssertionError(f"an unexpected {kind} box: {page.box_text('title')!r} {page.box_text('text')!r}")
        if told is not None:
            told.append((page.box_text("title"), page.box_text("text")))
        page.answer()


def play(page, window, control, told=None):
    page.click(window, control)
    return close_messages(page, told)


def main_texts(page):
    """Every text box and check box of the main window as it shows now."""
    return page.js("""
        const out = {};
        for (const e of document.querySelectorAll("[data-window='Delovar'] input[data-control]"))
            out[e.dataset.control] = e.type === 'checkbox' ? (e.checked ? 1 : 0) : e.value;
        delete out['txthelp'];
        return out;""")


class WebTest(unittest.TestCase):
    folder = None
    server = None

    @classmethod
    def setUpClass(cls):
        cls.folder = harness.web_dir()
        cls.server = harness.Server(cls.folder)

    @classmethod
    def tearDownClass(cls):
        if cls.server:
            cls.server.stop()

    def browse(self, **options):
        driver = harness.browser(**options)
        self.addCleanup(harness.quit_quietly, driver)
        return harness.Page(driver)

    def new_game(self, page, query=f"?seed={SEED}&data=fresh", name="Тест", age="30"):
        page.open(self.server.url(query))
        harness.start_new_game(page, name, age)


class NewGameAndSeason(WebTest):
    def test_questions_then_a_season(self):
        page = self.browse()
        page.open(self.server.url(f"?seed={SEED}&data=fresh"))
        self.assertEqual(page.wait_box(), "input")
        self.assertEqual(page.box_text("title"), "Имя")
        self.assertEqual(page.box_text("prompt"), "Введите имя")
        shot(page, "box-name")
        page.answer("Пётр")
        page.wait_box("input")
        self.assertEqual(page.box_text("answer"), "18")  # the age's default answer
        page.answer("30")
        page.idle()
        shot(page, "Delovar")
        self.assertEqual(page.value(MAIN, "txtname"), "Пётр")
        self.assertEqual(page.value(MAIN, "txtbirzday"), "30")
        self.assertIn("Весна", page.value(MAIN, "txtvremia"))

        page.click(MAIN, "cmdendturn")
        page.wait(lambda: "et" in page.open_windows(), "the season's results")
        close_messages(page)
        shot(page, "et")
        # The results are modal: the main window takes no click under them.
        self.assertEqual(page.js("return document.querySelector(\"[data-window='Delovar']\").inert"), True)
        play(page, "et", "cmdok")
        self.assertNotIn("et", page.open_windows())
        self.assertIn("Лето", page.value(MAIN, "txtvremia"))

    def test_cancel_at_the_name_still_asks_the_age(self):
        page = self.browse()
        page.open(self.server.url(f"?seed={SEED}&data=fresh"))
        page.wait_box("input")
        page.answer(button="cancel")
        page.wait_box("input")
        self.assertEqual(page.box_text("title"), "Возраст")
        # Esc is Cancel too.
        page.driver.find_element(By.CSS_SELECTOR, "dialog[open] [data-control='answer']").send_keys(Keys.ESCAPE)
        page.idle()
        self.assertEqual(page.open_windows()[0], MAIN)


class Undo(WebTest):
    def test_undo_by_menu_and_by_key(self):
        page = self.browse()
        self.new_game(page)
        before = main_texts(page)
        undo = page.element(MAIN, "mnuundo")
        self.assertFalse(undo.is_enabled(), "nothing to undo at the start")
        play(page, MAIN, "cmdraboci")
        hired = main_texts(page)
        self.assertNotEqual(hired["txtrabocii"], before["txtrabocii"])
        page.click(MAIN, "mnugame")
        page.element(MAIN, "mnuundo").click()
        close_messages(page)
        self.assertEqual(main_texts(page), before)
        self.assertFalse(page.element(MAIN, "mnuundo").is_enabled())

        play(page, MAIN, "cmdraboci")
        self.assertEqual(main_texts(page), hired)
        page.driver.find_element(By.TAG_NAME, "body").send_keys(Keys.CONTROL, "z")
        page.wait(lambda: main_texts(page) == before, "Ctrl+Z to undo")


class SaveAndLoad(WebTest):
    def test_saved_game_downloads_and_loads_back(self):
        with harness.temporary_folder("delovar-downloads-") as downloads:
            page = self.browse(downloads=downloads)
            self.new_game(page)
            play(page, MAIN, "cmdraboci")
            saved = main_texts(page)
            page.click(MAIN, "cmdsave")
            page.wait_box("input")
            shot(page, "box-save")
            page.answer("партия")
            close_messages(page)
            kpx = harness.wait_for_file(downloads, ".kpx")
            self.assertTrue(os.path.basename(kpx).startswith("партия"))
            with open(kpx, "rb") as f:
                self.assertGreater(len(f.read()), 100)

            play(page, MAIN, "cmdraboci")
            self.assertNotEqual(main_texts(page), saved)
            page.click(MAIN, "cmdload")
            page.wait_box("input")
            offered = page.js("return [...document.querySelectorAll(\"dialog[open] [data-control='offered'] option\")]"
                              ".map(o => o.value);")
            self.assertIn("партия", offered)
            shot(page, "box-load")
            page.driver.find_element(By.CSS_SELECTOR, "dialog[open] [data-control='offered'] option[value='партия']").click()
            self.assertEqual(page.box_text("answer"), "партия")
            page.answer()
            close_messages(page)
            self.assertEqual(main_texts(page), saved)


class KeptAcrossBrowsers(WebTest):
    def test_closed_browser_resumes_exactly(self):
        with harness.temporary_folder("delovar-profile-") as profile:
            page = self.browse(profile=profile)
            self.new_game(page, query=f"?seed={SEED}", name="Сохранённый")
            play(page, MAIN, "cmdraboci")
            play(page, MAIN, "cmdendturn")
            play(page, "et", "cmdok")
            kept = main_texts(page)
            page.driver.quit()

            again = self.browse(profile=profile)
            again.open(self.server.url())
            again.idle()  # no question: the kept game is resumed
            self.assertEqual(main_texts(again), kept)

            # ?data=fresh touches none of it.
            again.driver.quit()
            fresh = self.browse(profile=profile)
            fresh.open(self.server.url("?data=fresh"))
            self.assertEqual(fresh.wait_box("input"), "input")


class TwoTabs(WebTest):
    def test_second_tab_is_told_and_keeps_nothing(self):
        with harness.temporary_folder("delovar-profile-") as profile:
            page = self.browse(profile=profile)
            self.new_game(page, query=f"?seed={SEED}")
            first_tab = page.driver.current_window_handle
            kept = main_texts(page)
            self.assertTrue(page.js("return document.getElementById('page-notice').hidden"))

            page.driver.switch_to.new_window("tab")
            page.open(self.server.url())
            page.wait_box("message")
            self.assertIn("сохраняться не будет", page.box_text("text"))
            page.answer()
            harness.start_new_game(page, "Вторая")  # a game of its own, as a second copy of the program
            notice = page.js("const n = document.getElementById('page-notice'); return n.hidden ? '' : n.textContent;")
            self.assertIn("другой вкладке", notice)
            shot(page, "second-tab")
            play(page, MAIN, "cmdraboci")
            play(page, MAIN, "cmdendturn")
            play(page, "et", "cmdok")
            page.driver.close()

            page.driver.switch_to.window(first_tab)
            page.driver.refresh()
            page.idle()
            self.assertEqual(main_texts(page), kept)


# The browser's IndexedDB failing from now on, each operation with `error`:
# every transaction refused, as when the database is closed under the page,
# or only the puts, as when its quota is spent.
FAIL_STORE = """
    const [what, error] = arguments;
    const fail = () => { throw new DOMException('made to fail by the test', error); };
    if (what === 'all') IDBDatabase.prototype.transaction = fail;
    else IDBObjectStore.prototype.put = fail;"""


class HostFailures(WebTest):
    """What the page or the browser fails at is answered all the same: the
    engine neither waits for ever nor stops, and the player is told."""

    def test_a_box_that_cannot_open_answers_no(self):
        page = self.browse()
        self.new_game(page)
        play(page, MAIN, "cmdraboci")
        page.js("const show = HTMLDialogElement.prototype.showModal;"
                "HTMLDialogElement.prototype.showModal = function () {"
                "  HTMLDialogElement.prototype.showModal = show;"
                "  throw new DOMException('made to fail by the test', 'InvalidStateError'); };")
        page.click(MAIN, "cmdexit")  # "Закончить эту игру?" cannot be shown: Нет
        page.idle()
        self.assertEqual(page.open_windows(), [MAIN])
        workers = page.value(MAIN, "txtrabocii")
        play(page, MAIN, "cmdraboci")
        self.assertNotEqual(page.value(MAIN, "txtrabocii"), workers)

    def only_message_after(self, page, button, answer):
        """Answers the box a button asks with; the text of the one message that follows."""
        page.click(MAIN, button)
        page.wait_box("input")
        page.answer(answer)
        told = close_messages(page, [])
        self.assertEqual(len(told), 1, told)
        return told[0][1]

    def test_a_failing_store_is_told_and_the_game_goes_on(self):
        # (what fails, the browser's error, what the player is told of keeping the game)
        cases = [("puts", "QuotaExceededError", "не хватает места в хранилище браузера"),
                 ("all", "InvalidStateError", "браузер не смог записать данные игры (InvalidStateError)")]
        for what, error, told_of_keeping in cases:
            with self.subTest(what=what), harness.temporary_folder("delovar-profile-") as profile, \
                    harness.temporary_folder("delovar-downloads-") as downloads:
                page = self.browse(profile=profile, downloads=downloads)
                self.new_game(page, query=f"?seed={SEED}")
                page.js(FAIL_STORE, what, error)
                told = []
                play(page, MAIN, "cmdraboci", told)
                play(page, MAIN, "cmdrabocisell", told)  # the failure is known by the next rest
                self.assertEqual(len(told), 1, told)
                self.assertEqual(told[0][0], "Игра не сохраняется")
                self.assertIn(told_of_keeping, told[0][1])
                # "Save" still gives the player the file, and says the browser keeps no copy.
                self.assertIn("файл игры скачан", self.only_message_after(page, "cmdsave", "без копии"))
                with open(harness.wait_for_file(downloads, ".kpx"), "rb") as saved:
                    self.assertEqual(saved.read().count(b"\r\n"), 165)
                if what == "all":
                    # The load box still opens; the game it names cannot be read, and the player is told why.
                    self.assertIn("браузер не смог прочитать данные игры (InvalidStateError)",
                                  self.only_message_after(page, "cmdload", "партия"))
                play(page, MAIN, "cmdraboci")
                self.assertEqual(page.open_windows(), [MAIN])


# The page's IndexedDB: put (key, bytes as a list) or read the value of a key.
PUT_STORED = """
    const [key, bytes, done] = arguments;
    const open = indexedDB.open('delovar', 1);
    open.onsuccess = () => {
        const t = open.result.transaction('files', 'readwrite');
        t.objectStore('files').put({key, bytes: new Uint8Array(bytes), time: Date.now()});
        t.oncomplete = () => { open.result.close(); done(true); };
    };"""
GET_STORED = """
    const [key, done] = arguments;
    const open = indexedDB.open('delovar', 1);
    open.onsuccess = () => {
        const get = open.result.transaction('files').objectStore('files').get(key);
        get.onsuccess = () => { open.result.close(); done(get.result ? Array.from(get.result.bytes) : null); };
    };"""


class HostileFiles(WebTest):
    """Files the player brings in are read by the game's own readers, and
    one too large for them is refused before it is read."""

    def make(self, folder, name, content):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            if isinstance(content, int):
                f.truncate(content)  # a sparse file: its size alone matters
            else:
                f.write(content)
        return path

    def test_saved_game_from_the_device(self):
        page = self.browse()
        self.new_game(page)
        cases = [("empty.kpx", b"", "файл пуст"),
                 ("binary.kpx", bytes(range(256)) * 4, "в файле 5 строк вместо 165"),
                 ("large.kpx", (1 << 20) + 1, "файл слишком велик для сохранённой игры")]
        with harness.temporary_folder("delovar-files-") as folder:
            for name, content, told in cases:
                with self.subTest(name=name):
                    page.click(MAIN, "cmdload")
                    page.wait_box("input")
                    page.driver.find_element(By.CSS_SELECTOR, "dialog[open] input[type='file']").send_keys(
                        self.make(folder, name, content))
                    page.wait(lambda: page.box_text("device-status"), "the file refused")
                    self.assertTrue(page.box_text("device-status").startswith(f"Файл не открыт: {told}"),
                                    page.box_text("device-status"))
                    self.assertEqual(page.box(), "input", "the box stays open for another answer")
                    page.answer(button="cancel")
                    close_messages(page)
        # None of them was kept among the saved games.
        page.click(MAIN, "cmdload")
        page.wait_box("input")
        self.assertEqual(page.js("return document.querySelectorAll(\"dialog[open] [data-control='offered'] option\").length"), 0)
        page.answer(button="cancel")

    def test_imported_game(self):
        with harness.temporary_folder("delovar-profile-") as profile, \
                harness.temporary_folder("delovar-files-") as folder:
            page = self.browse(profile=profile)
            self.new_game(page, query=f"?seed={SEED}")
            play(page, MAIN, "cmdraboci")
            kept = page.driver.execute_async_script(GET_STORED, "kept-game")
            cases = [("empty.txt", b"", "файл неполон"),
                     ("large.txt", (64 << 20) + 1, "файл слишком велик для сохранённой игры")]
            for name, content, told in cases:
                with self.subTest(name=name):
                    choose_page_item(page, "mnugame", "pageimport")
                    page.driver.find_element(By.ID, "import-picker").send_keys(self.make(folder, name, content))
                    page.wait_box("message")
                    self.assertEqual(page.box_text("text"), f"Игра не импортирована: {told}.")
                    page.answer()
                    self.assertEqual(page.driver.execute_async_script(GET_STORED, "kept-game"), kept)

    def test_kept_game_that_cannot_be_read_is_set_aside(self):
        with harness.temporary_folder("delovar-profile-") as profile:
            page = self.browse(profile=profile)
            self.new_game(page, query=f"?seed={SEED}")
            garbage = list(b"delovar kept game 4\nnonsense\n")
            page.driver.execute_async_script(PUT_STORED, "kept-game", garbage)
            page.driver.refresh()
            page.wait_box("message")
            self.assertEqual(page.box_text("title"), "Игра не восстановлена")
            self.assertEqual(page.box_text("text"), "Отложенную игру не удалось прочитать (файл неполон). "
                                                    "Файл сохранён под именем «damaged-kept-game-1». Начинается новая игра.")
            page.answer()
            harness.start_new_game(page, "Новый")
            self.assertEqual(page.value(MAIN, "txtname"), "Новый")
            self.assertEqual(page.driver.execute_async_script(GET_STORED, "damaged-kept-game-1"), garbage)


class Keyboard(WebTest):
    # The controls Tab reaches in the main window: every visible button,
    # check box and text box, in the order of the form, as on the desktop.
    TAB_STOPS = """
        const form = window.delovarPage.engine.forms().find(f => f.name === 'Delovar');
        const win = document.querySelector("[data-window='Delovar']");
        return form.controls.filter(c => ['Button', 'CheckBox', 'TextBox'].includes(c.kind)).map(c => c.name)
            .filter(n => { const e = win.querySelector(`[data-control='${CSS.escape(n)}']`);
                           return e && !e.hidden && e.tabIndex >= 0 && e.getClientRects().length > 0; });"""
    FOCUSED = "const e = document.activeElement; return e && e.dataset ? e.dataset.control || null : null;"

    def test_tab_goes_through_the_main_window_in_order(self):
        page = self.browse()
        self.new_game(page)
        expected = page.js(self.TAB_STOPS)
        self.assertEqual(expected[0], "txtname")
        self.assertEqual(expected.index("cmdcastle"), expected.index("txtcenacastle") - 1)  # in its row, over the frame
        self.assertGreater(expected.index("cmdnew"), expected.index("txtprkodak"))
        self.assertNotIn("cmdup", expected)  # hidden
        page.element(MAIN, expected[0]).click()
        reached = []
        for _ in expected:
            reached.append(page.js(self.FOCUSED))
            page.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(reached, expected)
        page.element(MAIN, "txtcenacastle").click()
        page.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(page.js(self.FOCUSED), "cmdcastle")

    def test_enter_presses_the_default_button(self):
        page = self.browse()
        self.new_game(page)
        # (clicks that open the window, the window, where Enter is pressed, what it leads to)
        cases = [(["cmdendturn"], "et", "t(3)", None),
                 (["cmdkazino"], "payvhod", "cmdpay", "kazino")]
        for clicks, window, focus, opened in cases:
            with self.subTest(window=window):
                for click in clicks:
                    play(page, MAIN, click)
                self.assertIn(window, page.open_windows())
                page.js("arguments[0].setAttribute('tabindex', '-1'); arguments[0].focus();",
                        page.element(window, focus))
                page.driver.switch_to.active_element.send_keys(Keys.ENTER)
                close_messages(page)
                self.assertNotIn(window, page.open_windows())
                if opened:
                    self.assertIn(opened, page.open_windows())
                    play(page, opened, "cmdexit")


class LongPress(WebTest):
    def test_long_press_tells_the_hint_and_clicks_nothing(self):
        page = self.browse(width=360, height=740, mobile=True)
        self.new_game(page)
        hint = page.js("return window.delovarPage.engine.forms().find(f => f.name === 'Delovar')"
                       ".controls.find(c => c.name === 'cmdendturn').hint")
        self.assertTrue(hint)
        self.assertNotEqual(page.value(MAIN, "txthelp"), hint)
        box = page.js("const r = document.querySelector(\"[data-window='Delovar'] [data-control='cmdendturn']\")"
                      ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];")
        point = [{"x": box[0], "y": box[1]}]
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(1.0)
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        page.idle()
        self.assertEqual(page.value(MAIN, "txthelp"), hint)
        time.sleep(0.5)
        self.assertNotIn("et", page.open_windows(), "the press that told the hint is no click")


class RecordsLockHeld(WebTest):
    def test_told_and_the_table_left_as_it_was(self):
        with harness.temporary_folder("delovar-profile-") as profile:
            page = self.browse(profile=profile)
            self.new_game(page, query=f"?seed={SEED}")
            play(page, MAIN, "cmdendturn")
            play(page, "et", "cmdok")
            game_tab = page.driver.current_window_handle
            page.driver.switch_to.new_window("tab")
            page.open(self.server.url("?data=fresh"))
            page.wait_box("input")
            # Another tab takes the records' lock and keeps it.
            page.driver.execute_async_script(
                "const done = arguments[0];"
                "navigator.locks.request('delovar-records', () => { done(); return new Promise(() => {}); });")
            page.driver.switch_to.window(game_tab)
            page.click(MAIN, "cmdexit")
            page.wait_box("question")
            started = time.monotonic()
            page.answer(button="yes")
            told = []
            page.wait_box("message")
            waited = time.monotonic() - started
            close_messages(page, told)
            self.assertGreaterEqual(waited, 3.0)
            self.assertIn(("Рекорды", "Таблицу рекордов нельзя изменить: другая вкладка с игрой держит таблицу "
                                      "рекордов занятой дольше 3 секунд. Рекорд этой игры не добавлен, таблица "
                                      "осталась как была."), told)
            self.assertIsNone(page.driver.execute_async_script(GET_STORED, "records"))


class Offline(WebTest):
    def test_reload_without_network(self):
        server = harness.Server(self.folder)
        page = self.browse()
        page.open(server.url(f"?seed={SEED}"))
        harness.start_new_game(page, "Без сети")
        page.wait(lambda: page.js("return !!navigator.serviceWorker.controller"), "the service worker")
        page.wait(lambda: page.js("return caches.keys().then(k => k.length > 0)"), "the cache")
        server.stop()
        page.driver.refresh()
        page.idle()
        self.assertEqual(page.value(MAIN, "txtname"), "Без сети")
        # The pictures the windows show, the parts the casino moves and the
        # manifest's icons all come from the cache too.
        missing = page.js("""return (async () => {
            const names = new Set(window.delovarPage.engine.forms().flatMap(f => f.controls)
                .filter(c => c.picture).map(c => `pictures/${c.picture}.svg`));
            for (const part of ['wheel.base', 'wheel.pockets', 'wheel.cone', 'wheel.ball', 'reel.strip'])
                names.add(`pictures/${part}.svg`);
            const manifest = await (await fetch('manifest.webmanifest')).json();
            for (const icon of manifest.icons) names.add(icon.src);
            const missing = [];
            for (const name of names)
                if (!(await fetch(name).then(r => r.ok, () => false))) missing.push(name);
            return [names.size, missing];
            })();""")
        self.assertGreater(missing[0], 20)
        self.assertEqual(missing[1], [])

    def test_installable_as_an_app(self):
        # Chromium's own verdict: a manifest it reads without a fault, its
        # icons, and a service worker that serves the page offline.
        page = self.browse()
        self.new_game(page)
        page.wait(lambda: page.js("return !!navigator.serviceWorker.controller"), "the service worker")
        manifest = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])
        self.assertIn("Деловар", manifest.get("data", ""))
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        self.assertEqual(errors, [])


def control_kinds(page):
    return page.js("const kinds = {}; for (const f of window.delovarPage.engine.forms())"
                   " for (const c of f.controls) kinds[f.name + '/' + c.name] = c.kind; return kinds;")


class AccessibleNames(WebTest):
    def check_window(self, page, window, kinds):
        for element in page.driver.find_elements(By.CSS_SELECTOR, f"[data-window='{window}'] [data-control]"):
            control = element.get_attribute("data-control")
            if kinds.get(f"{window}/{control}") == "Line" or not element.is_displayed():
                continue  # a line is drawn only; a hidden control is not there
            self.assertNotEqual(element.accessible_name.strip(), "", f"{window}.{control} has no accessible name")

    def test_every_control_is_named(self):
        page = self.browse()
        self.new_game(page)
        kinds = control_kinds(page)
        self.check_window(page, MAIN, kinds)
        expected = {"txtnalichnie": "Наличные", "chkbar": "Продать бар (если есть)", "cmdendturn": "Конец сезона",
                    "txtcenabara": "Бар: цена в этом сезоне", "txthelp": "Здесь пояснение к тому, над чем стоит мышь"}
        for control, name in expected.items():
            self.assertEqual(page.element(MAIN, control).accessible_name, name)
        play(page, MAIN, "cmdkazino")
        page.wait(lambda: "payvhod" in page.open_windows(), "the casino's entrance")
        self.check_window(page, "payvhod", kinds)
        play(page, "payvhod", "cmdpay")
        page.wait(lambda: "kazino" in page.open_windows(), "the casino")
        self.check_window(page, "kazino", kinds)
        self.assertEqual(page.element("kazino", "cmdgo").accessible_name, "Крутить рулетку")


class NothingClipped(WebTest):
    GEOMETRY = """
        const win = document.querySelector(`[data-window='${arguments[0]}']`);
        const form = window.delovarPage.engine.forms().find(f => f.name === arguments[0]);
        const box = e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
        const controls = [];
        for (const c of form.controls) {
            const e = win.querySelector(`[data-control='${CSS.escape(c.name)}']`);
            if (!e || e.hidden || c.kind === 'Menu' || c.kind === 'MenuItem' || c.kind === 'Line') continue;
            // Placed outside its window by the form itself (a picture that runs under the edge).
            const holder = c.frame ? form.controls.find(f => f.name === c.frame) : null;
            const left = c.left + (holder ? holder.left : 0), top = c.top + (holder ? holder.top : 0);
            if (left < 0 || top < 0 || left + c.width > form.width || top + c.height > form.height) continue;
            const inFrame = holder && c.left >= 0 && c.top >= 0 && c.left + c.width <= holder.width &&
                            c.top + c.height <= holder.height;
            const text = e.querySelector('span') || e;
            controls.push({name: c.name, box: box(e),
                           frame: inFrame ? box(win.querySelector(`[data-control='${CSS.escape(c.frame)}']`)) : null,
                           clippedText: (c.kind === 'Button' || c.kind === 'Label') &&
                                        (text.scrollWidth > e.clientWidth + 1 || text.scrollHeight > e.clientHeight + 1)});
        }
        return {window: box(win), client: box(win.querySelector('.client')),
                viewport: [0, 0, document.documentElement.clientWidth, window.innerHeight], controls};"""

    def check(self, page, window):
        g = page.js(self.GEOMETRY, window)
        slack = 1.0
        vl, vt, vr, vb = g["viewport"]
        wl, wt, wr, wb = g["window"]
        self.assertTrue(wl >= vl - slack and wt >= vt - slack and wr <= vr + slack and wb <= vb + slack,
                        f"{window} {g['window']} outside the viewport {g['viewport']}")
        cl, ct, cr, cb = g["client"]
        for c in g["controls"]:
            l, t, r, b = c["box"]
            self.assertTrue(l >= cl - slack and t >= ct - slack and r <= cr + slack and b <= cb + slack,
                            f"{window}.{c['name']} {c['box']} outside its window {g['client']}")
            if c["frame"]:
                fl, ft, fr, fb = c["frame"]
                self.assertTrue(l >= fl - slack and t >= ft - slack and r <= fr + slack and b <= fb + slack,
                                f"{window}.{c['name']} {c['box']} outside its frame {c['frame']}")
            self.assertFalse(c["clippedText"], f"the caption of {window}.{c['name']} is cut")

    def run_at(self, width, height, mobile):
        page = self.browse(width=width, height=height, mobile=mobile)
        self.new_game(page)
        self.check(page, MAIN)
        shot(page, f"Delovar-{width}x{height}")
        play(page, MAIN, "cmdendturn")
        self.check(page, "et")
        play(page, "et", "cmdok")
        play(page, MAIN, "cmdkazino")
        self.check(page, "payvhod")
        shot(page, f"payvhod-{width}x{height}")
        play(page, "payvhod", "cmdpay")
        self.check(page, "kazino")
        shot(page, f"kazino-{width}x{height}")

    def test_desktop_1280x800(self):
        self.run_at(1280, 800, False)

    def test_phone_360x740(self):
        self.run_at(360, 740, True)


def choose(page, menu, item):
    page.click(MAIN, menu)
    page.click(MAIN, item)


def choose_page_item(page, menu, item):
    """An item the page adds to the game's menus."""
    page.click(MAIN, menu)
    page.driver.find_element(By.CSS_SELECTOR, f"[data-window='Delovar'] [data-page-item='{item}']").click()


class JournalAndRecords(WebTest):
    def test_charts_events_and_records(self):
        page = self.browse()
        self.new_game(page)
        for _ in range(3):
            play(page, MAIN, "cmdendturn")
            play(page, "et", "cmdok")
        choose(page, "mnujournalmenu", "mnujournal")
        page.wait(lambda: "journal" in page.open_windows(), "the journal")
        seasons = page.js("return window.delovarPage.engine.journal().history.length")
        self.assertGreaterEqual(seasons, 3)
        journal = "[data-window='journal']"
        # Four lines of money, each with a dot a season.
        lines = page.js(f"return document.querySelectorAll(\"{journal} .tab-page:not([hidden]) polyline\").length")
        self.assertEqual(lines, 4)
        shot(page, "journal-fortune")
        for tab, name in ((1, "exchange"), (2, "events"), (3, "records")):
            page.driver.find_element(By.CSS_SELECTOR, f"{journal} #journal-tab-{tab}").click()
            shot(page, f"journal-{name}")
        headings = page.js(f"return document.querySelectorAll(\"{journal} .events h3\").length")
        self.assertEqual(headings, seasons)
        page.driver.find_element(By.CSS_SELECTOR, f"{journal} .closebox").click()
        close_messages(page)
        self.assertNotIn("journal", page.open_windows())

        choose(page, "mnujournalmenu", "mnurecords")
        page.wait(lambda: "records" in page.open_windows(), "the records")
        counts = page.js("return document.querySelector(\"[data-window='records'] .counts\").textContent")
        self.assertIn("Сыграно игр: 0", counts)
        shot(page, "records")

    def test_records_beside_the_game_over_window(self):
        # Wide enough for both: side by side, as on the desktop; on a phone
        # the records lie under the game-over window, each within the page.
        for width, height, beside in ((1280, 800, True), (360, 740, False)):
            with self.subTest(size=f"{width}x{height}"):
                page = self.browse(width=width, height=height, mobile=width < 500)
                self.new_game(page)
                play(page, MAIN, "cmdendturn")
                play(page, "et", "cmdok")
                page.click(MAIN, "cmdexit")
                page.wait_box("question")
                page.answer(button="yes")
                page.wait(lambda: {"gameover", "records"} <= set(page.open_windows()), "the game over and records")
                close_messages(page)
                boxes = {name: page.js(f"const r = document.querySelector(\"section[data-window='{name}']\")"
                                       ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];")
                         for name in ("gameover", "records")}
                overlap = (boxes["gameover"][2] > boxes["records"][0] and boxes["records"][2] > boxes["gameover"][0]
                           and boxes["gameover"][3] > boxes["records"][1] and boxes["records"][3] > boxes["gameover"][1])
                self.assertEqual(not overlap, beside, boxes)
                for box in boxes.values():
                    self.assertTrue(0 <= box[0] and box[2] <= width and 0 <= box[1] and box[3] <= height, boxes)
                shot(page, f"gameover-and-records-{width}x{height}")
                page.driver.quit()


class CasinoMotion(WebTest):
    def spin(self, page):
        play(page, "kazino", "Command2")  # 10 chips, one stake
        play(page, "kazino", "cmds1")
        page.click("kazino", "cmdgo")

    def test_wheel_turns_before_the_result_is_told(self):
        page = self.browse()
        self.new_game(page)
        play(page, MAIN, "cmdkazino")
        play(page, "payvhod", "cmdpay")
        self.spin(page)
        page.wait(lambda: page.js("return !!document.querySelector('.motion-cover')"), "the wheel to turn")
        shot(page, "kazino-moving")
        self.assertIsNone(page.box(), "the result is told once the wheel has stopped")
        close_messages(page)
        self.assertFalse(page.js("return !!document.querySelector('.motion-cover')"))
        # The wheel stays as it stopped: the desktop's parts, the ball in the
        # pocket of the number drawn, the pockets turned 450 degrees.
        parts = page.js("return [...document.querySelectorAll(\"[data-window='kazino'] .wheel-holder image\")]"
                        ".map(e => [e.getAttribute('href'), e.getAttribute('transform')]);")
        self.assertEqual([href for href, _ in parts],
                         [f"pictures/wheel.{p}.svg" for p in ("base", "pockets", "cone", "ball")])
        number = page.js("return window.delovarPage.engine.windows().windows"
                         ".find(w => w.name === 'kazino').controls['Image9'].value")
        pocket = {0: 0, 12: 345}.get(number, 30 * number - 7.5)
        self.assertEqual(parts[1][1], "rotate(450.00 81.8 64.5)")
        self.assertRegex(parts[3][1], r"^rotate\(([\d.]+) 81\.8 64\.5\) translate\(0 19\.50\)$")
        ball = float(parts[3][1].split("(")[1].split()[0])
        self.assertAlmostEqual(ball % 360, (pocket + 450) % 360, places=1)
        shot(page, "kazino-stopped")

        # The reels roll the desktop's strip of faces.
        play(page, "kazino", "Command1")
        page.click("kazino", "cmdgoloh")
        page.wait(lambda: page.js("return !!document.querySelector('.reel-window img')"), "the reels to roll")
        strips = page.js("return [...document.querySelectorAll('.reel-window img')].map(e => e.getAttribute('src'));")
        self.assertEqual(strips, ["pictures/reel.strip.svg"] * 3)
        close_messages(page)

        play(page, "kazino", "cmdexit")
        choose(page, "mnuview", "mnuanimation")
        self.assertEqual(page.element(MAIN, "mnuanimation").get_attribute("aria-checked"), "false")
        play(page, MAIN, "cmdkazino")
        play(page, "payvhod", "cmdpay")
        self.spin(page)
        page.wait(lambda: page.box() is not None or not page.js("return window.delovarPage.isBusy()"), "the spin")
        self.assertFalse(page.js("return !!document.querySelector('.motion-cover')"), "no motion with Анимация off")


def unquote(text):
    assert text.startswith('"') and text.endswith('"'), text
    out, i, body = [], 0, text[1:-1]
    escapes = {'"': '"', "\\": "\\", "r": "\r", "n": "\n"}
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def replay_program(test):
    replay = os.environ.get("DELOVAR_REPLAY")
    if not replay:
        test.skipTest("DELOVAR_REPLAY names no delovar-replay")
    return replay


def run_replay(test, data, script, names):
    """Plays `script` in delovar-replay with the data folder `data`, then
    prints the main window's controls `names`: the message boxes told, as
    (title, text), and the values printed."""
    script = script + [f"print {n}.{'Value' if n.startswith('chk') else 'Text'}" for n in names]
    done = subprocess.run([replay_program(test), "--data", data, "-"], input="\n".join(script) + "\n",
                          capture_output=True, text=True, check=True)
    messages, values = [], {}
    for line in done.stdout.splitlines():
        if line.startswith("message "):
            title, _, text = line[len("message "):].partition('" "')
            messages.append((unquote(title + '"'), unquote('"' + text).replace("\r\n", "\n")))
        elif " = " in line:
            name, _, value = line.partition(" = ")
            values[name.rsplit(".", 1)[0]] = unquote(value) if value.startswith('"') else int(value)
    return messages, values


class SameAsReplay(WebTest):
    # Clicks of a few seasons, a message box among them (a bar with no worker).
    CLICKS = ["cmdbar", "cmdraboci", "cmdbar", "cmdmicrosoftp", "cmdendturn", "et.cmdok", "cmd1000p",
              "cmdzabegalovka", "cmdendturn", "et.cmdok", "cmd10000vp", "cmdendturn", "et.cmdok"]

    def replay(self, names):
        script = [f"seed {SEED}", 'answer "Тест"', 'answer "30"', "start"]
        script += [f"click {c}" for c in self.CLICKS]
        with tempfile.TemporaryDirectory(prefix="delovar-replay-") as data:
            return run_replay(self, data, script, names)

    def test_page_plays_the_replays_game(self):
        page = self.browse()
        self.new_game(page)
        told = []
        for click in self.CLICKS:
            window, _, control = click.rpartition(".")
            play(page, window or MAIN, control, told)
        shown = main_texts(page)
        messages, values = self.replay(sorted(shown))
        self.assertEqual(told, messages)
        self.assertEqual(shown, values)


class ZoomSteps(WebTest):
    def width(self, page):
        return page.js("return document.querySelector(\"[data-window='Delovar']\").getBoundingClientRect().width")

    def enabled(self, page, item):
        return page.element(MAIN, item).is_enabled()

    def test_steps_up_to_the_largest_that_fits_and_back(self):
        page = self.browse()
        self.new_game(page)
        natural = self.width(page)
        # (step chosen, zoom the window is drawn at): 150% would not fit 800 px high,
        # so "Крупнее" is greyed at 125% and its key leaves the window as it is;
        # 75% is the smallest.
        steps = [("mnuzoomin", 1.1), ("mnuzoomin", 1.25), ("=", 1.25), ("mnuzoomout", 1.1),
                 ("mnuzoomnormal", 1.0), ("mnuzoomout", 0.9), ("mnuzoomout", 0.75), ("-", 0.75)]
        for step, zoom in steps:
            if step.startswith("mnu"):
                choose(page, "mnuview", step)
            else:
                page.driver.find_element(By.TAG_NAME, "body").send_keys(Keys.CONTROL, step)
            page.idle()
            self.assertAlmostEqual(self.width(page) / natural, zoom, delta=0.005, msg=f"after {step}")
            self.assertEqual(self.enabled(page, "mnuzoomin"), zoom < 1.25, f"Крупнее at {zoom}")
            self.assertEqual(self.enabled(page, "mnuzoomout"), zoom > 0.75, f"Мельче at {zoom}")
        # The zoom is kept for the next visit.
        choose(page, "mnuview", "mnuzoomin")
        self.new_game(page)
        self.assertAlmostEqual(self.width(page) / natural, 0.9, delta=0.005)

    def test_phone_keeps_the_window_within_its_width(self):
        page = self.browse(width=360, height=740, mobile=True)
        self.new_game(page)
        narrowed = self.width(page)
        self.assertLess(narrowed, 360)
        self.assertFalse(self.enabled(page, "mnuzoomin"))
        self.assertFalse(self.enabled(page, "mnuzoomnormal"))
        self.assertTrue(self.enabled(page, "mnuzoomout"))
        choose(page, "mnuview", "mnuzoomout")
        page.idle()
        self.assertAlmostEqual(self.width(page), narrowed, delta=0.5)  # still fitted: smaller than any step


class ExportAndImport(WebTest):
    def test_exported_game_imports_and_resumes(self):
        with harness.temporary_folder("delovar-profile-") as profile, \
                harness.temporary_folder("delovar-downloads-") as downloads:
            page = self.browse(profile=profile, downloads=downloads)
            page.open(self.server.url(f"?seed={SEED}"))
            harness.start_new_game(page, "Экспорт")
            for click in ("cmdraboci", "cmdbar", "cmdendturn", "et.cmdok"):
                window, _, control = click.rpartition(".")
                play(page, window or MAIN, control)
            exported = main_texts(page)
            seasons = page.js("return window.delovarPage.engine.journal().history.length")
            choose_page_item(page, "mnugame", "pageexport")
            path = harness.wait_for_file(downloads, ".txt")

            play(page, MAIN, "cmdendturn")
            play(page, "et", "cmdok")
            self.assertNotEqual(main_texts(page), exported)
            choose_page_item(page, "mnugame", "pageimport")
            page.driver.find_element(By.ID, "import-picker").send_keys(path)
            page.wait_box("question")
            page.answer(button="yes")
            # The page reloads with the imported game where it was exported.
            page.wait(lambda: page.js("return document.documentElement.dataset.ready === 'true' && "
                                      "!document.getElementById('import-picker')"), "the reload")
            page.idle()
            self.assertEqual(main_texts(page), exported)
            self.assertEqual(page.js("return window.delovarPage.engine.journal().history.length"), seasons)
            play(page, MAIN, "cmdendturn")
            self.assertIn("et", page.open_windows())


class SavedGamesBetweenEditions(WebTest):
    CLICKS = ["cmdraboci", "cmdbar", "cmdendturn", "et.cmdok", "cmd1000p"]

    def test_replays_saved_game_opens_from_the_device(self):
        page = self.browse()
        self.new_game(page)
        names = sorted(main_texts(page))
        with harness.temporary_folder("delovar-replay-") as data:
            script = ["seed 7", 'answer "Реплей"', 'answer "40"', "start"]
            script += [f"click {c}" for c in self.CLICKS]
            script += ['answer "из реплея"', "click cmdsave"]
            _, saved = run_replay(self, data, script, names)
            kpx = os.path.join(data, "saves", "из реплея.kpx")
            self.assertTrue(os.path.isfile(kpx))
            page.click(MAIN, "cmdload")
            page.wait_box("input")
            page.driver.find_element(By.CSS_SELECTOR, "dialog[open] input[type='file']").send_keys(kpx)
            close_messages(page)
        self.assertEqual(main_texts(page), saved)
        self.assertEqual(page.value(MAIN, "txtname"), "Реплей")

    def test_pages_saved_game_loads_in_the_replay(self):
        with harness.temporary_folder("delovar-downloads-") as downloads, \
                harness.temporary_folder("delovar-replay-") as data:
            page = self.browse(downloads=downloads)
            self.new_game(page, name="Браузер", age="25")
            for click in self.CLICKS:
                window, _, control = click.rpartition(".")
                play(page, window or MAIN, control)
            saved = main_texts(page)
            page.click(MAIN, "cmdsave")
            page.wait_box("input")
            page.answer("из браузера")
            close_messages(page)
            downloaded = harness.wait_for_file(downloads, ".kpx")
            os.makedirs(os.path.join(data, "saves"))
            shutil.copy(downloaded, os.path.join(data, "saves", "из браузера.kpx"))
            script = ["seed 9", 'answer "Другой"', 'answer "50"', "start",
                      'answer "из браузера"', "click cmdload"]
            _, loaded = run_replay(self, data, script, sorted(saved))
        self.assertEqual(loaded, saved)


if __name__ == "__main__":
    unittest.main()
