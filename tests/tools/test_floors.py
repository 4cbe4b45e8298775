"""The floor check: which includes go up a floor, and that it names the file and the line."""
import os
import sys
import tempfile
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "floors"))

import check_floors  # noqa: E402

# Files that exist in the imagined tree (for includes resolved beside the including file).
TREE = {
    "src/run/Player.h",
    "src/run/GameScene.h",
    "src/menus/LoadLayer.h",
    "src/app/Global.h",
    "engine/scene/Node.h",
}


def exists(rel):
    return rel in TREE


class FloorRules(unittest.TestCase):
    def test_includes_table(self):
        # (including file, include line, goes up a floor)
        cases = [
            ("engine/scene/Node.cpp", '#include "engine/scene/Node.h"', False),
            ("engine/scene/Node.cpp", "#include <vector>", False),
            ("engine/scene/Node.cpp", '#include "app/Global.h"', True),
            ("engine/scene/Node.cpp", '#include "host/Host.h"', True),
            ("engine/scene/Node.cpp", "#include <run/Player.h>", True),
            ("src/app/GameApp.cpp", '#include "engine/scene/Node.h"', False),
            ("src/app/GameApp.cpp", '#include "texts/LoadingTips.h"', False),
            ("src/app/GameApp.cpp", '#include "presentation/AnimationData.h"', False),
            ("src/app/GameApp.cpp", '#include "run/GameScene.h"', True),
            ("src/app/GameApp.cpp", '#include "run_ui/GameUILayer.h"', True),
            ("src/app/GameApp.cpp", '#include "menus/StartScene.h"', True),
            ("src/presentation/X.cpp", '#include "run/SceneryTable.h"', True),
            ("src/texts/X.cpp", '#include "menus/LoadLayer.h"', True),
            ("src/run/GameScene.cpp", '#include "app/Global.h"', False),
            ("src/run/GameScene.cpp", '#include "run_ui/GameUILayer.h"', False),
            ("src/run_ui/GameUILayer.cpp", '#include "run/GameScene.h"', False),
            ("src/run/GameScene.cpp", '#include "menus/LoadLayer.h"', True),
            ("src/run_ui/GameUILayer.cpp", '#include "menus/LoadLayer.h"', True),
            ("src/run/GameScene.cpp", '#include "host/HostOptions.h"', True),
            ("src/run/GameScene.cpp", '#include "tests/game/support/X.h"', True),
            ("src/menus/LoadLayer.cpp", '#include "run/GameScene.h"', False),
            ("src/menus/LoadLayer.cpp", '#include "run_ui/GameUILayer.h"', False),
            ("host/GameHost.cpp", '#include "menus/LoadLayer.h"', False),
            # beside the including file, as the compiler looks first
            ("src/run/GameScene.cpp", '#include "Player.h"', False),
            ("src/app/GameApp.cpp", '#include "../run/GameScene.h"', True),
            ("src/app/GameApp.cpp", '#include "../menus/LoadLayer.h"', True),
            # spacing the preprocessor accepts
            ("src/app/GameApp.cpp", '  #  include "menus/LoadLayer.h"', True),
            ("src/app/GameApp.cpp", '// #include "menus/LoadLayer.h"', False),
        ]
        for including, line, goes_up in cases:
            with self.subTest(including=including, line=line):
                found = check_floors.check_text(including, line, exists)
                self.assertEqual(bool(found), goes_up, found)

    def test_violation_names_the_line(self):
        text = '#include "app/Global.h"\n\n#include "menus/LoadLayer.h"\n'
        found = check_floors.check_text("src/run/Player.cpp", text, exists)
        self.assertEqual([number for number, _ in found], [3])
        self.assertIn("src/menus/LoadLayer.h", found[0][1])

    def test_tree_report_names_file_and_line(self):
        with tempfile.TemporaryDirectory(prefix="floors-") as root:
            for rel, text in {
                "engine/base/Ref.h": "#pragma once\n",
                "src/app/Global.cpp": '#include "engine/base/Ref.h"\n#include "run/Player.h"\n',
                "src/run/Player.h": "#pragma once\n",
                "tools/x/Other.cpp": '#include "menus/LoadLayer.h"\n',
            }.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            lines = check_floors.check_tree(root)
            self.assertEqual(len(lines), 1, lines)
            self.assertTrue(lines[0].startswith("src/app/Global.cpp:2: "), lines)


if __name__ == "__main__":
    unittest.main()
