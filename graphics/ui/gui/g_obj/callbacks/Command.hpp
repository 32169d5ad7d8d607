#pragma once

#include <string>

#include "gui/export.hpp"

namespace vq {

/// The host's.
class SceneServerBackEnd;

/// The base of the commands that the host's graphics code sends to a scene server.
class GUI_API Command {
 public:
  virtual ~Command() = default;

  /// The part of the work that falls to the sender.
  virtual void execute() = 0;
  /// The part that falls to the server: by default, none.
  virtual void executeOnServer(SceneServerBackEnd* /*backEnd*/) {}
  virtual std::string getName() const = 0;
  /// Whether the server must have a graphics context current to run it.
  virtual bool requiresContext() { return true; }

 protected:
  Command() = default;
};

}  // namespace vq
