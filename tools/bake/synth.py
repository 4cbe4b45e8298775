"""A small synthesiser: renders a parsed sound recipe to mono samples in -1 … 1."""
import numpy as np

from errors import BakeError

RATE = 44100
_EDGE_FADE = 0.003  # seconds: one-shot sounds start and end at silence, never with a click


def _progress(count):
    return np.arange(count) / max(count - 1, 1)


def _frequency(sound, count):
    voice, (f0, f1) = sound.voice, sound.freq
    p = _progress(count)
    if voice.curve == "exp":
        freq = f0 * (f1 / f0) ** p
    else:
        freq = f0 + (f1 - f0) * p
    if voice.drop:
        freq = freq * 2 ** (-voice.drop * (1 - (1 - p) ** 3) / 12)
    rate, depth = voice.vibrato
    if rate and depth:
        freq = freq * 2 ** (depth * np.sin(2 * np.pi * rate * np.arange(count) / RATE) / 12)
    return freq


def _blep(t, dt):
    """PolyBLEP correction around a wave's jumps: keeps square and saw waves free of the aliasing
    whistle that naive jumps make at high pitches."""
    out = np.zeros_like(t)
    rising = t < dt
    x = t[rising] / dt[rising]
    out[rising] = 2 * x - x * x - 1
    falling = t > 1 - dt
    x = (t[falling] - 1) / dt[falling]
    out[falling] = x * x + 2 * x + 1
    return out


def _oscillator(sound, count):
    freq = _frequency(sound, count)
    phase = np.cumsum(freq) / RATE  # in cycles
    cycle = phase % 1.0
    dt = np.clip(freq / RATE, 1e-9, 0.5)
    wave = sound.voice.wave
    if wave == "sine":
        return np.sin(2 * np.pi * phase)
    if wave == "square":
        duty = sound.voice.duty
        naive = np.where(cycle < duty, 1.0, -1.0)
        return naive + _blep(cycle, dt) - _blep((cycle - duty) % 1.0, dt)
    if wave == "triangle":
        return 4 * np.abs(cycle - 0.5) - 1
    return 2 * cycle - 1 - _blep(cycle, dt)  # saw


def _noise(colour, count, rng):
    white = rng.uniform(-1, 1, count)
    if colour == "white" or count < 4:
        return white
    spectrum = np.fft.rfft(white)
    hz = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 20.0)
    spectrum /= np.sqrt(hz) if colour == "pink" else hz
    shaped = np.fft.irfft(spectrum, count)
    return shaped / (np.max(np.abs(shaped)) or 1.0)


def _envelope(voice, count):
    env = np.empty(count)
    attack = min(int(voice.attack * RATE), count)
    decay = min(int(voice.decay * RATE), count - attack)
    env[:attack] = np.linspace(0, 1, attack, endpoint=False)
    env[attack:attack + decay] = np.linspace(1, voice.sustain, decay)
    env[attack + decay:] = voice.sustain
    release = min(int(voice.release * RATE), count)
    if release:
        env[count - release:] *= np.linspace(1, 0, release)
    return env


def _filter(signal, voice):
    """Zero-phase two-pole responses applied in the frequency domain; a swept low-pass is applied
    block by block."""
    if voice.highpass:
        signal = _apply_response(signal, lambda r: r * r / (1 + r * r), voice.highpass)
    if voice.lowpass:
        start, end = voice.lowpass
        if start == end:
            signal = _apply_response(signal, lambda r: 1 / (1 + r * r), start)
        else:
            signal = _swept_lowpass(signal, start, end)
    return signal


def _apply_response(signal, response, cutoff):
    spectrum = np.fft.rfft(signal)
    ratio = np.fft.rfftfreq(len(signal), 1 / RATE) / cutoff
    return np.fft.irfft(spectrum * response(ratio), len(signal))


def _swept_lowpass(signal, start, end):
    out = np.empty_like(signal)
    state = 0.0
    cutoffs = start * (end / start) ** _progress(len(signal))
    coefficients = 1 - np.exp(-2 * np.pi * cutoffs / RATE)
    for i, (x, a) in enumerate(zip(signal, coefficients)):
        state += a * (x - state)
        out[i] = state
    return out


def render_sound(sound, rng):
    count = max(int(round(sound.duration * RATE)), 1)
    if sound.voice.wave == "noise":
        signal = _noise(sound.voice.colour, count, rng)
    else:
        signal = _oscillator(sound, count)
    return _filter(signal, sound.voice) * _envelope(sound.voice, count) * sound.voice.vol


def _echo(mix, delay, feedback, circular):
    """Repeats of the mix, each `feedback` times quieter; a loop's repeats wrap to its start."""
    dry, out = mix, mix.copy()
    shift, gain = int(round(delay * RATE)), feedback
    k = 1
    while gain > 0.01 and (circular or k * shift < len(mix)):
        if circular:
            out += np.roll(dry, k * shift) * gain
        else:
            out[k * shift:] += dry[: len(mix) - k * shift] * gain
        gain *= feedback
        k += 1
    return out


def render(recipe, label):
    """The mixed, normalised samples of a recipe. A looping recipe is rendered on a circle: what
    rings past the end is added at the start, so the last sample flows into the first."""
    rng = np.random.default_rng(recipe.seed)
    end = max(s.start + s.duration for s in recipe.sounds)
    length = int(round((recipe.length or end) * RATE))
    mix = np.zeros(length)
    for sound in recipe.sounds:
        signal = render_sound(sound, rng)
        first = int(round(sound.start * RATE))
        if recipe.loop:
            np.add.at(mix, (first + np.arange(len(signal))) % length, signal)
        elif first < length:
            part = signal[: length - first]
            mix[first:first + len(part)] += part
    if recipe.echo:
        mix = _echo(mix, *recipe.echo, circular=recipe.loop)
    peak = np.max(np.abs(mix))
    if peak < 1e-6:
        raise BakeError(label, "the recipe renders silence")
    mix *= 10 ** (recipe.peak_db / 20) / peak
    if not recipe.loop:
        fade = min(int(_EDGE_FADE * RATE), length // 2)
        mix[:fade] *= np.linspace(0, 1, fade)
        mix[length - fade:] *= np.linspace(1, 0, fade)
    return mix
