"""Sound recipes: the text format of `.ogg.sound` / `.mp3.sound` files (see docs/assets.md),
parsed into a list of timed sounds for the synthesiser."""
import re
from dataclasses import dataclass, field, replace
from fractions import Fraction

from errors import BakeError

WAVES = {"sine", "square", "triangle", "saw", "noise", "marimba", "bell", "pluck", "pad"}
NOISE_COLOURS = {"white", "pink", "brown"}
_NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


@dataclass(frozen=True)
class Voice:
    """How a sound is shaped: wave, envelope, pitch movement and filters."""

    wave: str = "sine"
    colour: str = "white"  # of noise
    vol: float = 0.5
    attack: float = 0.005
    decay: float = 0.0
    sustain: float = 1.0
    release: float = 0.02
    curve: str = "lin"  # shape of a sweep: lin or exp
    vibrato: tuple = (0.0, 0.0)  # rate in Hz, depth in semitones
    duty: float = 0.5
    drop: float = 0.0  # semitones the pitch falls over the sound
    lowpass: tuple = None  # (start Hz, end Hz)
    highpass: float = None


@dataclass(frozen=True)
class Sound:
    voice: Voice
    start: float  # seconds
    duration: float  # seconds
    freq: tuple = (440.0, 440.0)


@dataclass
class Recipe:
    sounds: list = field(default_factory=list)
    length: float = None
    loop: bool = False
    peak_db: float = -1.0
    loudness: tuple = None  # ("rms" or "level", dB): what the mix is scaled to instead of its peak
    seed: int = 1
    echo: tuple = None  # (delay in seconds, feedback 0 … 1)


def note_frequency(token):
    """Hz for "A4", "C#5", "Bb3" or a plain number; None for anything else."""
    match = _NOTE.match(token)
    if match:
        letter, accidental, octave = match.groups()
        semitone = _SEMITONES[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental]
        midi = 12 * (int(octave) + 1) + semitone
        return 440.0 * 2 ** ((midi - 69) / 12)
    try:
        value = float(token)
    except ValueError:
        return None
    return value if value > 0 else None


class _Parser:
    def __init__(self, label):
        self.label = label
        self.recipe = Recipe()
        self.voices = {}
        self.cursors = {}  # voice name -> next beat of its notes
        self.tempo = None
        self.beats = 4
        self.bars = None
        self.line = 0

    def fail(self, reason):
        raise BakeError(self.label, f"line {self.line}: {reason}")

    def number(self, token, what, minimum=None):
        try:
            value = float(Fraction(token)) if "/" in token else float(token)
        except (ValueError, ZeroDivisionError):
            self.fail(f"{what}: '{token}' is not a number")
        if minimum is not None and value < minimum:
            self.fail(f"{what} must be at least {minimum}, not {token}")
        return value

    def frequency(self, token):
        value = note_frequency(token)
        if value is None:
            self.fail(f"'{token}' is neither a note name nor a frequency")
        return value

    def options(self, voice, words):
        """Applies `key value…` options to a voice."""
        i = 0
        while i < len(words):
            key = words[i]
            args = words[i + 1 :]

            def take(count):
                if len(args) < count:
                    self.fail(f"option '{key}' needs {count} value(s)")
                return args[:count]

            if key in ("vol", "attack", "decay", "sustain", "release", "duty", "drop"):
                (value,) = take(1)
                voice = replace(voice, **{key: self.number(value, key, 0)})
                i += 2
            elif key == "curve":
                (value,) = take(1)
                if value not in ("lin", "exp"):
                    self.fail(f"curve must be lin or exp, not '{value}'")
                voice = replace(voice, curve=value)
                i += 2
            elif key == "vibrato":
                rate, depth = take(2)
                voice = replace(
                    voice,
                    vibrato=(
                        self.number(rate, "vibrato rate", 0),
                        self.number(depth, "vibrato depth", 0),
                    ),
                )
                i += 3
            elif key == "lowpass":
                (value,) = take(1)
                ends = value.split(">")
                if len(ends) > 2:
                    self.fail(f"lowpass '{value}' is not F or F>F2")
                hz = [self.number(v, "lowpass", 1) for v in ends]
                voice = replace(voice, lowpass=(hz[0], hz[-1]))
                i += 2
            elif key == "highpass":
                (value,) = take(1)
                voice = replace(voice, highpass=self.number(value, "highpass", 1))
                i += 2
            else:
                self.fail(f"unknown option '{key}'")
        return voice

    def timing(self, words):
        """Reads `at T for D` at the front of words; returns (start, duration, rest)."""
        if len(words) < 4 or words[0] != "at" or words[2] != "for":
            self.fail("expected 'at SECONDS for SECONDS'")
        start = self.number(words[1], "at", 0)
        duration = self.number(words[3], "for", 0)
        if duration <= 0:
            self.fail("'for' must be longer than 0")
        return start, duration, words[4:]

    def statement(self, words):
        head, args = words[0], words[1:]
        handler = getattr(self, "do_" + head, None)
        if handler is None:
            self.fail(f"unknown statement '{head}'")
        handler(args)

    def single(self, args, what):
        if len(args) != 1:
            self.fail(f"'{what}' takes one value")
        return args[0]

    def do_length(self, args):
        self.recipe.length = self.number(self.single(args, "length"), "length", 0.001)

    def do_tempo(self, args):
        self.tempo = self.number(self.single(args, "tempo"), "tempo", 1)

    def do_beats(self, args):
        self.beats = int(self.number(self.single(args, "beats"), "beats", 1))

    def do_bars(self, args):
        self.bars = self.number(self.single(args, "bars"), "bars", 1)

    def do_peak(self, args):
        self.recipe.peak_db = self.number(self.single(args, "peak"), "peak")
        if self.recipe.peak_db > 0:
            self.fail("peak must be 0 dB or less")

    def do_rms(self, args):
        self.loudness("rms", args)

    def do_level(self, args):
        self.loudness("level", args)

    def loudness(self, kind, args):
        value = self.number(self.single(args, kind), kind)
        if value >= 0:
            self.fail(f"{kind} must be below 0 dB")
        self.recipe.loudness = (kind, value)

    def do_seed(self, args):
        self.recipe.seed = int(self.number(self.single(args, "seed"), "seed", 0))

    def do_echo(self, args):
        if len(args) != 2:
            self.fail("expected 'echo SECONDS FEEDBACK'")
        delay = self.number(args[0], "echo delay", 0.001)
        feedback = self.number(args[1], "echo feedback", 0)
        if feedback >= 1:
            self.fail("echo feedback must be below 1")
        self.recipe.echo = (delay, feedback)

    def do_loop(self, args):
        value = self.single(args, "loop")
        if value not in ("yes", "no"):
            self.fail("loop is yes or no")
        self.recipe.loop = value == "yes"

    def do_tone(self, args):
        if len(args) < 2 or args[0] not in WAVES:
            self.fail(f"expected 'tone WAVE FREQ…' with WAVE one of {', '.join(sorted(WAVES))}")
        ends = args[1].split(">")
        if len(ends) > 2:
            self.fail(f"'{args[1]}' is not F or F>F2")
        freq = [self.frequency(e) for e in ends]
        start, duration, rest = self.timing(args[2:])
        voice = self.options(Voice(wave=args[0]), rest)
        self.recipe.sounds.append(Sound(voice, start, duration, (freq[0], freq[-1])))

    def do_noise(self, args):
        if not args or args[0] not in NOISE_COLOURS:
            self.fail(
                f"expected 'noise COLOUR…' with COLOUR one of {', '.join(sorted(NOISE_COLOURS))}"
            )
        start, duration, rest = self.timing(args[1:])
        voice = self.options(Voice(wave="noise", colour=args[0]), rest)
        self.recipe.sounds.append(Sound(voice, start, duration))

    def do_voice(self, args):
        if len(args) < 2:
            self.fail("expected 'voice NAME WAVE [options]'")
        name, wave = args[0], args[1]
        colour = "white"
        if wave in NOISE_COLOURS:
            wave, colour = "noise", wave
        if wave not in WAVES:
            self.fail(f"unknown wave '{wave}'")
        self.voices[name] = self.options(Voice(wave=wave, colour=colour), args[2:])
        self.cursors[name] = 0.0

    def do_notes(self, args):
        if self.tempo is None:
            self.fail("'notes' needs a 'tempo' first")
        text = " ".join(args)
        if ":" not in text:
            self.fail("expected 'notes VOICE STEP [xN] [at BEAT]: TOKENS'")
        head, tokens = text.split(":", 1)
        head = head.split()
        if len(head) < 2 or head[0] not in self.voices:
            self.fail(f"unknown voice '{head[0] if head else ''}'")
        name, step = head[0], self.number(head[1], "step", 0)
        if step <= 0:
            self.fail("step must be longer than 0")
        repeat, i = 1, 2
        while i < len(head):
            if head[i].startswith("x"):
                repeat = int(self.number(head[i][1:], "repeat", 1))
                i += 1
            elif head[i] == "at" and i + 1 < len(head):
                self.cursors[name] = self.number(head[i + 1], "at", 0)
                i += 2
            else:
                self.fail(f"unexpected '{head[i]}' before ':'")
        grid = [t for t in tokens.split() if t != "|"]
        for _ in range(repeat):
            self.place_notes(name, step, grid)

    def place_notes(self, name, step, grid):
        seconds_per_beat = 60.0 / self.tempo
        beat = self.cursors[name]
        current = None  # [start beat, steps, freq]
        notes = []
        for token in grid:
            if token == "-":
                if current is None:
                    self.fail("'-' holds a note, but no note is playing")
                current[1] += 1
                beat += step
                continue
            current = None
            if token != ".":
                current = [beat, 1, self.frequency(token)]
                notes.append(current)
            beat += step
        self.cursors[name] = beat
        for start, steps, freq in notes:
            self.recipe.sounds.append(
                Sound(
                    self.voices[name],
                    start * seconds_per_beat,
                    steps * step * seconds_per_beat,
                    (freq, freq),
                )
            )

    def finish(self):
        if self.bars is not None:
            if self.tempo is None:
                self.fail("'bars' needs a 'tempo'")
            self.recipe.length = self.bars * self.beats * 60.0 / self.tempo
        if not self.recipe.sounds:
            raise BakeError(self.label, "the recipe has no tone, noise or notes")
        if self.recipe.loop and self.recipe.length is None:
            raise BakeError(self.label, "a looping sound needs 'bars' (with 'tempo') or 'length'")
        return self.recipe


def parse_recipe(text, label):
    parser = _Parser(label)
    for number, line in enumerate(text.splitlines(), 1):
        parser.line = number
        words = line.split("#", 1)[0].split()
        if words:
            parser.statement(words)
    return parser.finish()
