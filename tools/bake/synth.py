"""A small synthesiser: renders a parsed sound recipe to mono samples in -1 … 1."""
import numpy as np

from errors import BakeError

RATE = 44100
_EDGE_FADE = 0.003  # seconds: one-shot sounds start and end at silence, never with a click
WINDOW = (
    0.05  # seconds: the window of an effect's loudness (its loudest stretch), as sox measures it
)
_DC_CUT = 20.0  # Hz: the mix loses everything below, so no file sits off zero
_ENCODER_HEADROOM_DB = 1.0  # the encoders overshoot the rendered peak by up to this much
_LIMIT_BLOCK = 128  # samples per gain step of the limiter

# Soft instruments built from a few sine partials: (frequency ratio, amplitude, seconds the partial
# takes to fade by 1/e, or None for one that lasts the whole note).
_PARTIALS = {
    "marimba": [(1.0, 1.0, None), (3.93, 0.35, 0.05), (9.1, 0.1, 0.015)],  # a wooden bar
    "bell": [(1.0, 1.0, None), (2.76, 0.45, 0.5), (5.4, 0.22, 0.2), (8.93, 0.1, 0.08)],
    "pluck": [(float(k), 1.0 / k, 0.5 / k) for k in range(1, 9)],  # high harmonics die first
    "pad": [(1.0, 1.0, None), (2.0, 0.22, None), (3.0, 0.08, None)],
}
_PAD_DETUNE_CENTS = (-7.0, 0.0, 7.0)  # three slightly detuned copies: a slow, soft chorus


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


def _partials(wave, phase, freq):
    """A sum of sine partials, scaled so its peak stays near 1; partials above the highest
    frequency a file can hold are left out."""
    seconds = np.arange(len(phase)) / RATE
    top = np.max(freq)
    detunes = _PAD_DETUNE_CENTS if wave == "pad" else (0.0,)
    out = np.zeros(len(phase))
    total = 0.0
    for cents in detunes:
        shifted = phase * 2 ** (cents / 1200)
        for ratio, amplitude, fade in _PARTIALS[wave]:
            if ratio * top >= 0.45 * RATE:
                continue
            partial = amplitude * np.sin(2 * np.pi * ratio * shifted)
            out += partial if fade is None else partial * np.exp(-seconds / fade)
            total += amplitude
    return out / total


def _oscillator(sound, count):
    freq = _frequency(sound, count)
    phase = np.cumsum(freq) / RATE  # in cycles
    cycle = phase % 1.0
    dt = np.clip(freq / RATE, 1e-9, 0.5)
    wave = sound.voice.wave
    if wave == "sine":
        return np.sin(2 * np.pi * phase)
    if wave in _PARTIALS:
        return _partials(wave, phase, freq)
    if wave == "square":
        duty = sound.voice.duty
        naive = np.where(cycle < duty, 1.0, -1.0)
        # Centred: an uneven duty would otherwise carry its mean (2 duty - 1) as an offset.
        return naive + _blep(cycle, dt) - _blep((cycle - duty) % 1.0, dt) - (2 * duty - 1)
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
    env[attack : attack + decay] = np.linspace(1, voice.sustain, decay)
    env[attack + decay :] = voice.sustain
    release = min(int(voice.release * RATE), count)
    if release:
        env[count - release :] *= np.linspace(1, 0, release)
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
            out[k * shift :] += dry[: len(mix) - k * shift] * gain
        gain *= feedback
        k += 1
    return out


def _remove_dc(mix, circular):
    """A zero-phase high-pass at a few tens of Hz; a one-shot is padded so nothing wraps round."""
    pad = 0 if circular else int(0.1 * RATE)
    padded = np.concatenate([np.zeros(pad), mix, np.zeros(pad)])
    filtered = _apply_response(padded, lambda r: r * r / (1 + r * r), _DC_CUT)
    return filtered[pad : pad + len(mix)]


def _fade_edges(mix):
    """A one-shot starts and ends at silence; what the fades and the cut high-pass leave of an
    offset is taken out with one slow bump that is zero at both ends (far below hearing)."""
    fade = min(int(_EDGE_FADE * RATE), len(mix) // 2)
    mix[:fade] *= np.linspace(0, 1, fade)
    mix[len(mix) - fade :] *= np.linspace(1, 0, fade)
    bump = np.hanning(len(mix))
    if bump.sum() > 0:
        mix -= np.mean(mix) * bump / np.mean(bump)
    return mix


def loudest_window_rms(samples):
    """The RMS of the loudest WINDOW of the samples (of all of them when shorter)."""
    width = int(WINDOW * RATE)
    if len(samples) <= width:
        return float(np.sqrt(np.mean(samples * samples)))
    energy = np.concatenate(([0.0], np.cumsum(samples * samples)))
    return float(np.sqrt(max(np.max(energy[width:] - energy[:-width]), 0.0) / width))


def _limit(mix, ceiling):
    """Lowers the gain around every peak above the ceiling; the gain ramps between blocks, and
    each block's gain is no higher than its neighbours' need, so no sample ends above it."""
    block = _LIMIT_BLOCK
    padded = np.concatenate([np.abs(mix), np.zeros((-len(mix)) % block)])
    need = np.minimum(1.0, ceiling / np.maximum(padded.reshape(-1, block).max(axis=1), 1e-12))
    edged = np.concatenate([need[:1], need[:1], need, need[-1:], need[-1:]])
    spread = np.min([edged[k : k + len(need)] for k in range(5)], axis=0)
    centres = np.arange(len(need)) * block + (block - 1) / 2
    return mix * np.interp(np.arange(len(mix)), centres, spread)


def _level(mix, recipe):
    """Scales the mix to the recipe's loudness (overall RMS for music, the loudest window for
    effects) or, without one, to its peak. A loudness is held under the peak by a limiter, with
    room left for the encoder; the scaling is repeated because limiting takes a little away."""
    if recipe.loudness is None:
        return mix * 10 ** (recipe.peak_db / 20) / np.max(np.abs(mix))
    kind, target_db = recipe.loudness
    measure = loudest_window_rms if kind == "level" else lambda m: float(np.sqrt(np.mean(m * m)))
    ceiling = 10 ** ((recipe.peak_db - _ENCODER_HEADROOM_DB) / 20)
    for _ in range(4):
        mix = _limit(mix * 10 ** (target_db / 20) / measure(mix), ceiling)
    return mix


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
            mix[first : first + len(part)] += part
    if recipe.echo:
        mix = _echo(mix, *recipe.echo, circular=recipe.loop)
    if np.max(np.abs(mix)) < 1e-6:
        raise BakeError(label, "the recipe renders silence")
    mix = _remove_dc(mix, recipe.loop)
    if not recipe.loop:
        mix = _fade_edges(mix)
    return _level(mix, recipe)
