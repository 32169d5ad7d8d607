#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "host/export.hpp"
#include "host/foundation/BaseMsgID.hpp"

namespace resource_core {

/// The descriptor of the message that the type `Key` stands for, with the given arguments in order.
template <class Key, class... Arguments>
BaseMsgID makeMsgID(Arguments&&... arguments) {
  BaseMsgID id(Key::kComponent, Key::kKey, sizeof...(arguments));
  [[maybe_unused]] std::size_t index = 0;
  (id.setArgument(index++, std::forward<Arguments>(arguments)), ...);
  return id;
}

}  // namespace resource_core

// Each message has a type of its own, so that its error can be caught apart from all others.
#define GUI_MESSAGE(Type, component, key)                     \
  struct GUI_HOST_API Type {                                  \
    static constexpr std::string_view kComponent = component; \
    static constexpr std::string_view kKey = key;             \
  }

namespace VORLAN {

namespace datatypes::callback {
GUI_MESSAGE(CreateCallback, "VORLAN:datatypes:callback", "CreateCallback");
}

namespace legacy_two_part {
GUI_MESSAGE(p64bitsize, "VORLAN:legacy_two_part", "p64bitsize");
}

namespace gui::array {
GUI_MESSAGE(InvalidArrayClass, "VORLAN:gui:array", "InvalidArrayClass");
GUI_MESSAGE(InvalidArrayData, "VORLAN:gui:array", "InvalidArrayData");
GUI_MESSAGE(InvalidArrayShape, "VORLAN:gui:array", "InvalidArrayShape");
GUI_MESSAGE(NullArray, "VORLAN:gui:array", "NullArray");
}  // namespace gui::array

namespace gui::colorptr {
GUI_MESSAGE(ColormapElementOutOfRange, "VORLAN:gui:colorptr", "ColormapElementOutOfRange");
GUI_MESSAGE(DithermapElementOutOfRange, "VORLAN:gui:colorptr", "DithermapElementOutOfRange");
}  // namespace gui::colorptr

namespace gui::handle {
GUI_MESSAGE(AllocationFailed, "VORLAN:gui:handle", "AllocationFailed");
GUI_MESSAGE(BadArguments, "VORLAN:gui:handle", "BadArguments");
GUI_MESSAGE(IntegerHandleArrayFull, "VORLAN:gui:handle", "IntegerHandleArrayFull");
GUI_MESSAGE(OutOfUniqueHandles, "VORLAN:gui:handle", "OutOfUniqueHandles");
}  // namespace gui::handle

namespace gui::image_util {
GUI_MESSAGE(NullData, "VORLAN:gui:image_util", "NullData");
GUI_MESSAGE(UnsupportedClass, "VORLAN:gui:image_util", "UnsupportedClass");
}  // namespace gui::image_util

namespace gui::npoints {
GUI_MESSAGE(MustBeNumeric, "VORLAN:gui:npoints", "MustBeNumeric");
GUI_MESSAGE(MustHave2Columns, "VORLAN:gui:npoints", "MustHave2Columns");
}  // namespace gui::npoints

namespace gui::nstrings::setUsingCellArray {
GUI_MESSAGE(BadArguments, "VORLAN:gui:nstrings:setUsingCellArray", "BadArguments");
}

namespace gui::nstrings::setUsingMatrix {
GUI_MESSAGE(BadArguments, "VORLAN:gui:nstrings:setUsingMatrix", "BadArguments");
}

namespace gui::patch_utils {
GUI_MESSAGE(FaceVertexCDataInvalidDataType, "VORLAN:gui:patch_utils", "FaceVertexCDataInvalidDataType");
GUI_MESSAGE(XYZInvalidDataType, "VORLAN:gui:patch_utils", "XYZInvalidDataType");
}  // namespace gui::patch_utils

}  // namespace VORLAN

namespace component_VORLAN {

namespace catalog_graphics {
/// Its arguments are the name of the wait and the seconds that it has lasted.
GUI_MESSAGE(key_stallTimeout, "VORLAN:graphics", "stallTimeout");
}  // namespace catalog_graphics

namespace component_gui::catalog_nstrings {
GUI_MESSAGE(key_AllocationFailed, "VORLAN:gui:nstrings", "AllocationFailed");
}

}  // namespace component_VORLAN

#undef GUI_MESSAGE
