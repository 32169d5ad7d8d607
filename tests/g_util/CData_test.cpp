/*
 * Checks CData, an image whose samples are bytes held in three planes, from construction and
 * copying through filling from RGBA to conversion into a host array and a round trip through text.
 * bytesOf looks at the raw storage, while textOf takes in size and samples together. The failure
 * tests start from a filled image, provoke an error and then require the old text, so a call that
 * fails must leave both size and pixels as they were.
 */
#include "gui/g_util/CData.hpp"

#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>

#include "gui/hostarray/array_access.hpp"
#include "tests/support/arrays.hpp"

namespace gui_objects {
namespace {

using namespace test_support;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kAbc[] = {'A', 'B', 'C'};

Bytes bytesOf(const CData& image) { return {image.getData(), image.getData() + image.getBufferSize()}; }

// The generator restarts from seed 1 on every call, so equal counts give equal bytes.
Bytes randomBytes(std::size_t count) {
  Bytes bytes(count);
  std::ranges::generate(bytes, std::minstd_rand(1));
  return bytes;
}

std::string textOf(const CData& image) { return (std::ostringstream() << image).str(); }

TEST(CData, OwnsACopyOfItsPixels) {
  const LeakCheck leakCheck;
  EXPECT_EQ(bytesOf(CData(2, 1)), Bytes(6, 0));
  // With no columns there is nothing to hold, so the pointer is null even though a source was
  // given.
  EXPECT_EQ(CData(0, 5, kAbc).getData(), nullptr);

  const auto original = std::make_unique<CData>(1, 1, kAbc);
  const CData copy = *original;
  CData assigned(4, 4);
  assigned = *original;
  // Written after both copies were made, so a buffer shared with either would show the Z there.
  original->getData()[0] = 'Z';
  EXPECT_EQ(textOf(copy), "1\n1\nA\nB\nC\n");
  EXPECT_EQ(textOf(assigned), textOf(copy));
  EXPECT_EQ((assigned = CData()).getData(), nullptr);
}

TEST(CData, TurnsRowsOfRgbaIntoColumnMajorPlanes) {
  CData image;
  // Two pixels in one row: reds 10 and 40 come first, then greens 20 and 50, then blues 30 and 60.
  // Both alpha bytes are dropped.
  image.setDataFromRGBA(2, 1, Bytes{10, 20, 30, 255, 40, 50, 60, 255}.data());
  EXPECT_THAT(bytesOf(image), ElementsAre(10, 40, 20, 50, 30, 60));

  for (const auto& [width, height] : {std::pair<std::size_t, std::size_t>(1, 2), {64, 128}, {67, 515}, {300, 3}}) {
    const Bytes rgba = randomBytes(4 * width * height);
    Bytes expected;
    for (std::size_t plane = 0; plane < 3; ++plane) {
      for (std::size_t column = 0; column < width; ++column) {
        // In the image 67 wide, the green of row 1, column 2 comes from 4 * (1 * 67 + 2) + 1 =
        // 277.
        for (std::size_t row = 0; row < height; ++row) expected.push_back(rgba[4 * (row * width + column) + plane]);
      }
    }
    image.setDataFromRGBA(width, height, rgba.data());
    EXPECT_TRUE(image.getWidth() == width && image.getHeight() == height);
    EXPECT_EQ(bytesOf(image), expected) << width << " x " << height;
  }
}

TEST(CData, ConvertsToAHostArray) {
  const Bytes bytes = randomBytes(24);
  const ArrayPtr array(CData(4, 2, bytes.data()).convertToVxArray());
  ASSERT_EQ(vxGetClassID(array.get()), vxClassID::UInt8);
  // Height comes before width here, the reverse of the constructor's order.
  EXPECT_TRUE(std::ranges::equal(host::dimensionsOf(array.get()), std::vector<std::size_t>{2, 4, 3}));
  EXPECT_TRUE(std::ranges::equal(dataOf<std::uint8_t>(array.get()), bytes));

  const ArrayPtr placeholder(CData().convertToVxArray());
  ASSERT_EQ(vxGetClassID(placeholder.get()), vxClassID::Int32);
  EXPECT_TRUE(std::ranges::equal(dataOf<std::int32_t>(placeholder.get()), std::vector{1}));
}

TEST(CData, DescribesItselfOnTheConsole) {
  host::Session session;
  session.captureOutput();
  CData(4, 2).toString();
  CData().toString();
  EXPECT_THAT(session.takeConsoleOutput(),
              testing::MatchesRegex("[0-9]+ - W: 4 H: 2 size: 24 data: [0-9]+ \\(not null\\)\n"
                                    "[0-9]+ - W: 0 H: 0 size: 0 data: 0 \\(null\\)\n"));
}

TEST(CData, ReadsBackEveryByteValueAndStopsAtItsOwnEnd) {
  std::vector<CData> images{CData(), CData(7, 0), CData(50, 60, randomBytes(9000).data())};
  // These samples include newline and space, which a reader that skips white space would lose.
  for (int value = 0; value < 256; ++value) images.emplace_back(1, 1, Bytes(3, value).data());
  std::stringstream stream;
  for (const CData& image : images) stream << image;

  CData read(2, 2);
  for (const CData& image : images) {
    ASSERT_TRUE(stream >> read);
    EXPECT_EQ(textOf(read), textOf(image));
  }
  // The newline after the last sample may be missing.
  EXPECT_TRUE(std::istringstream("1\n1\nA\nB\nC") >> read);
  EXPECT_THAT(bytesOf(read), ElementsAre('A', 'B', 'C'));
}

TEST(CData, BadTextFailsTheStreamAndChangesNothing) {
  const LeakCheck leakCheck;
  // In turn: sizes missing or not numeric, too few samples, samples without separators, a negative
  // size, 2^32 squared (which wraps to 0 in 64 bits), a number too long for 64 bits, and a huge
  // size with a single sample behind it. The last must fail the stream, not throw.
  for (const char* text : {"", "2\n", "x\n1\n", "1\n1", "1\n1\nX\nY\n", "1\n1\nXYZ\n\n\n", "-1\n1\nX\nY\nZ\n",
                           "4294967296\n4294967296\n", "99999999999999999999\n0\n", "1000000000\n1000000000\nX\n"}) {
    CData image(1, 1, kAbc);
    EXPECT_FALSE(std::istringstream(text) >> image) << text;
    EXPECT_EQ(textOf(image), "1\n1\nA\nB\nC\n") << text;
  }
}

TEST(CData, KeepsItsPixelsThroughEveryFailure) {
  host::Session session;
  CData image(1, 1, kAbc);
  const CData other(2, 2);
  const Bytes rgba(16);
  EXPECT_THROW(image.setDataFromRGBA(0, 1, rgba.data()), cdata::InvalidRGBADataException);
  EXPECT_THROW(image.setDataFromRGBA(1, 0, rgba.data()), cdata::InvalidRGBADataException);
  EXPECT_THROW(image.setDataFromRGBA(1, 1, nullptr), cdata::InvalidRGBADataException);
  // The pixel count is 2^64, which would wrap to 0 in 64 bits and pass for an empty image.
  EXPECT_THROW(image.setDataFromRGBA(1ULL << 32, 1ULL << 32, rgba.data()), std::bad_alloc);
  session.failAllocation(1);
  EXPECT_THROW(image = other, std::bad_alloc);
  session.failAllocation(1);
  EXPECT_THROW(image.setDataFromRGBA(2, 2, rgba.data()), std::bad_alloc);
  session.failAllocation(1);
  EXPECT_THROW(std::istringstream(textOf(other)) >> image, std::bad_alloc);
  EXPECT_EQ(textOf(image), "1\n1\nA\nB\nC\n");

  expectEachAllocationFailureThrows<std::bad_alloc>(
      session, [&] { const ArrayPtr array(std::make_unique<CData>(other)->convertToVxArray()); });
  expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    CData read;
    std::istringstream(textOf(CData(50, 60))) >> read;
    const ArrayPtr placeholder(CData().convertToVxArray());
  });
}

}  // namespace
}  // namespace gui_objects
