/*
 * Checks that the geometry exceptions can be carried through a boost::exception_ptr, and that
 * their texts and base classes are as callers expect. One helper template throws, captures and
 * rethrows a given type; the tests name the types and texts.
 */
#include "gui/geometry/base/exceptions.hpp"

#include <boost/exception/get_error_info.hpp>
#include <boost/exception_ptr.hpp>

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Note = boost::error_info<struct NoteTag, int>;

template <class Error>
void expectToSurviveCapture(const char* what) {
  boost::exception_ptr captured;
  try {
    throw Error() << Note(7);
  } catch (const std::exception&) {
    captured = boost::current_exception();
  }
  try {
    // If the capture lost the concrete type, the only handler below would not match, and the
    // escaping exception would fail the test.
    boost::rethrow_exception(captured);
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), what);
    // The assertion ends the helper when the note is lost, before the next line dereferences the
    // pointer.
    ASSERT_NE(boost::get_error_info<Note>(error), nullptr);
    EXPECT_EQ(*boost::get_error_info<Note>(error), 7);
  }
}

TEST(Exceptions, KeepClassTextAndInformationThroughAnExceptionPointer) {
  expectToSurviveCapture<ZeroLengthException>("Attempt to normalize a zero length vector");
  expectToSurviveCapture<NullArrayException>("VORLAN:gui:array:NullArray");
  expectToSurviveCapture<InvalidArrayClassException>("VORLAN:gui:array:InvalidArrayClass");
  expectToSurviveCapture<InvalidArrayDataException>("VORLAN:gui:array:InvalidArrayData");
  expectToSurviveCapture<InvalidArrayShapeException>("VORLAN:gui:array:InvalidArrayShape");
}

TEST(Exceptions, ArrayErrorsShareABaseAndSpeakFromTheCatalog) {
  EXPECT_THROW(InvalidArrayShapeException().rethrow(), InvalidArrayException);
  EXPECT_EQ(NullArrayException().ToUstringImpl(), u"An array is needed, but none was given.");
  EXPECT_EQ(InvalidWidthException().ToUstringImpl(), u"Invalid width");
}

}  // namespace
}  // namespace gui_objects
