import os
import unittest

import numpy as np

import support
import recipe
import sound
import synth
from errors import BakeError


def _render(text):
    return synth.render(recipe.parse_recipe(text, "music/x.ogg.sound"), "music/x.ogg.sound")


class RecipeTest(unittest.TestCase):
    def test_note_names(self):
        for token, hz in {"A4": 440.0, "A5": 880.0, "C4": 261.626, "C#4": 277.183, "Bb3": 233.082,
                          "330": 330.0}.items():
            with self.subTest(token=token):
                self.assertAlmostEqual(recipe.note_frequency(token), hz, places=2)
        for token in ("H4", "A", "-5", "C#"):
            self.assertIsNone(recipe.note_frequency(token))

    def test_notes_follow_the_grid(self):
        parsed = recipe.parse_recipe("tempo 120\nvoice v sine\n"
                                     "notes v 1/2 x2: C4 - . E4 | G4\n", "x.sound")
        # Half-beat steps at 0.5 s per beat; '-' holds, '.' rests, '|' is only a bar line; x2 repeats.
        timeline = [(round(s.start, 3), round(s.duration, 3)) for s in parsed.sounds]
        self.assertEqual(timeline, [(0, 0.5), (0.75, 0.25), (1.0, 0.25),
                                    (1.25, 0.5), (2.0, 0.25), (2.25, 0.25)])

    def test_bars_set_the_length(self):
        parsed = recipe.parse_recipe("tempo 90\nbeats 3\nbars 4\nloop yes\ntone sine A4 at 0 for 1\n", "x")
        self.assertAlmostEqual(parsed.length, 4 * 3 * 60 / 90)

    def test_errors_name_the_file_and_line(self):
        cases = {
            "tone sine A4 at 0 for 1\nwobble 3\n": "line 2: unknown statement 'wobble'",
            "tone sine H9 at 0 for 1\n": "line 1: 'H9' is neither a note name nor a frequency",
            "tone sine A4 at 0 for 0\n": "line 1: 'for' must be longer than 0",
            "tone sine A4 at 0 for 1 vol\n": "line 1: option 'vol' needs 1 value",
            "tone sine A4 at 0 for 1 shimmer 2\n": "line 1: unknown option 'shimmer'",
            "tempo 100\nvoice v sine\nnotes v 1: - C4\n": "line 3: '-' holds a note",
            "voice v sine\nnotes v 1: C4\n": "line 2: 'notes' needs a 'tempo'",
            "tone sine A4 at 0 for 1\nloop yes\n": "needs 'bars'",
            "tone sine A4 at 0 for 1\necho 0.2 1\n": "line 2: echo feedback must be below 1",
            "# nothing\n": "no tone, noise or notes",
            "rms 3\ntone sine A4 at 0 for 1\n": "line 1: rms must be below 0 dB",
        }
        for text, reason in cases.items():
            with self.subTest(text=text), self.assertRaisesRegex(BakeError, reason) as caught:
                recipe.parse_recipe(text, "assets/music/x.ogg.sound")
            self.assertEqual(caught.exception.path, "assets/music/x.ogg.sound")


class SynthTest(unittest.TestCase):
    def test_peak_and_silent_edges_of_an_effect(self):
        samples = _render("peak -6\ntone square 200>800 at 0 for 0.2 release 0\n")
        self.assertAlmostEqual(np.max(np.abs(samples)), 10 ** (-6 / 20), places=4)
        self.assertEqual((samples[0], samples[-1]), (0.0, 0.0))

    def test_loop_end_flows_into_its_start(self):
        # A chord held across the loop point and a note ringing past the end: on a circle the jump
        # from the last sample to the first is no bigger than the steps inside the track.
        samples = _render("tempo 120\nbars 1\nloop yes\necho 0.3 0.5\nvoice pad triangle attack 0.01 release 0.01\n"
                          "notes pad 1 at 3: C3 - -\nnotes pad 1/2 at 3.5: G3 - - -\n")
        inner = np.max(np.abs(np.diff(samples)))
        self.assertLessEqual(abs(samples[0] - samples[-1]), inner)
        self.assertGreater(np.max(np.abs(samples[:2000])), 0.1)  # the tail wrapped to the start

    def test_bright_waves_keep_their_energy_on_the_harmonics(self):
        # Naive square and saw jumps fold energy back between the harmonics of a high note (an
        # audible whistle); the band-limited ones keep it on the harmonics of 3 kHz.
        hz = np.fft.rfftfreq(20000, 1 / synth.RATE)
        harmonic = np.any([np.abs(hz - 3000 * k) < 40 for k in range(1, 8)], axis=0)
        for wave in ("square", "saw"):
            with self.subTest(wave=wave):
                samples = _render(f"tone {wave} 3000 at 0 for 0.5 attack 0 release 0\n")
                spectrum = np.abs(np.fft.rfft(samples[1000:21000] * np.hanning(20000)))
                self.assertLess(spectrum[~harmonic].sum() / spectrum[harmonic].sum(), 0.1)

    def test_loudness_is_reached_under_the_ceiling(self):
        # A spiky chord pushed loud: the limiter holds every sample a decibel under the peak (room
        # for the encoder) while the loudness lands on its target.
        chord = ("tone square C4 at 0 for 0.6 duty 0.3\ntone saw G4 at 0.1 for 0.4\n"
                 "noise white at 0.2 for 0.05 vol 1\n")
        loop = "tempo 120\nbars 1\nloop yes\nvoice v square duty 0.2\nnotes v 1/2: C4 E4 G4 C5 . G4 E4 .\n"
        cases = [("level -6\n" + chord, synth.loudest_window_rms, -6.0),
                 ("level -14\npeak -3\n" + chord, synth.loudest_window_rms, -14.0),
                 ("rms -19\n" + loop, lambda m: np.sqrt(np.mean(m * m)), -19.0)]
        for text, measure, target in cases:
            with self.subTest(text=text.splitlines()[0]):
                samples = _render(text)
                ceiling = float(text.split("peak ")[1].split()[0]) if "peak " in text else -1.0
                self.assertLessEqual(20 * np.log10(np.max(np.abs(samples))), ceiling - 1.0 + 1e-6)
                self.assertAlmostEqual(20 * np.log10(measure(samples)), target, delta=0.5)

    def test_no_offset_from_uneven_waves(self):
        for text in ("tone square A3 at 0 for 0.5 duty 0.2\n", "tone square 80 at 0 for 0.3 duty 0.7\n",
                     "tempo 120\nbars 1\nloop yes\nvoice v square duty 0.3\nnotes v 1: C4 . C4 .\n"):
            with self.subTest(text=text):
                samples = _render(text)
                self.assertLess(abs(np.mean(samples)), 1e-3 * np.max(np.abs(samples)))

    def test_soft_instruments_ring_at_their_note(self):
        for wave in ("marimba", "bell", "pluck", "pad"):
            with self.subTest(wave=wave):
                samples = _render(f"tone {wave} A4 at 0 for 0.5 attack 0.002 release 0.05\n")
                spectrum = np.abs(np.fft.rfft(samples))
                hz = np.fft.rfftfreq(len(samples), 1 / synth.RATE)
                self.assertLess(abs(hz[np.argmax(spectrum)] - 440.0), 6.0)

    def test_same_recipe_same_samples(self):
        text = "noise pink at 0 for 0.1\nnoise brown at 0.05 for 0.1 lowpass 4000>200\n"
        self.assertTrue(np.array_equal(_render(text), _render(text)))

    def test_silence_is_an_error(self):
        with self.assertRaisesRegex(BakeError, "silence"):
            _render("tone sine A4 at 0 for 1 vol 0\n")


class EncodeTest(support.TreeCase):
    def test_writes_real_ogg_and_mp3_files(self):
        for name, magic in (("hit.ogg", (b"OggS",)), ("hit.mp3", (b"ID3", b"\xff\xfb", b"\xff\xf3"))):
            with self.subTest(name=name):
                source = self.write(f"assets/music/{name}.sound", "tone sine A4 at 0 for 0.2\n")
                out = os.path.join(self.out, "music", name)
                sound.bake_sound(source, f"assets/music/{name}.sound", out)
                self.assertTrue(support.read_bytes(out).startswith(magic))


if __name__ == "__main__":
    unittest.main()
