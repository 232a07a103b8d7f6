#!/usr/bin/env python3
"""cp932_literals.py against GCC itself: a source compiled with
-fexec-charset=CP932 and its copy compiled as UTF-8 print the same bytes.

usage: cp932_literals_test.py CXX
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = r'''// 真の時刻 in a comment stays as it is, "and so does this".
#include <cstdio>
#include <cstring>
/* 令和 */
static const char* const kNames[] = {"真の時刻", "閏 2", "～（）", "ｱｲ", "a\"真\\", "①"};
int main() {
  const char separated = '\'';
  const int thousand = 1'000;
  const char* utf8 = reinterpret_cast<const char*>(u8"真");
  const char* raw = R"x(a")x";
  for (const char* name : kNames) std::fwrite(name, 1, std::strlen(name), stdout);
  std::printf("|%c%d|%s|%zu\n", separated, thousand, utf8, std::strlen(raw));
  std::fputs("漢字" "かな", stdout);
  return 0;
}
'''


def run(cxx, source, options, work, name):
    exe = os.path.join(work, name)
    subprocess.run([cxx, "-std=c++20", "-finput-charset=UTF-8", *options, source, "-o", exe], check=True)
    return subprocess.run([exe], capture_output=True, check=True).stdout


def main():
    cxx = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "in"))
        with open(os.path.join(work, "in", "sample.cpp"), "w", encoding="utf-8") as f:
            f.write(SAMPLE)
        subprocess.run([sys.executable, os.path.join(HERE, "cp932_literals.py"), os.path.join(work, "in"),
                        os.path.join(work, "out"), "sample.cpp"], check=True)
        gcc = run(cxx, os.path.join(work, "in", "sample.cpp"), ["-fexec-charset=CP932"], work, "gcc")
        copy = run(cxx, os.path.join(work, "out", "sample.cpp"), [], work, "copy")
        plain = run(cxx, os.path.join(work, "in", "sample.cpp"), [], work, "plain")
    if copy != gcc:
        sys.exit("the copy prints %r, GCC's CP932 build %r" % (copy, gcc))
    if plain == gcc:
        sys.exit("the sample shows no difference between the charsets")
    print("same bytes as -fexec-charset=CP932:", gcc)


if __name__ == "__main__":
    main()
