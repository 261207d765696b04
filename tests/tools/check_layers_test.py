#!/usr/bin/env python3
"""The layer check (tools/check_layers) and the configure's reading of the layer table
(cmake/layers_table.cmake) against planted faults: each must fail and say where."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.environ.get("GUNSIM_SOURCE_DIR",
                             os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
CHECK_LAYERS = os.path.join(SOURCE_ROOT, "tools", "check_layers")
READ_TABLE = os.path.join(SOURCE_ROOT, "cmake", "layers_table.cmake")

SMALL_TABLE = """\
folders: lib app
lib/low:
lib/high: lib/low   # a comment
app: lib/high | Some::Package
"""

SMALL_TREE = {
    "lib/low/low.h": "#pragma once\n",
    "lib/low/low.cpp": '#include "lib/low/low.h"\n',
    "lib/high/high.h": '#pragma once\n#include "lib/low/low.h"\n',
    "lib/high/deeper/part.cpp": '#include "lib/high/high.h"\n#include <vector>\n',
    "app/main.cpp": '#include "lib/high/high.h"\n',
}


def write_tree(root, files, table):
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as out:
            out.write(text)
    os.makedirs(os.path.join(root, "cmake"), exist_ok=True)
    with open(os.path.join(root, "cmake", "layers.txt"), "w", encoding="utf-8") as out:
        out.write(table)


def check_layers(root):
    run = subprocess.run([sys.executable, CHECK_LAYERS, "--root", root], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def read_table(root):
    run = subprocess.run([CMAKE, f"-DTABLE={root}/cmake/layers.txt", f"-DROOT={root}", "-P", READ_TABLE],
                         capture_output=True, text=True)
    return run.returncode, " ".join((run.stdout + run.stderr).split())


class Fixture(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check_layers_")
        self.addCleanup(shutil.rmtree, self.root)


class TheTreeAsItStands(unittest.TestCase):
    def test_every_include_goes_down_the_table(self):
        status, output = check_layers(SOURCE_ROOT)
        self.assertEqual(status, 0, output)

    def test_the_configure_reads_the_table(self):
        status, output = read_table(SOURCE_ROOT)
        self.assertEqual(status, 0, output)


class PlantedInACopy(Fixture):
    def test_an_upward_include_fails_naming_the_file_and_line(self):
        for folder in ("engine", "sdk", "backend", "framework", "game", "shell", "services", "ads", "stages",
                       "content", "app"):
            if os.path.isdir(os.path.join(SOURCE_ROOT, folder)):
                shutil.copytree(os.path.join(SOURCE_ROOT, folder), os.path.join(self.root, folder),
                                ignore=shutil.ignore_patterns("*.png", "*.wav"))
        os.makedirs(os.path.join(self.root, "cmake"))
        shutil.copy(os.path.join(SOURCE_ROOT, "cmake", "layers.txt"), os.path.join(self.root, "cmake"))
        self.assertEqual(check_layers(self.root)[0], 0)
        planted = os.path.join(self.root, "engine", "core", "log.cpp")
        with open(planted, encoding="utf-8") as source:
            lines = source.read().splitlines(True)
        lines.insert(2, '#include "shell/flow/game_flow_handle.h"\n')
        with open(planted, "w", encoding="utf-8") as source:
            source.writelines(lines)
        status, output = check_layers(self.root)
        self.assertEqual(status, 1, output)
        self.assertIn("engine/core/log.cpp:3: includes shell/flow/game_flow_handle.h of row shell/flow, which "
                      "stands higher than engine/core in the table", output)


class FaultsInTheCode(Fixture):
    # (what is planted, files added or replaced, the message that must be given)
    CASES = [
        ("an include of a higher row", {"lib/low/low.cpp": '#include "lib/low/low.h"\n#include "lib/high/high.h"\n'},
         "lib/low/low.cpp:2: includes lib/high/high.h of row lib/high, which stands higher than lib/low"),
        ("a relative include of a higher row", {"lib/low/low.cpp": '\n\n#include "../high/high.h"\n'},
         "lib/low/low.cpp:3: includes ../high/high.h of row lib/high, which stands higher than lib/low"),
        ("an include of a lower row the row does not name",
         {"app/main.cpp": '#include "lib/high/high.h"\n  #  include <lib/low/low.h>\n'},
         "app/main.cpp:2: includes lib/low/low.h of row lib/low, which row app does not name"),
        ("an include of a folder that is no row", {"app/main.cpp": '#include "lib/high/high.h"\n#include "lib/x.h"\n'},
         "app/main.cpp:2: includes lib/x.h, which belongs to no row"),
        ("a source file in no row", {"lib/loose/loose.cpp": "int loose;\n"},
         "lib/loose/loose.cpp: belongs to no row"),
        ("a row that names a row it does not include", {"app/main.cpp": "int main() {}\n"},
         "cmake/layers.txt:4: row app names lib/high but includes nothing of it"),
        ("a link in a row's CMakeLists.txt", {"lib/high/CMakeLists.txt": "target_link_libraries(lib_high app)\n"},
         "lib/high/CMakeLists.txt:1: links in a row's CMakeLists.txt"),
    ]

    def test_the_small_tree_passes(self):
        write_tree(self.root, SMALL_TREE, SMALL_TABLE)
        status, output = check_layers(self.root)
        self.assertEqual(status, 0, output)

    def test_each_fault_fails_and_says_where(self):
        for name, files, message in self.CASES:
            with self.subTest(name):
                shutil.rmtree(self.root)
                write_tree(self.root, {**SMALL_TREE, **files}, SMALL_TABLE)
                status, output = check_layers(self.root)
                self.assertEqual(status, 1, output)
                self.assertIn(message, output)


class FaultsInTheTable(Fixture):
    # (what is wrong, the table, the message both the check and the configure must give)
    CASES = [
        ("a use of a higher row", "folders: lib app\nlib/low: lib/high\nlib/high:\n",
         "cmake/layers.txt:2: row lib/low uses lib/high, which stands higher in the table"),
        ("a use of no row", "folders: lib app\nlib/low:\nlib/high: lib/middle\n",
         "cmake/layers.txt:3: row lib/high uses lib/middle, which is no row of the table"),
        ("a row without its folder", "folders: lib app\nlib/low:\n\nlib/planned: lib/low\n",
         "cmake/layers.txt:4: row lib/planned has no folder lib/planned"),
        ("a row twice", "folders: lib app\nlib/low:\nlib/low:\n",
         "cmake/layers.txt:3: row lib/low stands in the table twice (first on line 2)"),
        ("a row outside the code folders", "folders: lib\nlib/low:\napp: lib/low\n",
         "cmake/layers.txt:3: row app is not in one of the code folders"),
        ("a line that is no row", "folders: lib app\nlib/low: ; lib/high\n", "cmake/layers.txt:2: cannot read"),
        ("a row that names itself", "folders: lib app\nlib/low: lib/low\n", "cmake/layers.txt:2: row lib/low names itself"),
    ]

    def test_each_fault_stops_the_check_and_the_configure(self):
        for name, table, message in self.CASES:
            with self.subTest(name):
                shutil.rmtree(self.root)
                write_tree(self.root, SMALL_TREE, table)
                for tool in (check_layers, read_table):
                    status, output = tool(self.root)
                    self.assertNotEqual(status, 0, f"{tool.__name__}: {output}")
                    self.assertIn(message, output, tool.__name__)


if __name__ == "__main__":
    unittest.main(verbosity=2)
