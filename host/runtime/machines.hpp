#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <variant>

#include "host/export.hpp"
#include "host/runtime/CmdDistributor.hpp"

namespace vlutil::contextmgr {

/// Tells virtual machines apart.
enum class RuntimeID : std::uint32_t { None = 0 };

class GUI_HOST_API ContextRegistry {
 public:
  /// That of the machine whose interpreter thread the caller is, or `None`.
  static RuntimeID getVrnID() noexcept;
};

}  // namespace vlutil::contextmgr

namespace vrt {

/// A virtual machine: an interpreter thread with singletons of its own. Any thread may ask it these.
class GUI_HOST_API VRT {
 public:
  virtual ~VRT() = default;

  /// False once its interpreter has ended.
  virtual bool isRunning() const noexcept = 0;
  virtual const vlutil::contextmgr::RuntimeID* getVrnID() const noexcept = 0;
  /// Null when it has none.
  virtual std::shared_ptr<cmddistributor::CmdDistributor> getCmdDistributor() const = 0;
};

/// The ways to name a machine. The embedded host has local ones only.
using MachineVariant = std::variant<std::shared_ptr<VRT>>;

class GUI_HOST_API ProcessSession {
 public:
  /// Null unless a `host::Session` lives.
  static const ProcessSession* session();
};

class GUI_HOST_API Factory {
 public:
  /// The machine whose interpreter thread the caller is. On any other thread it is the session's own, or null.
  static std::shared_ptr<VRT> getCurrentLocalVRT();
};

/// Stands for a request that has been made.
class GUI_HOST_API TaskReference {
 public:
  virtual ~TaskReference() = default;
};

namespace detail {

/// Keeps the distributor of a request alive.
class GUI_HOST_API CmdDistributorTaskReference final : public TaskReference {
 public:
  CmdDistributorTaskReference(std::shared_ptr<cmddistributor::CmdDistributor> distributor,
                              cmddistributor::RequestID id) noexcept
      : distributor_(std::move(distributor)), id_(id) {}

  cmddistributor::RequestID getID() const noexcept { return id_; }

 private:
  std::shared_ptr<cmddistributor::CmdDistributor> distributor_;
  cmddistributor::RequestID id_;
};

/// Stands for a request that had no distributor to go to.
class GUI_HOST_API NullCmdDistributorTaskReference final : public TaskReference {};

/// An ID that no request has had.
GUI_HOST_API cmddistributor::RequestID createID() noexcept;

/// The distributor, the output sink and the error sink. The distributor is null when `machine` is null or has none.
GUI_HOST_API std::tuple<std::shared_ptr<cmddistributor::CmdDistributor>, cmddistributor::Sink, cmddistributor::Sink>
getCmdDistributorAndSinks(const MachineVariant& machine, const cmddistributor::RunOptions& options);

}  // namespace detail
}  // namespace vrt
