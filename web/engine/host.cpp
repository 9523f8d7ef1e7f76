/*
 * Carries each engine call to the page and back. A C++ wrapper measures its views and passes
 * (pointer, length) pairs to a JavaScript shim. The shim calls the matching Module.host function
 * through delovarAsk or delovarTell and gives back nothing, an int, or a block the page allocated.
 * fromBlock takes over each returned block: it copies the length-prefixed bytes into a std::string
 * and frees the block. Lists travel as one text with NUL separators, built by joined on the way
 * out and taken apart by split for storageKeys. The store's calls report failure through an int
 * the shim sets, and stored turns that into a StoreError.
 */
#include "web/engine/host.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Texts and bytes go to the page as (pointer, length) and come back as a
// block the page allocates: four bytes of length, then the bytes; a null
// pointer stands for the page's null. The helpers delovarText, delovarBytes
// and delovarBlock are the module's (engine.js).

// Every call goes through delovarAsk (engine.js), which answers for the
// page when its call fails: `otherwise` gives the answer then.

EM_ASYNC_JS(void, delovar_host_message, (const char* t, int tn, const char* x, int xn), {
    await delovarAsk(
        function() { return Module.host.message(delovarText(t, tn), delovarText(x, xn)); }, function(){});
});
// When the page's call fails, the shim answers null, which fromBlock turns into nullopt, so a
// torn-down box reads as Cancel.
EM_ASYNC_JS(char*, delovar_host_input, (const char* t, int tn, const char* p, int pn, const char* d, int dn), {
    return delovarBlock(await delovarAsk(
        function() { return Module.host.input(delovarText(t, tn), delovarText(p, pn), delovarText(d, dn)); },
        function() { return null; }));
});
// The offered names arrive NUL-joined. A zero length gives an empty array rather than splitting
// "", which in JavaScript would yield one empty name.
EM_ASYNC_JS(char*, delovar_host_input_file_name,
            (const char* t, int tn, const char* p, int pn, const char* d, int dn, int saving, const char* o, int on), {
                const offered = on == 0 ? [] : delovarText(o, on).split(String.fromCharCode(0));
                return delovarBlock(await delovarAsk(
                    function() {
                        return Module.host.inputFileName(delovarText(t, tn), delovarText(p, pn), delovarText(d, dn),
                                                         {saving : saving != 0, offered : offered});
                    },
                    function() { return null; }));
            });
// A failed call answers false, so a box that cannot be shown reads as the player saying no; the
// promise's result is reduced to 1 or 0 for the int return.
EM_ASYNC_JS(int, delovar_host_question, (const char* t, int tn, const char* x, int xn), {
    return (await delovarAsk(
               function() { return Module.host.question(delovarText(t, tn), delovarText(x, xn)); },
               function() { return false; }))
               ? 1
               : 0;
});
// EM_JS shims like this one run synchronously and return without waiting for the page, unlike the
// EM_ASYNC_JS ones, which suspend the engine's stack until the page answers.
EM_JS(void, delovar_host_notice, (const char* x, int xn),
      { delovarTell(function() { Module.host.notice(delovarText(x, xn)); }); });
// Awaited, so the engine does not go on until the page has finished the draw's motion; a failure
// is answered with nothing.
EM_ASYNC_JS(void, delovar_host_drawn, (const char* w, int wn, const char* c, int cn), {
    await delovarAsk(
        function() { return Module.host.drawn(delovarText(w, wn), delovarText(c, cn)); }, function(){});
});
EM_JS(void, delovar_host_window_opened, (const char* w, int wn),
      { delovarTell(function() { Module.host.windowOpened(delovarText(w, wn)); }); });
EM_JS(void, delovar_host_window_closed, (const char* w, int wn),
      { delovarTell(function() { Module.host.windowClosed(delovarText(w, wn)); }); });
EM_JS(void, delovar_host_program_ended, (), { delovarTell(function() { Module.host.programEnded(); }); });

// A store's answer is a block, or with *failed set, the block of the error's name.
EM_ASYNC_JS(char*, delovar_host_storage_get, (const char* k, int kn, int* failed), {
    return delovarStored(await delovarAsk(
                             function() { return Module.host.storageGet(delovarText(k, kn)); }, delovarFailure),
                         failed);
});
// Same shape as storage_get: a failure answers delovarFailure, and delovarStored sets *failed and
// hands back the error name's block.
EM_ASYNC_JS(char*, delovar_host_storage_put, (const char* k, int kn, const char* b, int bn, int* failed), {
    return delovarStored(
        await delovarAsk(
            function() { return Module.host.storagePut(delovarText(k, kn), delovarBytes(b, bn)); }, delovarFailure),
        failed);
});
// Not awaited: the write is queued in the module and the call returns at once.
EM_JS(void, delovar_host_storage_put_later, (const char* k, int kn, const char* b, int bn),
      { delovarPutLater(delovarText(k, kn), delovarBytes(b, bn)); });
// Reads the module's record of the later puts synchronously, in the same block-and-flag form as
// storage_get.
EM_JS(char*, delovar_host_later_puts_failure, (int* failed), { return delovarStored(delovarLaterFailure, failed); });
// Suspends the engine until the module's delovarLaterPuts promise settles.
EM_ASYNC_JS(void, delovar_host_finish_later_puts, (), { await delovarLaterPuts; });
EM_ASYNC_JS(void, delovar_host_storage_remove, (const char* k, int kn), {
    await delovarAsk(
        function() { return Module.host.storageRemove(delovarText(k, kn)); }, function(){});
});
// The page answers entries with a key field; only the keys are kept and joined with NUL. A failure
// answers an empty list, which becomes empty text and so no keys.
EM_ASYNC_JS(char*, delovar_host_storage_keys, (const char* p, int pn), {
    const keys = await delovarAsk(
        function() { return Module.host.storageKeys(delovarText(p, pn)); }, function() { return []; });
    return delovarBlock(keys.map(function(k) { return k.key; }).join(String.fromCharCode(0)));
});
// 1: held, 0: not had in time, -1: failed.
EM_ASYNC_JS(int, delovar_host_lock_records, (), {
    return await delovarAsk(
        function() { return Module.host.lockRecords().then(function(held) { return held ? 1 : 0; }); },
        function() { return -1; });
});
// Not awaited; the engine goes on without knowing whether the lock was released.
EM_JS(void, delovar_host_unlock_records, (), { delovarTell(function() { Module.host.unlockRecords(); }); });
EM_JS(void, delovar_host_download, (const char* f, int fn, const char* b, int bn),
      { delovarTell(function() { Module.host.download(delovarText(f, fn), delovarBytes(b, bn)); }); });

namespace delovar::web::host {
namespace {

// The shims take lengths as int, so each view's size is narrowed here.
int length(std::string_view text) { return static_cast<int>(text.size()); }

// Takes over a block the page allocated.
std::optional<std::string> fromBlock(char* block) {
    // A null block is the page's null, read as no answer.
    if (!block) return std::nullopt;
    std::uint32_t size = 0;
    // memcpy reads the four-byte length without assuming the block is aligned. For a block holding
    // 05 00 00 00 then "hello", wasm's little-endian order gives size 5.
    std::memcpy(&size, block, sizeof size);
    std::string bytes(block + sizeof size, size);
    // The block is freed once copied, so no caller may touch it afterwards.
    std::free(block);
    return bytes;
}

// On failure the block holds the error's name; a null block then gives a StoreError with an empty
// name.
std::variant<std::optional<std::string>, StoreError> stored(char* block, int failed) {
    auto bytes = fromBlock(block);
    if (failed) return StoreError{bytes.value_or(std::string())};
    return bytes;
}

// For {"a","b"} this gives "a\0b". An empty list and a list of one empty name both give "", which
// the shim reads as no names.
std::string joined(const std::vector<std::string>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '\0';
        text += list[i];
    }
    return text;
}

// For "a\0b" the first find stops at 1 and pushes "a", then the next find gives npos, so substr(2,
// npos) pushes "b". A trailing NUL yields a final empty entry, and empty text yields none.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> list;
    if (text.empty()) return list;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\0', start);
        list.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return list;
        start = end + 1;
    }
}

}  // namespace

void message(std::string_view title, std::string_view text) {
    delovar_host_message(title.data(), length(title), text.data(), length(text));
}

std::optional<std::string> input(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) {
    return fromBlock(delovar_host_input(title.data(), length(title), prompt.data(), length(prompt),
                                        defaultAnswer.data(), length(defaultAnswer)));
}

std::optional<std::string> inputFileName(std::string_view title, std::string_view prompt,
                                         std::string_view defaultAnswer, bool saving,
                                         const std::vector<std::string>& offered) {
    // The joined text is kept in a local so its pointer stays valid while the engine waits for the
    // page.
    const std::string list = joined(offered);
    return fromBlock(delovar_host_input_file_name(title.data(), length(title), prompt.data(), length(prompt),
                                                  defaultAnswer.data(), length(defaultAnswer), saving ? 1 : 0,
                                                  list.data(), length(list)));
}

bool question(std::string_view title, std::string_view text) {
    return delovar_host_question(title.data(), length(title), text.data(), length(text)) != 0;
}

void notice(std::string_view text) { delovar_host_notice(text.data(), length(text)); }

void drawn(std::string_view window, std::string_view control) {
    delovar_host_drawn(window.data(), length(window), control.data(), length(control));
}

void windowOpened(std::string_view window) { delovar_host_window_opened(window.data(), length(window)); }

void windowClosed(std::string_view window) { delovar_host_window_closed(window.data(), length(window)); }

void programEnded() { delovar_host_program_ended(); }

std::variant<std::optional<std::string>, StoreError> storageGet(std::string_view key) {
    // Starts at 0 so the answer reads as success unless the shim sets it.
    int failed = 0;
    return stored(delovar_host_storage_get(key.data(), length(key), &failed), failed);
}

std::variant<std::optional<std::string>, StoreError> storagePut(std::string_view key, std::string_view bytes) {
    int failed = 0;
    return stored(delovar_host_storage_put(key.data(), length(key), bytes.data(), length(bytes), &failed), failed);
}

void storagePutLater(std::string_view key, std::string_view bytes) {
    delovar_host_storage_put_later(key.data(), length(key), bytes.data(), length(bytes));
}

std::variant<std::optional<std::string>, StoreError> laterPutsFailure() {
    int failed = 0;
    return stored(delovar_host_later_puts_failure(&failed), failed);
}

void finishLaterPuts() { delovar_host_finish_later_puts(); }

void storageRemove(std::string_view key) { delovar_host_storage_remove(key.data(), length(key)); }

std::vector<std::string> storageKeys(std::string_view prefix) {
    // A null answer becomes empty text and so an empty list.
    return split(fromBlock(delovar_host_storage_keys(prefix.data(), length(prefix))).value_or(std::string()));
}

Lock lockRecords() {
    const int held = delovar_host_lock_records();
    // 1 maps to Held, 0 to Busy and -1 to Failed; any other positive value would read as Held, and
    // any other negative value as Failed.
    return held > 0 ? Lock::Held : held == 0 ? Lock::Busy : Lock::Failed;
}

void unlockRecords() { delovar_host_unlock_records(); }

void download(std::string_view fileName, std::string_view bytes) {
    delovar_host_download(fileName.data(), length(fileName), bytes.data(), length(bytes));
}

}  // namespace delovar::web::host
