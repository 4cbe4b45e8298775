"""Parametric SVG templates: `{expression}` fields evaluated per frame, `{{` and `}}` for braces."""
import ast
import math
import random

from errors import BakeError


def _clamp(x, lo, hi):
    return max(lo, min(hi, x))


def _ease(t):
    t = _clamp(t, 0.0, 1.0)
    return t * t * (3 - 2 * t)


_DRAWS = {}  # seed -> (its generator, the numbers drawn so far)


def rand(seed, k):
    """The k-th number (from 0) of the pseudo-random sequence of `seed`, in [0, 1). The same on
    every bake, so a flickering effect (a bolt that jumps each frame) stays a pure function of its
    frame number."""
    if seed != int(seed) or k != int(k) or not 0 <= k < 100000:
        raise ValueError(f"rand({seed}, {k}) needs a whole seed and a whole k in 0 … 99999")
    if int(seed) not in _DRAWS:
        _DRAWS[int(seed)] = (random.Random(int(seed)), [])
    generator, numbers = _DRAWS[int(seed)]
    while len(numbers) <= k:
        numbers.append(generator.random())
    return numbers[int(k)]


FUNCTIONS = {
    **{
        name: getattr(math, name)
        for name in (
            "sin",
            "cos",
            "tan",
            "asin",
            "acos",
            "atan",
            "atan2",
            "sqrt",
            "exp",
            "log",
            "pow",
            "floor",
            "ceil",
            "fabs",
        )
    },
    "abs": abs,
    "min": min,
    "max": max,
    "round": round,
    "lerp": lambda a, b, t: a + (b - a) * t,
    "clamp": _clamp,
    "pingpong": lambda t: 1 - abs(1 - 2 * (t % 1.0)),
    "ease": _ease,
    "rand": rand,
}
CONSTANTS = {"pi": math.pi, "tau": math.tau, "e": math.e}

_ALLOWED = (
    ast.Expression,
    ast.BinOp,
    ast.UnaryOp,
    ast.BoolOp,
    ast.Compare,
    ast.IfExp,
    ast.Call,
    ast.Name,
    ast.Load,
    ast.Constant,
    ast.operator,
    ast.unaryop,
    ast.boolop,
    ast.cmpop,
)


def split_fields(text, label):
    """Splits a template into ('text', s) and ('expr', s) pieces."""
    pieces, literal, i = [], [], 0
    while i < len(text):
        two = text[i : i + 2]
        if two in ("{{", "}}"):
            literal.append(two[0])
            i += 2
        elif text[i] == "{":
            end = text.find("}", i + 1)
            if end < 0:
                raise BakeError(label, f"unclosed '{{' at offset {i}")
            pieces += [("text", "".join(literal)), ("expr", text[i + 1 : end].strip())]
            literal, i = [], end + 1
        elif text[i] == "}":
            raise BakeError(label, f"single '}}' at offset {i} (write '}}}}' for a brace)")
        else:
            literal.append(text[i])
            i += 1
    pieces.append(("text", "".join(literal)))
    return pieces


def compile_expression(source, label):
    """Compiles one field, refusing anything but arithmetic, comparisons and known calls."""
    try:
        tree = ast.parse(source, mode="eval")
    except SyntaxError as e:
        raise BakeError(label, f"bad expression {{{source}}}: {e.msg}") from None
    for node in ast.walk(tree):
        if not isinstance(node, _ALLOWED):
            raise BakeError(label, f"{{{source}}}: {type(node).__name__} is not allowed")
        if isinstance(node, ast.Call) and not (
            isinstance(node.func, ast.Name) and node.func.id in FUNCTIONS
        ):
            raise BakeError(label, f"{{{source}}}: only the template functions may be called")
    return compile(tree, label, "eval")


def format_value(value):
    """Numbers with at most three decimals and no trailing zeros; anything else as text."""
    if isinstance(value, bool):
        return str(int(value))
    if isinstance(value, (int, float)):
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


class Template:
    def __init__(self, text, label):
        self.label = label
        self.pieces = [
            (kind, compile_expression(s, label) if kind == "expr" else s, s)
            for kind, s in split_fields(text, label)
        ]

    def render(self, variables):
        scope = {"__builtins__": {}, **FUNCTIONS, **CONSTANTS, **variables}
        out = []
        for kind, code, source in self.pieces:
            if kind == "text":
                out.append(code)
                continue
            try:
                out.append(format_value(eval(code, scope)))  # noqa: S307 (checked above)
            except Exception as e:  # any evaluation error is the template author's
                raise BakeError(self.label, f"{{{source}}}: {type(e).__name__}: {e}") from None
        return "".join(out)
