"""A seeded source of draws built only on random.random(), whose sequence Python keeps stable, so a
seed gives the same map on every Python 3."""

import random


class Chance:
    def __init__(self, seed):
        self._random = random.Random(seed)

    def fraction(self):
        return self._random.random()

    def happens(self, probability):
        return self._random.random() < probability

    def integer(self, low, high):
        """Uniform in low…high, both included."""
        return low + min(int(self._random.random() * (high - low + 1)), high - low)

    def pick(self, weights):
        """A key of `weights` (key → weight), drawn by weight; keys are tried in their order."""
        total = sum(weights.values())
        draw = self._random.random() * total
        for key, weight in weights.items():
            draw -= weight
            if draw < 0:
                return key
        return next(reversed(weights))
