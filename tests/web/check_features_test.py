# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""web/qt/check-features.py finds each kind of use of a left-out Qt feature, and only those.

Usage: check_features_test.py [BUILD_DIR]   (run by CTest; with the build folder, the code uic
       made of the program's forms is checked too)
"""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKER = importlib.util.spec_from_file_location("check_features",
                                                 HERE.parent.parent / "web/qt/check-features.py")
check = importlib.util.module_from_spec(CHECKER)
CHECKER.loader.exec_module(check)
BUILT = None

FEATURES = """\
# a comment line
tooltip         QToolTip toolTip setToolTip
lineedit        QLineEdit
style-stylesheet setStyleSheet
texthtmlparser  Qt::RichText setHtml
gif             *.gif
"""

# (what, file, its text, the feature that must be named or None)
CASES = [
    ("a class in the code", "ui/window/a.cpp", "auto *edit = new QLineEdit(this);", "lineedit"),
    ("a class in a form", "assets/a.ui", '<widget class="QLineEdit" name="Edit1"/>', "lineedit"),
    ("a form's property", "assets/a.ui", '<property name="toolTip"><string>?</string></property>',
     "tooltip"),
    ("a call", "about/a.cpp", "label->setToolTip(text);", "tooltip"),
    ("a qualified sign", "about/a.cpp", "label->setTextFormat(Qt::RichText);", "texthtmlparser"),
    ("a feature with a dash, guarded", "ui/a.cpp", "#if QT_CONFIG(style_stylesheet)",
     "style-stylesheet"),
    ("the old form of a guard", "ui/a.cpp", "#ifndef QT_NO_TOOLTIP", "tooltip"),
    ("a resource of a format left out", "assets/CMakeLists.txt", "FILES pictures/happy.gif", "gif"),
    ("a picture named in code", "ui/a.cpp", 'QPixmap(":/pictures/happy.GIF")', "gif"),
    ("a feature that stays", "ui/a.cpp", "auto *label = new QLabel(this);", None),
    ("a longer name holding a sign", "ui/a.cpp", "MyQLineEditLike x; QToolTipless y;", None),
    ("another class's member", "ui/a.cpp", "Other::setHtml(x);", None),
    ("a PNG resource", "assets/CMakeLists.txt", "FILES pictures/happy.png", None),
    ("outside the program", "tools/a.cpp", "new QLineEdit;", None),
    ("a script of the assets", "assets/render-art.sh", "convert a.png a.gif", None),
]


class FindsUses(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        (self.root / "features.txt").write_text(FEATURES, encoding="utf-8")
        self.features = check.read_features(self.root / "features.txt")

    def tearDown(self):
        self.dir.cleanup()

    def put(self, tree, relative, text):
        path = self.root / tree / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text + "\n", encoding="utf-8")

    def test_reads_the_list(self):
        self.assertEqual(self.features["tooltip"], ["QToolTip", "toolTip", "setToolTip"])
        self.assertEqual(sorted(self.features),
                         ["gif", "lineedit", "style-stylesheet", "texthtmlparser", "tooltip"])

    def test_cases(self):
        for number, (what, relative, text, feature) in enumerate(CASES):
            with self.subTest(what):
                tree = f"case{number}"
                self.put(tree, relative, text)
                uses = check.find_uses(self.features, self.root / tree)
                if feature is None:
                    self.assertEqual(uses, [])
                else:
                    self.assertEqual(len(uses), 1, uses)
                    self.assertIn(f"guarded on {feature}," if "guard" in what
                                  else f"needs {feature},", uses[0])
                    self.assertTrue(uses[0].startswith(f"{relative}:1:"), uses[0])

    def test_uic_code_of_the_forms(self):
        # A form's tooltip, as uic writes it: guarded, so it is dropped where Qt has no tooltips.
        built = self.root / "build/ui/timparo_ui_autogen/include"
        built.mkdir(parents=True)
        (built / "ui_uMain.h").write_text(
            "#if QT_CONFIG(tooltip)\n  x->setToolTip(t);\n#endif\n"
            "#if QT_CONFIG(accessibility)\n#endif\n", encoding="utf-8")
        (self.root / "src").mkdir()
        uses = check.find_uses(self.features, self.root / "src", self.root / "build")
        self.assertEqual(uses, ["ui/timparo_ui_autogen/include/ui_uMain.h:1: guarded on tooltip,"
                                " which is left out"])

    def test_features_a_qt_has_after_all(self):
        include = self.root / "qt/include/QtWidgets"
        include.mkdir(parents=True)
        (include / "qtwidgets-config.h").write_text(
            "#define QT_FEATURE_tooltip -1\n#define QT_FEATURE_lineedit 1\n"
            "#define QT_FEATURE_style_stylesheet -1\n", encoding="utf-8")
        # Most of Qt's feature macros are in its private headers, in a folder of the version.
        private = self.root / "qt/include/QtGui/6.8.2/QtGui/private"
        private.mkdir(parents=True)
        (private / "qtgui-config_p.h").write_text(
            "#define QT_FEATURE_texthtmlparser -1\n#define QT_FEATURE_gif -1\n", encoding="utf-8")
        self.assertEqual(check.features_on_in(self.features, self.root / "qt"), ["lineedit"])


class TheProgram(unittest.TestCase):
    def test_uses_nothing_left_out(self):
        root = HERE.parent.parent
        features = check.read_features(root / "web/qt/features-off.txt")
        self.assertGreater(len(features), 50)
        self.assertEqual(check.find_uses(features, root, BUILT), [])


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BUILT = pathlib.Path(sys.argv.pop(1))
    unittest.main()
