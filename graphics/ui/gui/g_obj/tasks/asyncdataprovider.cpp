/*
 * Adapts the future of a task to the interface of an array provider, with an optional filter in
 * between. The filter is wrapped as another future around the first, so the provider treats
 * filtered and plain results alike. Blocking requests pass down through `get`, and the others pass
 * down as nested callbacks, through which the array then travels back up.
 */
#include "gui/g_obj/tasks/asyncdataprovider.hpp"

#include <utility>

namespace gui_objects::asyncdataprovider {
namespace {

using asynctask::TaskFuture;
using host::OwnedArray;

/// Hands the array over to a provider's acceptor.
struct DataAcceptorFcnExecutingCallback {
  void operator()(OwnedArray array) const { acceptor(std::move(array)); }

  dataprovider::ArrayDataProvider::Acceptor acceptor;
};

/// Hands the filtered array over to `inner`.
struct FilteringCallback {
  void operator()(OwnedArray array) const { inner(filter(std::move(array))); }

  Filter filter;
  TaskFuture::ReadyFunction inner;
};

// Stores no filtered array, so the filter runs once for each request, and a null result reaches it
// as well.
class TaskFutureWithFilter final : public TaskFuture {
 public:
  TaskFutureWithFilter(std::shared_ptr<TaskFuture> inner, Filter filter) noexcept
      : inner_(std::move(inner)), filter_(std::move(filter)) {}

  void whenReady(ReadyFunction function) override {
    // The filter is copied, because the result may come after this future has gone.
    inner_->whenReady(FilteringCallback{filter_, std::move(function)});
  }

  OwnedArray get() override { return filter_(inner_->get()); }

 private:
  std::shared_ptr<TaskFuture> inner_;
  Filter filter_;
};

class AsyncDataProvider final : public dataprovider::ArrayDataProvider {
 public:
  explicit AsyncDataProvider(std::shared_ptr<TaskFuture> future) noexcept : future_(std::move(future)) {}

  OwnedArray getData() override { return future_->get(); }
  void requestData(Acceptor acceptor) override {
    // If the task throws, the acceptor is never called, whereas `getData` passes the exception on.
    future_->whenReady(DataAcceptorFcnExecutingCallback{std::move(acceptor)});
  }

 private:
  std::shared_ptr<TaskFuture> future_;
};

}  // namespace

ProviderPtr create(std::unique_ptr<asynctask::Task> task) {
  // A task that runs at once may throw from here, before there is a provider.
  return create_from_running_task(asynctask::run(std::move(task)));
}

ProviderPtr create(std::unique_ptr<asynctask::Task> task, Filter&& filter) {
  return create_from_running_task(asynctask::run(std::move(task)), std::move(filter));
}

ProviderPtr create_from_running_task(std::shared_ptr<TaskFuture> future) {
  return std::make_shared<AsyncDataProvider>(std::move(future));
}

ProviderPtr create_from_running_task(std::shared_ptr<TaskFuture> future, Filter&& filter) {
  return create_from_running_task(std::make_shared<TaskFutureWithFilter>(std::move(future), std::move(filter)));
}

}  // namespace gui_objects::asyncdataprovider
