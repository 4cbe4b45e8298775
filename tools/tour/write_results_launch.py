#!/usr/bin/env python3
"""Writes tools/tour/13-results.txt, the tour's launch of the run results. Its runs need a player
who keeps going (a replay cannot react), so the script's run parts come from a loop: the player
jumps every JUMP_EVERY frames and relives with Return for a while, then stops reliving, falls and
gives up on the relive board. Edit this file and run it rather than the launch itself."""
import os

JUMP_EVERY = 36
HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = (
    """# flatmate-dash replay (docs/replay.md)
# The tour: the results of a returning player's runs — an endless run's new record (the count-up,
# the score panel, the coin panel, the final numbers, then the ranking it opens), a won level with
# three stars and the next level lost. In the runs the player jumps every %d frames and relives with
# Return; then it stops reliving, falls and gives up on the relive board.
# Written by tools/tour/write_results_launch.py: edit that and run it."""
    % JUMP_EVERY
)


class Script:
    def __init__(self):
        self.lines = []

    def at(self, frame, event):
        self.lines.append(f"{frame} {event}")

    def play(self, start, frames, relive_frames):
        """The jumping player from `start` for `frames` frames, reliving during the first
        `relive_frames`; returns the frame after it."""
        frame = start
        while frame < start + frames:
            self.at(frame, "key down Up")
            self.at(frame + 6, "key up Up")
            if frame < start + relive_frames:
                self.at(frame + JUMP_EVERY - 4, "key down Return")
                self.at(frame + JUMP_EVERY - 3, "key up Return")
            frame += JUMP_EVERY
        return frame

    def steps(self, start, steps):
        """(offset, event) pairs from `start`."""
        for offset, event in steps:
            self.at(start + offset, event)


def write(path=os.path.join(HERE, "13-results.txt")):
    s = Script()
    # An endless run and its new record, through the panels to the ranking.
    s.steps(
        0,
        [
            (10, "wait btn_mod_jinji"),
            (20, "tap btn_mod_jinji"),
            (21, "wait btn_start"),
            (30, "tap btn_start"),
            (31, "wait btn_jump 30"),
        ],
    )
    f = s.play(60, 1500, 1500)
    s.steps(
        f,
        [
            (0, "wait btn_close 120"),
            (10, "tap btn_close"),
            (11, "wait ButtonBack 30"),
            (40, "screenshot 50-results-endless-counting.png"),
            (41, "wait btn_fenshu 30"),
            (80, "screenshot 51-results-endless-score-panel.png"),
            (90, "tap btn_fenshu"),
            (91, "wait btn_jinbi 30"),
            (130, "screenshot 52-results-endless-coin-panel.png"),
            (140, "tap btn_jinbi"),
            (141, "wait ResultBtnJiXu 30"),
            (200, "screenshot 53-results-endless-new-record.png"),
            (210, "tap ButtonBack"),
            (211, "wait btn_show 30"),
            (260, "screenshot 54-results-ranking.png"),
            (270, "tap btn_show"),
            (290, "tap btn_close"),
            # Level 5 (13-results.save.json opens it), won with three stars.
            (291, "wait btn_return 30"),
            (300, "tap btn_return"),
            (301, "wait btn_mod_chuangguan 30"),
            (310, "tap btn_mod_chuangguan"),
            (311, "wait btn_level_5 30"),
            (320, "tap btn_level_5"),
            (321, "wait btn_start 30"),
            (330, "tap btn_start"),
            (331, "wait btn_jump 30"),
        ],
    )
    f = s.play(f + 360, 4300, 4300)
    s.steps(
        f,
        [
            (0, "wait btn_fenshu 60"),
            (40, "screenshot 55-results-won-score-panel.png"),
            (50, "tap btn_fenshu"),
            (51, "wait btn_jinbi 30"),
            (60, "tap btn_jinbi"),
            (61, "wait SuccessBtnJiXu 30"),
            (120, "screenshot 56-results-won-three-stars.png"),
            # Level 6, lost: the runner idles into a gap and the player gives up.
            (130, "tap SuccessBtnJiXu"),
            (131, "wait btn_close 120"),
            (140, "tap btn_close"),
            (141, "wait FailBtnAgain 30"),
            (200, "screenshot 57-results-lost.png"),
            (210, "quit"),
        ],
    )
    with open(path, "w", encoding="utf-8") as out:
        out.write(HEADER + "\n" + "\n".join(s.lines) + "\n")


if __name__ == "__main__":
    write()
