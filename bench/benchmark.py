"""Runs the engine, bsdtar and 7zz in turn on the same work, and prints medians and ratios.

usage: benchmark.py BUILD_DIRECTORY [ROUNDS]

The corpus is made of files on this machine. Every program uses one thread.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 7
DRIVER = BUILD / "engine_driver"
DIALOGS = BUILD / "dialog_bench"

CORPUS_BYTES = 20_000_000
TREE_FILES = 3_000
TREE_WORDS = "-w ADD -w RECURSE"
EXTRACT_WORDS = "-w EXTRACT -w DIRECTORIES"


def shell(command):
    return subprocess.run(command, shell=True, check=True, capture_output=True, text=True).stdout


def make_corpus():
    headers = [path for top in ("/usr/include/c++", "/usr/include")
               for path in sorted(Path(top).rglob("*")) if path.is_file()]
    headers = list(dict.fromkeys(headers))
    with open("text", "wb") as text:
        for header in headers:
            if text.tell() < CORPUS_BYTES:
                text.write(header.read_bytes())
    compiler = Path(shell("g++ -print-prog-name=cc1plus").strip())
    Path("binary").write_bytes(compiler.read_bytes()[:CORPUS_BYTES])
    for header in headers[:TREE_FILES]:
        copy = Path("tree") / header.relative_to("/usr/include")
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(header, copy)


def seconds(command):
    start = time.perf_counter()
    subprocess.run(command.split(), check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def medians(commands, before=lambda: None, measures=None):
    """Takes turns, so that a busy spell of the machine falls on every command alike."""
    times = [[] for _ in commands]
    for _ in range(ROUNDS):
        for place, command in enumerate(commands):
            before()
            os.sync()
            times[place].append((measures[place] if measures else seconds)(command))
    return [statistics.median(each) for each in times]


def row(*cells):
    print("| " + " | ".join(cells) + " |", flush=True)


def table(*titles):
    print()
    row(*titles)
    row(*["---"] * len(titles))


def milliseconds(*times):
    return [f"{each * 1000:.0f} ms" for each in times]


def compare(work, commands, before=lambda: None, size_ratio=""):
    ours, bsdtar, seven = medians(commands, before)
    row(work, *milliseconds(ours, bsdtar, seven), f"{ours / bsdtar:.2f}", size_ratio)


def no_archive():
    Path("new.zip").unlink(missing_ok=True)


class Outputs:
    """Gives each extraction an empty directory. A file system that has just deleted thousands of
    files is slow to make new ones, so the old directories are only moved aside."""

    count = 0

    @staticmethod
    def move_aside():
        if os.path.exists("out"):
            os.rename("out", f"done{Outputs.count}")
            Outputs.count += 1

    def __call__(self):
        self.move_aside()
        os.mkdir("out")


class Copies(Outputs):
    """Gives each extraction a directory that holds an extracted copy of the tree already."""

    def __call__(self):
        if not os.path.exists("copy"):
            shell("mkdir copy && bsdtar -xf tree.zip -C copy")
        self.move_aside()
        shell("cp -a copy out")


def compare_creation(work, source, level, their_level):
    commands = [f"{DRIVER} create new.zip {TREE_WORDS} -w LEVEL={level} {source}/*.*"
                if os.path.isdir(source) else f"{DRIVER} create new.zip -w ADD -w LEVEL={level} {source}",
                f"bsdtar --format zip --options compression-level={their_level} -cf new.zip {source}",
                f"7zz a -tzip -mmt1 -mx{level} new.zip {source}"]
    sizes = []
    for command in commands[:2]:
        no_archive()
        seconds(command)
        sizes.append(os.path.getsize("new.zip"))
    compare(work, commands, no_archive, f"{sizes[0] / sizes[1]:.3f}")


def against_other_archivers():
    table("Work", "ORBAXW", "bsdtar", "7zz", "Time against bsdtar", "Size against bsdtar")
    for name in "text", "binary", "tree":
        shell(f"bsdtar --format zip -cf {name}.zip {name}")
    for name in "text", "binary":
        compare(f"test, {name}", [f"{DRIVER} test {name}.zip -w TEST", f"bsdtar -xOf {name}.zip",
                                  f"7zz t -mmt1 {name}.zip"])
    for level, their_level in (5, 6), (1, 1):
        for name in "text", "binary":
            compare_creation(f"create at level {level}, {name}", name, level, their_level)
    compare_creation("create from the tree", "tree", 5, 6)
    compare("extract the tree", [f"{DRIVER} extract tree.zip {EXTRACT_WORDS} -d out",
                                 "bsdtar -xf tree.zip -C out", "7zz x -mmt1 -oout tree.zip"], Outputs())
    compare("extract the tree over a copy",
            [f"{DRIVER} extract tree.zip {EXTRACT_WORDS} -w OVERWRITE -d out",
             "bsdtar -xf tree.zip -C out", "7zz x -mmt1 -aoa -oout tree.zip"], Copies())


def small_file_commands(count):
    for number in range(count):
        path = Path(f"small{count}/{number // 200}/{number}.txt")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f"file number {number}\n" * 20)
    specs = f"{TREE_WORDS} small{count}/*.*"
    shell(f"set -f; {DRIVER} create small{count}.zip {specs}")
    shell(f"find small{count} -type f -exec touch -d tomorrow {{}} +")
    half = " ".join(f"-i {index}" for index in range(0, count, 2))
    return {"create": f"{DRIVER} create new.zip {specs}",
            "update": f"{DRIVER} add work{count}.zip {specs} -w ADD=UPDATE",
            "extract all": f"{DRIVER} extract work{count}.zip {EXTRACT_WORDS} -d out",
            "delete half": f"{DRIVER} delete work{count}.zip -w DELETE {half}"}


def growth_with_the_number_of_files():
    table("Small files", "4,000", "16,000", "Ratio")
    few, many = small_file_commands(4_000), small_file_commands(16_000)

    def start_afresh():
        no_archive()
        Outputs()()
        for count in 4_000, 16_000:
            shutil.copy(f"small{count}.zip", f"work{count}.zip")

    for work in few:
        short, long = medians([few[work], many[work]], start_afresh)
        row(work, *milliseconds(short, long), f"{long / short:.1f}")


def through_the_dialogs():
    table("The tree", "Progress dialog", "Driver", "Ratio")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ["XDG_CONFIG_HOME"] = os.path.abspath("config")
    measures = [lambda command: float(shell(command)), seconds]
    for work, commands, before in (
            ("add", [f"{DIALOGS} add new.zip tree", f"{DRIVER} create new.zip {TREE_WORDS} tree/*.*"],
             no_archive),
            ("extract", [f"{DIALOGS} extract tree.zip out",
                         f"{DRIVER} extract tree.zip {EXTRACT_WORDS} -d out"], Outputs())):
        dialog, driver = medians(commands, before, measures)
        row(work, *milliseconds(dialog, driver), f"{dialog / driver:.2f}")


def peak_memory():
    table("A file of 1 GiB", "Peak memory")
    with open("large", "wb") as large:
        text = Path("text").read_bytes()
        while large.tell() < 1 << 30:
            large.write(text)
        large.truncate(1 << 30)
    Outputs()()
    for work, arguments in (("add", "create large.zip -w ADD large"),
                            ("extract", f"extract large.zip {EXTRACT_WORDS} -d out")):
        kibibytes = shell(f"/usr/bin/time -f %M {DRIVER} {arguments} 2>&1 >/dev/null")
        row(work, f"{int(kibibytes) * 1024 / 1e6:.1f} MB")


def main():
    with tempfile.TemporaryDirectory(prefix="orbaxw-bench-") as directory:
        os.chdir(directory)
        make_corpus()
        against_other_archivers()
        growth_with_the_number_of_files()
        through_the_dialogs()
        peak_memory()


main()
