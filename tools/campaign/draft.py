"""Drafts the orders, rules and clocks of the whole campaign, overwriting the restaurants' files.

Every goal is left at 1, for calibrate.py to set.
"""

import argparse
import random
import re
from dataclasses import dataclass, field
from pathlib import Path
from textwrap import wrap

KEY_TABLE = Path(__file__).parents[2] / "src/app/key_sub_levels.h"
SUB_LEVELS = (1, 2, 3)
GOALS = ("coins", "dishes", "hearts")
MOST_CUSTOMERS = 29
APPETITE_FOR_EACH_SUB_LEVEL = 0.04
LEVELS_OF_NOVELTY = 2
# The rules come in one by one.
FIRST_LEVEL_OF_RULE = {"no-burning": 15, "no-dustbin": 18, "no-loss": 22}
CROWD_WITHOUT_LOSS = 1.3
MOST_APPETITE_WITHOUT_LOSS = 1.55
FIRST_TIMED_LEVEL = 32
# Nobody gets through customers faster than this, so that many of them outlast a clock.
LEAST_SECONDS_FOR_CUSTOMER = 3
LONGEST_CLOCK = 85


@dataclass
class Dish:
    code: int
    name: str
    first_level: int


@dataclass
class Restaurant:
    file: str
    name: str
    levels: range
    customers: tuple  # In the first sub-level of the first level, and of the last.
    appetite: tuple  # Dishes in an average order, likewise.
    menu: dict  # For each kind of food, its dishes from the plainest on.
    opening_orders: dict = field(default_factory=dict)  # What a level's lesson cooks.

    def progress(self, level):
        """From 0 in the first level to 1 in the last."""
        return self.levels.index(level) / (len(self.levels) - 1)


RESTAURANTS = [
    Restaurant(
        "1_noodles", "Noodles & Pastas", range(1, 11), (5, 13), (1.0, 1.8),
        {"noodles": [Dish(1, "noodles", 1), Dish(2, "egg noodles", 3),
                     Dish(3, "tomato noodles", 5), Dish(4, "meatball noodles", 7),
                     Dish(5, "broccoli noodles", 8)],
         "pasta": [Dish(6, "pasta", 1)]},
        {1: [[1], [6]]}),
    Restaurant(
        "2_dov_orirod", "DOV & Orirod", range(11, 31), (7, 23), (1.3, 2.2),
        {"chicken": [Dish(2, "chicken", 11), Dish(3, "chicken with kuboos", 15),
                     Dish(4, "chicken with salad", 20)],
         "paneer": [Dish(5, "paneer tikka", 13), Dish(6, "paneer with mayonnaise", 17),
                    Dish(8, "paneer with carrot", 26)],
         "phirni": [Dish(1, "phirni", 11)],
         "soup": [Dish(7, "soup", 23)]},
        {11: [[2], [1]]}),
    Restaurant(
        "3_punjabi_tadka", "Punjabi Tadka", range(31, 61), (9, 24), (1.4, 2.3),
        {"naan": [Dish(1, "naan", 31), Dish(2, "butter chicken", 34), Dish(4, "sarson", 40)],
         "kebab": [Dish(5, "kebab", 31), Dish(6, "kebab with pulav", 33),
                   Dish(8, "kebab with salad", 38)],
         "lassi": [Dish(9, "lassi", 31), Dish(10, "mango lassi", 54)],
         "samosa": [Dish(11, "samosa", 50)]},
        {31: [[1], [5, 9]]}),
    Restaurant(
        "4_zoriv_oziviv", "Zoriv Oziviv", range(61, 91), (10, 25), (1.3, 2.4),
        {"churros": [Dish(5, "churros", 61), Dish(6, "chocolate churros", 63),
                     Dish(7, "churros with jimmies", 65)],
         "puffs": [Dish(8, "puff", 61), Dish(9, "iced puff", 67), Dish(10, "walnut puff", 70)],
         "mousse": [Dish(1, "mousse", 72), Dish(2, "mousse with cream", 74),
                    Dish(3, "mousse with cherry", 76), Dish(4, "mousse with mint", 78)]}),
    Restaurant(
        "5_radaze_rova", "Radaze Rova", range(91, 121), (11, 27), (1.4, 2.6),
        {"toast": [Dish(1, "toast", 91), Dish(2, "toast with cream", 94),
                   Dish(4, "strawberry toast", 100)],
         "dumplings": [Dish(5, "dumplings", 91), Dish(6, "dumplings with hot sauce", 93),
                       Dish(8, "dumplings with chili oil", 98)],
         "cupcakes": [Dish(9, "cupcake", 91)],
         "smoothies": [Dish(11, "smoothie", 110), Dish(12, "pineapple smoothie", 116)]}),
]


def key_sub_level(level):
    return int("".join(re.findall(r'"([123]{10})"', KEY_TABLE.read_text()))[level - 1])


def between(ends, fraction):
    return ends[0] + (ends[1] - ends[0]) * fraction


class Level:
    def __init__(self, restaurant, number, seed):
        self.restaurant = restaurant
        self.number = number
        self.dice = random.Random(f"{seed} {number}")
        self.progress = restaurant.progress(number)
        menu = {kind: [dish for dish in dishes if dish.first_level <= number]
                for kind, dishes in restaurant.menu.items()}
        self.menu = {kind: dishes for kind, dishes in menu.items() if dishes}
        self.kind_of = {dish.code: kind for kind, dishes in menu.items() for dish in dishes}
        self.new = [dish for dishes in menu.values() for dish in dishes
                    if dish.first_level == number]
        # Every third level without a new dish has a run on one kind of food.
        has_run = not self.new and number % 3 == 0
        self.run = list(self.menu)[number // 3 % len(self.menu)] if has_run else None

    def heading(self):
        if self.new:
            return "# New: " + ", ".join(dish.name for dish in self.new)
        return f"# A run on {self.run}" if self.run else None

    def rule(self, sub_level):
        """One of a level's later sub-levels has a rule, and the other may have a clock."""
        rules = [rule for rule, first in FIRST_LEVEL_OF_RULE.items() if first <= self.number]
        if not rules or sub_level != 2 + self.number % 2 or self.number % 10 == 1:
            return None
        if self.number in FIRST_LEVEL_OF_RULE.values():
            return rules[-1]
        if self.progress < 0.5:  # A bare kitchen cannot keep everyone waiting happily.
            rules = rules[:2]
        return rules[(self.number + self.number // 3) % len(rules)]

    def is_timed(self, sub_level):
        return (self.number >= FIRST_TIMED_LEVEL and self.number % 5 in (2, 4)
                and sub_level == 3 - self.number % 2)

    def weights(self, is_light):
        """Richer dishes are ordered more, or plainer ones if it is to be light; the latest most."""
        weights = {}
        for kind, dishes in self.menu.items():
            own = {dish.code: rank + 1 + len(dishes) * self.is_novel(dish)
                   for rank, dish in enumerate(dishes[::-1] if is_light else dishes)}
            share = 1 + 0.15 * len(dishes) + 0.7 * (kind == self.run)
            share += 0.3 * any(map(self.is_novel, dishes))
            weights |= {code: share * part / sum(own.values()) for code, part in own.items()}
        return weights

    def is_novel(self, dish):
        return self.number - dish.first_level < LEVELS_OF_NOVELTY

    def deck(self, size, is_light):
        """Exactly in proportion, so that no level is hard by bad luck."""
        weights = self.weights(is_light)
        deck = []
        for _ in range(size):
            deck.append(max(weights, key=lambda code: weights[code] / (deck.count(code) + 0.5)))
        self.dice.shuffle(deck)
        return deck

    def order_sizes(self, customers, dishes, largest):
        """The orders grow as the level goes on."""
        sizes = [1] * customers
        while sum(sizes) < dishes:
            room = [(largest - size) * (customers / 2 + place)
                    for place, size in enumerate(sizes)]
            sizes[self.dice.choices(range(customers), room)[0]] += 1
        return sizes

    def deal(self, deck, sizes, orders):
        """Each dish is of the kind that the last few customers have asked for least."""
        kinds = [self.kind_of[code] for order in orders for code in order]
        for size in sizes:
            orders.append([])
            for _ in range(size):
                code = min(deck[:3], key=lambda code: kinds[-3:].count(self.kind_of[code]))
                deck.remove(code)
                kinds.append(self.kind_of[code])
                orders[-1].append(code)
        return orders

    def opening_orders(self, sub_level):
        if sub_level != 1:
            return []
        showcase = [[dish.code] for dish in self.new]
        return list(self.restaurant.opening_orders.get(self.number, showcase))

    def customers(self, sub_level):
        return round(between(self.restaurant.customers, self.progress)) + sub_level - 1

    def crowd(self, sub_level):
        """Where nobody may be lost, the same dishes come in more and smaller orders."""
        return min(MOST_CUSTOMERS, round(CROWD_WITHOUT_LOSS * self.customers(sub_level)))

    def appetite(self, sub_level):
        usual = between(self.restaurant.appetite, self.progress)
        limits = [MOST_APPETITE_WITHOUT_LOSS * self.crowd(other) / self.customers(other)
                  for other in SUB_LEVELS if self.rule(other) == "no-loss"]
        return min([usual, *limits]) + APPETITE_FOR_EACH_SUB_LEVEL * (sub_level - 1)

    def line(self, sub_level):
        customers, appetite = self.customers(sub_level), self.appetite(sub_level)
        extras = ["key"] if sub_level == key_sub_level(self.number) else []
        if rule := self.rule(sub_level):
            extras.append(rule)
        if is_light := rule == "no-loss":
            crowd = self.crowd(sub_level)
            customers, appetite = crowd, appetite * customers / crowd
        if self.is_timed(sub_level):
            seconds = min(LONGEST_CLOCK, 5 * round(0.9 * customers))
            customers = min(MOST_CUSTOMERS, seconds // LEAST_SECONDS_FOR_CUSTOMER + 2)
            extras.append(f"{seconds}s")

        opening = self.opening_orders(sub_level)
        others = customers - len(opening)
        dishes = round(others * appetite)
        sizes = self.order_sizes(others, dishes, largest=2 if is_light else 3)
        orders = self.deal(self.deck(dishes, is_light), sizes, opening)
        goal = GOALS[(self.number + sub_level - 2) % len(GOALS)]
        name = f"{self.number}-{sub_level}"
        return (f"{name:<5} {goal:<6} {1:>4}  {' '.join(extras):<14} | "
                + " ".join("+".join(map(str, order)) for order in orders))


def draft(restaurant, seed):
    dishes = sorted((dish for kind in restaurant.menu.values() for dish in kind),
                    key=lambda dish: dish.code)
    legend = ", ".join(f"{dish.code}={dish.name}" for dish in dishes)
    lines = wrap(f"{restaurant.name}: {legend}", 100, initial_indent="# ", subsequent_indent="# ")
    for number in restaurant.levels:
        level = Level(restaurant, number, seed)
        lines += ["", *filter(None, [level.heading()]), *map(level.line, SUB_LEVELS)]
    return "\n".join(lines) + "\n"


def existing_folder(text):
    if not Path(text).is_dir():
        raise argparse.ArgumentTypeError(f"{text} is no folder")
    return Path(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=existing_folder, help="where the restaurants' files go")
    parser.add_argument("seed", nargs="?", default="1", help="any word; one word, one draft")
    options = parser.parse_args()
    for restaurant in RESTAURANTS:
        (options.folder / f"{restaurant.file}.txt").write_text(draft(restaurant, options.seed))


if __name__ == "__main__":
    main()
