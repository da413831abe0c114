#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every relative link and picture in the repository's Markdown files points to a file
or folder that exists inside the repository, and that a link to a heading of a Markdown file finds
that heading. Web addresses are left alone: the check needs no network.

Usage: check_links.py ROOT
"""
import os
import re
import sys
from urllib.parse import unquote

# Build trees and hidden folders (.git, editors' folders) hold no Markdown of the project's own.
def skipped_folder(name):
    return name.startswith('.') or name.startswith('build')


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not skipped_folder(d))
        for name in sorted(files):
            if name.lower().endswith('.md'):
                yield os.path.join(folder, name)


FENCE = re.compile(r'^ {0,3}(`{3,}|~{3,})')
CODE_SPAN = re.compile(r'(`+)(?:(?!\1).)+?\1', re.S)
# [text](target "title") and ![alt](target); the text may hold one level of brackets and may run
# over a line end, as wrapped prose does.
INLINE = re.compile(r'!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*(<[^<>\n]*>|[^\s()<>]+)(?:\s+(?:"[^"]*"|\'[^\']*\'))?\s*\)')
REFERENCE = re.compile(r'^ {0,3}\[[^\]]+\]:\s*(<[^<>\n]*>|\S+)', re.M)
HTML = re.compile(r'<(?:img|a|source)\b[^>]*?\b(?:src|href)\s*=\s*["\']([^"\']*)["\']', re.I)
HTML_ID = re.compile(r'<[a-z]+\b[^>]*?\b(?:id|name)\s*=\s*["\']([^"\']*)["\']', re.I)
HEADING = re.compile(r'^ {0,3}#{1,6}[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$')
SCHEME = re.compile(r'^[A-Za-z][A-Za-z0-9+.-]*:')


def without_fences(text):
    """The text with its fenced code blocks blanked out, its lines kept."""
    lines = text.split('\n')
    fence = None
    for i, line in enumerate(lines):
        match = FENCE.match(line)
        if fence is None and match:
            fence = match.group(1)
            lines[i] = ''
        elif fence is not None:
            if line.strip().startswith(fence) and not line.strip().strip(fence[0]):
                fence = None
            lines[i] = ''
    return '\n'.join(lines)


def prose(text):
    """The text with fenced code blocks and code spans blanked out, lines and offsets kept."""
    return CODE_SPAN.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), without_fences(text))


def slug(heading):
    """The anchor a heading gets on the usual forges: its text lower-cased, spaces as hyphens,
    punctuation dropped (letters, digits, '_' and '-' kept)."""
    text = re.sub(r'!?\[([^\]]*)\]\([^)]*\)', r'\1', heading)
    text = text.replace('`', '').strip().lower()
    return re.sub(r'[^\w\- ]', '', text).replace(' ', '-')


def anchors(path):
    with open(path, encoding='utf-8') as f:
        text = without_fences(f.read())
    seen = {}
    found = set(HTML_ID.findall(text))
    for line in text.split('\n'):
        match = HEADING.match(line)
        if match:
            base = slug(match.group(1))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f'{base}-{count}')
    return found


def targets(text):
    """(line, target) of every link, picture and reference definition outside code."""
    text = prose(text)
    for pattern in (INLINE, REFERENCE, HTML):
        for match in pattern.finditer(text):
            target = match.group(1)
            if target.startswith('<') and target.endswith('>'):
                target = target[1:-1]
            yield text.count('\n', 0, match.start(1)) + 1, target


def check_file(root, path, anchor_cache):
    """The broken links of one Markdown file, as (line, target, why)."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    root = os.path.realpath(root)
    broken = []
    for line, target in targets(text):
        if not target or SCHEME.match(target) or target.startswith('//'):
            continue
        name, _, anchor = target.partition('#')
        if name:
            base = root if name.startswith('/') else os.path.dirname(path)
            resolved = os.path.realpath(os.path.join(base, unquote(name).lstrip('/')))
            if os.path.commonpath([root, resolved]) != root:
                broken.append((line, target, 'outside the repository'))
                continue
            if not os.path.exists(resolved):
                broken.append((line, target, 'no such file'))
                continue
        else:
            resolved = os.path.realpath(path)
        if anchor and resolved.lower().endswith('.md') and os.path.isfile(resolved):
            if resolved not in anchor_cache:
                anchor_cache[resolved] = anchors(resolved)
            if unquote(anchor) not in anchor_cache[resolved]:
                broken.append((line, target, 'no such heading'))
    return broken


def check(root):
    """Every broken link under root, as (path relative to root, line, target, why), and the number
    of files read."""
    cache = {}
    broken = []
    files = list(markdown_files(root))
    for path in files:
        for line, target, why in check_file(root, path, cache):
            broken.append((os.path.relpath(path, root), line, target, why))
    return broken, len(files)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    broken, files = check(argv[1])
    for path, line, target, why in broken:
        print(f'{path}:{line}: {target}: {why}')
    if not files:
        print('No Markdown file found under ' + argv[1], file=sys.stderr)
        return 1
    if broken:
        print(f'{len(broken)} broken links in {files} Markdown files')
        return 1
    print(f'Every relative link of {files} Markdown files is found')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
