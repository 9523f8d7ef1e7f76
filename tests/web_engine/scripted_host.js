// A page for the engine's tests: a host that answers the boxes from a queue,
// keeps the store in a Map, and writes what the player would see as the
// replay's transcript does ("message ...", "input ... -> ...", "open W").
'use strict';

// A text as the replay's transcript quotes it.
function quote(text) {
  return '"' + text.replace(/[\\"\r\n]/g, (c) => ({'\\': '\\\\', '"': '\\"', '\r': '\\r', '\n': '\\n'})[c]) + '"';
}

// A store of byte strings, as the page's Map for ?data=fresh; `time` orders the puts.
function memoryStore() {
  const values = new Map();
  let clock = 0;
  return {
    values,
    locked: false,
    get: (key) => (values.has(key) ? values.get(key).bytes.slice() : null),
    put: (key, bytes) => values.set(key, {bytes: Uint8Array.from(bytes), time: ++clock}),
  };
}

// `store`: a memoryStore shared by the engines of one test, as tabs share the browser's.
function scriptedHost(store, answers = []) {
  const host = {
    transcript: [],
    downloads: [],
    offers: [],  // what each saved game's box offered
    answers,
    // A box with no answer queued is a fault of the test: it is noted, and Cancel is the answer.
    faults: [],
    next(box, title) {
      if (host.answers.length === 0) host.faults.push(`no answer queued for the ${box} box ${quote(title)}`);
      return host.answers.length === 0 ? null : host.answers.shift();
    },
    async message(title, text) { host.transcript.push(`message ${quote(title)} ${quote(text)}`); },
    async input(title, prompt, defaultAnswer) {
      const answer = host.next('input', title);
      host.transcript.push(`input ${quote(title)} ${quote(prompt)} ${quote(defaultAnswer)} -> ${quote(answer ?? '')}`);
      return answer;
    },
    async inputFileName(title, prompt, defaultAnswer, choice) {
      host.offers.push(choice.offered);
      return host.input(title, prompt, defaultAnswer);
    },
    async question(title, text) {
      const answer = host.next('question', title) ?? 'Нет';
      host.transcript.push(`question ${quote(title)} ${quote(text)} -> ${quote(answer)}`);
      return answer === 'Да';
    },
    notice() {},
    async drawn() {},
    windowOpened(window) { host.transcript.push(`open ${window}`); },
    windowClosed(window) { if (window !== 'Delovar') host.transcript.push(`close ${window}`); },
    programEnded() { host.transcript.push('exit'); },

    async storageGet(key) { return store.get(key); },
    async storagePut(key, bytes) { store.put(key, bytes); return null; },
    async storageRemove(key) { store.values.delete(key); },
    async storageKeys(prefix) {
      return [...store.values].filter(([key]) => key.startsWith(prefix))
          .map(([key, value]) => ({key, time: value.time})).sort((a, b) => b.time - a.time);
    },
    async lockRecords() {
      if (store.locked) return false;
      store.locked = true;
      return true;
    },
    unlockRecords() { store.locked = false; },
    download(fileName, bytes) { host.downloads.push({fileName, bytes}); },
  };
  return host;
}

// A script in the replay's words: `seed N`, `answer "TEXT"` (or alone:
// Cancel), `start`, `click [WINDOW.]CONTROL` and `close WINDOW`; `#` notes.
function parseScript(text) {
  const commands = [];
  for (const line of text.split('\n')) {
    const trimmed = line.trim();
    if (trimmed === '' || trimmed.startsWith('#') || trimmed.startsWith('>')) continue;
    const [verb, ...rest] = trimmed.split(' ');
    const argument = rest.join(' ');
    if (verb === 'answer') {
      commands.push({verb, line: trimmed, answer: argument === '' ? null : JSON.parse(argument)});
    } else if (['seed', 'start', 'click', 'close'].includes(verb)) {
      commands.push({verb, line: trimmed, argument});
    } else {
      throw new Error(`the engine's tests take no ${verb}: ${trimmed}`);
    }
  }
  return commands;
}

// Where a `click` goes: "et.cmdok" to the window et, "cmdbar" to the main window.
function target(argument) {
  const dot = argument.indexOf('.');
  return dot < 0 ? ['Delovar', argument] : [argument.slice(0, dot), argument.slice(dot + 1)];
}

// Plays the script's commands on an engine made with `host`; `after(command)`
// runs once each command is over.
async function play(engine, host, commands, options, after = () => {}) {
  let seed;
  for (const command of commands) {
    if (command.verb === 'seed') seed = Number(command.argument);
    if (command.verb === 'answer') host.answers.push(command.answer);
    if (command.verb === 'start') await engine.start({seed, keepsGames: true, storage: true, ...options});
    if (command.verb === 'click') {
      const reach = await engine.click(...target(command.argument));
      if (reach !== 'Taken') throw new Error(`${command.line}: ${reach}`);
    }
    if (command.verb === 'close') {
      const reach = await engine.closeByPlayer(command.argument);
      if (reach !== 'Taken') throw new Error(`${command.line}: ${reach}`);
    }
    after(command);
  }
  if (host.faults.length > 0) throw new Error(host.faults.join('\n'));
}

// An engine made from delovar.js with `host`. Under Node 18 and later the
// module would fetch its .wasm by URL, which a file's path is not: it is given.
function makeEngine(enginePath, host) {
  const fs = require('fs');
  const path = require('path');
  const wasmBinary = fs.readFileSync(path.join(path.dirname(path.resolve(enginePath)), 'delovar.wasm'));
  return require(path.resolve(enginePath))({host, wasmBinary});
}

module.exports = {quote, memoryStore, scriptedHost, parseScript, target, play, makeEngine};
