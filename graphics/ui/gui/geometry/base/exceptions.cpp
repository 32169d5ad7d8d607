/*
 * Makes the identifiers and texts of errors.
 */
#include "gui/geometry/base/exceptions.hpp"

#include "host/foundation/i18n.hpp"

namespace gui_objects {

resource_core::BaseMsgID makeP64BitSizeMsgID() {
  return resource_core::makeMsgID<VORLAN::legacy_two_part::p64bitsize>();
}

// The text is fetched here, so a later change of the global locale does not alter it.
InvalidArrayException::InvalidArrayException(const resource_core::BaseMsgID& id)
    : errorId_(buildErrorId(id)), message_(fl::i18n::MessageCatalog::get_message(id, fl::i18n::ZqLocale::global())) {}

}  // namespace gui_objects
