"""How the generator of the Computer Modern table reads a font's ligature and kern program, and which it refuses."""

import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
GENERATOR = TOOLS / "generate_computer_modern.py"
sys.path.insert(0, str(TOOLS))

import generate_computer_modern as generator  # noqa: E402

A, B, C, D = 65, 66, 67, 68
KERN, LIGATURE, LAST = 128, 0, 128
KERNS = (-11, -22)


def tfm(program, starts=None, present=(A, B, C)):
    """A TFM file of the codes 0 to 127 where only `present` exist, each 1/2 em wide and without height or depth.
    `starts` gives where the program of a code begins (by default, that of A at step 0); `program` holds its steps as
    (skip, next, operation, remainder), and the kerns are `KERNS`."""
    starts = {A: 0} if starts is None else starts
    characters = [
        (int(code in present), 0, generator.HAS_KERNS if code in starts else 0, starts.get(code, 0))
        for code in range(128)
    ]
    header, widths, others = (0, 10 << 20), (0, 1 << 19), (0,)
    counts = (len(widths), 1, 1, 1, len(program), len(KERNS), 0, 0)
    words = 6 + len(header) + len(characters) + sum(counts)

    def lengths(values):
        return struct.pack(f">{len(values)}i", *values)

    def records(values):
        return bytes(byte for record in values for byte in record)

    return b"".join(
        [
            struct.pack(">12H", words, len(header), 0, 127, *counts),
            lengths(header),
            records(characters),
            lengths(widths) + lengths(others) * 3,
            records(program),
            lengths(KERNS),
        ]
    )


# A followed by B is kerned by the first kern; A followed by C becomes B.
SOUND = [(0, B, KERN, 0), (LAST, C, LIGATURE, B)]


def generate(data):
    """Runs the generator on a package in which every font that it reads is `data`."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder, "root")
        (root / "DEBIAN").mkdir(parents=True)
        (root / "DEBIAN/control").write_text(
            "Package: fonts\nVersion: 1\nArchitecture: all\nMaintainer: none <none@invalid>\nDescription: fonts\n"
        )
        for name in generator.font_names():
            path = root / generator.tfm_path(name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
        package = pathlib.Path(folder, "fonts.deb")
        subprocess.run(["dpkg-deb", "--root-owner-group", "--build", root, package], check=True, capture_output=True)
        return subprocess.run([sys.executable, "-B", GENERATOR, package], capture_output=True, text=True)


class LigKernProgram(unittest.TestCase):
    def test_refuses_a_program_that_leads_outside_the_font_or_names_what_it_lacks(self):
        generator.Font("cmr10", tfm(SOUND))
        cases = [
            (tfm(SOUND, starts={A: 2}), "the program of code 65 starts at step 2, but the font has 2 steps"),
            (tfm([(129, 0, 0, 3)] + SOUND), "step 0 jumps to step 3, but the font has 3 steps"),
            (tfm([(1, B, KERN, 0), SOUND[1]]), "step 0 leads on to step 2, but the font has 2 steps"),
            (tfm([SOUND[0], (0, C, LIGATURE, B)]), "step 1 leads on to step 2, but the font has 2 steps"),
            (tfm([(0, D, KERN, 0), SOUND[1]]), "step 0 names the next code 68, which the font lacks"),
            (tfm([(0, 200, KERN, 0), SOUND[1]]), "step 0 names the next code 200, which the font lacks"),
            (tfm([SOUND[0], (LAST, C, LIGATURE, D)]), "step 1 makes the ligature 68, which the font lacks"),
            (tfm([(0, B, KERN + 1, 0), SOUND[1]]), "step 0 names kern 256, but the font has 2 kerns"),
            (tfm([SOUND[0], (LAST, C, 1, B)]), "has a ligature that keeps a character or passes over one"),
        ]
        for data, message in cases:
            with self.subTest(message), self.assertRaisesRegex(generator.UnfitFont, re.escape(message)):
                generator.Font("cmr10", data)

    def test_an_unfit_font_ends_the_generator_with_one_line_and_no_table(self):
        run = generate(tfm([(0, D, KERN, 0), SOUND[1]]))
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "")
        self.assertRegex(run.stderr, r"\A[^\n]*step 0 names the next code 68, which the font lacks\n\Z")

    def test_a_first_step_that_jumps_is_never_carried_out(self):
        # The jump leads to step 258, whose address needs an operation byte of 1: read as an operation, that byte
        # would be a ligature that keeps a character.
        ends = [(LAST, C, LIGATURE, B)] * 257
        font = generator.Font("cmmi10", tfm([(129, 0, 1, 2)] + ends + [(LAST, B, KERN, 1)]))
        self.assertEqual(font.program_start(A), 258)
        self.assertEqual(font.kern(A, B), KERNS[1])
        self.assertEqual(next(font.program_steps()), (129, 0, "{}", 0))

    def test_the_kern_for_a_next_code_is_that_of_the_first_step_naming_it(self):
        program = [(0, B, LIGATURE, C), (0, C, KERN, 0), (LAST, B, KERN, 1)]
        font = generator.Font("cmmi10", tfm(program))
        for following, kern in [(B, 0), (C, KERNS[0]), (D, 0)]:
            with self.subTest(following=following):
                self.assertEqual(font.kern(A, following), kern)


if __name__ == "__main__":
    unittest.main()
