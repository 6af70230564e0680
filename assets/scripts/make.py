#!/usr/bin/env python3
"""Makes the pictures and sounds anew. The results are committed, so a build needs no Python."""

import avatars
import baccarat
import cards
import chips
import dominochrome
import emoji
import icons
import lettering
import posters
import scenery
import sounds
import threecard
import tiles

for module in (avatars, baccarat, cards, chips, dominochrome, emoji, icons, lettering, posters, scenery, sounds,
               threecard, tiles):
    module.make()
