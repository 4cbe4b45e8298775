import random
import unittest

import support  # noqa: F401  (import paths)
import packing


def _boxes(page, sizes):
    return [(x, y, x + sizes[n][0], y + sizes[n][1]) for n, (x, y) in page.places.items()]


class PackingTest(unittest.TestCase):
    CASES = {
        "equal squares": {f"f{i}": (96, 96) for i in range(12)},
        "mixed": {f"r{i}": (random.Random(i).randint(1, 300), random.Random(i + 99).randint(1, 300))
                  for i in range(60)},
        "one wide strip": {"strip": (2000, 10), "dot": (1, 1)},
        "single": {"only": (64, 64)},
    }

    def test_places_every_rectangle_inside_the_page_without_overlap(self):
        for case, sizes in self.CASES.items():
            for padding in (0, 2):
                with self.subTest(case=case, padding=padding):
                    page = packing.pack_page(sizes, padding)
                    self.assertEqual(set(page.places), set(sizes))
                    boxes = _boxes(page, sizes)
                    for x0, y0, x1, y1 in boxes:
                        self.assertGreaterEqual(min(x0, y0), padding)
                        self.assertLessEqual(x1 + padding, page.width)
                        self.assertLessEqual(y1 + padding, page.height)
                    for i, a in enumerate(boxes):
                        for b in boxes[i + 1:]:
                            apart = (a[2] + padding <= b[0] or b[2] + padding <= a[0]
                                     or a[3] + padding <= b[1] or b[3] + padding <= a[1])
                            self.assertTrue(apart, f"{a} and {b} closer than {padding}")

    def test_result_does_not_depend_on_listing_order(self):
        sizes = self.CASES["mixed"]
        shuffled = list(sizes.items())
        random.Random(7).shuffle(shuffled)
        self.assertEqual(packing.pack_page(sizes, 2), packing.pack_page(dict(shuffled), 2))

    def test_too_much_for_one_page(self):
        sizes = {f"big{i}": (1000, 1000) for i in range(5)}
        self.assertIsNone(packing.pack_page(sizes, 2))
        pages = packing.pack_pages(sizes, 2)
        self.assertEqual(sum(len(p.places) for p in pages), 5)
        self.assertTrue(all(p.height <= packing.MAX_PAGE for p in pages))

    def test_rectangle_larger_than_any_page(self):
        with self.assertRaisesRegex(ValueError, "huge"):
            packing.pack_pages({"huge": (2049, 10)}, 0)


if __name__ == "__main__":
    unittest.main()
