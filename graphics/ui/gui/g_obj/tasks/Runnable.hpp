#pragma once

#include "gui/export.hpp"

namespace gui_objects::taskqueue {

/// A unit of work for the worker pool.
class GUI_API Runnable {
 public:
  virtual ~Runnable() = default;
  virtual void run() = 0;
};

}  // namespace gui_objects::taskqueue
