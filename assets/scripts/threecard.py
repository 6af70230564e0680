"""Three Card Poker's own pieces: the three hands that win the bonus, fanned out on a gilded glow."""

import posters
from scenery import rays
from svg import GOLD_LIGHT, circle, glow, place, save

BONUS_HANDS = {"three_of_a_kind": "Ah As Ad", "straight_flush": "7h 8h 9h", "royal_flush": "Qs Ks As"}


def hand(codes):
    return place(circle(0, 10, 150, glow(GOLD_LIGHT, 0.55)), rays(150, GOLD_LIGHT, 0.5),
                 posters.fan(posters.card, codes, 16, y=20, reach=260))


def make():
    for name, codes in BONUS_HANDS.items():
        save(f"threecard/{name}", 360, 300, hand(codes))
