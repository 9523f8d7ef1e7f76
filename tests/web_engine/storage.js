// The page's store keeps what the data folder keeps, as the data folder
// keeps it: a kept game resumed by the next engine, a damaged one set aside,
// the records of two tabs, and saved games that move between the editions.
//
//   node storage.js DELOVAR_JS DELOVAR_REPLAY
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {memoryStore, scriptedHost, parseScript, play, makeEngine} = require('./scripted_host');

const [enginePath, replayPath] = process.argv.slice(2);
const decoded = (bytes) => new TextDecoder().decode(bytes);
const encoded = (text) => new TextEncoder().encode(text);

const opening = parseScript(`
seed 5
answer "Анна"
answer "22"
start
click cmdraboci
click cmdbar
click cmdendturn
click et.cmdok
click cmdraboci`);

// An engine of its own on `store`, as a tab of the page is.
async function tab(store, answers = []) {
  const host = scriptedHost(store, answers);
  return {host, engine: await makeEngine(enginePath, host)};
}

// Runs the replay with a data folder; returns the folder, which the caller removes.
function replay(script, data = fs.mkdtempSync(path.join(os.tmpdir(), 'delovar-web-'))) {
  execFileSync(replayPath, ['--data', data, '-'], {input: script, encoding: 'utf8'});
  return data;
}

const cases = {
  async 'a kept game resumes exactly in the next engine'() {
    const store = memoryStore();
    const first = await tab(store);
    await play(first.engine, first.host, opening, {});
    const kept = first.engine.keptGameText();
    assert.ok(kept.startsWith('delovar kept game'), kept);
    assert.strictEqual(decoded(store.get('kept-game')), kept);

    const second = await tab(store);  // no answers: a resumed game asks nothing
    await second.engine.start({keepsGames: true, storage: true});
    assert.deepStrictEqual(second.host.transcript, ['open Delovar']);
    // The undo item's greying is no part of the game: a resumed game has no step to undo.
    const shown = (engine) => {
      const windows = engine.windows();
      for (const window of windows.windows) delete window.controls.mnuundo;
      return windows;
    };
    assert.deepStrictEqual(shown(second.engine), shown(first.engine));
    assert.deepStrictEqual(second.engine.journal().history, first.engine.journal().history);
    await second.engine.click('Delovar', 'cmdrabocisell');
    assert.strictEqual(second.engine.keptGameText(), decoded(store.get('kept-game')));
    assert.notStrictEqual(second.engine.keptGameText(), kept);
  },

  async 'a kept game that cannot be read is set aside and a new game starts'() {
    const store = memoryStore();
    store.put('kept-game', encoded('delovar kept game 4\nnonsense\n'));
    store.put('damaged-kept-game-1', encoded('older'));
    const {host, engine} = await tab(store, ['Анна', '22']);
    await engine.start({keepsGames: true, storage: true});
    assert.strictEqual(host.transcript[0],
                       'message "Игра не восстановлена" "Отложенную игру не удалось прочитать (файл неполон). ' +
                           'Файл сохранён под именем «damaged-kept-game-2». Начинается новая игра."');
    assert.match(host.transcript[1], /^input "Имя"/);
    assert.strictEqual(decoded(store.get('damaged-kept-game-2')), 'delovar kept game 4\nnonsense\n');
    assert.strictEqual(decoded(store.get('damaged-kept-game-1')), 'older');
    assert.ok(decoded(store.get('kept-game')).startsWith('delovar kept game'));
  },

  async 'records added by two tabs are both kept'() {
    const store = memoryStore();
    const a = await tab(store, ['Анна', '22']);
    await a.engine.start({seed: 5, keepsGames: true, storage: true});
    const b = await tab(store, ['Борис', '33']);
    await b.engine.start({seed: 5, keepsGames: false, storage: true});
    // A game is recorded once a season has passed: each plays one before it leaves.
    for (const {host, engine} of [a, b]) {
      await engine.click('Delovar', 'cmdendturn');
      await engine.click('et', 'cmdok');
      host.answers.push('Да');
      await engine.click('Delovar', 'cmdexit');
    }
    const records = b.engine.journal().records;
    assert.deepStrictEqual(records.best.map((r) => r.name).sort(), ['Анна', 'Борис']);
    assert.strictEqual(records.played, 2);
    assert.match(decoded(store.get('records')), /"Анна"[\s\S]*"Борис"|"Борис"[\s\S]*"Анна"/);
    assert.strictEqual(store.locked, false);
  },

  async 'a saved game is offered as the file the desktop writes'() {
    const script = opening.map((c) => c.line).join('\n') + '\nanswer "партия"\nclick cmdsave\n';
    const {host, engine} = await tab(memoryStore());
    await play(engine, host, parseScript(script), {});
    assert.strictEqual(host.downloads.length, 1);
    assert.strictEqual(host.downloads[0].fileName, 'партия.kpx');
    const data = replay(script);
    try {
      const desktop = fs.readFileSync(path.join(data, 'saves', 'партия.kpx'));
      assert.strictEqual(desktop.toString('latin1').split('\r\n').length, 166);  // 165 lines, each ending CR LF
      assert.ok(Buffer.from(host.downloads[0].bytes).equals(desktop));
    } finally {
      fs.rmSync(data, {recursive: true, force: true});
    }
  },

  async 'a game the desktop saved loads in the engine'() {
    const data = replay(opening.map((c) => c.line).join('\n') + '\nanswer "стол"\nclick cmdsave\n');
    let desktop;
    try {
      desktop = fs.readFileSync(path.join(data, 'saves', 'стол.kpx'));
    } finally {
      fs.rmSync(data, {recursive: true, force: true});
    }
    const store = memoryStore();
    store.put('saves/стол.kpx', desktop);
    const {host, engine} = await tab(store);
    await play(engine, host, parseScript(`
seed 9
answer "Вера"
answer "50"
start
answer "стол"
click cmdload
answer "снова"
click cmdsave`), {});
    assert.deepStrictEqual(host.offers[0], ['стол']);
    assert.strictEqual(engine.windows().windows[0].controls['txtname'].text, 'Анна');
    assert.ok(Buffer.from(host.downloads[0].bytes).equals(desktop));
  },
};

(async () => {
  let failed = 0;
  for (const [name, test] of Object.entries(cases)) {
    try {
      await test();
      console.log(`ok: ${name}`);
    } catch (error) {
      ++failed;
      console.log(`FAILED: ${name}\n${error.stack}`);
    }
  }
  process.exit(failed ? 1 : 0);
})();
