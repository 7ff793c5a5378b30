#!/usr/bin/env python3
"""Plants one fault at a time in a small source tree and runs check_includes.py on it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")

# A tree that keeps the order: every use runs downward or sideways one way only.
CLEAN = {
    "platform/CMakeLists.txt": "qlv_library(qlv_platform)\n",
    "platform/text.h": "#pragma once\n#include <string>\n",
    "rules/CMakeLists.txt": "qlv_library(qlv_rules DEPS qlv_platform)\n",
    "rules/r.h": '#include "platform/text.h"\n',
    "engine/core/CMakeLists.txt": "qlv_library(qlv_engine_core DEPS qlv_rules qlv_platform)\n",
    "engine/core/a.h": '#include "platform/text.h"\n',
    "engine/weight/CMakeLists.txt": "qlv_library(qlv_engine_weight DEPS qlv_engine_core)\n",
    "engine/weight/w.h": "#include <engine/core/a.h>\n",
    "engine/actions/CMakeLists.txt":
        "# links qlv_engine_checks once\nqlv_library(qlv_engine_actions DEPS qlv_engine_weight)\n",
    "engine/actions/x.h": '#include "engine/weight/w.h"\n',
    "engine/checks/CMakeLists.txt":
        "add_library(qlv_engine_checks STATIC c.cpp)\n"
        "target_link_libraries(qlv_engine_checks PUBLIC qlv_engine_actions Qt6::Widgets)\n",
    "engine/checks/c.cpp": '#include "engine/actions/x.h"\n#include <QWidget>\n',
    "main/CMakeLists.txt": "add_subdirectory(section)\n",
    "main/section/CMakeLists.txt": "qlv_library(qlv_main_section DEPS qlv_main_project)\n",
    "main/section/s.h": '#include "main/output/o.h"\n',
    "main/output/CMakeLists.txt": "qlv_library(qlv_main_output DEPS qlv_main_project)\n",
    "main/output/o.h": '#include "main/results/r.h"\n',
    "main/results/r.h": "#pragma once\n",
    "main/project/CMakeLists.txt": "qlv_library(qlv_main_project DEPS qlv_rules)\n",
    "main/project/p.h": '#include "rules/r.h"\n',
    "wedge_calc/CMakeLists.txt": "qlv_library(qlv_wedge_calc DEPS qlv_rules qlv_platform)\n",
}

# (case, files added to or replacing those of the clean tree, text the report must hold)
PLANTED = [
    ("upward include in quotes",
     {"engine/core/b.cpp": '#include "engine/weight/w.h"\n'},
     'engine/core/b.cpp:1: includes "engine/weight/w.h" (engine/weight stands above engine/core)'),
    ("upward include in angle brackets",
     {"platform/p.cpp": "#include <main/project/doc.h>\n"},
     'platform/p.cpp:1: includes "main/project/doc.h" (main/project stands above platform)'),
    ("two folders including each other",
     {"engine/weight/w2.h": '#include "engine/actions/x.h"\n'},
     "engine/actions -> engine/weight -> engine/actions run in a circle"),
    ("three folders including round in a circle",
     {"main/results/r.h": '#include "main/section/s.h"\n'},
     "main/output -> main/results -> main/section -> main/output run in a circle"),
    ("upward link in DEPS",
     {"engine/actions/CMakeLists.txt":
          "qlv_library(qlv_engine_actions DEPS qlv_engine_core\n            qlv_engine_checks)\n"},
     "engine/actions/CMakeLists.txt: links qlv_engine_checks"
     " (engine/checks stands above engine/actions)"),
    ("upward link in target_link_libraries",
     {"platform/CMakeLists.txt":
          "add_library(qlv_platform STATIC p.cpp)\n"
          "target_link_libraries(qlv_platform PRIVATE qlv_main_section)\n"},
     "platform/CMakeLists.txt: links qlv_main_section (main/section stands above platform)"),
    ("two folders linking each other",
     {"main/output/CMakeLists.txt":
          "qlv_library(qlv_main_output DEPS qlv_main_section qlv_main_project)\n",
      "main/section/CMakeLists.txt": "qlv_library(qlv_main_section DEPS qlv_main_output)\n",
      "main/section/s.h": "#pragma once\n"},
     "main/output -> main/section -> main/output run in a circle"),
    ("a link one way and an include the other",
     {"engine/weight/CMakeLists.txt":
          "qlv_library(qlv_engine_weight DEPS qlv_engine_core qlv_engine_actions)\n"},
     "engine/actions -> engine/weight -> engine/actions run in a circle"),
    ("trial-wedge program using the engine's stages",
     {"wedge_calc/CMakeLists.txt": "qlv_library(qlv_wedge_calc DEPS qlv_engine_weight)\n"},
     "wedge_calc/CMakeLists.txt: links qlv_engine_weight (wedge_calc may not use engine/weight)"),
    ("main program including the engine",
     {"main/section/s2.h": '#include "engine/core/a.h"\n'},
     'main/section/s2.h:1: includes "engine/core/a.h" (main/section may not use engine/core)'),
    ("main program linking the engine",
     {"main/project/CMakeLists.txt": "qlv_library(qlv_main_project DEPS qlv_rules qlv_engine_core)\n"},
     "main/project/CMakeLists.txt: links qlv_engine_core (main/project may not use engine/core)"),
    ("rules using the engine",
     {"rules/b.cpp": '#include "engine/core/a.h"\n'},
     'rules/b.cpp:1: includes "engine/core/a.h" (engine/core stands above rules)'),
    ("folder outside the layer order",
     {"engine/extra/e.cpp": "int e;\n"},
     "engine/extra/e.cpp: folder not in the layer order"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckIncludesTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run(CLEAN)
        self.assertEqual((code, out), (0, "include and link order kept\n"))

    def test_each_planted_fault_fails_and_is_named(self):
        for case, extra, expected in PLANTED:
            with self.subTest(case):
                code, out = run({**CLEAN, **extra})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                # The clean tree's own uses are never reported.
                self.assertEqual(len(out.splitlines()), 2, out)


if __name__ == "__main__":
    unittest.main()
