#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The link check against a small tree of its own: what it must report, and what it must pass."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_links  # noqa: E402

GUIDE = """# A guide

## The class list: `ejercicios/alumnos.txt`

```sh
# not a heading
```

## Twice

## Twice
"""

# (what the case shows, the text of docs/page.md, the (line, target) the check must report)
CASES = [
    ('a guide that exists is found', '[g](../guide.md)', []),
    ('a guide that is not there is reported', 'See\n[g](../gone.md).', [(2, '../gone.md')]),
    ('a picture beside the page is found', '![p](pic.png)', []),
    ('a picture still linked from its old folder is reported', '![p](docs/pic.png)',
     [(1, 'docs/pic.png')]),
    ('a title after the target is no part of it', '![p](pic.png "A picture")', []),
    ('a folder is found', '[f](sub/)', []),
    ('a path from the repository top is found', '[t](/tools/README.md)', []),
    ('a name with a space, encoded or in angle brackets, is found',
     '![a](a%20b.png) ![b](<a b.png>)', []),
    ('a heading with code and punctuation is found by its anchor',
     '[c](../guide.md#the-class-list-ejerciciosalumnostxt)', []),
    ('a heading that is not there is reported', '[c](../guide.md#the-class-list)',
     [(1, '../guide.md#the-class-list')]),
    ('a comment in a code block is no heading', '[c](../guide.md#not-a-heading)',
     [(1, '../guide.md#not-a-heading')]),
    ('the second of two equal headings is found by its number', '[t](../guide.md#twice-1)', []),
    ('an anchor in the same page is checked', '# Here\n\n[h](#here) [n](#nowhere)',
     [(3, '#nowhere')]),
    ('link text over two lines is still a link', '[two\nlines](gone.md)', [(2, 'gone.md')]),
    ('a reference definition is checked', '[x][r]\n\n[r]: ../gone.md', [(3, '../gone.md')]),
    ('an HTML picture is checked', '<img src="gone.png" alt="">', [(1, 'gone.png')]),
    ('a link in a code span or a code block is left alone',
     '`[x](gone.md)`\n\n```\n![x](gone.png)\n```', []),
    ('web and mail addresses are left alone',
     '[w](https://example.org/gone.md) [m](mailto:a@example.org)', []),
    ('a file out of the repository is reported even when it exists', '[o](../../outside.md)',
     [(1, '../../outside.md')]),
]


class Links(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        top = self.folder.name
        self.root = os.path.join(top, 'repo')
        for name, text in [('outside.md', '# Outside\n'), ('repo/guide.md', GUIDE),
                           ('repo/tools/README.md', '# Tools\n'), ('repo/docs/pic.png', ''),
                           ('repo/docs/a b.png', ''),
                           ('repo/build/notes.md', '[x](gone.md)\n'),
                           ('repo/.git/notes.md', '[x](gone.md)\n')]:
            os.makedirs(os.path.dirname(os.path.join(top, name)), exist_ok=True)
            with open(os.path.join(top, name), 'w', encoding='utf-8') as f:
                f.write(text)
        os.makedirs(os.path.join(self.root, 'docs', 'sub'))

    def tearDown(self):
        self.folder.cleanup()

    def test_cases(self):
        for name, text, expected in CASES:
            with self.subTest(name):
                with open(os.path.join(self.root, 'docs', 'page.md'), 'w', encoding='utf-8') as f:
                    f.write(text + '\n')
                broken, files = check_links.check(self.root)
                self.assertEqual([(line, target) for path, line, target, why in broken
                                  if path == os.path.join('docs', 'page.md')], expected)
                # The build tree and .git are not read; the other files of the tree are sound.
                self.assertEqual([b for b in broken if b[0] != os.path.join('docs', 'page.md')], [])
                self.assertEqual(files, 3)

    def test_exit_status(self):
        with open(os.path.join(self.root, 'docs', 'page.md'), 'w', encoding='utf-8') as f:
            f.write('[g](../guide.md)\n')
        self.assertEqual(check_links.main(['check_links.py', self.root]), 0)
        with open(os.path.join(self.root, 'docs', 'page.md'), 'w', encoding='utf-8') as f:
            f.write('[g](../gone.md)\n')
        self.assertEqual(check_links.main(['check_links.py', self.root]), 1)


if __name__ == '__main__':
    unittest.main()
