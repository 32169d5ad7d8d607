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

# In the order of the enumerators of `Face`, each in its folder below `TFM_FOLDER`.
FONTS = {
    "cmr10": "cm",
    "cmbx10": "cm",
    "cmti10": "cm",
    "cmbxti10": "cm",
    "cmtt10": "cm",
    "cmss10": "cm",
    "cmssbx10": "cm",
    "cmssi10": "cm",
    "cmmi10": "cm",
    "cmmib10": "cm",
    "cmsy10": "cm",
    "cmbsy10": "cm",
    "cmex10": "cm",
    "msbm10": "amsfonts/symbols",
}

# The font whose delimiters are built of pieces beyond their largest size.
EXTENSION_FONT = "cmex10"

# A math font tells how far to shift an accent by a letter's kern with this character.
SKEW_CHARACTERS = {"cmmi10": 127, "cmmib10": 127, "cmsy10": 48, "cmbsy10": 48}

# The font, and the number there, of each field of `MathParameters`.
MATH_PARAMETERS = {
    "axisHeight": ("cmsy10", 22),
    "ruleThickness": ("cmex10", 8),
    "displayNumeratorRise": ("cmsy10", 8),
    "numeratorRise": ("cmsy10", 9),
    "barlessNumeratorRise": ("cmsy10", 10),
    "displayDenominatorDrop": ("cmsy10", 11),
    "denominatorDrop": ("cmsy10", 12),
    "displaySuperscriptRise": ("cmsy10", 13),
    "superscriptRise": ("cmsy10", 14),
    "crampedSuperscriptRise": ("cmsy10", 15),
    "loneSubscriptDrop": ("cmsy10", 16),
    "subscriptDrop": ("cmsy10", 17),
    "superscriptBelowTop": ("cmsy10", 18),
    "subscriptBelowBottom": ("cmsy10", 19),
    "upperLimitGap": ("cmex10", 9),
    "lowerLimitGap": ("cmex10", 10),
    "upperLimitRise": ("cmex10", 11),
    "lowerLimitDrop": ("cmex10", 12),
    "limitPadding": ("cmex10", 13),
    "displayFractionDelimiterSpan": ("cmsy10", 20),
    "fractionDelimiterSpan": ("cmsy10", 21),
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
            self.kern(code, SKEW_CHARACTERS.get(self.name)),
            remainder if italic_tag & 3 == HAS_LARGER else code,
            NO_PROGRAM if start == NO_PROGRAM else first_step + start,
        )

    def recipes(self):
        """The fields of `ExtensibleRecipe`, for each code that is built of pieces."""
        for code, (_, _, italic_tag, remainder) in enumerate(self.characters):
            if italic_tag & 3 == IS_EXTENSIBLE:
                yield (code, *self.extensibles[remainder])


def read_fonts(package):
    archive = subprocess.check_output(["dpkg-deb", "--fsys-tarfile", package])
    with tarfile.open(fileobj=io.BytesIO(archive)) as files:
        return {
            name: Font(name, files.extractfile(f"{TFM_FOLDER}/{folder}/{name}.tfm").read())
            for name, folder in FONTS.items()
        }


def rows(records, indent):
    text = " ".join("{" + ",".join(map(str, record)) + "}," for record in records)
    return textwrap.fill(text, 120, initial_indent=indent, subsequent_indent=indent)


def face_source(font, first_step):
    glyphs = rows((font.glyph(code, first_step) for code in range(128)), "    ")
    lengths = ", ".join(str(font.parameters[number]) for number in (SLANT, SPACE, X_HEIGHT, QUAD))
    return f'  {{"{font.name}", {lengths}, {{\n{glyphs}\n  }}}},'


def source(fonts, package):
    first_steps = itertools.accumulate((len(font.kern_program) for font in fonts.values()), initial=0)
    faces = "\n".join(face_source(font, first) for font, first in zip(fonts.values(), first_steps))
    steps = [step for font in fonts.values() for step in font.program_steps()]
    recipes = list(fonts[EXTENSION_FONT].recipes())
    parameters = "\n".join(
        f"  .{field} = {fonts[name].parameters[number]}," for field, (name, number) in MATH_PARAMETERS.items()
    )
    return f"""\
// Generated by `tools/generate_computer_modern.py {os.path.basename(package)}`. Do not edit.
//
// The numbers are those of the TFM files of Donald E. Knuth's Computer Modern fonts and of the American
// Mathematical Society's msbm10, unchanged.

#include "host/typeset/computer_modern.hpp"

namespace host::typeset {{

// clang-format off
constinit const FaceMetrics kFaces[{len(fonts)}] = {{
{faces}
}};

constinit const LigKernStep kLigKernSteps[{len(steps)}] = {{
{rows(steps, "  ")}
}};

constinit const ExtensibleRecipe kExtensibleRecipes[{len(recipes)}] = {{
{rows(recipes, "  ")}
}};

constinit const MathParameters kMath = {{
{parameters}
}};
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
