// The Engine object the page meets (added to the module with --post-js):
// thin wrappers around the engine's exported functions, and the helpers its
// calls of the page's `host` use to pass texts and bytes.

var delovarEncoder = new TextEncoder();
var delovarDecoder = new TextDecoder();

// UTF-8 text at (pointer, length) of the engine's memory.
function delovarText(pointer, length) {
  return delovarDecoder.decode(HEAPU8.subarray(pointer, pointer + length));
}

// A copy of bytes at (pointer, length), for the page to keep.
function delovarBytes(pointer, length) {
  return HEAPU8.slice(pointer, pointer + length);
}

// A page's answer as a block the engine takes over: four bytes of length,
// then the bytes (a text in UTF-8); 0 for null.
function delovarBlock(value) {
  if (value === null || value === undefined) return 0;
  var bytes = typeof value === 'string' ? delovarEncoder.encode(value) : value;
  var block = _malloc(4 + bytes.length);
  HEAPU32[block >> 2] = bytes.length;
  HEAPU8.set(bytes, block + 4);
  return block;
}

// The page's answer to `call`, or `otherwise(error)` when the call throws or
// its promise rejects: the engine waits for an answer, so one always comes.
async function delovarAsk(call, otherwise) {
  try {
    return await call();
  } catch (error) {
    return otherwise(error);
  }
}

// A call that answers nothing: what the page fails at, the engine goes on without.
function delovarTell(call) {
  try {
    call();
  } catch (error) {
    console.error(error);
  }
}

// A store's operation that failed: the name of the browser's error.
function delovarFailure(error) {
  return {failed: error && error.name ? String(error.name) : String(error)};
}

// A store's answer as a block; a failure as the block of its name, with
// the int at `failed` set.
function delovarStored(value, failed) {
  if (value !== null && typeof value === 'object' && 'failed' in value) {
    HEAP32[failed >> 2] = 1;
    return delovarBlock(value.failed);
  }
  return delovarBlock(value);
}

// The puts not waited for: the page's storagePut starts its write before it
// returns, so they are done in the order asked; `delovarLaterPuts` settles
// once the last asked is done, and `delovarLaterFailure` is what it gave.
var delovarLaterPuts = Promise.resolve();
var delovarLaterFailure = null;
function delovarPutLater(key, bytes) {
  var put = delovarAsk(function () { return Module.host.storagePut(key, bytes); }, delovarFailure);
  delovarLaterPuts = Promise.all([delovarLaterPuts, put]).then(function (done) { delovarLaterFailure = done[1]; });
}

(function () {
  var reaches = ['Taken', 'UnknownWindow', 'UnknownControl', 'WindowNotOpen', 'NotOnTop', 'Hidden',
                 'NoCloseBox', 'ProgramEnded'];
  // One call that may wait for the page at a time: a click sent while a box
  // is open goes once the box's click is over.
  var queue = Promise.resolve();
  function inTurn(call) {
    var done = queue.then(call);
    queue = done.catch(function () {});
    return done;
  }
  function waiting(name, types, args) {
    return inTurn(function () { return ccall(name, 'number', types, args, {async: true}); });
  }
  function json(name) { return JSON.parse(ccall(name, 'string', [], [])); }

  Module['start'] = function (options) {
    var seeded = options.seed !== undefined && options.seed !== null;
    return waiting('delovar_start', ['number', 'number', 'number', 'number'],
                   [seeded ? 1 : 0, seeded ? options.seed >>> 0 : 0, options.keepsGames ? 1 : 0,
                    options.storage ? 1 : 0]).then(function () {});
  };
  Module['click'] = function (window, control) {
    return waiting('delovar_click', ['string', 'string'], [window, control]).then(function (r) { return reaches[r]; });
  };
  Module['closeByPlayer'] = function (window) {
    return waiting('delovar_close', ['string'], [window]).then(function (r) { return reaches[r]; });
  };
  Module['hover'] = function (window, control) {
    return reaches[ccall('delovar_hover', 'number', ['string', 'string'], [window, control])];
  };
  Module['names'] = function () { return json('delovar_names'); };
  Module['forms'] = function () { return json('delovar_forms'); };
  Module['windows'] = function () { return json('delovar_windows'); };
  Module['journal'] = function () { return json('delovar_journal'); };
  Module['rulesText'] = function () { return ccall('delovar_rules_text', 'string', [], []); };
  Module['rankName'] = function (rank) { return ccall('delovar_rank_name', 'string', ['number'], [rank]); };
  // kind 'saved' or 'kept'; bytes null: the size alone is checked. Called
  // while a box waits (the engine asleep), where ccall would only promise.
  Module['fileFault'] = function (kind, size, bytes) {
    var pointer = 0;
    if (bytes) {
      pointer = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, pointer);
    }
    try {
      var fault = _delovar_file_fault(kind === 'kept' ? 1 : 0, bytes ? bytes.length : size, pointer, bytes ? 1 : 0);
      return fault ? UTF8ToString(fault) : null;
    } finally {
      if (pointer) _free(pointer);
    }
  };
  Module['keptGameText'] = function () {
    var pointer = ccall('delovar_kept_game_text', 'number', [], []);
    return pointer ? UTF8ToString(pointer) : null;
  };
})();
