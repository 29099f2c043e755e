#!/usr/bin/env python3
"""Collects the language text numbers quoted in the design documents (the
*.md files of a folder) and writes the English text table.

Run by hand; the build never reads the documents:

    tools/collect_texts.py <documents folder> languages/texts/brezolen.txt

Numbers quoted with a wording take that wording. Numbers named without one
keep the wording the table already holds (given by hand); a number that has
none yet is listed on stderr and written with an empty text to be worded.
"""

import re
import sys
from pathlib import Path

# Texts are quoted with their wording in several shapes:
#   text 60405 "%s matchday"     text 3100 (English: "Unable to ...")
#   "League table" (16100)       "Short table" (text 16003)
#   30300 "%s matchday"          texts 60 to 70      texts 4000 and 15040
#   | 2700 | "Search languages" | (a table row)
#   texts 58580 to 58596 ("Black", "Maroon", ...)
QUOTE = r'"((?:[^"\\]|\\.)*)"'
AFTER_NUMBER = re.compile(
    r'(?<![\w.-])(?:language )?(?:text |texts )?(\d{1,5}) (?:\((?:English: |in English |English )?' +
    QUOTE + r'|' + QUOTE + r')')
TABLE_ROW = re.compile(r'^\| (\d{4,5}) \| ' + QUOTE + r' \|')
BEFORE_NUMBER = re.compile(QUOTE + r' \((?:language )?(?:text )?(\d{1,5})\)')
NAMED = re.compile(r'(?<!internal )(?<!own )(?:language )?\btexts? (\d{1,5}(?:(?:, | and | or |, and )\d{1,5})*)')
RANGE_LIST = re.compile(r'\btexts (\d{1,5}) to (\d{1,5}) \(((?:' + QUOTE + r'(?:, )?)+)\)')
RANGE = re.compile(r'(?<!internal )\btexts (\d{1,5}) to (\d{1,5})')

# A bare "N "..."" counts only when the number stands where a text number
# stands, not after these words.
NOT_TEXT_BEFORE = re.compile(
    r'(?:internal text|internal texts|message|messages|id|ids|code|codes|section|key|version|'
    r'interface|kind|kinds|type|option|options|bit|bits|column|columns|page|pages|item|items|'
    r'folder|file|files|step|steps|value|values|rule|rules|state|limit|number|numbers|#|'
    r'resource|bitmap|mode|modes|error|errors|class|classes|width|height|size|byte|bytes|'
    r'offset|length|record|records|field|fields|year|years|minute|minutes)\s*$',
    re.IGNORECASE)
LARGEST_RANGE = 200
# Small numbers without the word "text" are indexes, items or options.
SMALLEST_BARE = 1000
# Numbers the heuristics take for language texts that are texts of other
# tables (internal tables, the web library's own texts, league file fields).
NOT_LANGUAGE_TEXTS = {1, 2, 3, 8, 17, 18, 100, 101, 102, 103}
LARGEST_NUMBER = 65423  # above: run-time library messages, no part of the tables


def unescape(text):
    # The documents write a line break inside a quoted text as \n.
    return text.replace('\\"', '"').replace('\\n', '\n')


def collect(documents_folder):
    quoted = {}   # number -> set of wordings
    named = set()
    for path in sorted(Path(documents_folder).glob('*.md')):
        for line in path.read_text(encoding='utf-8').splitlines():
            for match in AFTER_NUMBER.finditer(line):
                number = int(match.group(1))
                prefix = line[:match.start()]
                whole = match.group(0)
                bare = not whole.startswith(('text', 'language'))
                if bare and (number < SMALLEST_BARE or NOT_TEXT_BEFORE.search(prefix)):
                    continue
                if prefix.endswith(' to '):
                    continue  # the end of a range, worded by RANGE_LIST
                if re.search(r'internal\s*$', prefix) or "own string table" in line[max(0, match.start() - 120):match.end() + 40]:
                    continue
                wording = match.group(2) if match.group(2) is not None else match.group(3)
                quoted.setdefault(number, set()).add(unescape(wording))
            row = TABLE_ROW.match(line)
            if row:
                quoted.setdefault(int(row.group(1)), set()).add(unescape(row.group(2)))
            for match in BEFORE_NUMBER.finditer(line):
                inner = match.group(0)
                if not re.search(r'\((?:language )?(?:text )?\d', inner):
                    continue
                quoted.setdefault(int(match.group(2)), set()).add(unescape(match.group(1)))
            for match in NAMED.finditer(line):
                if re.search(r'internal\s*$', line[:match.start()]):
                    continue
                if line[match.end():].startswith(' +'):
                    continue  # a base number: text N + kind
                named.update(int(n) for n in re.findall(r'\d+', match.group(1)))
            for match in RANGE_LIST.finditer(line):
                first, last = int(match.group(1)), int(match.group(2))
                wordings = re.findall(QUOTE, match.group(3))
                if len(wordings) == last - first + 1:
                    for number, wording in zip(range(first, last + 1), wordings):
                        quoted.setdefault(number, set()).add(unescape(wording))
            for match in RANGE.finditer(line):
                first, last = int(match.group(1)), int(match.group(2))
                if 0 <= last - first <= LARGEST_RANGE:
                    named.update(range(first, last + 1))
    quoted = {n: w for n, w in quoted.items() if n <= LARGEST_NUMBER}
    named = {n for n in named if n <= LARGEST_NUMBER and n not in NOT_LANGUAGE_TEXTS}
    quoted = {n: w for n, w in quoted.items() if n not in NOT_LANGUAGE_TEXTS}
    return quoted, named


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def unescape_table(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def read_table(path):
    table = {}
    if not Path(path).exists():
        return table
    for line in Path(path).read_text(encoding='utf-8').splitlines():
        if not line or line.startswith('#'):
            continue
        number, _, text = line.partition('\t')
        table[int(number)] = unescape_table(text)
    return table


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: collect_texts.py <documents folder> <English table>')
    documents_folder, table_path = sys.argv[1], sys.argv[2]
    quoted, named = collect(documents_folder)
    existing = read_table(table_path)
    table = {}
    for number in sorted(set(quoted) | named | set(existing)):
        wordings = sorted(quoted.get(number, ()), key=len, reverse=True)
        if number in existing and (not wordings or existing[number] in wordings):
            table[number] = existing[number]
        elif wordings:
            if len(wordings) > 1:
                print(f'{number}: several wordings quoted, took the longest: {wordings}', file=sys.stderr)
            table[number] = wordings[0]
        else:
            print(f'{number}: named without a wording', file=sys.stderr)
            table[number] = ''
    with open(table_path, 'w', encoding='utf-8') as out:
        out.write('# English texts of brezolen, one a line: number, tab, text (see languages/README.md).\n')
        for number, text in table.items():
            out.write(f'{number}\t{escape(text)}\n')


if __name__ == '__main__':
    main()
