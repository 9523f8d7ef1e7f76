#!/usr/bin/env python3
"""Lists the C++ identifiers that are not English: each identifier outside
string literals and comments is split at its capitals and underscores, and
every part of three letters or more is looked up in an English word list
(Debian's wamerican: /usr/share/dict/words). What remains is either a
library's or the system's name, a proper name (the companies), or a
transliterated word that should be renamed. Run from the top of the tree."""
import os
import re
import sys

WORDS = '/usr/share/dict/words'
# Library, system and project words that no dictionary holds.
KNOWN = set('''std int bool const auto void char size uint qt ui cpp ptr str num idx impl lhs rhs args argc argv
    utf iconv fsync ctest gtest init enum struct typename noexcept constexpr nullptr nullopt namespace tmp vec npos
    qreal qstring qwidget qpainter errno dst png svg rgb rgba dpi min max abs sqrt pos len func cfg env dir
    delovar twips twip pixmap rect colour colours centre rouble metainfo changelog gzip launchable midgame
    fontconfig modeless modality sizeof pragma ifdef endif cstdint cstdio cstdlib cstring cstddef cerrno cmath
    ctime charconv chrono iostream fstream sstream ostream istream iosfwd ifstream ofstream ostringstream
    istringstream stdexcept deque stdout stderr stdin printf fprintf sscanf strtod stoi stoull strcmp substr
    rfind emplace getline errc fmod isfinite frac trunc mkdtemp mkstemp unlink umask fchmod fcntl fstat getpid
    waitpid environ pid shm sys unistd timespec rlimit getrlimit setrlimit rlim nsec joinable qputenv qsizetype
    antialiasing viewport fflush fputs rdbuf cout cerr cin extern noreturn xff rng atoi arg cmd filesystem filename
    getenv mutex endl alignas checkable initializer posix spawn adddup addclose lexically llround fnv gunzipped
    mkpath keypad backtab multiline svg iodevice argb premultiplied sans serif ini hospitalise hospitalisation ceil
    centred subpath polyline clock gettime sigmas unsaved journaled recompute qint resize relayout reseed tooltip
    tooltips substring setenv unsetenv snprintf ssize stdlib timeout ull unordered runtime ptrdiff rbegin resumable
    unowned scalable qobject qts answerer halves coca cola llvm fuzzer config dont'''.split())
# The companies' own names.
PROPER = {'gramada', 'misumi', 'ntt', 'microsystem'}

token = re.compile(r'R"\((?:.|\n)*?\)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/|'
                   r'[A-Za-z_][A-Za-z_0-9]*', re.S)
parts = re.compile(r'[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+')


def main():
    if not os.path.exists(WORDS):
        sys.exit(f'needs the word list {WORDS} (apt-get install wamerican)')
    words = {w.strip().lower() for w in open(WORDS, encoding='utf-8', errors='replace') if "'" not in w}
    words |= KNOWN | PROPER
    found = {}
    for root, dirs, files in os.walk('.'):
        dirs[:] = [d for d in dirs if d != '.git' and not d.startswith('build')]
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(root, name)
            for match in token.finditer(open(path, encoding='utf-8').read()):
                t = match.group(0)
                qt_name = re.match(r'q[A-Z0-9]|Q[A-Z]|q[a-z]+$|AA_', t)  # Qt's classes, functions and macros
                if re.fullmatch(r'x[0-9a-f]+', t):  # hex escapes
                    continue
                if t[0] in '"\'/' or t.startswith('R"') or t.isupper() or qt_name or t in found:
                    continue
                strange = [p for p in parts.findall(t) if len(p) > 2 and p.lower() not in words]
                if strange:
                    found[t] = path
    for t, path in sorted(found.items()):
        print(f'{t}\t{path}')


main()
