#include "host/foundation/i18n.hpp"

#include <algorithm>
#include <iterator>
#include <span>

#include <boost/locale/utf.hpp>

#include "host/foundation/message_ids.hpp"

namespace fl::i18n {
namespace {

using resource_core::BaseMsgID;

struct Entry {
  std::string_view component;
  std::string_view key;
  std::u16string_view sentence;  ///< Each "{}" takes the next argument.
};

template <class Key>
constexpr Entry entry(std::u16string_view sentence) {
  return {Key::kComponent, Key::kKey, sentence};
}

namespace gui = VORLAN::gui;

constexpr Entry kCatalog[] = {
    entry<VORLAN::datatypes::callback::CreateCallback>(
        u"A callback must be text, a function handle, or a cell array that begins with one of these."),
    entry<VORLAN::legacy_two_part::p64bitsize>(u"A size or value is too large for the integer that must hold it."),
    entry<gui::array::InvalidArrayClass>(u"The array is of a class that cannot be used here."),
    entry<gui::array::InvalidArrayData>(u"The array holds values that cannot be used here."),
    entry<gui::array::InvalidArrayShape>(u"The array does not have the size that is needed here."),
    entry<gui::array::NullArray>(u"An array is needed, but none was given."),
    entry<gui::colorptr::ColormapElementOutOfRange>(u"Every colormap value must lie between 0 and 1."),
    entry<gui::colorptr::DithermapElementOutOfRange>(u"Every dithermap value must lie between 0 and 1."),
    entry<gui::handle::AllocationFailed>(u"There is not enough memory for another graphics handle."),
    entry<gui::handle::BadArguments>(u"The number cannot be used as a graphics handle."),
    entry<gui::handle::IntegerHandleArrayFull>(u"All integer handles are in use. Close a figure to free one."),
    entry<gui::handle::OutOfUniqueHandles>(u"Unique graphics handles have run out, so old ones will be used again."),
    entry<gui::image_util::NullData>(u"The image's coordinate array has a size but no data."),
    entry<gui::image_util::UnsupportedClass>(u"Image coordinates must be numeric or logical."),
    entry<gui::npoints::MustBeNumeric>(u"A list of points must be numeric."),
    entry<gui::npoints::MustHave2Columns>(u"A list of points must have two columns, x and y."),
    entry<gui::nstrings::setUsingCellArray::BadArguments>(u"Every cell of a string list must hold text or numbers."),
    entry<gui::nstrings::setUsingMatrix::BadArguments>(u"A string list must be text, numbers or a cell array."),
    entry<gui::patch_utils::FaceVertexCDataInvalidDataType>(u"The colour data of a patch must be numeric or logical."),
    entry<gui::patch_utils::XYZInvalidDataType>(u"The coordinates of a patch must be numeric or logical."),
    entry<component_VORLAN::catalog_graphics::key_stallTimeout>(u"Gave up waiting for {} after {} seconds."),
    entry<component_VORLAN::component_gui::catalog_nstrings::key_AllocationFailed>(
        u"There is not enough memory for the string list."),
};

struct ArgumentText {
  std::u16string operator()(std::int64_t number) const { return to_ustring(std::to_string(number)); }
  std::u16string operator()(const std::string& text) const { return to_ustring(text); }
  std::u16string operator()(const std::u16string& text) const { return text; }
};

std::u16string fillHoles(std::u16string_view sentence, std::span<const BaseMsgID::Argument> arguments) {
  constexpr std::u16string_view kHole = u"{}";
  std::u16string text;
  for (const BaseMsgID::Argument& argument : arguments) {
    const std::size_t hole = sentence.find(kHole);
    if (hole == std::u16string_view::npos) break;
    text.append(sentence.substr(0, hole)).append(std::visit(ArgumentText(), argument));
    sentence.remove_prefix(hole + kHole.size());
  }
  return text.append(sentence);
}

/// Boost's own `utf_to_utf` is not used, because along with a broken sequence it drops the character that follows.
template <class To, class From>
std::basic_string<To> transcode(std::basic_string_view<From> text) {
  namespace utf = boost::locale::utf;
  std::basic_string<To> result;
  result.reserve(text.size());
  for (auto next = text.begin(); next != text.end();) {
    const auto start = next;
    const utf::code_point character = utf::utf_traits<From>::decode(next, text.end());
    if (character == utf::illegal || character == utf::incomplete) {
      next = start + 1;
    } else {
      utf::utf_traits<To>::encode(character, std::back_inserter(result));
    }
  }
  return result;
}

}  // namespace

std::string to_string(std::u16string_view text) { return transcode<char>(text); }

std::u16string to_ustring(std::string_view text) { return transcode<char16_t>(text); }

std::u16string MessageCatalog::get_message(const BaseMsgID& id, const ZqLocale&) {
  const Entry* found = std::ranges::find_if(
      kCatalog, [&](const Entry& e) { return e.component == id.getComponent() && e.key == id.getKey(); });
  return found == std::end(kCatalog) ? to_ustring(buildErrorId(id)) : fillHoles(found->sentence, id.getArguments());
}

}  // namespace fl::i18n
