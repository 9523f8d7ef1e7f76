// The page's game with ?seed=N is the replay's game from `seed N`: a script
// is played by the engine, through a host answering its boxes, and by
// delovar-replay with a data folder; both must show the same boxes and,
// after every command, the same values in every open window.
//
//   node same_game_as_replay.js DELOVAR_JS DELOVAR_REPLAY SCRIPT
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {quote, memoryStore, scriptedHost, parseScript, play, makeEngine} = require('./scripted_host');

// What the replay prints for each control of an open window, as `print` names it.
function printed(window, form, shown) {
  const lines = [[`${window.name}.Caption`, quote(window.caption)]];
  for (const described of form.controls) {
    const state = window.controls[described.name];
    const name = `${window.name}.${described.name}`;
    if (described.kind === 'TextBox') lines.push([`${name}.Text`, quote(state.text)]);
    else if (described.kind === 'CheckBox' || described.kind === 'Picture') lines.push([`${name}.Value`, String(state.value)]);
    else if (described.kind !== 'Line') lines.push([`${name}.Caption`, quote(state.text)]);
    lines.push([`${name}.Visible`, state.visible ? 'True' : 'False']);
    lines.push([`${name}.Enabled`, state.enabled ? 'True' : 'False']);
  }
  for (const [name, value] of Object.entries(window.values)) lines.push([`${window.name}.${name}`, String(value)]);
  return shown ? lines : [];
}

async function main() {
  const [enginePath, replayPath, scriptPath] = process.argv.slice(2);
  const script = fs.readFileSync(scriptPath, 'utf8');
  const commands = parseScript(script);

  const host = scriptedHost(memoryStore());
  const engine = await makeEngine(enginePath, host);
  const forms = new Map(engine.forms().map((form) => [form.name, form]));
  // The replay's script: the same commands, each followed by what to print.
  const replayScript = [];
  let printedLines = 0;
  await play(engine, host, commands, {}, (command) => {
    replayScript.push(command.line);
    for (const window of engine.windows().windows) {
      for (const [name, value] of printed(window, forms.get(window.name), true)) {
        replayScript.push(`print ${name}`);
        host.transcript.push(`${name} = ${value}`);
        ++printedLines;
      }
    }
  });

  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'delovar-web-'));
  try {
    const replayed = execFileSync(replayPath, ['--data', data, '-'],
                                  {input: replayScript.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 28});
    const expected = replayed.split('\n').filter((line) => line !== '');
    for (let i = 0; i < Math.max(expected.length, host.transcript.length); ++i)
      assert.strictEqual(host.transcript[i], expected[i], `line ${i + 1} differs`);
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
  assert.ok(printedLines > 0, 'no window was open after any command');
  console.log(`${path.basename(scriptPath)}: ${host.transcript.length} lines the same`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
