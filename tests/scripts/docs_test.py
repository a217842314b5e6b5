"""Follows every path that the pages name, as a newcomer would: from the project's root for a path
in code, and from the page's folder for a link."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
PAGES = [
    ROOT / "README.md",
    ROOT / "assets/README.md",
    *sorted((ROOT / "docs").rglob("*.md")),
    *sorted(ROOT.glob("tools/*/README.md")),
]
# The game's own files, in the player's folders, and what a build makes rather than holds.
ELSEWHERE = ("brackmoor/", "~/", "build/", "build-sanitize/")


def prose(page):
    """The page without its blocks of code, whose paths are examples of input and output."""
    return re.sub(r"(?ms)^```.*?^```", "", page.read_text())


# A name of the project's own code or pages, which leads from the root only with its folders.
SOURCE = re.compile(r"[\w.-]+\.(cpp|h|py|md|txt|json)")


def named_paths(page):
    """The words with a slash in the spans of code, such as a command's program and its files, and
    the names of source files."""
    words = (word for span in re.findall(r"`([^`\n]+)`", prose(page)) for word in span.split())
    return {
        word
        for word in words
        if ("/" in word or SOURCE.fullmatch(word)) and not word.startswith(ELSEWHERE + ("-",))
    }


def leads_somewhere(base, path):
    pattern = re.sub(r"<[^>]+>", "*", path.removeprefix("./").rstrip("/"))
    return any(base.glob(pattern)) if "*" in pattern else (base / pattern).exists()


class Pages(unittest.TestCase):
    def test_every_path_in_code_leads_from_the_root_to_what_it_names(self):
        broken = [
            f"{page.relative_to(ROOT)}: {path}"
            for page in PAGES
            for path in sorted(named_paths(page))
            if not leads_somewhere(ROOT, path)
        ]
        self.assertEqual(broken, [])

    def test_every_link_leads_from_its_page_to_what_it_names(self):
        broken = [
            f"{page.relative_to(ROOT)}: {target}"
            for page in PAGES
            for target in re.findall(r"\]\(([^)\s#]+)", prose(page))
            if "://" not in target and not (page.parent / target).exists()
        ]
        self.assertEqual(broken, [])

    def test_the_paths_are_found_in_the_pages(self):
        self.assertLessEqual({"./play", "assets/tools/pictures.py", "tools/screenshots"},
                             named_paths(ROOT / "README.md"))


if __name__ == "__main__":
    unittest.main()
