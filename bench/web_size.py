#!/usr/bin/env python3
"""What the browser edition downloads, compressed as a web server sends it.

    bench/web_size.py FOLDER [--budget KB]

Lists every file of the built page with its size raw and gzipped (level 9,
as a server that compresses ahead of time would send it) and the total; with
--budget, fails when the total compressed exceeds it (1 KB = 1000 bytes).
"""
import argparse
import gzip
import os
import sys


def sizes(folder):
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                raw = f.read()
            yield os.path.relpath(path, folder), len(raw), len(gzip.compress(raw, 9, mtime=0))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--budget", type=float, help="most compressed kilobytes allowed")
    args = parser.parse_args()
    listed = sorted(sizes(args.folder), key=lambda s: -s[2])
    if not listed:
        sys.exit(f"{args.folder}: nothing built there")
    for name, raw, packed in listed:
        print(f"{packed / 1000:9.1f} KB  {raw / 1000:9.1f} KB raw  {name}")
    total = sum(s[2] for s in listed)
    print(f"{total / 1000:9.1f} KB  {sum(s[1] for s in listed) / 1000:9.1f} KB raw  in all")
    if args.budget is not None and total > args.budget * 1000:
        sys.exit(f"over the budget of {args.budget:g} KB by {total / 1000 - args.budget:.1f} KB")


if __name__ == "__main__":
    main()
