#!/usr/bin/env python3
"""Turns Adobe's metrics of the 35 standard PostScript fonts into the library's tables, on standard output.

The AFM files are in Debian's texlive-fonts-recommended, which need not be installed:

    apt-get download texlive-fonts-recommended
    tools/generate_afm_tables.py texlive-fonts-recommended_*.deb > graphics/ui/gui/text/afm_tables.cpp
"""

import argparse
import dataclasses
import io
import re
import string
import subprocess
import tarfile
import textwrap

AFM_FOLDER = "./usr/share/texlive/texmf-dist/fonts/afm/adobe"

# Each family's folder and its files: regular, bold, slanted, bold slanted. The order gives the metric indices.
FAMILIES = [
    ("avantgar", ["pagk8a", "pagd8a", "pagko8a", "pagdo8a"]),
    ("bookman", ["pbkl8a", "pbkd8a", "pbkli8a", "pbkdi8a"]),
    ("courier", ["pcrr8a", "pcrb8a", "pcrro8a", "pcrbo8a"]),
    ("helvetic", ["phvr8a", "phvb8a", "phvro8a", "phvbo8a"]),
    ("helvetic", ["phvr8an", "phvb8an", "phvro8an", "phvbo8an"]),
    ("ncntrsbk", ["pncr8a", "pncb8a", "pncri8a", "pncbi8a"]),
    ("palatino", ["pplr8a", "pplb8a", "pplri8a", "pplbi8a"]),
    ("symbol", ["psyr"] * 4),
    ("times", ["ptmr8a", "ptmb8a", "ptmri8a", "ptmbi8a"]),
    ("zapfchan", ["pzcmi8a"] * 4),
    ("zapfding", ["pzdr"] * 4),
]

# PostScript's ISOLatin1Encoding, with the Windows punctuation in 128 to 159. "-" marks a code without a glyph.
LATIN1 = f"""
    {"- " * 32}
    space exclam quotedbl numbersign dollar percent ampersand quoteright
    parenleft parenright asterisk plus comma minus period slash
    zero one two three four five six seven eight nine colon semicolon less equal greater question
    at {" ".join(string.ascii_uppercase)} bracketleft backslash bracketright asciicircum underscore
    quoteleft {" ".join(string.ascii_lowercase)} braceleft bar braceright asciitilde -
    - - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl
    circumflex perthousand Scaron guilsinglleft OE - - -
    - quoteleft quoteright quotedblleft quotedblright bullet endash emdash
    tilde trademark scaron guilsinglright oe - - Ydieresis
    space exclamdown cent sterling currency yen brokenbar section
    dieresis copyright ordfeminine guillemotleft logicalnot hyphen registered macron
    degree plusminus twosuperior threesuperior acute mu paragraph periodcentered
    cedilla onesuperior ordmasculine guillemotright onequarter onehalf threequarters questiondown
    Agrave Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla
    Egrave Eacute Ecircumflex Edieresis Igrave Iacute Icircumflex Idieresis
    Eth Ntilde Ograve Oacute Ocircumflex Otilde Odieresis multiply
    Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn germandbls
    agrave aacute acircumflex atilde adieresis aring ae ccedilla
    egrave eacute ecircumflex edieresis igrave iacute icircumflex idieresis
    eth ntilde ograve oacute ocircumflex otilde odieresis divide
    oslash ugrave uacute ucircumflex udieresis yacute thorn ydieresis
""".split()
assert len(LATIN1) == 256

NO_GLYPH_WIDTH = 1000
LINE_LENGTH = 120


@dataclasses.dataclass
class Font:
    header: dict  # FontName, Version, Notice, ...
    widths: dict  # glyph name -> width
    own_encoding: list  # code -> glyph name
    kerning: dict  # (glyph name, glyph name) -> adjustment

    @property
    def name(self):
        return self.header["FontName"]

    @property
    def latin1_encoding(self):
        return self.own_encoding if self.header["EncodingScheme"] == "FontSpecific" else LATIN1


def parse_afm(text):
    glyphs = re.findall(r"^C (-?\d+) ; WX (\d+) ; N (\w+) ;", text, re.MULTILINE)
    pairs = re.findall(r"^KPX (\w+) (\w+) (-?\d+)$", text, re.MULTILINE)
    header = dict(re.findall(r"^(\w+) (.*)$", text, re.MULTILINE))
    if len(glyphs) != int(header["StartCharMetrics"]) or len(pairs) != int(header.get("StartKernPairs", 0)):
        raise ValueError(f"{header['FontName']}: not every glyph and kerning pair could be read")
    encoded = {int(code): name for code, _, name in glyphs}
    return Font(header=header,
                widths={name: int(width) for _, width, name in glyphs},
                own_encoding=[encoded.get(code, "-") for code in range(256)],
                kerning={(first, second): int(value) for first, second, value in pairs})


def read_families(package):
    archive = subprocess.check_output(["dpkg-deb", "--fsys-tarfile", package])
    with tarfile.open(fileobj=io.BytesIO(archive)) as files:
        return [[parse_afm(files.extractfile(f"{AFM_FOLDER}/{folder}/{file}.afm").read().decode("ascii"))
                 for file in styles] for folder, styles in FAMILIES]


def fill(items, indent="    "):
    """The items with commas between them, as many to a line as fit."""
    lines = [indent]
    for item in items:
        if len(f"{lines[-1]}{item},") > LINE_LENGTH:
            lines.append(indent)
        lines[-1] += f"{item}, "
    return "\n".join(line.rstrip() for line in lines)


def width_rows(font, encoding):
    widths = [NO_GLYPH_WIDTH if glyph == "-" else font.widths[glyph] for glyph in encoding]
    return "\n".join("   " + "".join(f"{width:5}," for width in widths[row:row + 16]) for row in range(0, 256, 16))


def kerning_rows(font):
    def codes(glyph):
        return [code for code, name in enumerate(font.latin1_encoding) if name == glyph]

    def literal(code):
        return f"'{chr(code)}'" if 32 <= code < 127 and chr(code) not in "'\\" else str(code)

    pairs = sorted((a, b, value) for (first, second), value in font.kerning.items() if value != 0
                   for a in codes(first) for b in codes(second))
    return fill(f"{{{literal(a)},{literal(b)},{value}}}" for a, b, value in pairs)


class Constants:
    """The definitions so far. Fonts with equal data, such as a face and its oblique, share one."""

    def __init__(self):
        self.names = {("KernTable", ""): "kNoKerning"}
        self.definitions = ["constexpr KernTable kNoKerning{};"]

    def address(self, type_name, font, suffix, rows):
        if (type_name, rows) not in self.names:
            name = self.names[type_name, rows] = f"k{font.name.replace('-', '')}{suffix}"
            self.definitions.append(f"constexpr {type_name} {name}{{\n{rows}\n}};")
        return f"&{self.names[type_name, rows]}"


def notices(families):
    """Each of Adobe's notices, below the fonts and versions that carry it."""
    fonts_by_notice = {}
    for font in {font.name: font for family in families for font in family}.values():
        fonts_by_notice.setdefault(font.header["Notice"], []).append(f"{font.name} {font.header['Version']}")
    return "\n//\n".join(
        textwrap.fill(", ".join(fonts) + ":", LINE_LENGTH, initial_indent="// ", subsequent_indent="// ",
                      break_on_hyphens=False) + "\n" +
        textwrap.fill(notice, LINE_LENGTH, initial_indent="//   ", subsequent_indent="//   ")
        for notice, fonts in fonts_by_notice.items())


def source(families, version):
    constants = Constants()

    def table(entry, indent):
        return "\n".join(fill((entry(font) for font in family), indent) for family in families)

    names = "\n".join("    {" + ", ".join(f'"{font.name}"' for font in family) + "}," for family in families)
    standard = table(lambda font: constants.address("WidthTable", font, "Widths", width_rows(font, font.own_encoding)),
                     " " * 8)
    latin1 = table(
        lambda font: constants.address("WidthTable", font, "Latin1Widths", width_rows(font, font.latin1_encoding)),
        " " * 8)
    kerning = table(lambda font: constants.address("KernTable", font, "Kerning", kerning_rows(font)), " " * 4)
    definitions = "\n\n".join(constants.definitions)
    return f"""\
// Generated by `tools/generate_afm_tables.py texlive-fonts-recommended_{version}_all.deb`. Do not edit.
//
// The numbers are those of Adobe's AFM files, rearranged by character code. The files carry these notices.
//
{notices(families)}

#include "gui/text/afm_tables.hpp"

// clang-format off
namespace gui_objects::afm {{
namespace {{

{definitions}

}}  // namespace

constexpr std::string_view afmFontNameTable[kFamilyCount][kStyleCount] = {{
{names}
}};

constexpr const WidthTable* afmWidthTables[kEncodingCount][kIndexCount] = {{
    {{
{standard}
    }},
    {{
{latin1}
    }},
}};

constexpr const KernTable* afmKernPairFunctions[kIndexCount] = {{
{kerning}
}};

}}  // namespace gui_objects::afm"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("package", help="the .deb file of texlive-fonts-recommended")
    package = parser.parse_args().package
    version = subprocess.check_output(["dpkg-deb", "--field", package, "Version"], text=True).strip()
    print(source(read_families(package), version))


if __name__ == "__main__":
    main()
