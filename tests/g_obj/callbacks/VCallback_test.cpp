/*
 * Checks callbacks as values: how text, handles and cell arrays become callbacks and convert back,
 * which values are empty or rejected, and when two callbacks are equal. It also covers the
 * reference count, failed allocations and the object functions that each machine registers for
 * itself. The fixture gives its tests a session; the last test starts without one, because the
 * meaning of "@" depends on it.
 */
#include "gui/g_obj/callbacks/VCallback.hpp"

#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "host/array/values.hpp"
#include "host/runtime/VirtualMachine.hpp"
#include "host/runtime/data_dictionary.hpp"
#include "tests/support/callback_values.hpp"
#include "tests/support/testing.hpp"

namespace {

using namespace test_support;
using host::OwnedArray;

static_assert(!std::is_copy_assignable_v<VCallback>);

class Callback : public testing::Test {
 protected:
  LeakCheck leakCheck;
  host::Session session;
};

TEST_F(Callback, EveryFormSurvivesCopyingAndConvertsBack) {
  const struct {
    OwnedArray value;
    std::u16string description;
    int extraArguments;
    bool isNested;
  } cases[] = {
      {OwnedArray(text("größe")), u"größe", 0, false},
      {OwnedArray(handle("plot/redraw")), u"plot/redraw", 0, true},
      {makeCells({text("redraw")}), u"redraw", 0, false},
      {makeCells({text("redraw"), number(1), nullptr, text("a")}), u"redraw", 3, false},
      {makeCells({handle("(x) x"), number(1)}), u"@(x) x", 1, false},
  };
  for (const auto& c : cases) {
    // The callback made from the value dies at the end of this line, so the copy has to stand on
    // its own in the checks below.
    const CallbackPtr copy(CopyVCallback(CallbackPtr(MatrixToVCallback(c.value.get())).get()));
    EXPECT_EQ(copy->toString(), c.description);
    EXPECT_EQ(copy->getNumberOfOptionalArgs(), c.extraArguments);
    EXPECT_EQ(copy->getOptionalArgs() != nullptr, c.extraArguments != 0);
    EXPECT_EQ(copy->isNestedFunction(), c.isNested);
    EXPECT_TRUE(IsVCallbackExecutable(copy.get()));
    EXPECT_TRUE(vxAreMatricesEqualNanOptional(OwnedArray(VCallbackToMatrix(copy.get())).get(), c.value.get(), false));
  }
}

TEST_F(Callback, WhatIsEmptyCannotRunAndConvertsToEmptyText) {
  // The fourth has an argument, but nothing in its first cell, which is the one that names the
  // function.
  const CallbackPtr cases[] = {nullptr, callbackOf(nullptr), callbackOf(makeArray({0, 3}, {}).release()),
                               callbackOfCells({nullptr, number(1)}), CallbackPtr(StringToVCallback(""))};
  for (const CallbackPtr& callback : cases) {
    EXPECT_FALSE(IsVCallbackExecutable(callback.get()));
    EXPECT_TRUE(CompareVCallback(nullptr, callback.get()) && CompareVCallback(callback.get(), nullptr));
    const OwnedArray value(VCallbackToMatrix(callback.get()));
    EXPECT_TRUE(vxGetClassID(value.get()) == vxClassID::Char && vxIsEmpty(value.get()));
  }
  EXPECT_EQ(CopyVCallback(nullptr), nullptr);
  EXPECT_EQ(GetVCallbackReference(nullptr), nullptr);
  DestroyVCallback(nullptr);
}

TEST_F(Callback, OtherValuesAreRejected) {
  for (const OwnedArray& value : {OwnedArray(number(1)), makeCells({number(1), text("redraw")})}) {
    EXPECT_EQ(gui_objects::errorIdOf([&] { return MatrixToVCallback(value.get()); }),
              "VORLAN:datatypes:callback:CreateCallback");
    try {
      delete new VCallback(value.get());
      ADD_FAILURE();
    } catch (const kxd::GenericException* error) {
      EXPECT_STREQ(error->what(),
                   "Value must be a string, a function handle, or a cell array containing string or function handle");
      // The constructor throws a pointer, so whoever catches it has to free the exception.
      delete error;
    }
  }

  const OwnedArray tooMany = makeCells({text("redraw")});
  // Claims 2147483648 rows, one more than a 32-bit int holds, over storage for a single cell, so
  // the size has to be refused before the cells are read.
  vxSetM(tooMany.get(), std::size_t{1} << 31);
  EXPECT_EQ(gui_objects::errorIdOf([&] { return MatrixToVCallback(tooMany.get()); }), "VORLAN:p64bitsize");
}

TEST_F(Callback, ComparesByValue) {
  const CallbackPtr distinct[] = {
      callbackOf(text("f")),
      callbackOf(text("g")),
      callbackOf(handle("f")),
      callbackOf(handle("g")),
      callbackOfCells({text("f")}),
      callbackOfCells({text("g")}),
      callbackOfCells({text("f"), number(1)}),
      callbackOfCells({text("f"), number(1), number(1)}),
      callbackOfCells({text("f"), number(2), number(1)}),
      callbackOfCells({text("f"), nullptr}),
  };
  for (const CallbackPtr& a : distinct) {
    const CallbackPtr copy(a->clone());
    // Comparing a with b compares pointers, so a copy has to equal its original and none of the
    // other nine. Text "f" and a cell array with only "f" count as different.
    for (const CallbackPtr& b : distinct) EXPECT_EQ(CompareVCallback(copy.get(), b.get()), a == b);
    EXPECT_FALSE(CompareVCallback(a.get(), nullptr) || CompareVCallback(nullptr, a.get()));
  }
  const CallbackPtr withNaN = callbackOfCells({text("f"), number(gui_objects::kNaN)});
  // NaN differs from itself, so even the same object is unequal, and isEqual cannot take a
  // shortcut for identical pointers.
  EXPECT_FALSE(withNaN->isEqual(withNaN.get()));
}

TEST_F(Callback, SharesItsArgumentsOnlyWhenAsked) {
  const CallbackPtr callback = callbackOfCells({text("f"), number(1)});
  for (const bool share : {false, true}) {
    const OwnedArray cells(callback->convertToVorlanArray(share));
    // Cell 0 holds the function, so cell 1 matches optional argument 0. Sharing shows as the same
    // data pointer.
    EXPECT_EQ(vxGetData(vxGetCell(cells.get(), 1)) == vxGetData(callback->getOptionalArgs()[0]), share);
  }
}

// g++ does not know that a destroying delete may be given a pointer into the middle of an object.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"

TEST_F(Callback, LastReferenceDestroysItOnce) {
  // As the first base it moves the VCallback part away from the start of the object, so
  // destruction through a VCallback pointer has to find the real start.
  struct Padding {
    virtual ~Padding() = default;
  };
  struct Counted : Padding, VCallback {
    explicit Counted(int& count) : VCallback("f"), destructions(count) {}
    ~Counted() override { ++destructions; }
    int& destructions;
  };
  int destructions = 0;
  VCallback* const callback = new Counted(destructions);
  // The count goes from 1 to 3 here, once for each of the two calls. The next two lines bring it
  // back to 1, and only the last DestroyVCallback ends the object.
  EXPECT_EQ(GetVCallbackReference(callback->getReference()), callback);
  DestroyVCallback(callback);
  CallbackPtr(callback).reset();
  EXPECT_EQ(destructions, 0);
  EXPECT_EQ(callback->toString(), u"f");
  DestroyVCallback(callback);
  EXPECT_EQ(destructions, 1);
}

TEST_F(Callback, FailedAllocationLeaksNothing) {
  const OwnedArray values[] = {makeCells({text("f"), number(1), number(2)}), makeCells({handle("f"), number(1)})};
  struct GaveNull {};
  for (const OwnedArray& value : values) {
    expectEachAllocationFailureThrows<GaveNull>(session, [&] {
      // These two functions report a failed allocation as null, which is turned into an exception
      // here to suit the helper. Those in the second step throw std::bad_alloc themselves.
      if (!CallbackPtr(MatrixToVCallback(value.get())) || !CallbackPtr(StringToVCallback("f"))) throw GaveNull();
    });
    const VCallback callback(value.get());
    expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
      const CallbackPtr copy(CopyVCallback(&callback));
      const OwnedArray converted(VCallbackToMatrix(&callback));
      const CallbackPtr fromText(VCallback::createFromString("@f"));
    });
  }
}

TEST_F(Callback, EachMachineHasItsOwnObjectFunctions) {
  VCallback::setCallbackObject(nullptr);
  EXPECT_EQ(VCallback::getCallbackObject(), nullptr);
  EXPECT_FALSE(VCallbackIsGetCallbackObjectFcnSet());

  VCallbackRegisterGetCallbackObjectFcn([] { return text("object"); });
  EXPECT_TRUE(VCallbackIsGetCallbackObjectFcnSet() && !VCallbackIsSetCallbackObjectFcnSet());
  EXPECT_EQ(host::textOf(OwnedArray(VCallback::getCallbackObject()).get()), u"object");

  host::VirtualMachine().run([] {
    // Registered on the temporary machine only. It starts without the getter set above, so the two
    // checks come out the other way round from those before.
    VCallbackRegisterSetCallbackObjectFcn([](vxArray_tag*) {});
    EXPECT_TRUE(!VCallbackIsGetCallbackObjectFcnSet() && VCallbackIsSetCallbackObjectFcnSet());
  });
}

TEST(CallbackText, AtSignMakesAHandleOnlyInASession) {
  EXPECT_EQ(VCallback::createFromString(nullptr), nullptr);
  // Without a session no handle is made, and the text keeps its "@".
  EXPECT_EQ(CallbackPtr(VCallback::createFromString("@f"))->toString(), u"@f");

  const host::Session session;
  EXPECT_TRUE(CallbackPtr(VCallback::createFromString("@f"))->isEqual(callbackOf(handle("f")).get()));
  EXPECT_TRUE(CallbackPtr(VCallback::createFromString("f"))->isEqual(callbackOf(text("f")).get()));
}

}  // namespace
