#!/usr/bin/env python3
"""Turns the metrics of the TeX fonts that labels use into the embedded typesetter's tables, on standard output.

The TFM files are in Debian's texlive-base, which need not be installed. The version that the table names gives it
back byte for byte:

    apt-get download texlive-base=2022.20230122-3
    tools/generate_computer_modern.py texlive-base_*.deb > host/typeset/computer_modern.cpp
"""

import argparse
import io
import itertools
import os
import struct
import subprocess
import tarfile
import textwrap

TFM_FOLDER = "./usr/share/texlive/texmf-dist/fonts/tfm/public"

# For each enumerator of `Face`, in their order, the designs that set it at 10, 7 and 5 points, as LaTeX's standard
# font definitions choose them for a document of 10 points.
FACES = {
    "Roman": ("cmr10", "cmr7", "cmr5"),
    "Bold": ("cmbx10", "cmbx7", "cmbx5"),
    "Italic": ("cmti10", "cmti7", "cmti7"),
    "BoldItalic": ("cmbxti10", "cmbxti10", "cmbxti10"),
    "Typewriter": ("cmtt10", "cmtt8", "cmtt8"),
    "SansSerif": ("cmss10", "cmss8", "cmss8"),
    "BoldSansSerif": ("cmssbx10", "cmssbx10", "cmssbx10"),
    "SansSerifItalic": ("cmssi10", "cmssi8", "cmssi8"),
    "MathItalic": ("cmmi10", "cmmi7", "cmmi5"),
    "BoldMathItalic": ("cmmib10", "cmmib7", "cmmib5"),
    "Symbols": ("cmsy10", "cmsy7", "cmsy5"),
    "BoldSymbols": ("cmbsy10", "cmbsy7", "cmbsy5"),
    "Extension": ("cmex10", "cmex10", "cmex10"),
    "Blackboard": ("msbm10", "msbm7", "msbm5"),
}

# The sizes, in points, of the designs of each face in `FACES`: the columns of `kDesigns` and `kSymbolParameters`.
DESIGN_SIZES = (10, 7, 5)

# The folder below `TFM_FOLDER` of each font that is not in that of Computer Modern.
CM_FOLDER = "cm"
FOLDERS = {
    **dict.fromkeys(("cmmib7", "cmmib5", "cmbsy7", "cmbsy5"), "amsfonts/cmextra"),
    **dict.fromkeys(("msbm10", "msbm7", "msbm5"), "amsfonts/symbols"),
}

# The font whose delimiters are built of pieces beyond their largest size, and whose parameters space limits and rules.
EXTENSION_FONT = "cmex10"

# The faces whose fonts give the parameters of formulas at their sizes, in normal formulas and in bold ones.
SYMBOL_FACES = ("Symbols", "BoldSymbols")

# A math font tells how far to shift an accent by a letter's kern with this character.
SKEW_CHARACTERS = {"cmmi": 127, "cmmib": 127, "cmsy": 48, "cmbsy": 48}

# The number, in a symbol font, of each field of `SymbolParameters`.
SYMBOL_PARAMETERS = {
    "axisHeight": 22,
    "displayNumeratorRise": 8,
    "numeratorRise": 9,
    "barlessNumeratorRise": 10,
    "displayDenominatorDrop": 11,
    "denominatorDrop": 12,
    "displaySuperscriptRise": 13,
    "superscriptRise": 14,
    "crampedSuperscriptRise": 15,
    "loneSubscriptDrop": 16,
    "subscriptDrop": 17,
    "superscriptBelowTop": 18,
    "subscriptBelowBottom": 19,
    "displayFractionDelimiterSpan": 20,
    "fractionDelimiterSpan": 21,
}

# The number, in the extension font, of each field of `ExtensionParameters`.
EXTENSION_PARAMETERS = {
    "ruleThickness": 8,
    "upperLimitGap": 9,
    "lowerLimitGap": 10,
    "upperLimitRise": 11,
    "lowerLimitDrop": 12,
    "limitPadding": 13,
}

SLANT, SPACE, X_HEIGHT, QUAD = 1, 2, 5, 6
HAS_KERNS, HAS_LARGER, IS_EXTENSIBLE = 1, 2, 3

# In an instruction of a ligature and kern program: a skip from `LAST_STEP` on ends the program, and one beyond it
# is not carried out; as the first of a character's program, such an instruction names the step where the program
# really starts. A skip of `BOUNDARY` in the first or last instruction of all speaks of a boundary character.
# An operation from `KERN` on is a kern, and `REPLACES_BOTH` the one ligature that these fonts have.
LAST_STEP, BOUNDARY, KERN, REPLACES_BOTH = 128, 255, 128, 0
NO_PROGRAM = -1


class UnfitFont(Exception):
    """A TFM file that TeX would not load, or one that holds what the typesetter does not apply."""


class Font:
    """One TFM file. Lengths stay as the file has them, in 2^-20 of the font's size."""

    def __init__(self, name, data):
        self.name = name
        stream = io.BytesIO(data)
        _, header, first, last, *counts = struct.unpack(">12H", stream.read(24))
        if (first, last) != (0, 127):
            raise UnfitFont(f"{name} does not hold the codes 0 to 127")

        def records(count):
            return [tuple(stream.read(4)) for _ in range(count)]

        def lengths(count):
            return struct.unpack(f">{count}i", stream.read(4 * count))

        records(header)
        self.characters = records(128)
        self.widths, self.heights, self.depths, self.italics = map(lengths, counts[:4])
        self.kern_program, self.kerns = records(counts[4]), lengths(counts[5])
        self.extensibles = records(counts[6])
        self.parameters = dict(enumerate(lengths(counts[7]), start=1))
        self.check_program()

    def check_program(self):
        """Refuses a program that TeX would not load, because it leads outside the font's own steps or names a
        character or kern that the font lacks. Refuses as well what TFM files may hold but the typesetter does not
        apply, because these fonts have none of it."""
        program, name = self.kern_program, self.name

        def within(step, what):
            if step >= len(program):
                raise UnfitFont(f"{name}: {what} step {step}, but the font has {len(program)} steps")

        def exists(code, what):
            if code >= len(self.characters) or self.characters[code][0] == 0:
                raise UnfitFont(f"{name}: {what} {code}, which the font lacks")

        if program and BOUNDARY in (program[0][0], program[-1][0]):
            raise UnfitFont(f"{name} has a boundary character")
        for code, (_, _, italic_tag, remainder) in enumerate(self.characters):
            if italic_tag & 3 == HAS_KERNS:
                within(remainder, f"the program of code {code} starts at")
        for step, (skip, next_code, operation, operand) in enumerate(program):
            if skip > LAST_STEP:
                within(256 * operation + operand, f"step {step} jumps to")
                continue
            exists(next_code, f"step {step} names the next code")
            if operation >= KERN:
                index = 256 * (operation - KERN) + operand
                if index >= len(self.kerns):
                    raise UnfitFont(f"{name}: step {step} names kern {index}, but the font has {len(self.kerns)} kerns")
            elif operation == REPLACES_BOTH:
                exists(operand, f"step {step} makes the ligature")
            else:
                raise UnfitFont(f"{name} has a ligature that keeps a character or passes over one")
            if skip < LAST_STEP:
                within(step + skip + 1, f"step {step} leads on to")

    def program_start(self, code):
        """Where the ligature and kern program of `code` starts, or `NO_PROGRAM`."""
        _, _, italic_tag, remainder = self.characters[code]
        if italic_tag & 3 != HAS_KERNS:
            return NO_PROGRAM
        skip, _, operation, operand = self.kern_program[remainder]
        return 256 * operation + operand if skip > LAST_STEP else remainder

    def program_steps(self):
        """The fields of `LigKernStep`, for each instruction of the program; one that is not carried out has neither
        ligature nor kern."""
        for skip, code, operation, operand in self.kern_program:
            if skip > LAST_STEP:
                yield (skip, code, "{}", 0)
            elif operation >= KERN:
                yield (skip, code, "{}", self.kerns[256 * (operation - KERN) + operand])
            else:
                yield (skip, code, operand, 0)

    def kern(self, code, following):
        """The kern before the code `following`, by the first step of the program of `code` that names it."""
        step = self.program_start(code)
        while step != NO_PROGRAM:
            skip, next_code, operation, operand = self.kern_program[step]
            if next_code == following and skip <= LAST_STEP:
                return self.kerns[256 * (operation - KERN) + operand] if operation >= KERN else 0
            step = step + skip + 1 if skip < LAST_STEP else NO_PROGRAM
        return 0

    def glyph(self, code, first_step):
        """The fields of `GlyphMetrics`, with the program's steps counted from `first_step` in the table of all."""
        width, height_depth, italic_tag, remainder = self.characters[code]
        start = self.program_start(code)
        return (
            self.widths[width],
            self.heights[height_depth >> 4],
            self.depths[height_depth & 15],
            self.italics[italic_tag >> 2],
            self.kern(code, SKEW_CHARACTERS.get(family(self.name))),
            remainder if italic_tag & 3 == HAS_LARGER else code,
            NO_PROGRAM if start == NO_PROGRAM else first_step + start,
        )

    def recipes(self):
        """The fields of `ExtensibleRecipe`, for each code that is built of pieces."""
        for code, (_, _, italic_tag, remainder) in enumerate(self.characters):
            if italic_tag & 3 == IS_EXTENSIBLE:
                yield (code, *self.extensibles[remainder])


def family(name):
    """The name of a font without its design size."""
    return name.rstrip("0123456789")


def font_names():
    """Each font that a face takes at some size, in the order in which `FACES` first names it."""
    return list(dict.fromkeys(name for designs in FACES.values() for name in designs))


def tfm_path(name):
    return f"{TFM_FOLDER}/{FOLDERS.get(name, CM_FOLDER)}/{name}.tfm"


def read_fonts(package):
    archive = subprocess.check_output(["dpkg-deb", "--fsys-tarfile", package])
    with tarfile.open(fileobj=io.BytesIO(archive)) as files:
        return {name: Font(name, files.extractfile(tfm_path(name)).read()) for name in font_names()}


def rows(records, indent):
    text = " ".join("{" + ",".join(map(str, record)) + "}," for record in records)
    return textwrap.fill(text, 120, initial_indent=indent, subsequent_indent=indent)


def face_source(font, first_step):
    glyphs = rows((font.glyph(code, first_step) for code in range(128)), "    ")
    lengths = ", ".join(str(font.parameters[number]) for number in (SLANT, SPACE, X_HEIGHT, QUAD))
    return f'  {{"{font.name}", {lengths}, {{\n{glyphs}\n  }}}},'


def parameters_source(font, fields, indent):
    lines = "".join(f"{indent}  .{field} = {font.parameters[number]},\n" for field, number in fields.items())
    return f"{{  // {font.name}\n{lines}{indent}}}"


def source(fonts, package):
    first_steps = itertools.accumulate((len(font.kern_program) for font in fonts.values()), initial=0)
    metrics = "\n".join(face_source(font, first) for font, first in zip(fonts.values(), first_steps))
    indices = {name: index for index, name in enumerate(fonts)}
    designs = "\n".join(
        f"  {{{', '.join(str(indices[name]) for name in names)}}},  // {face}" for face, names in FACES.items()
    )
    steps = [step for font in fonts.values() for step in font.program_steps()]
    recipes = list(fonts[EXTENSION_FONT].recipes())
    symbols = "\n".join(
        "  {\n"
        + "\n".join(f"    {parameters_source(fonts[name], SYMBOL_PARAMETERS, '    ')}," for name in FACES[face])
        + "\n  },"
        for face in SYMBOL_FACES
    )
    extension = parameters_source(fonts[EXTENSION_FONT], EXTENSION_PARAMETERS, "")
    return f"""\
// Generated by `tools/generate_computer_modern.py {os.path.basename(package)}`. Do not edit.
//
// The numbers are those of the TFM files of Donald E. Knuth's Computer Modern fonts and of the American
// Mathematical Society's Computer Modern extras and msbm fonts, unchanged.

#include "host/typeset/computer_modern.hpp"

namespace host::typeset {{

// clang-format off
constinit const FontMetrics kFonts[{len(fonts)}] = {{
{metrics}
}};

constinit const std::uint8_t kDesigns[{len(FACES)}][{len(DESIGN_SIZES)}] = {{
{designs}
}};

constinit const LigKernStep kLigKernSteps[{len(steps)}] = {{
{rows(steps, "  ")}
}};

constinit const ExtensibleRecipe kExtensibleRecipes[{len(recipes)}] = {{
{rows(recipes, "  ")}
}};

constinit const SymbolParameters kSymbolParameters[{len(SYMBOL_FACES)}][{len(DESIGN_SIZES)}] = {{
{symbols}
}};

constinit const ExtensionParameters kExtensionParameters = {extension};
// clang-format on

}}  // namespace host::typeset"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("package", help="the .deb file of texlive-base")
    package = parser.parse_args().package
    try:
        fonts = read_fonts(package)
    except UnfitFont as error:
        parser.exit(1, f"{parser.prog}: {error}\n")
    print(source(fonts, package))


if __name__ == "__main__":
    main()
