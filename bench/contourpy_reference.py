"""Times contourpy for plot_data_bench.cpp.

Usage: contourpy_reference.py <file> <size> <repetitions>

The file holds doubles: the coordinates of a square grid, its values, and the levels. Each repetition prints its
seconds and the number of line segments that it found.
"""

import sys
import time

import contourpy
import numpy


def count_segments(coordinates, z, levels):
    generator = contourpy.contour_generator(coordinates, coordinates, z, name="serial", line_type="ChunkCombinedOffset")
    lines = [generator.lines(level) for level in levels]
    return sum(len(points) - (len(offsets) - 1) for [points], [offsets] in lines)


def main(path, size, repetitions):
    coordinates, z, levels = numpy.split(numpy.fromfile(path), [size, size + size * size])
    for _ in range(repetitions):
        start = time.perf_counter()
        count = count_segments(coordinates, z.reshape(size, size), levels)
        print(time.perf_counter() - start, count)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
