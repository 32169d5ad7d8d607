/*
 * Stores a vertex property either as one value per vertex or as a single value for the whole
 * primitive, and builds new lists from existing ones. Copying, interpolating and subsetting go
 * through one append step, which skips an absent source, lets an overall one replace the target's
 * contents, and adds a single element otherwise. The binding and the list change together, since
 * readers tell the cases apart by both.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/clipping/VertexVector.hpp"

namespace gui_objects {

enum class AttributeBinding : std::uint8_t { PerVertex, Overall };

/// One property of a primitive's vertices. It is absent when it holds no value.
template <class T>
struct VertexAttribute {
  AttributeBinding binding = AttributeBinding::PerVertex;
  std::vector<T> values;  ///< Exactly one when the binding is Overall.

  bool isOverall() const noexcept { return binding == AttributeBinding::Overall; }
  bool isAbsent() const noexcept { return values.empty(); }
  const T* data() const noexcept { return isAbsent() ? nullptr : values.data(); }

  const T& at(std::size_t index) const {
    if (index >= values.size()) throwError<vertex_vector::InvalidIndexException>();
    return values[index];
  }

  /// Keeps the memory.
  void clear() noexcept {
    // An overall binding left behind would make the next per-vertex append throw.
    binding = AttributeBinding::PerVertex;
    values.clear();
  }

  void swap(VertexAttribute& other) noexcept {
    std::swap(binding, other.binding);
    values.swap(other.values);
  }

  void setOverall(T value) {
    // The parameter is a copy, so it stays valid even if it came from this list.
    values.assign(1, value);
    binding = AttributeBinding::Overall;
  }

  void setPerVertex(const T* first, std::size_t count) {
    requirePerVertex();
    if (!isAbsent()) throwError<vertex_vector::AppendException>();
    values.assign(first, first + count);
  }

  /// Makes room for `count` vertices from `source`.
  void reserveFor(const VertexAttribute& source, std::size_t count) {
    // An overall source needs no room for more than its one value.
    if (!source.isAbsent() && !source.isOverall()) values.reserve(count);
  }

  void appendElement(const VertexAttribute& source, std::size_t index) {
    append(source, [&] { return source.at(index); });
  }

  void appendInterpolated(const VertexAttribute& source, std::size_t i0, std::size_t i1, double t) {
    append(source, [&] {
      const T& from = source.at(i0);
      const T& to = source.at(i1);
      // At either end the stored value is copied exactly, without rounding. Both indices are
      // checked even then.
      return t == 0 ? from : t == 1 ? to : interpolate(t, from, to);
    });
  }

  void assignSubset(const VertexAttribute& source, std::span<const std::size_t> indices) {
    // The indices are not looked at here, so even an empty subset takes on the overall value.
    if (source.isOverall()) return setOverall(source.values.front());
    reserveFor(source, indices.size());
    for (const std::size_t index : indices) appendElement(source, index);
  }

 private:
  void requirePerVertex() const {
    if (isOverall()) throwError<vertex_vector::BindingMismatchException>();
  }

  /// Takes on the binding of `source`. Only a per-vertex source is asked for a `value()`.
  template <class Value>
  void append(const VertexAttribute& source, Value value) {
    if (source.isAbsent()) return;
    if (source.isOverall()) return setOverall(source.values.front());
    // Per-vertex values cannot join an overall one, though the reverse above is allowed: five
    // per-vertex values give way to one.
    requirePerVertex();
    values.push_back(value());
  }
};

}  // namespace gui_objects
