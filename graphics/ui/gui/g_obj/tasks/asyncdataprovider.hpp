#pragma once

#include <functional>
#include <memory>

#include "gui/export.hpp"
#include "gui/g_obj/tasks/ArrayDataProvider.hpp"
#include "gui/g_obj/tasks/asynctask.hpp"

/// Providers of the results of tasks.
namespace gui_objects::asyncdataprovider {

/// Applied afresh to each copy of the result that is asked for, on the thread that hands it over.
using Filter = std::function<host::OwnedArray(host::OwnedArray)>;
using ProviderPtr = std::shared_ptr<dataprovider::ArrayDataProvider>;

/// These start `task` as `asynctask::run` does.
GUI_API ProviderPtr create(std::unique_ptr<asynctask::Task> task);
GUI_API ProviderPtr create(std::unique_ptr<asynctask::Task> task, Filter&& filter);

GUI_API ProviderPtr create_from_running_task(std::shared_ptr<asynctask::TaskFuture> future);
GUI_API ProviderPtr create_from_running_task(std::shared_ptr<asynctask::TaskFuture> future, Filter&& filter);

}  // namespace gui_objects::asyncdataprovider
