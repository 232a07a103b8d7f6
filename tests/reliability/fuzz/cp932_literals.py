#!/usr/bin/env python3
"""Writes a copy of a C++ source whose plain narrow literals hold CP932 bytes.

The programs compile most of their sources with GCC's -fexec-charset=CP932:
every plain "..." and '...' literal is stored as Shift_JIS bytes. clang has no
such option, so the fuzz build compiles a copy of each such source (and of the
headers it includes) in which every character past ASCII inside a plain
narrow literal is written as octal escapes of its CP932 bytes, converted by
iconv as GCC converts them. Comments and u8/u/U/L literals stay as they are
(GCC leaves them alone too). A plain raw string cannot hold escapes: one with
a character past ASCII stops the copy with an error.

usage: cp932_literals.py SOURCE_ROOT OUTPUT_ROOT FILE...   (FILEs relative to SOURCE_ROOT)
"""
import os
import subprocess
import sys


def cp932_bytes(chars):
    """Each character's CP932 bytes, from iconv in one call."""
    if not chars:
        return {}
    text = "\n".join(chars) + "\n"
    out = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                         capture_output=True, check=True).stdout
    pieces = out.split(b"\n")[:-1]
    if len(pieces) != len(chars):
        raise SystemExit("iconv gave %d pieces for %d characters" % (len(pieces), len(chars)))
    return dict(zip(chars, pieces))


def literals(text):
    """Yields (start, end, is_plain) of each string or character literal's body."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c in "\"'":
            # The prefix: identifier characters right before the quote.
            j = i
            while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
                j -= 1
            prefix = text[j:i]
            if prefix.endswith("R") and c == '"':
                # A raw string: "delimiter( ... )delimiter".
                open_paren = text.index("(", i)
                delimiter = ")" + text[i + 1:open_paren] + '"'
                end = text.index(delimiter, open_paren)
                if prefix == "R" and any(ord(ch) > 0x7F for ch in text[open_paren:end]):
                    raise SystemExit("a raw string past ASCII cannot be copied as CP932: " + text[j:end + 1][:60])
                i = end + len(delimiter)
                continue
            # A digit separator (1'000) is no literal.
            if c == "'" and prefix and prefix[-1].isdigit() and not prefix.isalpha():
                i += 1
                continue
            k = i + 1
            while k < n and text[k] != c:
                k += 2 if text[k] == "\\" else 1
            # U8("...") pastes u8 onto its literal (a UTF-8 table in CP932 code).
            pasted_u8 = text[max(0, j - 3):j] == "U8("
            yield i + 1, k, prefix in ("",) and not pasted_u8
            i = k + 1
        else:
            i += 1


def convert(text):
    spans = [(s, e) for s, e, plain in literals(text) if plain]
    wanted = sorted({ch for s, e in spans for ch in text[s:e] if ord(ch) > 0x7F})
    table = cp932_bytes(wanted)
    out, last = [], 0
    for s, e in spans:
        out.append(text[last:s])
        out.append("".join("".join("\\%03o" % b for b in table[ch]) if ord(ch) > 0x7F else ch for ch in text[s:e]))
        last = e
    out.append(text[last:])
    return "".join(out)


def main():
    source_root, output_root = sys.argv[1], sys.argv[2]
    for name in sys.argv[3:]:
        with open(os.path.join(source_root, name), encoding="utf-8") as f:
            text = f.read()
        converted = convert(text)
        target = os.path.join(output_root, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        # Unchanged copies keep their time, so the build does not redo them.
        try:
            with open(target, encoding="utf-8") as f:
                if f.read() == converted:
                    continue
        except FileNotFoundError:
            pass
        with open(target, "w", encoding="utf-8") as f:
            f.write(converted)


if __name__ == "__main__":
    main()
