#!/usr/bin/env python3
"""The rule floors' two promises, checked on the sources.

calls: the rule floors (core/ up to computer/) reach the screen, the speakers and the players only
       through the show/ask seam (core/show.h): no platform call for input, drawing, pictures,
       sprites, sound or message boxes. Files, clock, dice, looks and the log are fine.
state: a state field is written only by the folder its header in core/state/ names as owner, or
       by a floor above it. core/state_core.h is core's: every folder may write it.

Every violation prints as "file:line: ...". tests/layers_known.txt lists the violations that are
still being removed, one "file:field" or "file:platform::call" per line; a listed violation
passes, and a listed one that no longer occurs fails too, so the list can only shrink.

Writes found: = and compound assignments, ++ and --, the changing members (.fill(), .clear(),
.push_back(), ...), std::swap and the filling algorithms, and binding a non-const reference
(int& z = G.x, for (auto& z : G.x)), and handing G.x to one of the game's own functions that
takes that parameter as a non-const reference. Not found: writes through pointers, and
references handed to the standard library beyond the algorithms listed below.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FLOORS = ["platform", "core", "battlefield", "movement", "combat", "extras", "computer",
          "presentation", "ui", "net", "setup", "app"]
LEVEL = {f: i for i, f in enumerate(FLOORS)}
RULE_FLOORS = ["core", "battlefield", "movement", "combat", "extras", "computer"]
KNOWN = ROOT / "tests" / "layers_known.txt"

# --------------------------------------------------------------------------- platform calls
# The sections of platform/platform.h whose functions the rules must not call. Every function
# declared there counts, so a new one is forbidden at once.
FORBIDDEN_SECTIONS = {"screen", "colours and drawing", "pictures (numbered slots)",
                      "sprites (numbered slots)", "input", "sound (numbered slots)",
                      "message boxes"}
# Declared there, but they neither draw nor read a player's input: a colour and key names.
# The stop signal comes from the system, not from a player; the program ends at once on it.
HARMLESS = {"rgb", "key_name", "key_from_name", "stop_signal"}
# The seam's own base, the screen nobody watches: its pause lets Esc open the game menu, and the
# screens above inherit that pause, so it looks at the Esc key.
EXEMPT_CALLS = {("core/show.cpp", "key_looked_at")}

# --------------------------------------------------------------------------- state owners
# A header that does not name its owner in the words "Tables owned by the <folder> folder".
OWNER_FALLBACK = {
    "core/state_core.h": "core",         # the core's own tables
    "core/state/menu_state.h": "ui",     # command menu, key reader, game menu, settings, cheats
}
# The frame beat (count, fps, start, pacing) runs in every frame, drawn or not; the seam's base
# in core/show.cpp keeps it for every screen.
EXEMPT_WRITES = {("core/show.cpp", f) for f in
                 ("frame_zaehler", "frame_start", "frame_ende", "fps_text", "fps_zeit",
                  "delay_zaehler")}

SOURCES = ("*.cpp", "*.h")


def blank(text):
    """Comments and string and character literals turned into spaces; lines stay where they
    are."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def files(folders):
    for folder in folders:
        base = ROOT / folder
        for pattern in SOURCES:
            for p in sorted(base.rglob(pattern)):
                yield folder, p.relative_to(ROOT).as_posix(), p


# --------------------------------------------------------------------------- calls

def forbidden_calls():
    section = None
    names = set()
    for raw in (ROOT / "platform" / "platform.h").read_text().splitlines():
        m = re.match(r"// -{10,} (.+)$", raw)
        if m:
            section = m.group(1).strip()
            continue
        if section not in FORBIDDEN_SECTIONS:
            continue
        line = blank(raw)
        m = re.match(r"\s*(?:class|struct)\s+(\w+)\s*\{", line)
        if m and m.group(1) == "DrawingScope":  # the drawing pen's target is drawing itself
            names.add("DrawingScope")
            continue
        # A declaration at namespace level: type, name, parameter list.
        m = re.match(r"(?:[\w:<>,*& ]+?)\s[*&]?(\w+)\s*\(", line)
        if m and not raw.startswith(" ") and m.group(1) not in HARMLESS:
            names.add(m.group(1))
    return names


def check_calls():
    forbidden = forbidden_calls()
    found = []
    for floor, rel, path in files(RULE_FLOORS):
        text = blank(path.read_text())
        # platform::, tk::platform:: and any alias of the namespace.
        prefixes = ["platform"] + re.findall(r"namespace\s+(\w+)\s*=\s*(?:tk::)?platform\s*;",
                                             text)
        for m in re.finditer(r"\b(?:%s)::(\w+)" % "|".join(prefixes), text):
            name = m.group(1)
            if name in forbidden and (rel, name) not in EXEMPT_CALLS:
                found.append((rel, line_of(text, m.start()), "platform::" + name,
                              f"{floor}/ calls platform::{name}: input, drawing and sound go "
                              "through the show/ask seam (core/show.h)"))
        # using platform::name; brings a bare name in.
        for m in re.finditer(r"using\s+(?:tk::)?platform::(\w+)\s*;", text):
            if m.group(1) in forbidden:
                found.append((rel, line_of(text, m.start()), "platform::" + m.group(1),
                              f"{floor}/ takes in platform::{m.group(1)}"))
        for m in re.finditer(r"using\s+namespace\s+(?:tk::)?platform\s*;", text):
            found.append((rel, line_of(text, m.start()), "using namespace platform",
                          f"{floor}/ opens the whole platform namespace"))
    return found


# --------------------------------------------------------------------------- state

def collapse(body):
    """The top level of a struct body: every (...), {...}, [...] and <...> emptied."""
    out, depth = [], 0
    pairs = {"(": ")", "{": "}", "[": "]", "<": ">"}
    closing = set(pairs.values())
    for c in body:
        if c in pairs:
            if depth == 0:
                out.append(c)
            depth += 1
        elif c in closing and depth > 0:
            depth -= 1
            if depth == 0:
                out.append(c)
        elif depth == 0:
            out.append(c)
    return "".join(out)


def struct_fields(text):
    """(struct name, field names) of every struct ...State in a header."""
    for m in re.finditer(r"\bstruct\s+(\w+State)\s*(?::[^{]*)?\{", text):
        depth, i = 1, m.end()
        while depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        body = re.sub(r"\(\s*\*\s*(\w+)\s*\)", r" \1", text[m.end():i - 1])  # (*hook)(int)
        top = collapse(body)
        top = re.sub(r"\)\s*(?:const\s*)?(?:noexcept\s*)?\{\}", ");", top)  # member functions
        fields = []
        for statement in top.split(";"):
            statement = statement.strip()
            declares_function = "=" not in statement and statement.endswith(")")
            if not statement or declares_function or re.match(
                    r"(static|using|friend|template|public|private)\b", statement):
                continue
            for part in statement.split(","):
                part = re.sub(r"=.*$", "", part, flags=re.S)
                part = re.sub(r"(\{\}|\(\))\s*$", "", part.strip()).strip()
                name = re.search(r"(\w+)$", part)
                if name:
                    fields.append(name.group(1))
        yield m.group(1), fields


def owners():
    """field -> (owner folder, header)"""
    owner_of = {}
    headers = [ROOT / "core" / "state_core.h"] + sorted((ROOT / "core" / "state").glob("*.h"))
    for h in headers:
        rel = h.relative_to(ROOT).as_posix()
        text = h.read_text()
        structs = list(struct_fields(blank(text)))
        if not structs:
            continue
        m = re.search(r"Tables owned by the (\w+) folder", text)
        owner = m.group(1) if m else OWNER_FALLBACK.get(rel)
        if owner not in LEVEL:
            sys.exit(f"{rel}: names no owner folder (\"Tables owned by the <folder> folder\")")
        for _, fields in structs:
            for f in fields:
                if f in owner_of:
                    sys.exit(f"{rel}: field {f} also in {owner_of[f][1]}")
                owner_of[f] = (owner, rel)
    return owner_of


# Members that hand out an element to assign to: G.kampflog.back() = text.
ELEMENT_ACCESS = ("back", "front", "at")
CHANGING_MEMBERS = ("fill", "clear", "push_back", "emplace_back", "pop_back", "push_front",
                    "pop_front", "insert", "emplace", "erase", "assign", "swap", "resize",
                    "append", "reset", "replace")
ASSIGNMENT = re.compile(r"\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)|\s*(?:\+\+|--)")
# Algorithms that change their first argument (std::, std::ranges::); swap changes both.
CHANGING_ALGORITHMS = re.compile(
    r"\b(?:std::)?(?:ranges::)?(swap|fill|fill_n|iota|generate|sort|reverse|shuffle|rotate)\s*\(")


def access_end(text, i):
    """End of the chain of [index] and .member after G.field starting at i, and the member
    called at its end, if any."""
    called = None
    while i < len(text):
        if text[i] == "[":
            depth = 0
            while True:
                depth += {"[": 1, "]": -1}.get(text[i], 0)
                i += 1
                if depth == 0:
                    break
        elif m := re.match(r"\s*\.\s*(\w+)\s*\(", text[i:]):
            called = m.group(1)
            if called not in ELEMENT_ACCESS:
                return i + m.end(), called
            _, i = arguments(text, i + m.end())  # G.x.back() = ...: still the field
            called = None
        elif m := re.match(r"\s*\.\s*(\w+)", text[i:]):
            i += m.end()
        else:
            break
    return i, called


def writes(text, reference_parameters):
    """(position, field) of every write to G.field in a blanked source text.
    reference_parameters: function name -> positions of its non-const reference parameters."""
    for m in re.finditer(r"(?<![\w.>])G\s*\.\s*(\w+)", text):
        field = m.group(1)
        end, called = access_end(text, m.end())
        before = text[max(0, m.start() - 3):m.start()]
        if called is not None:
            if called in CHANGING_MEMBERS:
                yield m.start(), field
            continue
        if ASSIGNMENT.match(text, end) or before.rstrip().endswith(("++", "--")):
            yield m.start(), field
            continue
        # A writable reference bound to it: T& r = G.x..., for (T& r : G.x...).
        head = text[text.rfind("\n", 0, text.rfind("\n", 0, m.start())) + 1:m.start()]
        ref = re.search(r"(?:^|[(;{,])\s*((?:const\s+)?[\w:<>, ]+?)\s*&\s*\w+\s*[=:]\s*$", head)
        if ref and not ref.group(1).startswith("const") and "const " not in ref.group(1):
            yield m.start(), field
    for m in CHANGING_ALGORITHMS.finditer(text):
        args, _ = arguments(text, m.end())
        yield from handed_over(text, args if m.group(1) == "swap" else args[:1])
    # Handed to one of our own functions as a non-const reference parameter.
    for m in re.finditer(r"(?<!\w)(\w+)\s*\(", text):
        positions = reference_parameters.get(m.group(1))
        if positions:
            args, _ = arguments(text, m.end())
            yield from handed_over(text, [a for k, a in enumerate(args) if k in positions])


def handed_over(text, args):
    """(position, field) of the arguments that are a G.field access and nothing more."""
    for start, end in args:
        g = re.match(r"\s*G\s*\.\s*(\w+)", text[start:end])
        if g and not text[access_end(text, start + g.end())[0]:end].strip():
            yield start, g.group(1)


def arguments(text, i):
    """(start, end) of each argument of the call whose "(" ends just before i, and the index
    after its ")"."""
    depth, args, start = 1, [], i
    while depth and i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if (c == "," and depth == 1) or depth == 0:
            if text[start:i].strip():
                args.append((start, i))
            start = i + 1
        i += 1
    return args, i


def find_reference_parameters(texts):
    """name -> positions of its non-const lvalue reference parameters, over every function
    declared or defined in the sources (overloads merged)."""
    found = {}
    for text in texts:
        for m in re.finditer(r"\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?[{;]", text):
            params = re.sub(r"<[^<>]*>", "", m.group(2))  # commas inside template arguments
            params = re.sub(r"<[^<>]*>", "", params)
            for k, param in enumerate(params.split(",")):
                param = param.strip()
                if re.match(r"[\w:]+[\w:\s]*&\s*\w+(\s*=.*)?$", param, re.S) and \
                        not param.startswith("const") and "&&" not in param:
                    found.setdefault(m.group(1), set()).add(k)
    return found



def check_state():
    owner_of = owners()
    found = []
    sources = [(floor, rel, blank(path.read_text())) for floor, rel, path in files(FLOORS)
               if not (rel.startswith("core/state") or rel == "core/game_state.h")]
    reference_parameters = find_reference_parameters(
        text for floor, _, text in sources if floor != "platform")
    for floor, rel, text in sources:
        seen = set()
        for pos, field in writes(text, reference_parameters):
            line = line_of(text, pos)
            if field not in owner_of or (line, field) in seen:
                continue
            seen.add((line, field))
            owner, header = owner_of[field]
            if LEVEL[floor] < LEVEL[owner] and (rel, field) not in EXEMPT_WRITES:
                found.append((rel, line, field,
                              f"{floor}/ writes G.{field}, owned by {owner}/ ({header}), "
                              "a floor above"))
    return found


# --------------------------------------------------------------------------- known list

def known_entries(kind):
    entries = {}
    if not KNOWN.exists():
        return entries
    for number, raw in enumerate(KNOWN.read_text().splitlines(), 1):
        entry = raw.split("#", 1)[0].strip()
        if not entry:
            continue
        is_call = ":platform::" in entry or entry.endswith(":using namespace platform")
        if (kind == "calls") == is_call:
            entries[entry] = number
    return entries


def main():
    kind = sys.argv[1] if len(sys.argv) > 1 else ""
    if kind not in ("calls", "state"):
        sys.exit("usage: check_layers.py calls|state")
    found = check_calls() if kind == "calls" else check_state()
    known = known_entries(kind)
    bad = 0
    occurring = set()
    for rel, line, what, message in sorted(found):
        key = f"{rel}:{what}"
        occurring.add(key)
        if key not in known:
            print(f"{rel}:{line}: {message}")
            bad = 1
    for entry, number in sorted(known.items(), key=lambda e: e[1]):
        if entry not in occurring:
            print(f"tests/layers_known.txt:{number}: {entry} no longer occurs: take it off the "
                  "list")
            bad = 1
    if "-v" in sys.argv:  # every violation, listed or not
        for rel, line, what, message in sorted(found):
            print(f"  {rel}:{line}: {message}")
    return bad


if __name__ == "__main__":
    sys.exit(main())
